// The world objects' side of the save: the two state streams over the
// buildings' and locations' slots, the generated objects with their states,
// and the records of moved and dropped objects.
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/Utils.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/world/Building.h"
#include "game/world/ContainerLoot.h"
#include "game/world/Doors.h"
#include "game/world/Location.h"
#include "game/world/Looting.h"
#include "game/world/MapController.h"
#include "game/world/NearObjectRules.h"
#include "game/world/ObjectNearPanel.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldPersistence.h"

namespace dw {

namespace {

// A requested destruction already counts as gone, on the component or on its game object, even
// while the pointer still resolves.
bool Gone(const WorldObject* object) {
    return !object || object->IsDestroyRequested() || object->gameObject().IsDestroyRequested();
}

/// Applies a saved code to a live slot object. False when the code asks for a
/// component the object lacks.
bool ApplyCode(WorldObject& object, ObjCode code) {
    switch (code) {
        // Goes through DestroyWorldObject rather than a bare removal, so the nearby-objects panel
        // drops its entry as well.
        case ObjCode::Destroyed:
            DestroyWorldObject(object);
            return true;
        case ObjCode::Looted:
            if (auto* loot = object.gameObject().GetComponent<Looting>()) {
                VisualizeAsLooted(*loot);
                return true;
            }
            return false;
        case ObjCode::LockedDoor:
            if (auto* door = dynamic_cast<Doors*>(&object)) {
                door->ForceLockDoor();
                return true;
            }
            return false;
        case ObjCode::Default:
            return true;
    }
    return true;
}

// Flattens the slots of all owners into one stream with no ids or separators: a code's position is
// its only link to its slot. An empty slot still writes a code (Destroyed, from the null pointer),
// while an owner that no longer resolves writes nothing. With owners of 3 and 2 slots the stream
// has 5 codes, and code 3 is the second owner's first slot. The two load functions must walk
// owners and slots in this same order and skip in the same way.
template <typename Owner, typename Slots>
std::vector<ObjCode> Codes(const std::vector<ObjectRef<Owner>>& owners, Slots Owner::*slots) {
    std::vector<ObjCode> codes;
    for (const ObjectRef<Owner>& owner : owners)
        if (const Owner* o = owner.Get())
            for (const ObjectRef<WorldObject>& slot : o->*slots)
                codes.push_back(ObjectStateCode(slot.Get()));
    return codes;
}

/// Removes the first record of `id` at `pos`. One object has one record: a
/// second record of the same item at the same place is another object.
void RemoveOneRecord(std::vector<GeneratedObjectToSave>& moved, std::string_view id, Vec2 pos) {
    for (auto it = moved.begin(); it != moved.end(); ++it)
        if (it->ID == id && SameSavedPlace(it->Pos, pos)) {
            // The erase invalidates `it`, so the loop has to end here, which also leaves any
            // further matching record alone.
            moved.erase(it);
            return;
        }
}

// Tries the kind named by the item's prefab first, but accepts it only if that kind carries the
// same item ID. Otherwise the first kind in list order with that ID wins, so the order of
// objectKinds matters when several share an item. The result belongs to `content`, not to the
// caller.
const WorldObjectKind* KindOf(const WorldContent& content, const PlaceableItem& item) {
    if (const WorldObjectKind* named = content.FindObjectKind(item.prefab);
        named && named->item && named->item->ID == item.ID)
        return named;
    for (const auto& kind : content.objectKinds)
        if (kind->item && kind->item->ID == item.ID) return kind.get();
    return nullptr;
}

// Null covers two cases, a prefab that yields no object and an object without a WorldObject
// component, so callers need a single check.
WorldObject* Instantiate(Scene& scene, const WorldObjectKind& kind, Vec2 at, GameObject* parent) {
    GameObject* made = kind.prefab.Instantiate(scene, at, 0.0f, parent);
    return made ? made->GetComponent<WorldObject>() : nullptr;
}

}  // namespace

// A slot gets one code, so the order of the tests is a priority. Gone comes first because the
// later tests dereference the object; an object that is both looted and a locked door is saved as
// Looted.
ObjCode ObjectStateCode(const WorldObject* object) {
    if (Gone(object)) return ObjCode::Destroyed;
    if (const auto* loot = object->gameObject().GetComponent<Looting>(); loot && loot->IsLooted)
        return ObjCode::Looted;
    if (const auto* door = dynamic_cast<const Doors*>(object); door && !door->CanOpenDoor)
        return ObjCode::LockedDoor;
    return ObjCode::Default;
}

std::vector<ObjCode> SaveAllWorldObject(const std::vector<ObjectRef<Building>>& buildings) {
    return Codes(buildings, &Building::BuildingWO);
}

std::vector<ObjCode> SaveAllLocationExternalObjects(
    const std::vector<ObjectRef<Location>>& locations) {
    return Codes(locations, &Location::LocationOuterWorldObjects);
}

// Reads the stream in step with the way Codes wrote it: `offset` is the index of the current
// building's first code. With buildings of 3 and 2 slots the offsets are 0 and 3, so slot 1 of the
// second building takes codes[4].
void LoadAllWorldObjects(const std::vector<ObjectRef<Building>>& buildings,
                         const std::vector<ObjCode>& codes, Log& log) {
    std::size_t offset = 0;
    for (std::size_t b = 0; b < buildings.size(); ++b) {
        Building* building = buildings[b].Get();
        // The offset stays put here, because a building that does not resolve wrote no codes
        // either.
        if (!building) continue;
        const std::string name = building->gameObject().name;
        const auto& slots = building->BuildingWO;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            // Running out ends the whole load, not just this building: later buildings would start
            // at even higher offsets. Slots not reached keep the state they have.
            if (offset + i >= codes.size()) {
                log.Warningf("Error! No loading data for {0} building ({1}), {2} object", b, name,
                             i);
                return;
            }
            WorldObject* object = slots[i].Get();
            const ObjCode code = codes[offset + i];
            // An empty slot has nothing to change, but its code is still used up because `i` moves
            // on.
            if (!object || ApplyCode(*object, code)) continue;
            // ApplyCode fails only for Looted and LockedDoor, so the other branch can speak of
            // door data.
            if (code == ObjCode::Looted)
                log.Warningf("Error on loading looted obj data in {0} building ({1}), {2} object",
                             b, name, i);
            else
                log.Warningf("Error on loading door data in {0} building ({1}), {2} object", b,
                             name, i);
        }
        offset += slots.size();
    }
}

void LoadAllLocationExternalObjects(const std::vector<ObjectRef<Location>>& locations,
                                    const std::vector<ObjCode>& codes, Log& log) {
    // One running index over the slots of all locations. It advances for empty slots too, as Codes
    // wrote a code for those, and stands still for a location that does not resolve.
    std::size_t counter = 0;
    for (const ObjectRef<Location>& ref : locations) {
        const Location* location = ref.Get();
        if (!location) continue;
        for (const ObjectRef<WorldObject>& slot : location->LocationOuterWorldObjects) {
            if (counter >= codes.size()) {
                log.Warning("SaveCounter: " + std::to_string(counter) +
                            "; ExternalLocationObjects.Length: " + std::to_string(codes.size()) +
                            " [OutOfBoundsExep handled]");
                return;
            }
            if (WorldObject* object = slot.Get()) ApplyCode(*object, codes[counter]);
            ++counter;
        }
    }
}

// The panel lets go of the object before it is removed, so that it is not left listing something
// already destroyed. Without a game controller or panel only the removal happens.
void DestroyWorldObject(WorldObject& object) {
    if (GameController* game = GameController::instance)
        if (ObjectNearPanel* panel = game->objectNearPanel.Get())
            panel->RemoveObjectFromPanel(object);
    RemoveWorldObject(object, {});
}

// Goes from item ID to placeable item, from there to a kind, and then to an instance of the kind's
// prefab. Null when any of these steps fails.
WorldObject* CreatePlaceableObject(Scene& scene, const WorldContent& content,
                                   const Inventory& items, std::string_view itemId, Vec2 at,
                                   GameObject* parent) {
    // The item is owned by this call and ends with it; the kind found through it lives in
    // `content`, so it can be used until the return.
    const std::unique_ptr<PlaceableItem> item = items.GetPlaceableItemById(itemId);
    if (!item) return nullptr;
    const WorldObjectKind* kind = KindOf(content, *item);
    if (!kind) {
        scene.engine().log().Errorf("No world object stands for the placeable item {}", itemId);
        return nullptr;
    }
    return Instantiate(scene, *kind, at, parent);
}

// Rebuilds the objects from their saved entries and returns how many were made, which can be fewer
// than the entries.
int LoadAllGeneratedWO(Scene& scene, const WorldContent& content, const Inventory& items,
                       const std::vector<GeneratedObjectToSave>& generated, GameObject* parent) {
    int made = 0;
    for (std::size_t i = 0; i < generated.size(); ++i) {
        const GeneratedObjectToSave& entry = generated[i];
        const auto code = static_cast<ObjCode>(entry.objCode);
        if (code == ObjCode::Destroyed) continue;
        WorldObject* object =
            CreatePlaceableObject(scene, content, items, entry.ID, entry.Pos, parent);
        if (!object) continue;
        // The index is the entry's place in `generated`, not a count of objects made. If the
        // middle one of three entries is Destroyed, the last object gets index 2 although it is
        // only the second one made.
        object->gameObject().AddComponent<GeneratedObject>()->index = i;
        ApplyCode(*object, code);
        ++made;
    }
    return made;
}

// These objects get no GeneratedObject index, since their records are found by item ID and place.
// Looted is the only code acted on; with any other the object stays as its prefab made it.
int LoadAllMovedWO(Scene& scene, const WorldContent& content, const Inventory& items,
                   const std::vector<GeneratedObjectToSave>& moved, GameObject* parent) {
    int made = 0;
    for (const GeneratedObjectToSave& entry : moved) {
        WorldObject* object =
            CreatePlaceableObject(scene, content, items, entry.ID, entry.Pos, parent);
        if (!object) continue;
        if (static_cast<ObjCode>(entry.objCode) == ObjCode::Looted)
            if (auto* loot = object->gameObject().GetComponent<Looting>()) VisualizeAsLooted(*loot);
        ++made;
    }
    return made;
}

bool SameSavedPlace(Vec2 a, Vec2 b) {
    // The single-precision value nearest 1e-10: equal after rounding, bar float noise.
    constexpr float kSameSquared = 9.9999994e-11f;
    const Vec2 d = Utils::RoundVector(a, 3) - Utils::RoundVector(b, 3);
    // Compares squared lengths, so the limit is a distance of about 0.00001. Two rounded values
    // one step of 0.001 apart give 0.000001 squared, far above it, and count as different places.
    return d.x * d.x + d.y * d.y < kSameSquared;
}

// The old record goes before the new one is added. If there was no old record and both places
// round alike, the reverse order would delete the record just added. When nothing matches, this
// simply appends.
void SaveSingleMovedWO(std::vector<GeneratedObjectToSave>& moved, const PlaceableItem& oldItem,
                       Vec2 oldPos, Vec2 newPos, ObjCode objCode) {
    RemoveOneRecord(moved, oldItem.ID, oldPos);
    moved.push_back({oldItem.ID, newPos, static_cast<std::uint8_t>(objCode)});
}

// For an object with no earlier record: it appends without looking for one at the same place.
void SaveSingleMovedWO(std::vector<GeneratedObjectToSave>& moved, const Item& item, Vec2 newPos,
                       ObjCode objCode) {
    moved.push_back({item.ID, newPos, static_cast<std::uint8_t>(objCode)});
}

void DeleteSingleMovedWO(std::vector<GeneratedObjectToSave>& moved, const PlaceableItem& item,
                         Vec2 pos) {
    RemoveOneRecord(moved, item.ID, pos);
}

// Finds the record by the object's current position, so call it while the object still stands
// where it was recorded, before moving it.
void ForgetMovedRecordOf(const WorldObject& object) {
    GameController* game = GameController::instance;
    if (!game || !object.placeableItem) return;
    DeleteSingleMovedWO(game->AllMovedObjects, *object.placeableItem,
                        object.transform().position());
}

// The record is added only once the object exists, so a false return leaves AllMovedObjects as it
// was.
bool DropPlaceableObject(const PlaceableItem& item, Vec2 at) {
    GameController* game = GameController::instance;
    const MapController* map = MapController::instance;
    if (!game || !map || !map->content) return false;
    const WorldObjectKind* kind = KindOf(*map->content, item);
    if (!kind) return false;
    Scene& scene = game->scene();
    WorldObject* object = Instantiate(scene, *kind, at, scene.Find("WhereToSpawnItems"));
    if (!object) return false;
    // A dropped piece carries nothing: it is searched already.
    if (auto* loot = object->gameObject().GetComponent<Looting>()) VisualizeAsLooted(*loot);
    // Saved as Looted so that LoadAllMovedWO shows the piece as searched again after a load.
    SaveSingleMovedWO(game->AllMovedObjects, item, at, ObjCode::Looted);
    return true;
}

}  // namespace dw
