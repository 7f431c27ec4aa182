// The headless entry of the game: the same scenes and loop as the window, at
// full speed, stopping after a number of game minutes or frames.
#include <cstdio>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/runtime/AssetLoader.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/world/MapController.h"
#include "platform/headless/HeadlessRunner.h"

namespace dw {

namespace {
// A new world is entered after its roads have grown and the entry's delay of a
// few seconds has passed: far fewer frames than this.
constexpr long long kFramesToEnterWorld = 20000;
}  // namespace

long long HeadlessFrameBudget(const GameOptions& options) {
    if (options.frames >= 0) return options.frames;
    if (!options.newGame) return 600;
    // A new game without minutes runs until its world has been entered.
    if (options.gameMinutes < 0) return kFramesToEnterWorld;
    // A run always ends: a game minute takes about 61 frames of 1/60 s, so 100 a
    // minute is ample. Minutes from the command line may be any number.
    constexpr long long kMost = std::numeric_limits<long long>::max();
    if (options.gameMinutes >= (kMost - 600) / 100 - 1) return kMost;
    return (options.gameMinutes + 1) * 100 + 600;
}

HeadlessGameResult RunHeadlessGameFor(const GameOptions& options) {
    EngineConfig config;
    config.seed = options.seed;
    config.echoLog = options.echoLog;
    // A run is an application start: the static state begins at its defaults.
    GameController::statics = {};
    MapController::statics = {};
    Engine engine(config);
    LoadAssets(engine, options.assetsDir);
    HeadlessGameResult result;
    if (!RegisterGameScenes(engine, options)) {
        result.contentOk = false;
        return result;
    }
    StartGame(engine, options);

    const long long frames = HeadlessFrameBudget(options);
    const bool untilEntered = options.newGame && options.frames < 0 && options.gameMinutes < 0;
    auto done = [&] {
        if (engine.quitRequested()) return true;
        const MapController* map = MapController::instance;
        if (untilEntered && map && map->AlreadyInit) return true;
        const GameController* c = GameController::instance;
        return c && options.gameMinutes >= 0 && c->worldTicks() >= options.gameMinutes;
    };
    HeadlessRunResult run = RunHeadless(engine, frames, 1.0f / 60.0f, done);

    result.frames = run.frames;
    result.fixedSteps = run.fixedSteps;
    result.wallMs = run.wallMs;
    if (GameController* c = GameController::instance) {
        result.inGame = true;
        result.day = c->Days;
        result.hour = c->Hours;
        result.minute = c->Minutes;
        result.temperature = c->WorldTemperature();
        result.weather = static_cast<std::uint8_t>(c->Weather);
        result.rainIntensity = GameController::statics.RainIntensity;
        if (c->catalogue)
            result.itemsInCatalogue = static_cast<int>(c->catalogue->AllItems().size());
        if (c->playerInventory) result.carriedUnits = c->playerInventory->CarriedUnits();
    }
    if (const MapController* map = MapController::instance) result.world = CollectWorldGen(*map);
    return result;
}

int RunHeadlessGame(const GameOptions& options) {
    HeadlessGameResult r = RunHeadlessGameFor(options);
    if (!r.contentOk) {
        std::fprintf(stderr, "The game's content has errors (listed above); refusing to start.\n");
        return 1;
    }
    if (options.stats) {
        nlohmann::json stats = {
            {"frames", r.frames},
            {"fixed_steps", r.fixedSteps},
            {"wall_ms", r.wallMs},
            {"peak_rss_mb", PeakResidentMegabytes()},
        };
        if (r.inGame) {
            stats["day"] = r.day;
            stats["hour"] = r.hour;
            stats["minute"] = r.minute;
            stats["temperature"] = r.temperature;
            stats["weather"] = r.weather;
            stats["rain_intensity"] = r.rainIntensity;
            stats["items_in_catalogue"] = r.itemsInCatalogue;
            stats["carried_units"] = r.carriedUnits;
        }
        if (r.world.entered) AddWorldGenStats(r.world, stats);
        std::printf("%s\n", stats.dump().c_str());
    }
    return 0;
}

}  // namespace dw
