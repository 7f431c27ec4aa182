// The largest world generated, entered and filled: every world-object and
// vehicle marker rolled as entering the world rolls them in a new game. The
// target is under 0.3 s for the whole; the counts say how much was filled.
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

dw::WorldGenContent& SharedContent() {
    static dw::Log log;
    static dw::WorldGenContent content = dw::LoadWorldGenContent(DUSTWARD_SOURCE_DIR "/data", log);
    return content;
}

void BM_GenerateEnterAndFillLargestWorld(benchmark::State& state) {
    dw::WorldGenContent& content = SharedContent();
    dw::WorldGenOptions options;
    options.worldSize = 2;
    std::uint64_t seed = 1;
    dw::WorldGenResult last;
    dw::SpawnerRollCounts counts;
    std::unique_ptr<dw::Engine> engine;
    for (auto _ : state) {
        // A fresh engine each time; making it (and freeing the last world) is not timed.
        state.PauseTiming();
        options.seed = seed++;
        engine.reset();
        engine = std::make_unique<dw::Engine>(dw::EngineConfig{options.seed});
        dw::LoadAssets(*engine, DUSTWARD_BUILD_DIR "/assets");
        engine->render().sprites().SetMetresPerUnit(3.0f);
        content.world->BindSprites(engine->render().sprites(), engine->log());
        state.ResumeTiming();
        last = dw::GenerateAndEnter(*engine, *content.world, options);
        if (!last.entered) state.SkipWithError("the world was not entered");
        dw::Scene& scene = *engine->activeScene();
        dw::GameObject* container = scene.Find("MapContainer");
        dw::VehicleChoices vehicles;
        for (const dw::WorldObjectKind* kind : content.world->lightVehicles)
            vehicles.light.push_back(&kind->prefab);
        for (const dw::WorldObjectKind* kind : content.world->heavyVehicles)
            vehicles.heavy.push_back(&kind->prefab);
        std::vector<dw::GeneratedObjectToSave> saved;
        counts = {};
        dw::RollObjectSpawners(scene, engine->random(), true, container, saved, counts);
        dw::RollVehicleSpawners(scene, engine->random(), true, 1.0f, vehicles, container, counts);
        // The markers' removal is part of filling the world.
        engine->Frame(0.0f);
    }
    engine.reset();
    state.counters["cities"] = last.cities;
    state.counters["buildings"] = last.buildings;
    state.counters["object_markers"] = counts.objectMarkers;
    state.counters["objects"] = counts.objects;
    state.counters["vehicle_markers"] = counts.vehicleMarkers;
    state.counters["vehicles"] = counts.vehicles;
}
BENCHMARK(BM_GenerateEnterAndFillLargestWorld)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
