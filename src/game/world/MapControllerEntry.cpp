// The map controller's second phase: the forest and entering the world once the
// roads have grown.
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/world/Building.h"
#include "game/world/DoorLocks.h"
#include "game/world/MapController.h"
#include "game/world/Road.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldPersistence.h"

namespace dw {

void MapController::CreateTree(const TreeTemplate& tree, Vec2 position) {
    if (tree.prefab.Instantiate(scene(), position, 0.0f, Parent(MapTransf))) ++treeCount_;
}

void MapController::GenerateTrees() {
    const int attempts = std::max(0, statics.MaxTreeAmount);
    MapLoadedTreeChunksPos.assign(static_cast<std::size_t>(attempts), Vec2i{0, 0});
    const int n = static_cast<int>(trees.size());
    if (n == 0) {
        engine().log().Error("No tree templates: the world is generated without a forest");
        return;
    }
    Random& rng = engine().random();
    const int l = TreeMapLength();
    int c = 0;
    for (int i = 0; i < attempts; ++i) {
        const int x = rng.Range(-l, l) & ~1;
        const int y = rng.Range(-l, l) & ~1;
        const Vec2 p{static_cast<float>(x), static_cast<float>(y)};
        if (!IsThisPosEmpty(x, y) || !IsEnoughDistanceToCities(p)) continue;
        CreateTree(*trees[c % n], p);
        MapLoadedTreeChunksPos[i] = {x, y};
        // The counter runs 0, 1, ..., n: the first template comes twice a cycle.
        c = c == n ? 0 : c + 1;
    }
}

void MapController::LoadTrees() {
    if (MapLoadedTreeChunksPos.empty()) return;
    const std::size_t n = trees.size();
    if (n == 0) {
        engine().log().Error("No tree templates: the saved forest is not restored");
        return;
    }
    for (std::size_t i = 0; i < MapLoadedTreeChunksPos.size(); ++i) {
        const Vec2i p = MapLoadedTreeChunksPos[i];
        // (0, 0) is what a failed attempt leaves: not a tree.
        if (p == Vec2i{0, 0}) continue;
        CreateTree(*trees[i % n], {static_cast<float>(p.x), static_cast<float>(p.y)});
    }
}

void MapController::InitGameWithinSeconds(float time) {
    initScheduled_ = true;
    Invoke("InitGameExecuteHelper", time);
}

Building* MapController::PlacePlayerInBuilding() {
    std::vector<Building*> candidates;
    for (auto& ref : AllBuildings) {
        Building* b = ref.Get();
        if (!b) continue;
        for (auto& point : b->SpawnPoints)
            if (point) {
                candidates.push_back(b);
                break;
            }
    }
    if (candidates.empty()) {
        engine().log().Error("No building has a spawn point: the player cannot be placed");
        return nullptr;
    }
    Random& rng = engine().random();
    Building* building = candidates[rng.Range(0, static_cast<int>(candidates.size()))];
    std::vector<GameObject*> points;
    for (auto& point : building->SpawnPoints)
        if (point) points.push_back(point.Get());
    GameObject* point = points[rng.Range(0, static_cast<int>(points.size()))];
    if (player) player->transform.SetPosition(point->transform.position());
    building->ForceHouseInsideVisible();
    building->ForceUnlockDoors();
    return building;
}

bool MapController::NeedToLoadGame() {
    return GameController::statics.NeedToLoadGame;
}

void MapController::InitGame() {
    if (AlreadyInit) return;
    AlreadyInit = true;

    GameController* game = GameController::instance;
    const bool restored = NeedToLoadGame();
    Building* start = nullptr;
    if (restored) {
        if (player) player->transform.SetPosition(PlayerPosition);
    } else {
        start = PlacePlayerInBuilding();
    }
    // The player's body joins the physics world where the player now stands.
    if (player)
        if (auto* body = player->GetComponent<Rigidbody2D>()) body->SetSimulated(true);
    // A restored game past its first day enters without power too: the save does
    // not keep the power state, and the cut came at the first midnight.
    if (game &&
        (game->Days > 1 || (!restored && GameController::statics.DisableElectricityOnStart)))
        game->DisableLightSupply();

    // The pieces stay as scenery (and in the grid); nothing grows any more.
    roadPieceCount_ = static_cast<int>(statics.RoadList.size());
    for (const ObjectRef<Road>& road : std::vector<ObjectRef<Road>>(statics.RoadList))
        scene().Destroy(road.Get());

    if (restored) {
        RestoreWorldOnEntry(GameController::saveGameData);
        lockedDoors_ = CountLockedDoors(AllBuildings);
        LoadTrees();
    } else {
        GenerateTrees();
    }
    // Locks come last so the same seed still grows the same world; the starting
    // house stays open whatever its doors drew.
    if (!restored) {
        lockedDoors_ = LockNewWorldDoors(AllBuildings, engine().random(),
                                         GameController::statics.DoorLockedDifficultyMod);
        if (start) start->ForceUnlockDoors();
    }

    engine().log().Info(std::to_string(statics.GlobalCityOrder) + " cities spawned");
    if (growthStarted_)
        worldgenMs_ = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                                generationStart_)
                          .count();
    if (LoadingScreen) scene().Destroy(LoadingScreen.Get(), 0.25f);
    if (onWorldEntered) onWorldEntered();
}

}  // namespace dw
