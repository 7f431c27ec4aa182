// The world's part of a save on a late largest world: every city grown, the
// markers rolled, hundreds of items on the ground and zombies about. It runs
// on the game thread, so the whole snapshot has to stay well under a frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/ResetGameStatics.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieWorld.h"
#include "game/world/SpawnerMarkers.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldGenRun.h"
#include "game/world/WorldPersistence.h"
#include "platform/storage/AssetFolder.h"

namespace {

// Builds one crowded world up front and then times only the copying of it into a SaveGameData. The
// setup runs in a fixed order: art, content binding, generation, marker rolls, ground items,
// zombies, and one frame to settle. The loop reads that same world on each pass, along with the
// `generated` list from the rolls and the ZombieWorld the zombies point to. The counters come from
// the last snapshot taken.
constexpr int kGroundItems = 500;
constexpr int kZombies = 400;

// Google Benchmark may call this several times while it looks for an iteration count, so each call
// builds its own engine and world and clears the game's statics at the end.
void BM_SaveLateLargestWorld(benchmark::State& state) {
    dw::Log log;
    dw::WorldGenContent content = dw::LoadWorldGenContent(DUSTWARD_SOURCE_DIR "/data", log);
    dw::Engine engine(dw::EngineConfig{3});
    dw::LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
    engine.render().sprites().SetMetresPerUnit(3.0f);
    // Needs the art loaded and scaled first, and must itself precede generation, because sprites
    // size the colliders.
    content.world->BindSprites(engine.render().sprites(), engine.log());
    dw::WorldGenOptions options;
    options.seed = 3;
    options.worldSize = 2;
    if (!dw::GenerateAndEnter(engine, *content.world, options).entered) {
        state.SkipWithError("the world was not entered");
        return;
    }
    dw::Scene& scene = *engine.activeScene();
    dw::GameObject* container = scene.Find("MapContainer");
    // Every marker recorded, so the generated objects are as many as they can be.
    for (dw::Component* c : scene.AllComponents())
        if (auto* marker = dynamic_cast<dw::ObjectGeneration*>(c)) marker->UseSaveSystem = true;
    std::vector<dw::GeneratedObjectToSave> generated;
    dw::SpawnerRollCounts counts;
    dw::RollObjectSpawners(scene, engine.random(), true, container, generated, counts);
    const auto& items = content.items.AllItems();
    // Spreads the items so that no two share a spot: item 301 lands at x = 301 % 300 - 150 = -149,
    // y = 301 / 3 = 100. The catalogue must not be empty, as its size is the divisor.
    for (int i = 0; i < kGroundItems; ++i)
        dw::CreateGroundItem(scene, items[static_cast<std::size_t>(i) % items.size()]->Clone(),
                             {static_cast<float>(i % 300) - 150.0f, static_cast<float>(i / 3)},
                             container);
    dw::ZombieWorld zombies;
    for (int i = 0; i < kZombies; ++i) {
        dw::GameObject* go = scene.CreateGameObject("Zombie", container);
        go->transform.SetPosition({static_cast<float>(i), -static_cast<float>(i % 50)});
        auto* zombie = go->AddComponent<dw::ZombieAI>();
        zombie->world = &zombies;
        zombie->Init(50.0f, 1.0f);
    }
    // A frame of no length carries out the removal of the rolled markers before timing starts.
    engine.Frame(0.0f);

    dw::SaveGameData record(0);
    for (auto _ : state) {
        // A fresh record keeps one pass's entries out of the next; replacing the old one is timed
        // too.
        record = dw::SaveGameData(0);
        // What SaveWorldInto adds with a game controller: the same walks.
        dw::SaveWorldInto(record);
        record.SpawnedWorldObjectToSaves = dw::GeneratedObjectsNow(scene, generated);
        record.GroundItemsToSave = dw::SaveAllGroundItems(scene);
        record.AIToSave = dw::SaveAllAI(zombies);
        benchmark::DoNotOptimize(record);
    }
    state.counters["components"] = static_cast<double>(scene.AllComponents().size());
    state.counters["slot_codes"] = static_cast<double>(record.WorldObjectToSaves.size() +
                                                       record.ExternalLocationObjects.size());
    state.counters["generated"] = static_cast<double>(record.SpawnedWorldObjectToSaves.size());
    state.counters["ground_items"] = static_cast<double>(record.GroundItemsToSave.size());
    state.counters["zombies"] = static_cast<double>(record.AIToSave.size());
    // Unloads while `zombies` is still alive: declared after the engine, it is destroyed first,
    // and the ZombieAI components hold pointers to it.
    engine.scenes().UnloadAll();
    dw::ResetGameStatics();
}
BENCHMARK(BM_SaveLateLargestWorld)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace
