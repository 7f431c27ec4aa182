// A new world of the largest size generated and entered without a window: the
// loading frames unpaced, as the headless run does. Peak memory is reported
// as a counter (MiB, for the whole process so far).
#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/AssetLoader.h"
#include "engine/runtime/Engine.h"
#include "game/items/ItemCatalogue.h"
#include "game/world/WorldContentLoader.h"
#include "game/world/WorldGenRun.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

// The art and the game's scale, as in the game: sprites size the colliders.
void LoadArt(dw::Engine& engine) {
    dw::LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
    engine.render().sprites().SetMetresPerUnit(3.0f);
}

struct Content {
    dw::Log log;
    dw::ItemCatalogue items =
        dw::ItemCatalogue::LoadFromDirectory(DUSTWARD_SOURCE_DIR "/data", log);
    std::unique_ptr<dw::WorldContent> world =
        dw::LoadWorldContentFromDirectory(DUSTWARD_SOURCE_DIR "/data/world", &items, log);
};

Content& SharedContent() {
    static Content content;
    return content;
}

void BM_GenerateAndEnterLargestWorld(benchmark::State& state) {
    Content& content = SharedContent();
    dw::WorldGenOptions options;
    options.worldSize = 2;
    std::uint64_t seed = 1;
    dw::WorldGenResult last;
    std::unique_ptr<dw::Engine> engine;
    for (auto _ : state) {
        // A fresh engine each time; making it (and freeing the last world) is not timed.
        state.PauseTiming();
        options.seed = seed++;
        engine.reset();
        engine = std::make_unique<dw::Engine>(dw::EngineConfig{options.seed});
        LoadArt(*engine);
        content.world->BindSprites(engine->render().sprites(), engine->log());
        state.ResumeTiming();
        last = dw::GenerateAndEnter(*engine, *content.world, options);
        if (!last.entered) state.SkipWithError("the world was not entered");
    }
    engine.reset();
    state.counters["cities"] = last.cities;
    state.counters["road_pieces"] = last.roadPieces;
    state.counters["trees"] = last.trees;
    state.counters["buildings"] = last.buildings;
    state.counters["frames"] = static_cast<double>(last.frames);
    state.counters["peak_rss_mb"] = dw::PeakResidentMegabytes();
}
BENCHMARK(BM_GenerateAndEnterLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FrameInTheLargestWorld(benchmark::State& state) {
    Content& content = SharedContent();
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
