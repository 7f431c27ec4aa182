/*
 * Assembles the whole demo scene from code: ground, road, house, trees, lamps, characters, camera,
 * light, sound and HUD. BuildDemoScene runs the builders in turn and then wires the results
 * together. The street lamps, rain and clock end up in the DemoDayCycle, the joystick in the
 * DemoWalker, and the player becomes the camera's target. Scenery hangs under one World object,
 * while the characters and the camera stand on their own. Placement uses fixed random seeds, so
 * the layout repeats from run to run.
 */
#include "game/demo/DemoScene.h"

#include <fmt/format.h>

#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/demo/DemoComponents.h"

namespace dw {

namespace {

// The world runs from -48 to 48 on both axes, 96 m a side.
constexpr float kHalfWorld = 48.0f;
constexpr float kRoadWidth = 6.0f;
// The house: lower-left corner and size in metres.
constexpr Vec2 kHouseMin{8.0f, 4.0f};
// The floor and wall loops step by 2 m, so both sizes should stay multiples of 2.
constexpr Vec2 kHouseSize{8.0f, 6.0f};

// Creates an object with one sprite under `parent`; `pos` is local to that parent. World and House
// stay at the origin, so for their children it is also the world position. Pass false for
// `isStatic` when the object will move.
SpriteRenderer* AddSprite(Scene& scene, GameObject* parent, const std::string& name,
                          const std::string& sprite, Vec2 pos, const char* layer, int order = 0,
                          bool isStatic = true) {
    GameObject* go = scene.CreateGameObject(name, parent);
    go->transform.localPosition = pos;
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(sprite);
    sr->SetSortingLayer(layer);
    sr->sortingOrder = order;
    sr->SetStatic(isStatic);
    return sr;
}

void BuildGround(Scene& scene, GameObject* world) {
    // Grass in 2 m tiles with a few variants and flowers, mixed by a fixed seed.
    Random rng(7);
    for (float y = -kHalfWorld; y < kHalfWorld; y += 2.0f)
        for (float x = -kHalfWorld; x < kHalfWorld; x += 2.0f) {
            // Values below 12 are plain grass, 12 to 16 flowers, and the rest dirt: 7 gives
            // grass_1, 13 gives grass_flowers_1 and 18 gives grass_dirt_0. One draw per tile in a
            // fixed order keeps the pattern the same; an added draw would reshuffle every tile
            // after it.
            int pick = rng.Range(0, 20);
            std::string sprite = pick < 12   ? fmt::format("grass_{}", pick % 3)
                                 : pick < 17 ? fmt::format("grass_flowers_{}", pick % 2)
                                             : fmt::format("grass_dirt_{}", pick % 2);
            AddSprite(scene, world, "Grass", sprite, {x + 1.0f, y + 1.0f}, "Ground");
        }
    // The road runs up the middle; pavement on both sides.
    for (float y = -kHalfWorld; y < kHalfWorld; y += kRoadWidth) {
        // Sixteen pieces of 6 m cover the 96 m. Each is placed by its centre, hence the added half
        // length.
        SpriteRenderer* road =
            AddSprite(scene, world, "Road", "road_straight", {0.0f, y + kRoadWidth / 2}, "Roads");
        // A factor of 3 brings a 2 m tile up to the road's 6 m.
        road->transform().localScale = {kRoadWidth / 2.0f, kRoadWidth / 2.0f};
    }
    // The tile centres lie at x = -4 and 4, so the pavement covers 3 to 5 m from the middle and
    // starts where the road ends.
    for (float y = -kHalfWorld; y < kHalfWorld; y += 2.0f)
        for (float side : {-1.0f, 1.0f})
            AddSprite(scene, world, "Pavement", "pavement_0",
                      {side * (kRoadWidth / 2 + 1.0f), y + 1.0f}, "Roads", 1);
}

void BuildHouse(Scene& scene, GameObject* world) {
    // The House object groups the pieces and is not moved itself; that is why each piece adds
    // kHouseMin to its own position.
    GameObject* house = scene.CreateGameObject("House", world);
    // Twelve tiles, four by three, with wood in the left half and tiles in the right. Order 5
    // lifts them above the grass, which shares the Ground layer at order 0.
    for (float y = 0; y < kHouseSize.y; y += 2.0f)
        for (float x = 0; x < kHouseSize.x; x += 2.0f)
            AddSprite(scene, house, "Floor", x < 4.0f ? "wood_floor_0" : "floor_tile_0",
                      kHouseMin + Vec2{x + 1.0f, y + 1.0f}, "Ground", 5);
    // Walls: 2 m pieces, with the door in the middle of the south wall.
    for (float x = 0; x < kHouseSize.x; x += 2.0f) {
        // The north wall: four full pieces along the top edge.
        AddSprite(scene, house, "Wall", "wall_brick_h", kHouseMin + Vec2{x + 1.0f, kHouseSize.y},
                  "Objects");
        // The exact comparison works because x takes the values 0, 2, 4 and 6, which a float holds
        // exactly.
        bool door = x == 2.0f;
        // The piece from 2 to 4 m is split: the short wall is centred at 2.5 and the door at 3.5,
        // each taking one metre. The other pieces are centred 1 m past their start.
        AddSprite(scene, house, door ? "WallShort" : "Wall",
                  door ? "wall_brick_h_short" : "wall_brick_h",
                  kHouseMin + Vec2{door ? x + 0.5f : x + 1.0f, 0.0f}, "Objects");
        if (door)
            AddSprite(scene, house, "Door", "door_wood_open", kHouseMin + Vec2{x + 1.5f, 0.0f},
                      "Objects", 1);
    }
    // West and east walls, three 2 m pieces each, at x = 0 and x = 8 from the corner.
    for (float y = 0; y < kHouseSize.y; y += 2.0f)
        for (float x : {0.0f, kHouseSize.x})
            AddSprite(scene, house, "Wall", "wall_brick_v", kHouseMin + Vec2{x, y + 1.0f},
                      "Objects");
    struct Furniture {
        const char* sprite;
        // Offset in metres from the house's lower-left corner.
        Vec2 at;
    };
    // Order 2 draws the furniture over the walls (0) and the door (1) of the same layer. The
    // positions are fixed, so a smaller house would leave pieces outside.
    for (Furniture f :
         {Furniture{"bed_double", {1.3f, 4.6f}}, Furniture{"wardrobe", {3.2f, 5.5f}},
          Furniture{"fridge", {7.3f, 5.4f}}, Furniture{"counter_kitchen", {6.0f, 5.5f}},
          Furniture{"table_round", {6.0f, 2.8f}}, Furniture{"chair", {5.0f, 2.6f}},
          Furniture{"sofa", {1.2f, 1.6f}}})
        AddSprite(scene, house, "Furniture", f.sprite, kHouseMin + f.at, "Objects", 2);
}

// Scatters trees by trial: a random spot that is too close to the road or house is dropped and
// another one drawn.
void BuildTrees(Scene& scene, GameObject* world) {
    Random rng(21);
    const char* kinds[] = {"tree_oak_0",  "tree_oak_1",   "tree_oak_2",   "tree_pine_0",
                           "tree_pine_1", "tree_birch_0", "tree_birch_1", "tree_dead_0"};
    int placed = 0;
    // The cap of 400 attempts ends the loop even if the free area becomes too small for 70 trees.
    for (int attempt = 0; attempt < 400 && placed < 70; ++attempt) {
        // Braces evaluate left to right, so x is always drawn before y and the seed gives the same
        // spots. The 3 m inset keeps trunks off the world's edge.
        Vec2 p{rng.Range(-kHalfWorld + 3, kHalfWorld - 3),
               rng.Range(-kHalfWorld + 3, kHalfWorld - 3)};
        // Keeps trunks at least 8 m from the road's middle line.
        bool nearRoad = std::abs(p.x) < kRoadWidth / 2 + 5.0f;
        // The house with a border around it: x between 4 and 20, y between -1 and 14. The border
        // is a metre wider on the door side.
        bool nearHouse = p.x > kHouseMin.x - 4 && p.x < kHouseMin.x + kHouseSize.x + 4 &&
                         p.y > kHouseMin.y - 5 && p.y < kHouseMin.y + kHouseSize.y + 4;
        if (nearRoad || nearHouse) continue;
        // The order falls as y rises, so a tree lower on the map covers one behind it: y = -20
        // gives 200 and y = 20 gives -200. The index must stay below 8, the number of kinds.
        AddSprite(scene, world, "Tree", kinds[rng.Range(0, 8)], p, "Roofs",
                  static_cast<int>(-p.y * 10));
        ++placed;
    }
    // Forty tries, not forty bushes: a spot within 5.5 m of the road's middle is skipped and not
    // drawn again.
    for (int i = 0; i < 40; ++i) {
        Vec2 p{rng.Range(-kHalfWorld, kHalfWorld), rng.Range(-kHalfWorld, kHalfWorld)};
        if (std::abs(p.x) < kRoadWidth / 2 + 2.5f) continue;
        AddSprite(scene, world, "Bush", fmt::format("bush_{}", rng.Range(0, 4)), p, "Objects", 0);
    }
}

// Places the lamps and returns their lights, so that the day cycle can switch them all together.
std::vector<ObjectRef<Light2D>> BuildLamps(Scene& scene, GameObject* world) {
    std::vector<ObjectRef<Light2D>> lamps;
    for (float y = -36.0f; y <= 36.0f; y += 18.0f)
        for (float side : {-1.0f, 1.0f}) {
            // The right-hand lamps stand 9 m further up, half the 18 m spacing, so the two sides
            // alternate. At y = -36 the left post stands at (-3.7, -36) and the right one at (3.7,
            // -27).
            Vec2 at{side * (kRoadWidth / 2 + 0.7f), y + (side > 0 ? 9.0f : 0.0f)};
            SpriteRenderer* post =
                AddSprite(scene, world, "StreetLamp", "street_lamp", at, "Objects", 5);
            auto* light = post->gameObject().AddComponent<Light2D>();
            light->type = LightType::Point;
            light->color = Color::FromBytes(255, 214, 150);
            light->intensity = 1.3f;
            light->innerRadius = 1.0f;
            light->outerRadius = 8.0f;
            light->falloff = 0.7f;
            lamps.emplace_back(light);
        }
    // A light in the house, so its windows glow at night.
    GameObject* bulb = scene.CreateGameObject("HouseLight", world);
    // Middle of the house: (8, 4) + (4, 3) = (12, 7).
    bulb->transform.localPosition = kHouseMin + kHouseSize * 0.5f;
    auto* light = bulb->AddComponent<Light2D>();
    light->color = Color::FromBytes(255, 230, 180);
    light->intensity = 1.0f;
    light->innerRadius = 2.0f;
    light->outerRadius = 6.5f;
    // In the same list as the street lamps, so it goes on and off with them.
    lamps.emplace_back(light);
    return lamps;
}

// Starts on frame 0 of `frames`, the same "base_frame" naming that the walk animation uses. It is
// not static, because the walk components move it.
GameObject* BuildCharacter(Scene& scene, const std::string& name, const std::string& frames,
                           Vec2 at) {
    SpriteRenderer* body =
        AddSprite(scene, nullptr, name, frames + "_0", at, "Characters", 0, false);
    return &body->gameObject();
}

// The rain is a child of the camera and so travels with the view.
ParticleSystem* BuildRain(Scene& scene, GameObject* camera) {
    GameObject* go = scene.CreateGameObject("Rain", camera);
    auto* rain = go->AddComponent<ParticleSystem>();
    // Well above what is needed: 900 drops a second living at most 0.7 s make about 630 at once.
    // Raising the rate or the lifetime needs a look at this limit.
    rain->main.maxParticles = 1600;
    rain->main.startLifetimeMin = 0.45f;
    rain->main.startLifetimeMax = 0.7f;
    rain->main.startSpeedMin = 15.0f;
    rain->main.startSpeedMax = 19.0f;
    // Width in metres; the streak sprite is about six times as long.
    rain->main.startSizeMin = 0.05f;
    rain->main.startSizeMax = 0.08f;
    rain->main.startColor = Color(0.78f, 0.85f, 1.0f, 0.5f);
    // DemoDayCycle starts the rain in its own Start if `raining` is set; playing by itself would
    // ignore that option.
    rain->main.playOnAwake = false;
    rain->emission.rateOverTime = 900.0f;
    rain->shape.type = ParticleShapeType::Box;
    rain->shape.boxSize = {34.0f, 22.0f};
    rain->shape.direction = -105.0f;
    rain->shape.followCamera = true;
    rain->alignToVelocity = true;
    rain->sprite = scene.engine().render().sprites().Find("particle_rain");
    rain->SetSortingLayer("Effects");
    return rain;
}

// Adds one bar to the stats panel and returns its fill, the image whose fillAmount DemoBars
// changes.
Image* AddBar(GameObject& parent, const std::string& fillSprite, int row) {
    Image* bg = CreateImage(parent, "Bar", "ui_bar_bg");
    bg->type = Image::Type::Sliced;
    auto* rt = bg->gameObject().GetComponent<RectTransform>();
    // Rows are 26 units apart: row 4 starts at 18 + 104 = 122 and ends at 140, leaving 18 below it
    // in the 158-unit panel. The width leaves the same 18 on the right.
    rt->SetFixedSize({0, 0}, {230, 18}, {18, 18.0f + row * 26.0f});
    Image* fill = CreateImage(bg->gameObject(), "Fill", fillSprite);
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->raycastTarget = false;
    // The inset of 3 leaves the bar's background visible as a rim.
    fill->gameObject().GetComponent<RectTransform>()->StretchToParent(3, 3, 3, 3);
    return fill;
}

// `icon` names both the button object and the sprite on it. The button hangs on the parent's
// bottom right corner, so offsets into the screen are negative.
Button* AddIconButton(GameObject& parent, const std::string& icon, Vec2 offsetFromBottomRight) {
    Button* b = CreateButton(parent, icon, "");
    auto* rt = b->gameObject().GetComponent<RectTransform>();
    rt->SetFixedSize({1, 1}, {84, 84}, offsetFromBottomRight);
    if (auto* bg = b->gameObject().GetComponent<Image>()) {
        bg->sprite = "ui_button_normal";
        bg->type = Image::Type::Sliced;
    }
    Image* glyph = CreateImage(b->gameObject(), "Icon", icon);
    // Clicks on the picture must reach the button behind it.
    glyph->raycastTarget = false;
    glyph->preserveAspect = true;
    glyph->gameObject().GetComponent<RectTransform>()->StretchToParent(16, 16, 16, 16);
    return b;
}

// Builds the HUD and hands its live parts over: the clock text to `cycle`, the joystick to
// `walker`. Both must exist before this is called.
void BuildHud(Scene& scene, DemoWalker* walker, DemoDayCycle* cycle) {
    Canvas* canvas = CreateCanvas(scene, "HUD");
    GameObject& root = canvas->gameObject();

    Image* panel = CreateImage(root, "StatsPanel", "ui_panel");
    panel->type = Image::Type::Sliced;
    panel->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {266, 158}, {10, 10});
    auto* bars = panel->gameObject().AddComponent<DemoBars>();
    const char* fills[] = {"ui_bar_fill_health", "ui_bar_fill_hunger", "ui_bar_fill_thirst",
                           "ui_bar_fill_tiredness", "ui_bar_fill_endurance"};
    // Share of a bar lost per second, in the order of `fills`. At 0.03 a bar drops from full to
    // 0.15 in about 28 seconds, at 0.004 in about 212.
    float drains[] = {0.004f, 0.012f, 0.018f, 0.008f, 0.03f};
    // The count is written out, so a new bar needs an entry in both arrays and a higher limit
    // here.
    for (int i = 0; i < 5; ++i) {
        bars->fills.emplace_back(AddBar(panel->gameObject(), fills[i], i));
        bars->drainPerSecond.push_back(drains[i]);
    }

    Image* clockPanel = CreateImage(root, "ClockPanel", "ui_panel");
    clockPanel->type = Image::Type::Sliced;
    clockPanel->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 0}, {190, 70},
                                                                         {-10, 10});
    Text* clock = CreateText(clockPanel->gameObject(), "GameTimeText", "10: 00", 30);
    clock->bold = true;
    clock->color = Color::FromBytes(240, 236, 220);
    clock->align = TextAlign::Center;
    clock->valign = TextVAlign::Middle;
    // Leaves the lower 22 of the panel's 70 units free for the day line.
    clock->gameObject().GetComponent<RectTransform>()->StretchToParent(0, 0, 0, 22);
    Text* day = CreateText(clockPanel->gameObject(), "DayCountText", "Day: 1   +18.5°", 15);
    day->align = TextAlign::Center;
    day->color = Color::FromBytes(210, 220, 230);
    day->gameObject().GetComponent<RectTransform>()->StretchToParent(0, 44, 0, 4);
    // The cycle replaces the starting text with its own hour on each Update.
    cycle->clock = clock;

    Joystick* stick = CreateJoystick(root, "Joystick", 80.0f);
    stick->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 1}, {160, 160}, {40, -40});
    // The sprites are set where the parts are found; a joystick without them keeps its own look.
    if (auto* img = stick->gameObject().GetComponent<Image>()) img->sprite = "ui_joystick_base";
    if (GameObject* handle = stick->gameObject().FindChild("Handle"))
        if (auto* img = handle->GetComponent<Image>()) img->sprite = "ui_joystick_knob";
    walker->joystick = stick;

    // Buttons of 84 units placed 94 apart, which leaves a gap of 10. They form an L around the
    // bottom right corner.
    AddIconButton(root, "ui_icon_inventory", {-20, -20});
    AddIconButton(root, "ui_icon_grab", {-114, -20});
    AddIconButton(root, "ui_icon_map", {-20, -114});

    Text* hint =
        CreateText(root, "Hint", "WASD / joystick to walk, Shift to run, N day/night, R rain", 14);
    hint->outline = true;
    hint->color = Color::FromBytes(235, 235, 225);
    hint->align = TextAlign::Center;
    hint->gameObject().GetComponent<RectTransform>()->SetFixedSize({0.5f, 1}, {700, 24}, {0, -12});
}

}  // namespace

void BuildDemoScene(Scene& scene, const DemoSceneOptions& options) {
    Engine& engine = scene.engine();
    GameObject* world = scene.CreateGameObject("World");
    BuildGround(scene, world);
    BuildHouse(scene, world);
    BuildTrees(scene, world);
    // Kept until the day cycle exists further down, then moved into it.
    auto lamps = BuildLamps(scene, world);
    AddSprite(scene, world, "Car", "car_sedan_red", {-1.5f, -9.0f}, "Objects", 3);
    AddSprite(scene, world, "Wreck", "car_pickup_wreck", {1.6f, 17.0f}, "Objects", 3)
        ->transform()
        .localRotation = -12.0f;

    GameObject* player = BuildCharacter(scene, "Player", "player_walk", {5.0f, -2.0f});
    player->tag = "Player";
    auto* walker = player->AddComponent<DemoWalker>();
    // DemoWalker looks for this source on its own object in Start; without it there are no
    // footsteps.
    auto* steps = player->AddComponent<AudioSource>();
    steps->outputGroup = "Game";

    const char* kinds[] = {"zombie_walker_walk", "zombie_runner_walk", "zombie_fat_walk",
                           "zombie_soldier_walk"};
    Vec2 spots[] = {{-12, 10}, {18, -14}, {-20, -22}, {24, 20}, {-8, 30}};
    // Five spots share four kinds, so the fifth zombie is kinds[0] again.
    for (int i = 0; i < 5; ++i) {
        GameObject* z = BuildCharacter(scene, "Zombie", kinds[i % 4], spots[i]);
        z->tag = "AI";
        // Must match the frames the body was built with, or the default base would replace its
        // sprite once the wanderer animates.
        z->AddComponent<DemoWanderer>()->frameBase = kinds[i % 4];
    }

    GameObject* cameraObj = scene.CreateGameObject("Main Camera");
    cameraObj->tag = "MainCamera";
    // Starting on the player spares the follow component a long glide at the beginning.
    cameraObj->transform.localPosition = player->transform.position();
    auto* camera = cameraObj->AddComponent<Camera>();
    camera->orthographicSize = 7.5f;
    camera->backgroundColor = Color::FromBytes(30, 36, 30);
    camera->isMain = true;
    cameraObj->AddComponent<AudioListener>();
    cameraObj->AddComponent<DemoCameraFollow>()->target = player;

    GameObject* sunObj = scene.CreateGameObject("SunLight");
    auto* sun = sunObj->AddComponent<Light2D>();
    // The colour and intensity are left to DemoDayCycle, which writes both on each Update.
    sun->type = LightType::Global;

    // Has no start of its own here: ApplyRain plays and stops it together with the particles.
    auto* rainSound = cameraObj->AddComponent<AudioSource>();
    rainSound->SetClip(engine.audio().clips().TryFind("RainSoundMedium"));
    rainSound->loop = true;
    rainSound->volume = 0.5f;
    rainSound->outputGroup = "Game";

    auto* music = cameraObj->AddComponent<AudioSource>();
    music->SetClip(engine.audio().clips().TryFind("music_day_0"));
    music->loop = true;
    music->volume = 0.6f;
    music->outputGroup = "Music";
    music->playOnAwake = true;

    // Everything the cycle needs, above all `rain`, `rainSound` and `raining`, has to be set
    // before its Start, which applies the rain state once.
    auto* cycle = sunObj->AddComponent<DemoDayCycle>();
    cycle->sun = sun;
    cycle->lamps = std::move(lamps);
    cycle->rain = BuildRain(scene, cameraObj);
    cycle->rainSound = rainSound;
    cycle->hour = options.startHour;
    cycle->raining = options.rain;

    // Comes last because it needs the finished walker and cycle.
    BuildHud(scene, walker, cycle);
}

}  // namespace dw
