// A new world of the largest size generated and entered without a window: the
// loading frames unpaced, as the headless run does. Peak memory is reported
// as a counter (MiB, for the whole process so far).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/world/MapController.h"
#include "game/world/SpawnerRolls.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldGenRun.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/storage/AssetFolder.h"

namespace {

// The art and the game's scale, as in the game: sprites size the colliders.
void LoadArt(dw::Engine& engine) {
    dw::LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
    engine.render().sprites().SetMetresPerUnit(3.0f);
}

dw::WorldGenContent& SharedContent() {
    static dw::Log log;
    static dw::WorldGenContent content = dw::LoadWorldGenContent(DUSTWARD_SOURCE_DIR "/data", log);
    return content;
}

/// Generates and enters a fresh largest world each iteration (making the engine
/// and freeing the last world are not timed), then runs `fill` on it, timed.
template <class Fill>
dw::WorldGenResult TimeLargestWorlds(benchmark::State& state, Fill fill) {
    dw::WorldGenContent& content = SharedContent();
    dw::WorldGenOptions options;
    options.worldSize = 2;
    std::uint64_t seed = 1;
    dw::WorldGenResult last;
    std::unique_ptr<dw::Engine> engine;
    for (auto _ : state) {
        state.PauseTiming();
        options.seed = seed++;
        engine.reset();
        engine = std::make_unique<dw::Engine>(dw::EngineConfig{options.seed});
        LoadArt(*engine);
        content.world->BindSprites(engine->render().sprites(), engine->log());
        state.ResumeTiming();
        last = dw::GenerateAndEnter(*engine, *content.world, options);
        if (!last.entered) state.SkipWithError("the world was not entered");
        fill(*engine, *content.world);
    }
    return last;
}

void BM_GenerateAndEnterLargestWorld(benchmark::State& state) {
    const dw::WorldGenResult last =
        TimeLargestWorlds(state, [](dw::Engine&, const dw::WorldContent&) {});
    state.counters["cities"] = last.cities;
    state.counters["road_pieces"] = last.roadPieces;
    state.counters["trees"] = last.trees;
    state.counters["buildings"] = last.buildings;
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["peak_rss_mb"] = dw::PeakResidentMegabytes();
}
BENCHMARK(BM_GenerateAndEnterLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same world filled as entering it fills a new game's: every world-object
// and vehicle marker rolled (the target is under 0.3 s for the whole; the
// counts say how much was filled).
void BM_GenerateEnterAndFillLargestWorld(benchmark::State& state) {
    dw::SpawnerRollCounts counts;
    const dw::WorldGenResult last =
        TimeLargestWorlds(state, [&counts](dw::Engine& engine, const dw::WorldContent& world) {
            dw::Scene& scene = *engine.activeScene();
            dw::GameObject* container = scene.Find("MapContainer");
            std::vector<dw::GeneratedObjectToSave> saved;
            counts = {};
            dw::RollObjectSpawners(scene, engine.random(), true, container, saved, counts);
            dw::RollVehicleSpawners(scene, engine.random(), true, 1.0f,
                                    dw::VehicleChoicesOf(&world), container, counts);
            // The markers' removal is part of filling the world.
            engine.Frame(0.0f);
        });
    state.counters["cities"] = last.cities;
    state.counters["buildings"] = last.buildings;
    state.counters["object_markers"] = counts.objectMarkers;
    state.counters["objects"] = counts.objects;
    state.counters["vehicle_markers"] = counts.vehicleMarkers;
    state.counters["vehicles"] = counts.vehicles;
}
BENCHMARK(BM_GenerateEnterAndFillLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FrameInTheLargestWorld(benchmark::State& state) {
    dw::WorldGenContent& content = SharedContent();
    dw::WorldGenOptions options;
    options.worldSize = 2;
    dw::Engine engine(dw::EngineConfig{7});
    LoadArt(engine);
    content.world->BindSprites(engine.render().sprites(), engine.log());
    if (!dw::GenerateAndEnter(engine, *content.world, options).entered) {
        state.SkipWithError("the world was not entered");
        return;
    }
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameInTheLargestWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
