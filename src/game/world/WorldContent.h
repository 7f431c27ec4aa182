#pragma once
// The world's authored templates, compiled from data/world: road pieces, trees,
// world objects, buildings (from their ASCII floor plans) and locations (from
// their ground and layout grids, turned to the direction they are placed in).
// Each template carries the prefab that builds it. The content owns everything
// and hands out pointers that live as long as it does.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Prefab.h"
#include "game/world/MapTypes.h"
#include "game/world/SpawnerType.h"
#include "game/world/SpriteSet.h"
#include "game/world/TileBatchRenderer.h"
#include "game/world/WorldObject.h"

namespace dw {

class Item;
class ItemCatalogue;
class Log;
class PlaceableItem;
class SpriteAtlas;
class WorldObjectPrefabs;

/// A road piece: one 2 x 2 cell with a spawner one step beyond each open end.
struct RoadTemplate {
    std::string name;
    std::string tag;
    const SpriteSet* sprite = nullptr;
    int quarterTurns = 0;
    Direction directionToSpawn = Direction::Finish;
    std::vector<Direction> spawners;
    Prefab prefab;
};

/// One tree of a tree template, placed around the template's cell.
struct TreePart {
    const SpriteSet* sprite = nullptr;
    Vec2 at;
    /// Size against the art's own.
    float scale = 1.0f;
};

/// A tree or a small grove standing on one cell.
struct TreeTemplate {
    std::string name;
    std::vector<TreePart> parts;
    /// Radius of each trunk that blocks movement, as a share of its crown's width.
    float trunk = 0.07f;
    Prefab prefab;
};

/// A lamp of a building's plan.
struct ObjectLight {
    float radius = 4.0f;
    float intensity = 0.8f;
    Color color = Color::White();
};

/// A kind of furniture, container or outdoor object (benches, wrecks, lamps),
/// built by its prefab of data/prefabs/world.
struct WorldObjectKind {
    std::string name;
    /// The placeable item the object stands for (may be absent for scenery).
    std::string itemId;
    const PlaceableItem* item = nullptr;
    /// Whether the object has a Looting part.
    bool container = false;
    Prefab prefab;
};

struct PlacedObject {
    const WorldObjectKind* kind = nullptr;
    Vec2 position;
    int quarterTurns = 0;
};

enum class MarkerKind : std::uint8_t { Zombie, Vehicle, Loot };

/// A spawner marker: a zombie, a vehicle or a pile of objects rolled in a new game.
struct SpawnerPlacement {
    MarkerKind kind = MarkerKind::Zombie;
    Vec2 position;
    std::int16_t chance = 1000;
    SpawnerType type = SpawnerType::Default;
    /// Zombie kinds by name.
    std::vector<std::string> zombies;
    /// Vehicles.
    Direction facing = Direction::Top;
    bool heavy = false;
    /// Loot piles: the objects to choose from.
    std::vector<const WorldObjectKind*> objects;
    bool useSaveSystem = false;
};

struct DoorPlacement {
    Vec2 position;
    /// In a vertical wall (turned a quarter).
    bool vertical = false;
    /// The side the door swings to: +1 towards +x / +y, -1 the other way.
    int swing = 1;
    const SpriteSet* closed = nullptr;
    const SpriteSet* open = nullptr;
    bool lockable = true;
    /// In an outer wall: the way in and out of the building.
    bool outer = false;
};

/// A box of a trigger area, in the building's local units.
struct TriggerBox {
    Vec2 center;
    Vec2 size;
};

struct BuildingTemplate {
    std::string name;
    /// Authoring label: house, shop, pharmacy, police, clinic, garage, ...
    std::string kind;
    /// Footprint in slot units (2 world units each), 1..5.
    int width = 1, height = 1;
    std::int8_t BuildingTier = 1;
    /// Size in world units.
    Vec2 size;
    std::vector<BatchTile> floor, outerWalls, innerWalls, windows, roof;
    /// The soft shadow the building casts on the ground.
    std::vector<BatchTile> shadow;
    /// Boxes that block movement along the walls and windows (centre, size).
    std::vector<std::pair<Vec2, Vec2>> wallColliders;
    std::vector<DoorPlacement> doors;
    /// The doorway area: the rooms, and a step into each outer door's opening
    /// (reached only through the open door).
    std::vector<TriggerBox> enterAreas;
    /// The strip behind the building where its roof fades.
    TriggerBox backArea;
    std::vector<PlacedObject> objects;
    std::vector<Vec2> spawnPoints;
    std::vector<Vec2> lights;
    std::vector<SpawnerPlacement> spawners;
    Prefab prefab;
};

/// A road stub at a location's exit: a road piece whose spawner leads out.
struct LocationStub {
    Vec2 position;
    Direction direction = Direction::Top;
    std::string tag;
    const SpriteSet* sprite = nullptr;
    int quarterTurns = 0;
};

struct LocationSlot {
    Vec2 position;
    int width = 2, height = 2;
    bool decreaseY = true;
};

struct LocationTemplate {
    std::string name;
    /// The authored template this one was turned from (its own name when not turned).
    std::string source;
    CitySize citySize = CitySize::Large;
    /// The direction of the road that leads here (None: a starting city).
    Direction faces = Direction::None;
    std::vector<BatchTile> ground, streets, fences;
    /// Boxes that block movement along the fences (centre, size).
    std::vector<std::pair<Vec2, Vec2>> fenceColliders;
    /// In the order of the location's road spawners (the saved road lengths).
    std::vector<LocationStub> stubs;
    std::vector<LocationSlot> slots;
    std::vector<PlacedObject> objects;
    std::vector<SpawnerPlacement> spawners;
    /// Sand or snow drifts, shown only in those scenarios.
    std::vector<Vec2> decals;
    Prefab prefab;
};

/// The map-wide ground of one scenario family.
struct GroundTemplate {
    std::string name;
    const SpriteSet* tile = nullptr;
};

class WorldContent {
public:
    WorldContent();
    ~WorldContent();
    WorldContent(const WorldContent&) = delete;
    WorldContent& operator=(const WorldContent&) = delete;
    WorldContent(WorldContent&&) noexcept;
    WorldContent& operator=(WorldContent&&) noexcept;

    /// The sprite set of `name`, created on first use (its address is stable).
    const SpriteSet* Sprite(const std::string& name);
    /// Resolves every sprite set against the atlas (and its _sand / _snow
    /// variants). With a non-empty atlas a missing base sprite is logged once.
    void BindSprites(const SpriteAtlas& atlas, Log& log);
    /// Number of sprite names without a base sprite after BindSprites.
    int missingSprites() const { return missingSprites_; }

    // Templates by kind, in load order. Pointers stay valid for the content's life.
    std::vector<std::unique_ptr<RoadTemplate>> roads;
    std::vector<std::unique_ptr<TreeTemplate>> treeTemplates;
    std::vector<std::unique_ptr<WorldObjectKind>> objectKinds;
    /// The library the prefab kinds are built from (data/prefabs/world).
    std::unique_ptr<WorldObjectPrefabs> objectPrefabs;
    std::vector<std::unique_ptr<BuildingTemplate>> buildings;
    std::vector<std::unique_ptr<LocationTemplate>> locations;
    GroundTemplate GrassDefault, SandGrass, SnowGrass;

    // The arrays the map controller draws from, in their stable (saved) order.
    std::vector<const LocationTemplate*> StartedLocations, TopLocations, RightLocations,
        BottomLocations, LeftLocations;
    std::array<std::array<std::vector<const BuildingTemplate*>, 5>, 5> BuildingSlots;
    std::vector<const RoadTemplate*> horizontalRoads, verticalRoads, crossroads;
    std::vector<const RoadTemplate*> topRoadsFin, rightRoadsFin, bottomRoadsFin, leftRoadsFin;
    std::vector<const TreeTemplate*> trees;
    /// Optional world objects a vehicle marker parks when the game has no
    /// vehicle kinds (data/vehicles.json): light ones always, heavy ones too
    /// where a marker allows them. Usually empty.
    std::vector<const WorldObjectKind*> lightVehicles, heavyVehicles;
    /// The crate an air drop brings (a container); may be absent.
    const WorldObjectKind* airDropCrate = nullptr;

    const WorldObjectKind* FindObjectKind(std::string_view name) const;
    const BuildingTemplate* FindBuilding(std::string_view name) const;
    const LocationTemplate* FindLocation(std::string_view name) const;

private:
    std::map<std::string, std::unique_ptr<SpriteSet>, std::less<>> sprites_;
    int missingSprites_ = 0;
};

}  // namespace dw
