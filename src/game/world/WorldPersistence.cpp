// The world's part of a save and a load: the map's lists, the ground items,
// the zombies and the buildings, and the order the steps run in.
#include "game/world/WorldPersistence.h"

#include <algorithm>
#include <typeinfo>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/GameSaveItems.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieKinds.h"
#include "game/world/Building.h"
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"

namespace dw {

namespace {

/// The world no longer has the skipped buildings: the next save lists only
/// what stands, in step with the buildings it walks.
void ForgetSkippedBuildings(std::vector<SaveBuilding>& buildings,
                            const std::vector<int>& builtSlots) {
    // Entry k pairs with builtSlots[k], and only a negative value drops it: slots of {4, -1, 0}
    // keep the first and third buildings, since 0 means built without object slots. Entries beyond
    // the end of builtSlots are kept.
    std::vector<SaveBuilding> standing;
    standing.reserve(buildings.size());
    for (std::size_t k = 0; k < buildings.size(); ++k)
        if (k >= builtSlots.size() || builtSlots[k] >= 0) standing.push_back(buildings[k]);
    buildings = std::move(standing);
}

/// One walk over the scene for what only the scene knows: the ground items
/// and the generated objects' marks (inactive ones too). Exact types are
/// compared, not cast: the walk sees every component of a large world.
void WalkScene(const Scene& scene, std::vector<GeneratedObjectToSave>* generated,
               std::vector<SaveGroundItem>* ground) {
    // An entry with no live object has gone, whatever took it.
    if (generated)
        for (GeneratedObjectToSave& entry : *generated)
            entry.objCode = static_cast<std::uint8_t>(ObjCode::Destroyed);
    for (Component* c : scene.AllComponents()) {
        // A class derived from either type below would match neither branch, so a new subclass
        // needs its own test here. The exact match is also what makes the static casts valid.
        const std::type_info& type = typeid(*c);
        if (ground && type == typeid(ItemOnGroundSODefinder)) {
            auto* definder = static_cast<ItemOnGroundSODefinder*>(c);
            // An item whose destruction is requested can still turn up in the walk; saving it
            // would bring it back on the next load.
            if (definder->IsDestroyRequested() || definder->gameObject().IsDestroyRequested())
                continue;
            if (const Item* item = definder->item())
                ground->push_back({SaveItemOf(*item), definder->transform().position()});
        } else if (generated && type == typeid(GeneratedObject)) {
            const auto* mark = static_cast<const GeneratedObject*>(c);
            // The index was given when the object was made, so it is checked against the list at
            // hand before it is used to write into it.
            if (mark->index >= generated->size()) continue;
            const auto* object = mark->gameObject().GetComponent<WorldObject>();
            (*generated)[mark->index].objCode = static_cast<std::uint8_t>(ObjectStateCode(object));
        }
    }
}

}  // namespace

// Copies the map's share if there is a map, then the game's share if there is a game; a missing
// one leaves its fields of the record as they came in. The game also gets the two fresh
// object-state streams, so its own lists agree with the record.
void SaveWorldInto(SaveGameData& record) {
    MapController* map = MapController::instance;
    GameController* game = GameController::instance;
    const MapStatics& statics = MapController::statics;
    // The UnModified counts are saved rather than the working ones; RestoreWorldRecords sets both
    // from this one value.
    record.StartedLocationsCount = statics.StartedLocationsCountUnModified;
    record.ProceduralLocationsCount = statics.ProceduralLocationsCountUnModified;
    record.SpawnedSitiesToSave = statics.SitiesToSaveList;
    if (map) {
        // Slots is refreshed from the live buildings because IndoorCodesOfBuiltBuildings uses it
        // to cut the indoor stream into shares. An entry whose building is gone keeps the Slots it
        // had.
        record.BuildingsToSave = map->BuildingsForSave;
        // Buildings register in the order their records were made.
        for (std::size_t k = 0; k < record.BuildingsToSave.size() && k < map->AllBuildings.size();
             ++k)
            if (const Building* building = map->AllBuildings[k].Get())
                record.BuildingsToSave[k].Slots = static_cast<int>(building->BuildingWO.size());
        record.TreesPositionToSave = map->MapLoadedTreeChunksPos;
        record.WorldObjectToSaves = SaveAllWorldObject(map->AllBuildings);
        record.ExternalLocationObjects = SaveAllLocationExternalObjects(map->AllLocations);
    }
    if (!game) return;
    game->AllIndoorsWorldObjects = record.WorldObjectToSaves;
    game->AllOutdoorObjects = record.ExternalLocationObjects;
    // WalkScene appends, so a record that is saved into twice would otherwise list its ground
    // items twice.
    record.GroundItemsToSave.clear();
    // The walk rewrites the codes in AllSpawnedObjects in place, so it has to run before that list
    // is copied into the record.
    WalkScene(game->scene(), &game->AllSpawnedObjects, &record.GroundItemsToSave);
    record.SpawnedWorldObjectToSaves = game->AllSpawnedObjects;
    record.MovedWorldObjectToSaves = game->AllMovedObjects;
    record.AIToSave = SaveAllAI(game->zombies);
}

// Lists are restored first, because the building step reads the map's copy. Buildings follow, then
// the indoor stream is fitted to those that were built, and ground items and zombies come last.
// Object states are not applied here but in RestoreWorldOnEntry.
void RestoreWorldRecords(const SaveGameData& record) {
    MapStatics& statics = MapController::statics;
    statics.StartedLocationsCount = statics.StartedLocationsCountUnModified =
        record.StartedLocationsCount;
    statics.ProceduralLocationsCount = statics.ProceduralLocationsCountUnModified =
        record.ProceduralLocationsCount;
    statics.SitiesToSaveList = record.SpawnedSitiesToSave;
    MapController* map = MapController::instance;
    if (map) {
        map->BuildingsForSave = record.BuildingsToSave;
        map->MapLoadedTreeChunksPos = record.TreesPositionToSave;
    }
    GameController* game = GameController::instance;
    if (game) {
        game->AllIndoorsWorldObjects = record.WorldObjectToSaves;
        game->AllOutdoorObjects = record.ExternalLocationObjects;
        game->AllSpawnedObjects = record.SpawnedWorldObjectToSaves;
        game->AllMovedObjects = record.MovedWorldObjectToSaves;
    }
    if (!map) return;
    // The map's list is still the full copy at this point, so builtSlots[k] also describes
    // record.BuildingsToSave[k]. Shrinking the map's list has to wait until after this call.
    const std::vector<int> builtSlots = LoadAllBuildings(map->BuildingsForSave);
    if (game)
        game->AllIndoorsWorldObjects = IndoorCodesOfBuiltBuildings(
            record.BuildingsToSave, builtSlots, record.WorldObjectToSaves, map->engine().log());
    ForgetSkippedBuildings(map->BuildingsForSave, builtSlots);
    if (!game) return;
    GameObject* parent = map->Parent(map->MapContainer);
    // The inventory is needed to turn saved item records back into items, so without a player
    // inventory no ground items are laid.
    if (game->playerInventory)
        LoadAllGroundItems(game->scene(), game->playerInventory->inventory(),
                           record.GroundItemsToSave, parent);
    if (game->AllAITypes)
        LoadAllAI(game->scene(), *game->AllAITypes, game->zombies, record.AIToSave, parent,
                  game->engine().log());
}

void RestoreWorldOnEntry(const SaveGameData& record) {
    MapController* map = MapController::instance;
    if (!map || map->savedWorldRestored) return;
    // Set before any work, so a second call does nothing. A call that stops below for want of a
    // game, inventory or content has used up the restore too, so these must be ready before the
    // world is entered; only a missing map leaves the flag unset.
    map->savedWorldRestored = true;
    Log& log = map->engine().log();
    GameController* game = GameController::instance;
    // The game's copy has the codes of skipped buildings taken out.
    LoadAllWorldObjects(map->AllBuildings,
                        game ? game->AllIndoorsWorldObjects : record.WorldObjectToSaves, log);
    // The record's own stream serves here, since skipped buildings shorten only the indoor one.
    LoadAllLocationExternalObjects(map->AllLocations, record.ExternalLocationObjects, log);
    if (!game || !game->playerInventory || !map->content) return;
    const Inventory& items = game->playerInventory->inventory();
    GameObject* parent = map->Parent(map->MapContainer);
    // Each object is marked with its position in this list. RestoreWorldRecords gave the game the
    // same list, so the next save's walk writes each state back to the matching entry.
    LoadAllGeneratedWO(map->scene(), *map->content, items, record.SpawnedWorldObjectToSaves,
                       parent);
    LoadAllMovedWO(map->scene(), *map->content, items, record.MovedWorldObjectToSaves, parent);
}

std::vector<GeneratedObjectToSave> GeneratedObjectsNow(
    const Scene& scene, const std::vector<GeneratedObjectToSave>& generated) {
    // Works on a copy, so the caller's list keeps its codes.
    std::vector<GeneratedObjectToSave> now = generated;
    WalkScene(scene, &now, nullptr);
    return now;
}

std::vector<SaveGroundItem> SaveAllGroundItems(const Scene& scene) {
    std::vector<SaveGroundItem> saved;
    WalkScene(scene, nullptr, &saved);
    return saved;
}

int LoadAllGroundItems(Scene& scene, const Inventory& items,
                       const std::vector<SaveGroundItem>& saved, GameObject* parent) {
    Log& log = scene.engine().log();
    int laid = 0;
    for (const SaveGroundItem& entry : saved) {
        // The item is owned here until it is moved into CreateGroundItem. Only entries that pass
        // both steps count: five entries with one unknown ID give 4.
        std::unique_ptr<Item> item =
            ItemFromSave(entry.GroundItem, items, log, "A saved ground item is unknown; skipped");
        if (item && CreateGroundItem(scene, std::move(item), entry.Pos, parent)) ++laid;
    }
    return laid;
}

std::vector<SaveAI> SaveAllAI(const ZombieWorld& zombies) {
    std::vector<SaveAI> saved;
    saved.reserve(zombies.AllAI.size());
    for (const ObjectRef<ZombieAI>& ref : zombies.AllAI) {
        const ZombieAI* z = ref.Get();
        // Zombies at zero hit points or below may still be listed; they are left out so that a
        // load does not bring back the dead.
        if (!z || z->Hp <= 0.0f || z->IsDestroyRequested() || z->gameObject().IsDestroyRequested())
            continue;
        // The kind is stored as an index into ZombieKinds, so reordering the kinds changes what
        // existing saves bring back.
        saved.push_back({z->AIIndexType, z->Hp, z->Speed, z->transform().position()});
    }
    return saved;
}

int LoadAllAI(Scene& scene, const ZombieKinds& kinds, ZombieWorld& zombies,
              const std::vector<SaveAI>& saved, GameObject* parent, Log& log) {
    int restored = 0;
    for (const SaveAI& entry : saved) {
        // With three kinds, indices 0 to 2 pass and 3 is skipped. The check comes before Spawn,
        // which takes the index as it is.
        if (entry.AI_Index >= kinds.names().size()) {
            log.Errorf("Saved zombie kind {} does not exist; the zombie is skipped",
                       entry.AI_Index);
            continue;
        }
        ZombieAI* zombie = kinds.Spawn(scene, entry.AI_Index, entry.Pos, parent, &zombies);
        if (!zombie) continue;
        // Spawn is told only kind, place and parent, so the saved hit points and speed have to be
        // set afterwards.
        zombie->Init(entry.HP, entry.Speed);
        ++restored;
    }
    return restored;
}

std::vector<int> LoadAllBuildings(const std::vector<SaveBuilding>& saved) {
    MapController* map = MapController::instance;
    // Without a map the result is empty rather than filled with -1. IndoorCodesOfBuiltBuildings
    // reads a missing entry as skipped, while ForgetSkippedBuildings keeps it.
    if (!map) return {};
    Log& log = map->engine().log();
    GameObject* parent = map->Parent(map->MapContainer);
    // Every entry starts as skipped, so each early exit in the loop leaves -1 and the result stays
    // in step with `saved`.
    std::vector<int> builtSlots(saved.size(), -1);
    for (std::size_t k = 0; k < saved.size(); ++k) {
        const SaveBuilding& entry = saved[k];
        const auto& templates = map->GetBuildingArray(entry.Width, entry.Height);
        // Type is signed, so both ends are checked before the cast: with four templates, 0 to 3
        // are valid.
        if (entry.Type < 0 || entry.Type >= static_cast<int>(templates.size())) {
            log.Errorf("Saved building {} of footprint {}x{} does not exist; it is skipped",
                       entry.Type, entry.Width, entry.Height);
            continue;
        }
        GameObject* made = templates[static_cast<std::size_t>(entry.Type)]->prefab.Instantiate(
            map->scene(), entry.Pos, 0.0f, parent);
        // The slots are counted right after building, so BuildingWO must be filled by the time
        // Instantiate returns. A result without a Building component counts as skipped.
        const Building* building = made ? made->GetComponent<Building>() : nullptr;
        if (building) builtSlots[k] = static_cast<int>(building->BuildingWO.size());
    }
    return builtSlots;
}

std::vector<ObjCode> IndoorCodesOfBuiltBuildings(const std::vector<SaveBuilding>& saved,
                                                 const std::vector<int>& builtSlots,
                                                 const std::vector<ObjCode>& codes, Log& log) {
    std::vector<ObjCode> kept;
    kept.reserve(codes.size());
    // `offset` is where the current building's share begins in `codes`. With saved Slots of 3, 2
    // and 4 and the second building skipped, codes 0-2 are kept, 3-4 dropped and 5-8 kept, so the
    // third building reads its own states.
    std::size_t offset = 0;
    for (std::size_t k = 0; k < saved.size() && offset < codes.size(); ++k) {
        const int built = k < builtSlots.size() ? builtSlots[k] : -1;
        // The file's share is what the save wrote; older files only know it
        // from the building built now.
        const int share = saved[k].Slots >= 0 ? saved[k].Slots : built;
        // Without a share there is no telling where the next building's codes begin, so going on
        // could give it another building's states.
        if (share < 0) {
            log.Warningf(
                "Saved building {} was skipped and its object count is unknown; the "
                "indoor states after it are not restored",
                k);
            return kept;
        }
        // A stream that ends early is clamped: with 7 codes, offset 5 and share 4, `end` is 7
        // instead of 9.
        const std::size_t end = std::min(codes.size(), offset + static_cast<std::size_t>(share));
        if (built >= 0) {
            // A building whose template now has more or fewer slots still
            // reads exactly its own share; new slots start as they are.
            const std::size_t take = std::min(end - offset, static_cast<std::size_t>(built));
            // With a share of 5 and 3 slots built, three codes are copied and two dropped; with a
            // share of 3 and 5 built, three are copied and two Default codes follow.
            kept.insert(kept.end(), codes.begin() + static_cast<std::ptrdiff_t>(offset),
                        codes.begin() + static_cast<std::ptrdiff_t>(offset + take));
            // Padding is added only when the whole share was present. A cut-off stream stays
            // short, so LoadAllWorldObjects can still report where the data ran out.
            if (end == offset + static_cast<std::size_t>(share))
                kept.insert(kept.end(), static_cast<std::size_t>(built) - take, ObjCode::Default);
        }
        // Moves on by the saved share, not by the number of codes copied, so skipped or resized
        // buildings do not shift the ones after them.
        offset = end;
    }
    return kept;
}

}  // namespace dw
