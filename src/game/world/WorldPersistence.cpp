// The world's part of a save and a load: the map's lists, the ground items,
// the zombies and the buildings, and the order the steps run in.
#include "game/world/WorldPersistence.h"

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
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"

namespace dw {

namespace {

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
        const std::type_info& type = typeid(*c);
        if (ground && type == typeid(ItemOnGroundSODefinder)) {
            auto* definder = static_cast<ItemOnGroundSODefinder*>(c);
            if (definder->IsDestroyRequested() || definder->gameObject().IsDestroyRequested())
                continue;
            if (const Item* item = definder->item())
                ground->push_back({SaveItemOf(*item), definder->transform().position()});
        } else if (generated && type == typeid(GeneratedObject)) {
            const auto* mark = static_cast<const GeneratedObject*>(c);
            if (mark->index >= generated->size()) continue;
            const auto* object = mark->gameObject().GetComponent<WorldObject>();
            (*generated)[mark->index].objCode = static_cast<std::uint8_t>(ObjectStateCode(object));
        }
    }
}

}  // namespace

void SaveWorldInto(SaveGameData& record) {
    MapController* map = MapController::instance;
    GameController* game = GameController::instance;
    const MapStatics& statics = MapController::statics;
    record.StartedLocationsCount = statics.StartedLocationsCountUnModified;
    record.ProceduralLocationsCount = statics.ProceduralLocationsCountUnModified;
    record.SpawnedSitiesToSave = statics.SitiesToSaveList;
    if (map) {
        record.BuildingsToSave = map->BuildingsForSave;
        record.TreesPositionToSave = map->MapLoadedTreeChunksPos;
        record.WorldObjectToSaves = SaveAllWorldObject(map->AllBuildings);
        record.ExternalLocationObjects = SaveAllLocationExternalObjects(map->AllLocations);
    }
    if (!game) return;
    game->AllIndoorsWorldObjects = record.WorldObjectToSaves;
    game->AllOutdoorObjects = record.ExternalLocationObjects;
    record.GroundItemsToSave.clear();
    WalkScene(game->scene(), &game->AllSpawnedObjects, &record.GroundItemsToSave);
    record.SpawnedWorldObjectToSaves = game->AllSpawnedObjects;
    record.MovedWorldObjectToSaves = game->AllMovedObjects;
    record.AIToSave = SaveAllAI(game->zombies);
}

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
    if (map) LoadAllBuildings(map->BuildingsForSave);
    if (!game || !map) return;
    GameObject* parent = map->Parent(map->MapContainer);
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
    map->savedWorldRestored = true;
    Log& log = map->engine().log();
    LoadAllWorldObjects(map->AllBuildings, record.WorldObjectToSaves, log);
    LoadAllLocationExternalObjects(map->AllLocations, record.ExternalLocationObjects, log);
    GameController* game = GameController::instance;
    if (!game || !game->playerInventory || !map->content) return;
    const Inventory& items = game->playerInventory->inventory();
    GameObject* parent = map->Parent(map->MapContainer);
    LoadAllGeneratedWO(map->scene(), *map->content, items, record.SpawnedWorldObjectToSaves,
                       parent);
    LoadAllMovedWO(map->scene(), *map->content, items, record.MovedWorldObjectToSaves, parent);
}

std::vector<GeneratedObjectToSave> GeneratedObjectsNow(
    const Scene& scene, const std::vector<GeneratedObjectToSave>& generated) {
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
        if (!z || z->Hp <= 0.0f || z->IsDestroyRequested() || z->gameObject().IsDestroyRequested())
            continue;
        saved.push_back({z->AIIndexType, z->Hp, z->Speed, z->transform().position()});
    }
    return saved;
}

int LoadAllAI(Scene& scene, const ZombieKinds& kinds, ZombieWorld& zombies,
              const std::vector<SaveAI>& saved, GameObject* parent, Log& log) {
    int restored = 0;
    for (const SaveAI& entry : saved) {
        if (entry.AI_Index >= kinds.names().size()) {
            log.Errorf("Saved zombie kind {} does not exist; the zombie is skipped",
                       entry.AI_Index);
            continue;
        }
        ZombieAI* zombie = kinds.Spawn(scene, entry.AI_Index, entry.Pos, parent, &zombies);
        if (!zombie) continue;
        zombie->Init(entry.HP, entry.Speed);
        ++restored;
    }
    return restored;
}

int LoadAllBuildings(const std::vector<SaveBuilding>& saved) {
    MapController* map = MapController::instance;
    if (!map) return 0;
    Log& log = map->engine().log();
    GameObject* parent = map->Parent(map->MapContainer);
    int built = 0;
    for (const SaveBuilding& entry : saved) {
        const auto& templates = map->GetBuildingArray(entry.Width, entry.Height);
        if (entry.Type < 0 || entry.Type >= static_cast<int>(templates.size())) {
            log.Errorf("Saved building {} of footprint {}x{} does not exist; it is skipped",
                       entry.Type, entry.Width, entry.Height);
            continue;
        }
        if (templates[static_cast<std::size_t>(entry.Type)]->prefab.Instantiate(
                map->scene(), entry.Pos, 0.0f, parent))
            ++built;
    }
    return built;
}

}  // namespace dw
