/*
 * Turns a content folder into an entered world in a fixed order: compile the content, reset and
 * set the game's statics, build scene 0, start the growth and run frames until the map reports
 * itself entered. GenerateAndEnter chains all steps after the content load, and callers can also
 * use the steps one by one. Progress is read from MapController's static instance and the city
 * count from its statics, so two worlds cannot be followed side by side.
 */
#include "game/world/WorldGenRun.h"

#include <chrono>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/world/Building.h"
#include "game/world/HouseOccupant.h"
#include "game/world/MapController.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldContentLoader.h"
#include "game/world/WorldScene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {

namespace {
constexpr float kFrameSeconds = 1.0f / 60.0f;

double MsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}
}  // namespace

WorldGenContent::WorldGenContent() = default;
WorldGenContent::WorldGenContent(WorldGenContent&&) noexcept = default;
WorldGenContent& WorldGenContent::operator=(WorldGenContent&&) noexcept = default;
WorldGenContent::~WorldGenContent() = default;

WorldGenContent LoadWorldGenContent(const std::filesystem::path& dataDir, Log& log) {
    WorldGenContent content;
    // The items move with the struct; the world content points at their
    // templates, which the catalogue holds by pointer, so they stay put.
    const FolderContentSource source(dataDir);
    // The items come first because the world's item IDs are looked up in them. Both loads append
    // to one error list, so a faulty item does not stop the world files from being checked in the
    // same run.
    content.items = ItemCatalogue::Load(source, content.errors);
    content.world = LoadWorldContent(source, "world", &content.items, content.errors);
    LogContentErrors(content.errors, log);
    return content;
}

MapController* LoadWorldScene(Engine& engine, const WorldContent& content) {
    WorldSceneOptions sceneOptions;
    // The options are copied into the scene's builder but hold just a pointer, so `content` must
    // outlive each later load of scene 0.
    sceneOptions.content = &content;
    engine.scenes().Register(0, "World", [sceneOptions](Scene& scene, SceneSteps&) {
        BuildWorldScene(scene, sceneOptions);
    });
    engine.scenes().LoadScene(0);
    // Zero seconds, so the first frame adds no game time before the growth starts.
    engine.Frame(0.0f);
    return MapController::instance;
}

bool WorldEntered() {
    const MapController* map = MapController::instance;
    return map && map->AlreadyInit;
}

long long RunUntilEntered(Engine& engine, const MapController& map, long long maxFrames) {
    long long frames = 0;
    // An entered map or a budget of 0 skips the wait, but the frame below still runs: a wait of
    // 250 frames returns 251, a skipped one returns 1.
    if (!map.AlreadyInit && maxFrames > 0)
        frames = RunHeadless(engine, maxFrames, kFrameSeconds, [&map] {
                     return map.AlreadyInit;
                 }).frames;
    engine.Frame(kFrameSeconds);
    return frames + 1;
}

WorldGenResult GenerateAndEnter(Engine& engine, const WorldContent& content,
                                const WorldGenOptions& options) {
    // A run is a new game of an application just started.
    ResetGameStatics();
    // Set after the reset, so that it cannot undo them, and before the scene load, so that
    // building the scene already sees them.
    GameController::statics.ScenarioNumber = options.scenario;
    ApplyWorldSize(options.worldSize);
    MapController* map = LoadWorldScene(engine, content);
    if (!map) return {};

    const auto genStart = std::chrono::steady_clock::now();
    StartWorldGeneration(*map);
    const long long frames = RunUntilEntered(engine, *map, options.maxFrames);
    WorldGenResult result = CollectWorldGen(*map);
    // Replaces the map's own figure with the time measured here, which includes the frame run
    // after the entry.
    result.worldgenMs = MsSince(genStart);
    result.frames = frames;
    return result;
}

WorldGenResult CollectWorldGen(const MapController& map) {
    WorldGenResult result;
    result.entered = map.AlreadyInit;
    result.worldgenMs = map.worldgenMs();
    // Read from a static and not from `map`, so it tells of the latest generation whichever map is
    // passed.
    result.cities = static_cast<int>(MapController::statics.TempSitiesList.size());
    result.roadPieces = map.roadPieceCount();
    result.trees = map.treeCount();
    for (auto& b : map.AllBuildings)
        if (b) ++result.buildings;
    if (map.player) result.player = map.player->transform.position();
    if (const HouseOccupant* occupant = FindHouseOccupant(map.player.Get()))
        result.playerInside = occupant->InsideHouse();
    result.lockedDoors = map.lockedDoors();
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
    stats["player_inside"] = r.playerInside ? 1 : 0;
    stats["locked_doors"] = r.lockedDoors;
}

}  // namespace dw
