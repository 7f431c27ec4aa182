/*
 * Runs one furniture move at a time, from SetUpMoving to Apply or Discard. SetUpMoving builds a
 * ghost from the source's prefab, and its GhostTouches component fills AllTouchesToWO from physics
 * events. Update drags the holder, the ghost's parent, and RefreshState turns touches, distance
 * and walls into a refusal text that drives the tint, the label and the apply button. Apply checks
 * that state once more and builds the object anew, while Discard keeps the source. Both finish in
 * EndMove, which clears the state for the next move.
 */
#include "game/world/MovingObjectsArea.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/UtilsWorld.h"
#include "game/ui/UiSkin.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Looting.h"
#include "game/world/NearObjectRules.h"
#include "game/world/WorldBuilders.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"

namespace dw {

namespace {

constexpr Color kRefusedColor{222 / 255.0f, 0.0f, 0.0f, 1.0f};
// Over the HUD (its stick would otherwise take the drag), under the windows.
constexpr int kMoverSortOrder = 8;
constexpr Vec2 kPanelSize{300, 132};
constexpr Vec2 kButtonSize{128, 56};

}  // namespace

// The first matching reason wins: a ghost that touches something 1.2 units away reads "Blocked",
// not "Too far". A distance of exactly MaxMovingDistance is still allowed.
std::string MoveRefusal(bool touching, float distanceFromPlayer, bool wallBetween) {
    if (touching) return "Blocked";
    if (distanceFromPlayer > MovingObjectsArea::MaxMovingDistance) return "Too far";
    // The first letter is the Cyrillic capital Es, as the message has always read.
    if (wallBetween)
        return "\xD0\xA1"
               "an't put it through walls";
    return {};
}

void GhostTouches::OnTriggerEnter2D(Collider2D& other) {
    if (!touches || other.isTrigger() || other.gameObject().tag == "Player") return;
    // A collider is listed once, however often its entry is reported.
    if (std::none_of(touches->begin(), touches->end(),
                     [&other](const ObjectRef<Collider2D>& c) { return c.Get() == &other; }))
        touches->emplace_back(&other);
}

void GhostTouches::OnTriggerExit2D(Collider2D& other) {
    if (!touches) return;
    // Handles whose collider has been destroyed are dropped along the way.
    std::erase_if(*touches,
                  [&other](const ObjectRef<Collider2D>& c) { return !c || c.Get() == &other; });
}

// Does nothing while another move runs, or when the object has no kind, since the ghost is built
// from the kind's prefab.
void MovingObjectsArea::SetUpMoving(WorldObject& worldObject) {
    if (IsStarted || !worldObject.kind || !ObjectHolder) return;
    tempOldWorldObj = &worldObject;
    GameObject& holder = *ObjectHolder;
    holder.transform.localPosition = worldObject.transform().position();

    // The ghost looks and collides as the object does but is none of the
    // world's objects: no panel entry, no container, nothing to save.
    GameObject* copy = worldObject.kind->prefab.Instantiate(scene(), {}, 0.0f, &holder);
    if (!copy) return;
    copy->name = "Ghost";
    copy->transform.localPosition = {};
    if (auto* loot = copy->GetComponent<Looting>()) scene().Destroy(loot);
    if (auto* wo = copy->GetComponent<WorldObject>()) scene().Destroy(wo);
    // Kept before the ghost's tag is overwritten, because Apply gives this tag to the rebuilt
    // object.
    tempOldTag = copy->tag;
    copy->tag = "LowObject";
    ObjectCollider = copy->GetComponent<Collider2D>();
    // As a trigger the ghost reports overlaps without pushing the furniture it passes through.
    if (ObjectCollider) ObjectCollider->SetTrigger(true);
    // A moving body of its own, so the physics reports what its area overlaps
    // (walls and furniture stand still and would not be seen by a kinematic one).
    auto* body = copy->AddComponent<Rigidbody2D>(BodyType::Dynamic);
    // A dynamic body would otherwise fall away from the holder.
    body->SetGravityScale(0.0f);
    // The component writes straight into this mover's list, so the list has to outlive the ghost.
    copy->AddComponent<GhostTouches>()->touches = &AllTouchesToWO;
    ghost = copy;

    if (closeInventory) closeInventory();
    if (MoveObjectsPanel) MoveObjectsPanel->SetActive(true);
    IsStarted = true;
    // Comes after IsStarted is set, since RefreshState returns at once without it. The panel then
    // shows a valid state from the start.
    RefreshState();
}

void MovingObjectsArea::MoveGhostTo(Vec2 world) {
    if (ObjectHolder) ObjectHolder->transform.localPosition = world;
    // The ghost's own transform is what its body follows: set, it teleports.
    if (ghost) ghost->transform.localPosition = {};
}

bool MovingObjectsArea::RefreshState() {
    if (!IsStarted || !ghost || !player) return false;
    // Only the emptiness of the list is tested below, so a dead handle left in it would keep the
    // ghost blocked.
    std::erase_if(AllTouchesToWO, [](const ObjectRef<Collider2D>& c) { return !c; });
    const Vec2 at = ghost->transform.position();
    const Vec2 from = player->transform.position();
    // Distance and wall ray both run between the two transform positions, not between edges. With
    // the player at (0, 0) and the ghost at (0.8, 0.8) the length is about 1.13, over the limit of
    // 1.1, so the move is refused.
    const std::string refusal =
        MoveRefusal(!AllTouchesToWO.empty(), (at - from).Length(),
                    Utils::IsRayCollidedAutoLength(scene().physics(), from, at, RaycastLayerMask));
    if (auto* sprite = ghost->GetComponent<SpriteRenderer>())
        sprite->color = refusal.empty() ? Color::White() : Color{1, 0, 0, 1};
    if (StateText) {
        StateText->text = refusal;
        StateText->color = kRefusedColor;
        StateText->gameObject().SetActive(!refusal.empty());
    }
    if (ApplyMoveObjButton) ApplyMoveObjButton->SetInteractable(refusal.empty());
    return refusal.empty();
}

void MovingObjectsArea::Update() {
    if (!IsStarted) return;
    const Input& input = engine().input();
    bool held = false, began = false;
    Vec2 screen;
    // A touch takes precedence over the mouse, and only the first touch counts.
    if (input.touchCount() > 0) {
        held = true;
        began = input.touches().front().began;
        screen = input.touches().front().position;
    } else if (input.GetMouseButton(MouseButton::Left)) {
        held = true;
        began = input.GetMouseButtonDown(MouseButton::Left);
        screen = input.mousePosition();
    }
    // Only a press that begins during the move and off the panel's buttons
    // carries the ghost: the press on the move button itself does not.
    if (began) {
        // following_ is decided once, when the press begins, so a drag that later crosses the
        // buttons still carries the ghost.
        GameObject* hit = engine().eventSystem().Raycast(scene(), screen);
        following_ =
            !(hit && controls && (hit == controls.Get() || hit->IsChildOf(controls.Get())));
    }
    if (!held) following_ = false;
    if (following_ && camera) MoveGhostTo(camera->ScreenToWorldPoint(screen));
    // Runs even when the ghost rests, because the player may walk and the touches may change
    // around it.
    RefreshState();
}

void MovingObjectsArea::Apply() {
    WorldObject* source = tempOldWorldObj.Get();
    // The button's state dates from the last refresh, so the rules are checked again at the press.
    // RefreshState needs IsStarted, which is why the flag is cleared only afterwards.
    if (!IsStarted || !source || !ghost || !RefreshState()) return;
    IsStarted = false;
    const Vec2 oldPos = source->transform().position();
    const Vec2 newPos = ObjectHolder->transform.position();
    // Read now, while the source still exists; the new object comes from the prefab and knows
    // nothing of the search.
    const auto* sourceLoot = source->gameObject().GetComponent<Looting>();
    const bool looted = sourceLoot && sourceLoot->IsLooted;
    for (const ObjectRef<GameObject>& dependent : source->DependentObjectsToDelete)
        if (dependent) scene().Destroy(dependent.Get());

    GameObject* moved = source->kind->prefab.Instantiate(scene(), {}, 0.0f, mapContainer.Get());
    if (!moved) return;
    moved->name = source->gameObject().name;
    moved->transform.localPosition = newPos;
    moved->tag = tempOldTag;
    // A searched container stays searched wherever it stands.
    if (auto* loot = moved->GetComponent<Looting>(); loot && looted) VisualizeAsLooted(*loot);
    if (saveMoved && source->placeableItem)
        saveMoved(*source->placeableItem, oldPos, newPos, looted);

    // The callback receives a reference to the source, so it has to run before the object is
    // destroyed.
    if (onSourceGone) onSourceGone(*source);
    source->gameObject().SetActive(false);
    scene().Destroy(&source->gameObject());
    EndMove();
}

void MovingObjectsArea::Discard() {
    if (!IsStarted) return;
    IsStarted = false;
    // Nudged, so the player's reach reports the object afresh and its entry returns.
    if (WorldObject* source = tempOldWorldObj.Get())
        source->transform().localPosition += Vec2{0.0f, 0.00001f};
    EndMove();
}

// Shared end of Apply and Discard, which both clear IsStarted themselves before calling it.
void MovingObjectsArea::EndMove() {
    following_ = false;
    if (ghost) {
        ghost->SetActive(false);
        scene().Destroy(ghost.Get());
    }
    ghost = nullptr;
    ObjectCollider = nullptr;
    tempOldWorldObj = nullptr;
    // Touches of the old ghost would otherwise block the next one from its first refresh.
    AllTouchesToWO.clear();
    if (StateText) StateText->gameObject().SetActive(false);
    if (MoveObjectsPanel) MoveObjectsPanel->SetActive(false);
    if (closeInventory) closeInventory();
}

// Builds the holder, the canvas and the hidden panel, and wires the buttons. The caller still has
// to set player, camera, mapContainer and the callbacks: without player RefreshState refuses every
// position, and without camera a drag moves nothing.
MovingObjectsArea* CreateMovingObjectsArea(Scene& scene) {
    using namespace skin;
    GameObject* holder = scene.CreateGameObject("ObjectHolder");
    Canvas* canvas = CreateCanvas(scene, "MoveObjectsCanvas");
    canvas->sortOrder = kMoverSortOrder;
    GameObject& root = canvas->gameObject();
    auto* mover = root.AddComponent<MovingObjectsArea>();
    mover->ObjectHolder = holder;
    // Just the Walls layer stops the ray; other furniture counts through the touches instead.
    mover->RaycastLayerMask = scene.physics().layers().GetMask({"Walls"});

    RectTransform* panelRect = CreateWidget(root, "MoveObjectsPanel");
    panelRect->StretchToParent();
    GameObject& panel = panelRect->gameObject();
    // A clear sheet over the HUD: the drag arranges the room, not the stick.
    Image* sheet = CreateImage(panel, "DragArea", {}, Color::Clear());
    sheet->rectTransform()->StretchToParent();
    Image* box = CreateImage(panel, "Controls", "ui_panel");
    box->type = Image::Type::Sliced;
    box->rectTransform()->SetFixedSize({1, 1}, kPanelSize, {-24, -24});
    GameObject& controls = box->gameObject();
    mover->controls = &controls;
    Text* state = Label(controls, "StateText", "", {14, 10}, {kPanelSize.x - 28, 40}, 19,
                        kRefusedColor, TextAlign::Center);
    state->bold = true;
    state->gameObject().SetActive(false);
    mover->StateText = state;
    // The listeners hold a handle and test it, so a press after the mover is gone does nothing.
    ObjectRef<MovingObjectsArea> self(mover);
    Button* apply = SkinnedButton(controls, "ApplyMoveObjButton", "Apply", "ui_button_green");
    Place(apply->gameObject().GetComponent<RectTransform>(), {14, 60}, kButtonSize);
    apply->onClick.AddListener([self] {
        if (self) self->Apply();
    });
    mover->ApplyMoveObjButton = apply;
    Button* cancel = SkinnedButton(controls, "CancelMoveObjButton", "Cancel");
    // The x offset is 300 - 14 - 128 = 158. Apply spans 14 to 142, which leaves a gap of 16
    // between the buttons and equal margins of 14 at the sides.
    Place(cancel->gameObject().GetComponent<RectTransform>(),
          {kPanelSize.x - 14 - kButtonSize.x, 60}, kButtonSize);
    cancel->onClick.AddListener([self] {
        if (self) self->Discard();
    });
    mover->MoveObjectsPanel = &panel;
    // Stays hidden until SetUpMoving shows it, so the clear sheet does not take presses meant for
    // the HUD.
    panel.SetActive(false);
    return mover;
}

}  // namespace dw
