#pragma once
// What the player changed in the world, to and from the game record. The
// generator rebuilds the same cities and buildings from the saved city and
// building lists; these functions carry the rest: the state of every world
// object of a building or a city's outdoor area (two code streams in world
// order), the objects made by the markers, the objects the player moved or
// dropped, the items on the ground and the zombies.
#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/persistence/SaveRecords.h"

namespace dw {

class Building;
class GameObject;
class Inventory;
class Item;
class Location;
class Log;
class PlaceableItem;
class Scene;
class WorldContent;
class WorldObject;
class ZombieKinds;
struct ZombieWorld;

// ---- The three steps of a save and a load ----

/// Writes the world into `record`: the city counts, the city, building and
/// tree lists, both object-state streams, the generated and moved objects,
/// the ground items and the zombies (not the vehicles, not the map size).
void SaveWorldInto(SaveGameData& record);

/// At the start of a restored game, before the cities are replayed: the map
/// statics and lists from `record`, then the buildings in their slots, the
/// ground items and the zombies.
void RestoreWorldRecords(const SaveGameData& record);

/// When a restored game's world is entered: the indoor and outdoor object
/// states, then the generated and the moved objects. Runs once per world.
void RestoreWorldOnEntry(const SaveGameData& record);

// ---- Object state streams ----

/// The saved state of one slot: Destroyed when its object is gone, else
/// Looted for a searched container, else LockedDoor for a door that cannot be
/// opened, else Default.
ObjCode ObjectStateCode(const WorldObject* object);

/// One code per slot, buildings in list order and each building's BuildingWO in order.
std::vector<ObjCode> SaveAllWorldObject(const std::vector<ObjectRef<Building>>& buildings);
/// Likewise over the locations' LocationOuterWorldObjects.
std::vector<ObjCode> SaveAllLocationExternalObjects(
    const std::vector<ObjectRef<Location>>& locations);

/// Applies the indoor stream; a stream shorter than the world logs which
/// building and slot lack data and stops there. A code asking for a
/// component the object lacks is logged and skipped.
void LoadAllWorldObjects(const std::vector<ObjectRef<Building>>& buildings,
                         const std::vector<ObjCode>& codes, Log& log);
/// Applies the outdoor stream; too short, it logs and stops; a missing
/// component is skipped silently.
void LoadAllLocationExternalObjects(const std::vector<ObjectRef<Location>>& locations,
                                    const std::vector<ObjCode>& codes, Log& log);

/// Takes the object out of the world: off the nearby-objects panel, its
/// dependent objects and itself destroyed.
void DestroyWorldObject(WorldObject& object);

// ---- Generated and moved objects ----

/// Marks an object made from the generated-objects list: entry `index` of it.
/// The save reads the entry's state from the object (gone, searched, locked).
class GeneratedObject : public Component {
public:
    std::size_t index = 0;
    const char* TypeName() const override { return "GeneratedObject"; }
};

/// `generated` with each entry's code taken from its object now: entries whose
/// object is gone (picked up, dismantled, moved, broken) become Destroyed.
std::vector<GeneratedObjectToSave> GeneratedObjectsNow(
    const Scene& scene, const std::vector<GeneratedObjectToSave>& generated);

/// The world object standing for `itemId` (the item's `prefab` kind, else the
/// first kind of that item) at `at` under `parent`; null when the item or its
/// kind is unknown.
WorldObject* CreatePlaceableObject(Scene& scene, const WorldContent& content,
                                   const Inventory& items, std::string_view itemId, Vec2 at,
                                   GameObject* parent);

/// Recreates the generated objects, each marked with its entry: Destroyed
/// entries stay gone, Looted ones show searched, LockedDoor ones are locked.
/// Returns how many were made.
int LoadAllGeneratedWO(Scene& scene, const WorldContent& content, const Inventory& items,
                       const std::vector<GeneratedObjectToSave>& generated, GameObject* parent);
/// Recreates the moved and dropped objects; Looted ones show searched.
int LoadAllMovedWO(Scene& scene, const WorldContent& content, const Inventory& items,
                   const std::vector<GeneratedObjectToSave>& moved, GameObject* parent);

/// Two places are one when both round to the same 3 decimals (half to even).
bool SameSavedPlace(Vec2 a, Vec2 b);
/// A furniture move: the record of `oldItem` at `oldPos` (one, if any) goes and
/// {its ID, `newPos` as given, `objCode`} is appended.
void SaveSingleMovedWO(std::vector<GeneratedObjectToSave>& moved, const PlaceableItem& oldItem,
                       Vec2 oldPos, Vec2 newPos, ObjCode objCode);
/// A placeable item dropped from the inventory: a record is appended.
void SaveSingleMovedWO(std::vector<GeneratedObjectToSave>& moved, const Item& item, Vec2 newPos,
                       ObjCode objCode);
/// A world object picked up or taken apart: its record at `pos` (one, if any) goes.
void DeleteSingleMovedWO(std::vector<GeneratedObjectToSave>& moved, const PlaceableItem& item,
                         Vec2 pos);

/// An object that breaks: the running game's moved-object record of it, if
/// it has one, goes, so a broken piece of furniture stays gone after a reload.
void ForgetMovedRecordOf(const WorldObject& object);

/// Dropping a placeable item from the inventory: its world object at `at`
/// under "WhereToSpawnItems", shown searched, recorded as moved. False (and
/// nothing placed) when the game has no world object for it.
bool DropPlaceableObject(const PlaceableItem& item, Vec2 at);

// ---- Ground items, zombies, buildings ----

/// Every ground item of the scene, inactive ones too, by the item rule.
std::vector<SaveGroundItem> SaveAllGroundItems(const Scene& scene);
/// Lays each saved item on the ground at its place under `parent`; unknown
/// IDs are skipped. Returns how many were laid.
int LoadAllGroundItems(Scene& scene, const Inventory& items,
                       const std::vector<SaveGroundItem>& saved, GameObject* parent);

/// Every listed zombie that is alive, inactive ones too.
std::vector<SaveAI> SaveAllAI(const ZombieWorld& zombies);
/// A zombie of each saved kind at its place with its hit points and speed; a
/// kind index outside the kinds is logged and skipped. Returns how many came back.
int LoadAllAI(Scene& scene, const ZombieKinds& kinds, ZombieWorld& zombies,
              const std::vector<SaveAI>& saved, GameObject* parent, Log& log);

/// Builds each saved building from its footprint's templates (the map's
/// GetBuildingArray) under the map container; a Type outside the templates
/// is logged and skipped. Returns, per saved building, how many world-object
/// slots the built one has, or -1 for one skipped.
std::vector<int> LoadAllBuildings(const std::vector<SaveBuilding>& saved);

/// The indoor stream of the buildings that were built: each skipped
/// building's share of `codes` (its saved Slots) is taken out, so the
/// buildings after it read their own codes. A skipped building whose share
/// is unknown ends the stream there (later buildings keep their new state
/// rather than another building's).
std::vector<ObjCode> IndoorCodesOfBuiltBuildings(const std::vector<SaveBuilding>& saved,
                                                 const std::vector<int>& builtSlots,
                                                 const std::vector<ObjCode>& codes, Log& log);

}  // namespace dw
