#include "game/world/WorldGenRun.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/items/ItemCatalogue.h"
#include "game/world/Building.h"
#include "game/world/MapController.h"
#include "game/world/WorldContentLoader.h"
#include "game/world/WorldScene.h"

namespace dw {

namespace {
double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
}  // namespace

WorldGenResult RunHeadlessWorldGen(const WorldGenOptions& options) {
    EngineConfig config;
    config.seed = options.seed;
    config.echoLog = options.echoLog;
    Engine engine(config);
    const auto loadStart = std::chrono::steady_clock::now();
    ItemCatalogue items = ItemCatalogue::LoadFromDirectory(options.dataDir, engine.log());
    auto content = LoadWorldContentFromDirectory(options.dataDir / "world", &items, engine.log());
    const double contentMs = MsSince(loadStart);
    WorldGenResult result = GenerateAndEnter(engine, *content, options);
    result.contentMs = contentMs;
    return result;
}

WorldGenResult GenerateAndEnter(Engine& engine, const WorldContent& content,
                                const WorldGenOptions& options) {
    // A run is a new game of an application just started.
    MapController::statics = {};
    GameController::statics = {};
    GameController::statics.ScenarioNumber = options.scenario;
    ApplyWorldSize(options.worldSize);
    WorldSceneOptions sceneOptions;
    sceneOptions.content = &content;
    engine.scenes().Register(0, "World", [sceneOptions](Scene& scene, SceneSteps&) {
        BuildWorldScene(scene, sceneOptions);
    });
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    MapController* map = MapController::instance;
    if (!map) return {};

    const auto genStart = std::chrono::steady_clock::now();
    StartWorldGeneration(*map);
    long long frames = 0;
    while (!map->AlreadyInit && frames < options.maxFrames) {
        engine.Frame(1.0f / 60.0f);
        ++frames;
    }
    // The frame that entered the world ends with its destruction pass; one more
    // frame lets the new objects start.
    engine.Frame(1.0f / 60.0f);
    WorldGenResult result = CollectWorldGen(*map);
    result.worldgenMs = MsSince(genStart);
    result.frames = frames + 1;
    return result;
}

WorldGenResult CollectWorldGen(const MapController& map) {
    WorldGenResult result;
    result.entered = map.AlreadyInit;
    result.worldgenMs = map.worldgenMs();
    result.cities = static_cast<int>(MapController::statics.TempSitiesList.size());
    result.roadPieces = map.roadPieceCount();
    result.trees = map.treeCount();
    for (auto& b : map.AllBuildings)
        if (b) ++result.buildings;
    if (map.player) result.player = map.player->transform.position();
    return result;
}

void AddWorldGenStats(const WorldGenResult& r, nlohmann::json& stats) {
    stats["worldgen_ms"] = r.worldgenMs;
    stats["cities"] = r.cities;
    stats["road_pieces"] = r.roadPieces;
    stats["trees"] = r.trees;
    stats["buildings"] = r.buildings;
    stats["player_x"] = r.player.x;
    stats["player_y"] = r.player.y;
}

}  // namespace dw
