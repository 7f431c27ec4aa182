/*
 * Assembles the player in two stages: BuildPlayer creates the physics body, the drawn layers and
 * the camera as objects in the scene, and BuildPlayerControls then adds the touch stick and
 * vignette to the HUD canvas. Both work by creating objects and storing references to them in the
 * Player, which drives them afterwards, so the player has to exist before its controls. Physics
 * sits on the root and drawing on a child, which lets the picture glide while the body moves in
 * steps.
 */
#include "game/player/PlayerBuilder.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/InterpolatedView.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/player/ClothesAnim.h"
#include "game/player/Footsteps.h"
#include "game/player/GroundUnderfoot.h"
#include "game/player/Player.h"
#include "game/player/PlayerJoystick.h"
#include "game/ui/GameHud.h"
#include "game/world/DoorReach.h"
#include "game/player/ObjectReach.h"
#include "game/player/SceneryTouch.h"

namespace dw {

namespace {

// Worn overlays, drawn over the body in this order (the equipment fills them).
constexpr const char* kClothesLayers[] = {"BackLayer", "TorsoLayer", "HeadLayer"};

// A null controller is accepted: the object still gets its animator and sprite prefix, just no
// controller.
Animator* Animate(GameObject& object, const std::shared_ptr<const AnimatorController>& controller,
                  const std::string& prefix) {
    auto* animator = object.AddComponent<Animator>();
    if (controller) animator->SetController(controller);
    animator->SetSpritePrefix(prefix);
    return animator;
}

RectTransform* Ring(GameObject& parent, const char* name, const char* sprite, float size,
                    float alpha) {
    Image* image = CreateImage(parent, name, sprite, Color(1, 1, 1, alpha));
    // Touches must pass through the picture to the joystick area that listens for them.
    image->raycastTarget = false;
    RectTransform* rt = image->rectTransform();
    rt->sizeDelta = {size, size};
    return rt;
}

}  // namespace

PlayerParts BuildPlayer(Scene& scene, const PlayerContent& content) {
    PlayerParts parts;
    GameObject* root = scene.CreateGameObject("Player");
    root->tag = "Player";
    // If the project has no such layer the lookup is negative, and the object keeps the layer it
    // was created with.
    if (int layer = scene.physics().layers().NameToLayer("Player"); layer >= 0) root->layer = layer;
    auto* body = root->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    // Without this, collisions would spin the root and every drawn child with it; facing is shown
    // by animation instead.
    body->SetFreezeRotation(true);
    body->SetMass(content.mass);
    auto* circle = root->AddComponent<CircleCollider2D>();
    circle->SetRadius(content.colliderRadius);
    auto* sound = root->AddComponent<AudioSource>();
    sound->outputGroup = "Game";
    // The footsteps share the root's audio source, so the source is created first.
    auto* steps = root->AddComponent<Footsteps>();
    steps->source = sound;
    steps->stride = content.footstepStride;
    auto* player = root->AddComponent<Player>();
    // Doors open as the player walks into them (or with F when automatic doors are off).
    root->AddComponent<DoorReach>();
    root->AddComponent<SceneryTouch>();
    // Needs the finished Player component, and uses the default radius of 0.42 units.
    AddObjectReach(*player);
    player->rb = body;
    player->PlayerSoundHandler = steps;
    player->needs.Reset(content.needs);
    ObjectRef<Player> feet = player;
    // The callback holds a reference that it checks on each call instead of a bare pointer, so a
    // step asked for after the player is gone falls back to grass.
    steps->surfaceAt = [feet](Vec2 p) {
        const Player* walker = feet.Get();
        return walker ? GroundUnderfoot(*walker, p) : FootstepSurface::Grass;
    };

    // What is drawn sits on a child that glides between physics steps.
    GameObject* view = scene.CreateGameObject("View", root);
    // TrainByWalking also measures the walked distance from this view, because the root moves only
    // in physics steps.
    player->bodyView = view->AddComponent<InterpolatedView>();
    GameObject* bodyObject = scene.CreateGameObject("Body", view);
    auto* bodySprite = bodyObject->AddComponent<SpriteRenderer>();
    bodySprite->SetSortingLayer("Characters");
    bodySprite->sortingOrder = 10;
    player->anim = Animate(*bodyObject, content.bodyAnimator, content.outfit);
    // Continues from the body's 10: back layer 11, torso layer 12, head layer 13. A new entry in
    // the layer list lands on top of these unless it is inserted earlier.
    int order = 11;
    for (const char* name : kClothesLayers) {
        GameObject* layer = scene.CreateGameObject(name, view);
        auto* sprite = layer->AddComponent<SpriteRenderer>();
        sprite->SetSortingLayer("Characters");
        sprite->sortingOrder = order++;
        auto* clothes = layer->AddComponent<ClothesAnim>();
        clothes->anim = Animate(*layer, content.clothesAnimator, "");
        // Registering the layer here is what makes it turn and walk with the body; the Player
        // reaches the clothes only through this list.
        player->AllClothesAnim.push_back(clothes);
    }
    player->WinterBreathing = scene.CreateGameObject("WinterBreathing", view);

    // The camera holder follows in physics steps; the camera glides like the body.
    GameObject* holder = scene.CreateGameObject("CameraHolder");
    // The holder has no parent, so it can lag behind the player or follow another object. The
    // camera hangs below it with its own interpolated view, which smooths the holder's steps.
    GameObject* cameraObject = scene.CreateGameObject("MainCamera", holder);
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    // Equal to the Player's initial target size, so the first frames show no zoom.
    camera->orthographicSize = Player::DEFAULT_CAMERA_SIZE;
    camera->isMain = true;
    camera->backgroundColor = Color::FromBytes(40, 52, 36);
    // Sounds are heard from where the camera is, not from the player's body.
    cameraObject->AddComponent<AudioListener>();
    player->cameraView = cameraObject->AddComponent<InterpolatedView>();
    player->CameraHandler = holder;
    player->cam = camera;

    parts.player = player;
    parts.camera = cameraObject;
    return parts;
}

// Call once per player and HUD: apart from the vignette, which is created only when missing, each
// call adds a new set of controls.
void BuildPlayerControls(GameHud& hud, Player& player) {
    GameObject& canvas = hud.gameObject();

    // Exhaustion darkens the edges of the view; under everything else of the HUD.
    // A scene with the vignettes canvas hands its black one in beforehand.
    if (!player.BlackVignette) {
        Image* vignette = CreateImage(canvas, "BlackVignette", "ui_vignette", Color(0, 0, 0, 0));
        // It covers the whole canvas and would otherwise swallow the touches meant for the
        // controls.
        vignette->raycastTarget = false;
        vignette->rectTransform()->StretchToParent();
        // Starts hidden and fully transparent; UpdateExhaustion switches it on and sets its alpha
        // as endurance runs low.
        vignette->gameObject().SetActive(false);
        player.BlackVignette = vignette;
    }

    // The left half of the screen takes the thumb; the stick appears where it lands.
    Image* area = CreateImage(canvas, "JoystickArea", {}, Color(1, 1, 1, 0));
    RectTransform* areaRect = area->rectTransform();
    // Anchors from 0 to 0.5 across and 0 to 1 in height, with no extra size, make the area exactly
    // half the canvas at any resolution: 960 wide on a canvas of 1920.
    areaRect->anchorMin = {0.0f, 0.0f};
    areaRect->anchorMax = {0.5f, 1.0f};
    areaRect->sizeDelta = {0.0f, 0.0f};
    areaRect->anchoredPosition = {0.0f, 0.0f};
    GameObject& areaObject = area->gameObject();
    auto* stick = areaObject.AddComponent<Joystick>();
    stick->radius = JoystickConstants::RADIUS;
    stick->deadZone = JoystickConstants::DEAD_ZONE;
    stick->floating = true;

    RectTransform* background = Ring(areaObject, "Background", "ui_joystick_base", 180.0f, 0.55f);
    // At rest low on the left (the area's centre is its anchor).
    background->anchoredPosition = {-140.0f, 170.0f};
    stick->background = background;
    GameObject& b = background->gameObject();
    // The rings and the knob are children of the background, so they travel with it when the
    // floating stick moves to the thumb.
    RectTransform* large = Ring(b, "LargeSubHandle", "ui_joystick_ring_large", 96.0f, 0.5f);
    RectTransform* small = Ring(b, "SmallSubHandle", "ui_joystick_ring_small", 56.0f, 0.6f);
    RectTransform* handle = Ring(b, "Handle", "ui_joystick_knob", 76.0f, 0.85f);

    // Sits between the general stick and the Player: it is given the stick and the ring parts, and
    // ReadInput takes its axes when the keyboard scheme is off.
    auto* game = areaObject.AddComponent<PlayerJoystick>();
    game->stick = stick;
    game->Background = background;
    game->Handle = handle;
    game->LargeSubHandle = large;
    game->SmallSubHandle = small;
    game->player = &player;
    player.joystick = game;
    hud.OnlyMobileButtons.push_back(&areaObject);

    // Takes the HUD's message line as it is now, so the HUD must have filled it before this call.
    // While it is empty, ThrowMessage shows nothing.
    player.messageLine = hud.messageLine;
}

}  // namespace dw
