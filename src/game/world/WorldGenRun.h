#pragma once
// A new world generated and entered without a window, as fast as the machine
// allows (growth frames are not paced), with the figures a run reports.
#include <cstdint>
#include <filesystem>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Vec2.h"
#include "game/core/Scenario.h"

namespace dw {

class Engine;
class MapController;
class WorldContent;

struct WorldGenOptions {
    std::uint64_t seed = 0;
    /// 0, 1 or 2 (see ApplyWorldSize).
    int worldSize = 2;
    Scenario scenario = Scenario::Normal;
    /// The authored content (items and data/world).
    std::filesystem::path dataDir = DUSTWARD_SOURCE_DIR "/data";
    /// Gives up after this many frames.
    long long maxFrames = 100000;
    bool echoLog = false;
};

struct WorldGenResult {
    bool entered = false;
    /// Content loading, then generation from the first city to the entered world.
    double contentMs = 0.0;
    double worldgenMs = 0.0;
    long long frames = 0;
    int cities = 0;
    int roadPieces = 0;
    int trees = 0;
    int buildings = 0;
    Vec2 player;
};

/// Loads the content of `options.dataDir`, then GenerateAndEnter on a new engine.
WorldGenResult RunHeadlessWorldGen(const WorldGenOptions& options);

/// Loads the world scene of `content` into `engine` (replacing its scene 0),
/// generates a new world and runs frames until it has been entered.
WorldGenResult GenerateAndEnter(Engine& engine, const WorldContent& content,
                                const WorldGenOptions& options);

/// The figures of the world a map controller has generated so far.
WorldGenResult CollectWorldGen(const MapController& map);

/// Adds worldgen_ms, cities, road_pieces, trees, buildings, player_x and player_y.
void AddWorldGenStats(const WorldGenResult& result, nlohmann::json& stats);

}  // namespace dw
