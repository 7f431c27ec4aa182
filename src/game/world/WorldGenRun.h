#pragma once
// The one way a new world is loaded, generated and entered without a window, as
// fast as the machine allows (growth frames are not paced): the game's headless
// run, the tests and the benchmarks all go through here, with the figures a run
// reports.
#include <cstdint>
#include <filesystem>
#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "engine/content/ContentError.h"
#include "engine/core/Vec2.h"
#include "game/core/Scenario.h"
#include "game/items/ItemCatalogue.h"

namespace dw {

class Engine;
class Log;
class MapController;
class WorldContent;

/// The authored content a world grows from: the items (its loot) and data/world.
struct WorldGenContent {
    WorldGenContent();
    WorldGenContent(WorldGenContent&&) noexcept;
    WorldGenContent& operator=(WorldGenContent&&) noexcept;
    ~WorldGenContent();

    /// Declared before the world content, which points into it.
    ItemCatalogue items;
    std::unique_ptr<WorldContent> world;
    /// Every problem of both, each also written to the log.
    ContentErrors errors;
};

/// Loads the items of the content folder `dataDir`, then its world folder
/// checked against them. The folder is always given: the caller finds it.
WorldGenContent LoadWorldGenContent(const std::filesystem::path& dataDir, Log& log);

struct WorldGenOptions {
    std::uint64_t seed = 0;
    /// 0, 1 or 2 (see ApplyWorldSize).
    int worldSize = 2;
    Scenario scenario = Scenario::Normal;
    /// Gives up after this many frames.
    long long maxFrames = 100000;
};

struct WorldGenResult {
    bool entered = false;
    /// Generation from the first city to the entered world.
    double worldgenMs = 0.0;
    long long frames = 0;
    int cities = 0;
    int roadPieces = 0;
    int trees = 0;
    int buildings = 0;
    Vec2 player;
    /// Doors locked when the world was entered.
    int lockedDoors = 0;
    /// The player stands inside a house (the doorway areas' state).
    bool playerInside = false;
};

/// Loads the world scene of `content` into `engine` as its scene 0 and runs its
/// first frame; the map controller, or null when the scene has none.
MapController* LoadWorldScene(Engine& engine, const WorldContent& content);

/// True once the map of the current game scene has entered its world.
bool WorldEntered();

/// Frames of 1/60 s until `map` has entered its world (at most `maxFrames`),
/// then one more: the entering frame ends with its destruction pass, and the
/// new objects start in the next. Returns the frames run.
long long RunUntilEntered(Engine& engine, const MapController& map, long long maxFrames);

/// A new game's world on `engine`: resets the game's statics, applies the
/// scenario and world size, loads the world scene, grows the world and enters it.
WorldGenResult GenerateAndEnter(Engine& engine, const WorldContent& content,
                                const WorldGenOptions& options);

/// The figures of the world a map controller has generated so far.
WorldGenResult CollectWorldGen(const MapController& map);

/// Adds worldgen_ms, cities, road_pieces, trees, buildings, player_x, player_y,
/// player_inside (0 or 1) and locked_doors.
void AddWorldGenStats(const WorldGenResult& result, nlohmann::json& stats);

}  // namespace dw
