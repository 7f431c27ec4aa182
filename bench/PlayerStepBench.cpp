// The player walking in a new game of the largest world: a frame of 1/60 s
// with the keyboard held (player, camera, doors and building triggers, the
// world tick), and the same frames with the player standing, for comparison.
#include <benchmark/benchmark.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/core/GameRun.h"
#include "game/core/ScriptedRun.h"
#include "game/world/MapController.h"

namespace {

/// A new largest world of seed 7 entered through the game's own start, as
/// `--new-game --world-size 2` does; false when it was not entered.
bool EnterLargestWorld(dw::Engine& engine) {
    dw::GameOptions options;
    options.contentDir = DUSTWARD_SOURCE_DIR "/data";
    options.assetsDir = DUSTWARD_BUILD_DIR "/assets";
    options.seed = 7;
    options.newGame = true;
    options.worldSize = 2;
    options.echoLog = false;
    options.keyboardScheme = true;
    if (dw::StartGameRun(engine, options) != dw::GameStart::kStarted) return false;
    for (int frame = 0; frame < 20000 && !dw::PlayerHasControl(true); ++frame)
        engine.Frame(1.0f / 60.0f);
    return dw::PlayerHasControl(true);
}

void BM_PlayerWalkingFrame(benchmark::State& state) {
    const bool walking = state.range(0) != 0;
    dw::Engine engine(dw::EngineConfig{7});
    if (!EnterLargestWorld(engine)) {
        state.SkipWithError("the world was not entered");
        return;
    }
    // Walking changes direction every second, so the player keeps meeting
    // walls, doors and doorways instead of leaving the town in a line.
    const dw::Key keys[] = {dw::Key::S, dw::Key::D, dw::Key::W, dw::Key::A};
    const dw::ObjectRef<dw::GameObject> player = dw::MapController::instance->player;
    const dw::Vec2 start = player ? player->transform.position() : dw::Vec2{};
    float travelled = 0.0f;
    dw::Vec2 last = start;
    long long frame = 0;
    for (auto _ : state) {
        if (walking && frame % 60 == 0) {
            engine.input().ReleaseAll();
            engine.input().SetKey(keys[(frame / 60) % 4], true);
        }
        engine.Frame(1.0f / 60.0f);
        engine.input().EndFrame();
        ++frame;
        if (player) {
            const dw::Vec2 now = player->transform.position();
            travelled += dw::Vec2::Distance(now, last);
            last = now;
        }
    }
    state.counters["metres_walked"] = travelled * 3.0f;
    state.counters["fixed_steps_per_frame"] = benchmark::Counter(
        static_cast<double>(engine.time().fixedStepCount), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PlayerWalkingFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
