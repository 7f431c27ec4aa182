// Cost of building a frame's world draw list: many static sprites (a town with
// trees), a few characters, weather particles, lights.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace dw;

// `sprites` 1x1 sprites spread over a square of `side` metres under a few
// parent containers (as the map's chunks hold them), static scenery or moving,
// 50 lights, a camera with the game's outdoor view (half-height 2.5 m) and,
// optionally, rain.
struct Town {
    Engine engine;
    Scene* scene = nullptr;
    Camera* camera = nullptr;

    Town(int sprites, float side, bool rain, bool scenery = false) {
        scene = bench::LoadEmptyScene(engine);
        const Sprite* tile = bench::AddPlainSprite(engine, "tile", 32);
        Random rng(7);
        std::vector<GameObject*> chunks;
        for (int i = 0; i < 16; ++i)
            chunks.push_back(scene->CreateGameObject("Chunk"));
        const char* layers[] = {"Ground", "Objects", "Characters", "Roofs"};
        for (int i = 0; i < sprites; ++i) {
            GameObject* go = scene->CreateGameObject("Sprite", chunks[i % chunks.size()]);
            go->transform.localPosition = {rng.Range(-side / 2, side / 2),
                                           rng.Range(-side / 2, side / 2)};
            go->transform.localRotation = rng.Range(0.0f, 360.0f);
            auto* r = go->AddComponent<SpriteRenderer>();
            r->sprite = tile;
            r->SetSortingLayer(layers[i % 4]);
            r->sortingOrder = rng.Range(-5, 5);
            r->SetStatic(scenery);
        }
        for (int i = 0; i < 50; ++i) {
            GameObject* go = scene->CreateGameObject("Lamp");
            go->transform.localPosition = {rng.Range(-side / 2, side / 2),
                                           rng.Range(-side / 2, side / 2)};
            go->AddComponent<Light2D>()->outerRadius = 4.0f;
        }
        GameObject* cam = scene->CreateGameObject("Camera");
        cam->tag = "MainCamera";
        camera = cam->AddComponent<Camera>();
        camera->orthographicSize = 2.5f;
        if (rain) {
            auto* ps = scene->CreateGameObject("Rain")->AddComponent<ParticleSystem>();
            ps->shape.type = ParticleShapeType::Box;
            ps->shape.boxSize = {12, 8};
            ps->shape.followCamera = true;
            ps->main.maxParticles = 2000;
            ps->main.startLifetimeMin = ps->main.startLifetimeMax = 1.0f;
            ps->emission.rateOverTime = 2000;
            ps->alignToVelocity = true;
            ps->main.startSpeedMin = 6;
            ps->main.startSpeedMax = 8;
            ps->shape.direction = -80;
        }
        for (int i = 0; i < 90; ++i)
            engine.Frame(1.0f / 60.0f);
    }
};

void BM_CollectTown(benchmark::State& state) {
    // The whole town in 200 m; the view sees a few dozen of the sprites.
    Town town(static_cast<int>(state.range(0)), 200.0f, false, state.range(1) != 0);
    RenderCollector collector;
    DrawList list;
    for (auto _ : state) {
        collector.Collect(*town.scene, town.engine.render(), {1280, 720}, list);
        benchmark::DoNotOptimize(list.world.data());
    }
    state.counters["quads"] = static_cast<double>(collector.lastStats().quads);
}
BENCHMARK(BM_CollectTown)
    ->ArgNames({"sprites", "static"})
    ->Args({10000, 0})
    ->Args({10000, 1})
    ->Args({50000, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_CollectAllVisible(benchmark::State& state) {
    // Worst case: every sprite is on screen and must be sorted.
    Town town(static_cast<int>(state.range(0)), 8.0f, false, true);
    RenderCollector collector;
    DrawList list;
    for (auto _ : state) {
        collector.Collect(*town.scene, town.engine.render(), {1280, 720}, list);
        benchmark::DoNotOptimize(list.world.data());
    }
    state.counters["quads"] = static_cast<double>(collector.lastStats().quads);
}
BENCHMARK(BM_CollectAllVisible)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_RainFrame(benchmark::State& state) {
    // One engine frame (particle simulation) plus collecting its 2000 drops.
    Town town(0, 10.0f, true);
    RenderCollector collector;
    DrawList list;
    for (auto _ : state) {
        town.engine.Frame(1.0f / 60.0f);
        collector.Collect(*town.scene, town.engine.render(), {1280, 720}, list);
        benchmark::DoNotOptimize(list.world.data());
    }
    state.counters["quads"] = static_cast<double>(collector.lastStats().quads);
}
BENCHMARK(BM_RainFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
