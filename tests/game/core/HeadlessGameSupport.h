#pragma once
// A headless run of the game in the test process, step for step as the app's
// headless mode runs it (which cannot be linked here): the game's start, the
// platform's headless loop with the game's frame budget and goal, and the
// game's stats line.
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "game/core/GameRun.h"
#include "platform/headless/HeadlessRunner.h"

namespace dw::test {

struct HeadlessGameRun {
    /// False when the content had errors and nothing ran.
    bool contentOk = true;
    /// False when the asset manifests had errors and nothing ran.
    bool assetsOk = true;
    HeadlessRunResult loop;
    /// What the game reached after the last frame.
    GameFigures game;
    /// The line `--stats` prints.
    nlohmann::json stats;
};

inline HeadlessGameRun RunHeadlessGameFor(const GameOptions& options) {
    EngineConfig config;
    config.seed = options.seed;
    config.echoLog = options.echoLog;
    Engine engine(config);
    HeadlessGameRun run;
    const GameStart start = StartGameRun(engine, options);
    run.assetsOk = start != GameStart::kAssetsBroken;
    run.contentOk = start != GameStart::kContentBroken;
    if (start != GameStart::kStarted) return run;
    run.loop = RunHeadless(engine, HeadlessFrameBudget(options), 1.0f / 60.0f,
                           [&] { return HeadlessGoalReached(engine, options); });
    run.game = CollectGameFigures();
    run.stats = RunStats(HeadlessLoopKeys(run.loop), &run.game);
    return run;
}

}  // namespace dw::test
