/*
 * Builds the game objects of the world from templates: sprites, colliders, triggers, doors and
 * spawn markers. AttachPrefabs wraps each template's builder in a prefab that keeps a pointer to
 * the template, so the template is read when the prefab is instantiated, not when it is attached.
 * The builders share the small helpers at the top and, as they create pieces, link them into the
 * lists of the owning Building, Location or Road. Reskins depend on the scenario at the moment of
 * building, so it must be set before then.
 */
#include "game/world/WorldBuilders.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/world/Building.h"
#include "game/world/BuildingPlan.h"
#include "game/world/BuildingTrigger.h"
#include "game/world/DirSpawner.h"
#include "game/world/Doors.h"
#include "game/world/Interaction.h"
#include "game/world/Location.h"
#include "game/world/Looting.h"
#include "game/world/MapController.h"
#include "game/world/MapGenBuildingSlot.h"
#include "game/world/Road.h"
#include "game/world/ScenarioColorChanger.h"
#include "game/world/ScenarioTextureChanger.h"
#include "game/world/SpawnerMarkers.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObjectPrefabs.h"

namespace dw {

namespace {

// Sorting: ground, streets and floors under the furniture, walls over it, roofs on top.
constexpr int kWorldGroundOrder = 0;
// In the "Ground" layer the orders stack as world ground 0, location ground 2, drifts 6 and
// building shadows 9.
constexpr int kLocationGroundOrder = 2;
constexpr int kDriftOrder = 6;
constexpr int kShadowOrder = 9;
// Floors share the "Roads" layer with streets and road pieces, which use order 0, so a floor
// covers a street beneath it.
constexpr int kFloorOrder = 20;
// Fences, inner walls, outer walls, windows and inner doors share the "Objects" layer, so their
// orders 3 and 10 to 13 must keep this sequence.
constexpr int kFenceOrder = 3;
constexpr int kInnerWallOrder = 10;
constexpr int kOuterWallOrder = 11;
constexpr int kWindowOrder = 12;
constexpr int kDoorOrder = 13;
/// Outer doors in the roofs' layer, above the roof pieces (order 0).
constexpr int kOuterDoorOverRoofOrder = 2;
/// The share of an open door's sprite taken by its frame on the wall line (10 px of 32).
constexpr float kOpenDoorFrame = 10.0f / 32.0f;

/// A closed leaf blocks the opening with this thickness (as the walls do).
/// The area where the player reaches a door: across the opening, and on each
/// side of the wall line (world units).
constexpr Vec2 kDoorReach{0.7f, 1.3f};

// A negative lookup result becomes layer 0, so the value can be assigned to an object directly.
int Layer(Scene& scene, const char* name) {
    return std::max(0, scene.physics().layers().NameToLayer(name));
}

GameObject* Child(GameObject& parent, const char* name, Vec2 local = {}) {
    GameObject* go = parent.scene().CreateGameObject(name, &parent);
    go->transform.localPosition = local;
    return go;
}

/// A static batch of tiles; a reskin for the scenario is applied by a texture changer.
TileBatchRenderer* AddBatch(GameObject& object, const char* layer, int order,
                            const std::vector<BatchTile>& tiles) {
    auto* batch = object.AddComponent<TileBatchRenderer>();
    batch->SetSortingLayer(layer);
    batch->sortingOrder = order;
    batch->SetStatic(true);
    // Every tile starts with its base sprite; passing the current scenario here would bypass the
    // changer added below.
    for (const BatchTile& t : tiles)
        batch->Add(t, Scenario::Normal);
    // Only a scenario with a reskin needs the changer (elsewhere it would just remove itself).
    if (batch->HasVariants(CurrentScenario()))
        object.AddComponent<ScenarioTextureChanger>()->Batch = batch;
    // Returned so that callers can tint the batch (the shadow) or record it (the roof).
    return batch;
}

// The renderer is returned even when the sprite is null, with nothing to show, so AddDoor can use
// the result without a check.
SpriteRenderer* AddSprite(GameObject& object, const SpriteSet* sprite, const char* layer,
                          int order) {
    auto* sr = object.AddComponent<SpriteRenderer>();
    sr->sprite = sprite ? sprite->base : nullptr;
    sr->SetSortingLayer(layer);
    sr->sortingOrder = order;
    sr->SetStatic(true);
    const Scenario scenario = CurrentScenario();
    if (sprite && sprite->HasVariant(scenario)) {
        auto* changer = object.AddComponent<ScenarioTextureChanger>();
        changer->SpriteRenderer = sr;
        // Both variants are handed over, but only the current scenario's is known to exist; the
        // other may be null.
        changer->SandTex = sprite->sand;
        changer->WinterTex = sprite->snow;
    }
    return sr;
}

void AddLight(GameObject& parent, Vec2 local, const ObjectLight& settings) {
    GameObject* go = Child(parent, "Light", local);
    // Every lamp runs on the grid: the power cut takes them all.
    go->tag = "BuildingLight";
    auto* light = go->AddComponent<Light2D>();
    light->type = LightType::Point;
    light->outerRadius = settings.radius;
    // Derived from the outer radius: a lamp of radius 5 gets an inner radius of 1.25.
    light->innerRadius = settings.radius * 0.25f;
    light->intensity = settings.intensity;
    light->color = settings.color;
}

// Places a marker and copies its settings; no chance is drawn here. Each kind has its own
// component, so a new MarkerKind needs a case of its own or its object stays an empty child.
void AddSpawner(GameObject& parent, const SpawnerPlacement& s) {
    GameObject* go = Child(parent, "Spawner", s.position);
    switch (s.kind) {
        case MarkerKind::Zombie: {
            auto* m = go->AddComponent<AIGeneration>();
            m->ObjToSp = s.zombies;
            m->chance = s.chance;
            break;
        }
        case MarkerKind::Vehicle: {
            auto* m = go->AddComponent<VehicleSpawner>();
            m->chance = s.chance;
            m->CanSpawnHeavyVehicles = s.heavy;
            m->VehicleCarSpawnDirection = DirectionVector(s.facing);
            m->SpawnerType = s.type;
            break;
        }
        case MarkerKind::Loot: {
            auto* m = go->AddComponent<ObjectGeneration>();
            // The marker is given the addresses of prefabs inside the content's kinds, so the
            // kinds must stay in place for as long as the marker may use them.
            for (const WorldObjectKind* kind : s.objects)
                m->ObjectsToSpawn.push_back(&kind->prefab);
            m->chance = s.chance;
            m->UseSaveSystem = s.useSaveSystem;
            m->SpawnerType = s.type;
            break;
        }
    }
}

// Gives null when the placement has no kind, when instantiation yields nothing, or when the prefab
// carries no WorldObject. In the last case the object still stands in the scene, but callers have
// nothing to record.
WorldObject* AddPlacedObject(GameObject& parent, const PlacedObject& placed) {
    if (!placed.kind) return nullptr;
    GameObject* go = placed.kind->prefab.Instantiate(parent.scene(), {}, 0.0f, &parent);
    if (!go) return nullptr;
    // The template's place is relative to the parent, so it is written to the local transform
    // after instantiation; 3 quarter turns become 270 degrees.
    go->transform.localPosition = placed.position;
    go->transform.localRotation = placed.quarterTurns * 90.0f;
    return go->GetComponent<WorldObject>();
}

/// The scale that makes `sprite` `width` world units wide (1 without a sprite).
float ScaleToWidth(const SpriteSet* sprite, float width) {
    const Sprite* s = sprite ? sprite->base : nullptr;
    // A sprite 2 units wide fitted to width 1 gets 0.5. The size check keeps an empty sprite from
    // dividing by zero.
    return s && s->size.x > 0 ? width / s->size.x : 1.0f;
}

// The door's origin is the middle of the opening, with the wall line along its local x axis.
// Sprites, reach area and leaf are all laid out in that frame, so turning the door object is
// enough for a vertical wall.
Doors* AddDoor(GameObject& parent, const DoorPlacement& d) {
    GameObject* go = Child(parent, "Door", d.position);
    go->tag = "Door";
    go->layer = Layer(parent.scene(), "WorldObjects");
    go->transform.localRotation = d.vertical ? -90.0f : 0.0f;
    auto* door = go->AddComponent<Doors>();
    // Only the permission is copied; the door is built closed either way.
    door->CanBeDoorClosed = d.lockable;
    // Both sprites fill the opening; the open one swings in, its frame on the wall line.
    GameObject* closed = Child(*go, "Closed");
    const float closedScale = ScaleToWidth(d.closed, kCellSize);
    closed->transform.localScale = {closedScale, closedScale};
    // A way in is seen from outside too: over the roof's eave, which covers the wall line.
    const char* layer = d.outer ? "Roofs" : "Objects";
    const int order = d.outer ? kOuterDoorOverRoofOrder : kDoorOrder;
    door->CloseDoor = AddSprite(*closed, d.closed, layer, order);
    const float openScale = ScaleToWidth(d.open, kCellSize);
    // Without an open sprite the height falls back to one cell, which keeps the offset below
    // defined.
    const float openHeight = d.open && d.open->base ? d.open->base->size.y * openScale : kCellSize;
    // The offset centres the frame on the wall line. With height 1 and swing 1 it is 0.5 x (1 -
    // 0.3125) = 0.34375, so the sprite spans -0.156 to 0.844 and its frame, the lowest 0.3125,
    // spans -0.156 to 0.156. A swing of -1 puts it on the other side, where flipY keeps the frame
    // at the wall.
    GameObject* open =
        Child(*go, "Open", {0.0f, openHeight * 0.5f * (1.0f - kOpenDoorFrame) * d.swing});
    open->transform.localScale = {openScale, openScale};
    SpriteRenderer* openSprite = AddSprite(*open, d.open, layer, order);
    openSprite->flipY = d.swing < 0;
    // Both renderers exist from the start; disabling this one makes the closed sprite the one seen
    // first.
    openSprite->SetEnabled(false);
    door->OpenDoor = openSprite;
    // The reach area is the door's trigger; its leaf blocks the opening while
    // closed. Both sit on the door itself: a child would be one more parent for
    // the physics to watch each step.
    go->AddComponent<BoxCollider2D>(kDoorReach)->SetTrigger(true);
    // The door now has two box colliders, so the solid one is kept in Leaf to tell it from the
    // reach trigger.
    door->Leaf = go->AddComponent<BoxCollider2D>(Vec2{kCellSize, kWallThickness});
    return door;
}

void AddBoxes(GameObject& object, const std::vector<std::pair<Vec2, Vec2>>& boxes) {
    // Each pair is the centre, then the size. Both are Vec2, so swapping them would compile and
    // misplace the walls.
    for (auto [center, size] : boxes) {
        auto* box = object.AddComponent<BoxCollider2D>(size);
        box->SetOffset(center);
    }
}

// One BuildingTrigger serves all the boxes on the object, so an area made of several rectangles
// still leads to a single house.
void AddTrigger(GameObject& object, Building& house, const std::vector<TriggerBox>& boxes) {
    object.layer = Layer(object.scene(), "Triggers");
    object.AddComponent<BuildingTrigger>()->house = &house;
    for (const TriggerBox& box : boxes) {
        auto* collider = object.AddComponent<BoxCollider2D>(box.size);
        collider->SetOffset(box.center);
        collider->SetTrigger(true);
    }
}

}  // namespace

// Read from static state, so builders can ask without having a controller at hand.
Scenario CurrentScenario() {
    return GameController::statics.ScenarioNumber;
}

void BuildRoadPiece(GameObject& root, const RoadTemplate& tpl) {
    root.tag = tpl.tag;
    // The turns go to the tile and not to the root, so the spawner offsets below stay in unturned
    // axes and need no correction.
    const BatchTile tile = MakeTile(tpl.sprite, {}, {2, 2}, tpl.quarterTurns);
    AddBatch(root, "Roads", 0, {tile});
    auto* road = root.AddComponent<Road>();
    road->directionToSpawn = tpl.directionToSpawn;
    for (Direction d : tpl.spawners) {
        // Pieces are 2 units wide, so with a unit direction vector the spawner sits at the centre
        // of the neighbouring piece: (1, 0) gives (2, 0).
        auto* spawner =
            Child(root, "DirSpawner", DirectionVector(d) * 2.0f)->AddComponent<DirSpawner>();
        // The link runs both ways: the spawner knows its road, and the road lists its spawners.
        spawner->road = road;
        spawner->direction = d;
        road->dirSpawners.emplace_back(spawner);
    }
}

// All crowns go into one batch, while each part gets its own trunk collider on the root.
void BuildTree(GameObject& root, const TreeTemplate& tpl) {
    root.layer = Layer(root.scene(), "Trees");
    std::vector<BatchTile> crowns;
    for (const TreePart& part : tpl.parts) {
        const Sprite* s = part.sprite ? part.sprite->base : nullptr;
        // A part without a base sprite has no size to derive from, so it gets neither a crown nor
        // a collider.
        if (!s) continue;
        // The size is set explicitly from the base sprite, so a reskin is drawn at the same size
        // whatever its own.
        crowns.push_back(MakeTile(part.sprite, part.at, s->size * part.scale));
        // The trunk value is a radius given as a share of the sprite's width: 0.1 on a sprite 3
        // units wide at scale 1.5 gives 0.45.
        auto* trunk = root.AddComponent<CircleCollider2D>(tpl.trunk * s->size.x * part.scale);
        trunk->SetOffset(part.at);
    }
    // If every part was skipped the batch is empty: it adds no quads and reports no bounds.
    AddBatch(root, "Roofs", 0, crowns);
}

// Groups the pieces under Base, Inside, Walls and Outside, and hands Building the parts it works
// with. The groups are siblings, so switching one off leaves the others standing.
void BuildBuilding(GameObject& root, const BuildingTemplate& tpl) {
    auto* building = root.AddComponent<Building>();
    building->BuildingTier = tpl.BuildingTier;
    // The building points at its template instead of copying it, so the content must outlive the
    // building.
    building->source = &tpl;

    GameObject* base = Child(root, "Base");
    // The colour is set on the finished batch; AppendQuads writes it into each quad, so one
    // assignment darkens every shadow tile.
    AddBatch(*base, "Ground", kShadowOrder, tpl.shadow)->color = Color{0, 0, 0, 0.45f};
    building->BaseObjects = base;

    GameObject* inside = Child(root, "Inside");
    AddBatch(*inside, "Roads", kFloorOrder, tpl.floor);
    AddBatch(*Child(*inside, "InnerWalls"), "Objects", kInnerWallOrder, tpl.innerWalls);
    // Furniture is recorded before the doors are, so BuildingWO holds the objects in template
    // order, followed by the doors. Objects that could not be made leave no empty entry.
    for (const PlacedObject& o : tpl.objects)
        if (WorldObject* wo = AddPlacedObject(*inside, o)) building->BuildingWO.emplace_back(wo);
    const ObjectLight lamp{5.0f, 0.8f, Color::FromBytes(255, 226, 170)};
    for (Vec2 at : tpl.lights)
        AddLight(*inside, at, lamp);
    // Spawn points are bare children; only their place matters here.
    for (Vec2 at : tpl.spawnPoints)
        building->SpawnPoints.emplace_back(Child(*inside, "SpawnPoint", at));
    for (const SpawnerPlacement& s : tpl.spawners)
        AddSpawner(*inside, s);
    building->InsideObjects = inside;

    // The outer walls and doors stay out of Inside, so their colliders do not depend on whether
    // the interior is active.
    GameObject* walls = Child(root, "Walls");
    // The wall colliders sit on this object and take its layer; each door sets its own in AddDoor.
    walls->layer = Layer(root.scene(), "Walls");
    AddBatch(*walls, "Objects", kOuterWallOrder, tpl.outerWalls);
    AddBoxes(*walls, tpl.wallColliders);
    AddBatch(*Child(*walls, "Windows"), "Objects", kWindowOrder, tpl.windows);
    // Every door goes into two lists, once for visibility and once among the building's world
    // objects.
    for (const DoorPlacement& d : tpl.doors) {
        Doors* door = AddDoor(*walls, d);
        building->DoorsToDecreaseVisibility.emplace_back(door);
        building->BuildingWO.emplace_back(door);
    }

    GameObject* outside = Child(root, "Outside");
    // The roof batch is recorded by itself, besides its parent object, so the building can reach
    // the renderer directly.
    building->Roof.emplace_back(AddBatch(*outside, "Roofs", 0, tpl.roof));
    building->OutsideObjects = outside;

    // The doorway area covers the rooms and a step into each outer doorway; the
    // rear strip runs along the back wall.
    GameObject* doorway = Child(root, "HouseEnterExit");
    doorway->tag = "HouseEnterExit";
    AddTrigger(*doorway, *building, tpl.enterAreas);
    GameObject* back = Child(root, "BackPart");
    back->tag = "BackPart";
    // The braces make a one-box list, so the rear strip uses the same helper as the doorway; the
    // object's tag tells the two triggers apart.
    AddTrigger(*back, *building, {tpl.backArea});
}

void BuildLocation(GameObject& root, const LocationTemplate& tpl) {
    auto* location = root.AddComponent<Location>();
    location->citySize = tpl.citySize;
    location->source = &tpl;
    AddBatch(*Child(root, "Ground"), "Ground", kLocationGroundOrder, tpl.ground);
    AddBatch(*Child(root, "Streets"), "Roads", 0, tpl.streets);
    // A stub is built like a road piece with a single exit. Its spawner is listed twice, under the
    // stub's own road and in the location, so either can reach it.
    for (const LocationStub& stub : tpl.stubs) {
        GameObject* go = Child(root, "RoadStub", stub.position);
        go->tag = stub.tag;
        AddBatch(*go, "Roads", 0, {MakeTile(stub.sprite, {}, {2, 2}, stub.quarterTurns)});
        auto* road = go->AddComponent<Road>();
        road->directionToSpawn = stub.direction;
        auto* spawner = Child(*go, "DirSpawner", DirectionVector(stub.direction) * 2.0f)
                            ->AddComponent<DirSpawner>();
        spawner->road = road;
        spawner->direction = stub.direction;
        road->dirSpawners.emplace_back(spawner);
        location->dirSpawners.emplace_back(spawner);
    }
    for (const LocationSlot& s : tpl.slots) {
        auto* slot = Child(root, "BuildingSlot", s.position)->AddComponent<MapGenBuildingSlot>();
        // The casts keep only the low 8 bits, so template sizes must stay within 0..255; 256 would
        // become 0.
        slot->Width = static_cast<std::uint8_t>(s.width);
        slot->Height = static_cast<std::uint8_t>(s.height);
        slot->DecreaseYCordOnSlicing = s.decreaseY;
    }
    // The colliders depend on the fence tiles: with no tiles, neither the object nor any fence
    // collider is made.
    if (!tpl.fences.empty()) {
        GameObject* fences = Child(root, "Fences");
        fences->layer = Layer(root.scene(), "Walls");
        AddBatch(*fences, "Objects", kFenceOrder, tpl.fences);
        AddBoxes(*fences, tpl.fenceColliders);
    }
    // Outer objects hang directly under the root, and only those with a WorldObject are recorded.
    for (const PlacedObject& o : tpl.objects)
        if (WorldObject* wo = AddPlacedObject(root, o))
            location->LocationOuterWorldObjects.emplace_back(wo);
    for (const SpawnerPlacement& s : tpl.spawners)
        AddSpawner(root, s);
    for (Vec2 at : tpl.decals) {
        GameObject* drift = Child(root, "Drift", at);
        drift->transform.localScale = {3.0f, 3.0f};
        auto* sr = drift->AddComponent<SpriteRenderer>();
        sr->SetSortingLayer("Ground");
        sr->sortingOrder = kDriftOrder;
        sr->SetStatic(true);
        // The drift has no sprite and starts disabled, so it stays unseen unless something turns
        // the renderer on; the changer holds it through SR.
        sr->SetEnabled(false);
        auto* changer = drift->AddComponent<ScenarioColorChanger>();
        changer->SR = sr;
        changer->RandomFlipX = true;
    }
}

// The square is centred on the object, so it covers the stated range around the origin only under
// a parent that is itself at the origin, unrotated and unscaled.
GameObject* BuildGround(Scene& scene, const GroundTemplate& ground, float halfSize,
                        GameObject* parent) {
    GameObject* go = scene.CreateGameObject(ground.name, parent);
    // Switched off before the renderer is added, so the renderer never belongs to an active ground
    // during building.
    go->SetActive(false);
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = ground.tile ? ground.tile->base : nullptr;
    sr->drawMode = SpriteDrawMode::Tiled;
    // One tiled sprite covers the whole map: a halfSize of 500 gives 1000 by 1000 units.
    sr->size = {halfSize * 2.0f, halfSize * 2.0f};
    sr->SetSortingLayer("Ground");
    sr->sortingOrder = kWorldGroundOrder;
    sr->SetStatic(true);
    return go;
}

// Each prefab captures the template's own address, not the loop's reference to its owning pointer.
// The vectors may therefore grow or move afterwards, but removing a template leaves copies of its
// prefab pointing at nothing.
void AttachPrefabs(WorldContent& content) {
    for (auto& t : content.roads) {
        const RoadTemplate* tpl = t.get();
        t->prefab = Prefab(t->name, [tpl](GameObject& root) { BuildRoadPiece(root, *tpl); });
    }
    for (auto& t : content.treeTemplates) {
        const TreeTemplate* tpl = t.get();
        t->prefab = Prefab(t->name, [tpl](GameObject& root) { BuildTree(root, *tpl); });
    }
    for (auto& t : content.buildings) {
        const BuildingTemplate* tpl = t.get();
        t->prefab = Prefab(t->name, [tpl](GameObject& root) { BuildBuilding(root, *tpl); });
    }
    for (auto& t : content.locations) {
        const LocationTemplate* tpl = t.get();
        t->prefab = Prefab(t->name, [tpl](GameObject& root) { BuildLocation(root, *tpl); });
    }
}

}  // namespace dw
