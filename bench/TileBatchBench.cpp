// Cost of collecting a frame's quads from tile batches: building floors and a
// location's ground, many tiles to one renderer, some turned, some cropped.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/world/TileBatchRenderer.h"

namespace {

using namespace dw;

// `batches` floors of 20 x 20 one-metre tiles side by side under one parent,
// a camera that sees `viewHalfHeight` metres up and down from the centre.
struct Floors {
    Engine engine;
    Scene* scene = nullptr;
    SpriteSet floor;

    Floors(int batches, float viewHalfHeight) {
        scene = bench::LoadEmptyScene(engine);
        floor.base = bench::AddPlainSprite(engine, "floor", 64);
        GameObject* town = scene->CreateGameObject("Town");
        for (int b = 0; b < batches; ++b) {
            GameObject* house = scene->CreateGameObject("House", town);
            house->transform.localPosition = {static_cast<float>(b % 8) * 20.0f - 80.0f,
                                              static_cast<float>(b / 8) * 20.0f - 80.0f};
            auto* batch = house->AddComponent<TileBatchRenderer>();
            batch->SetSortingLayer("Ground");
            batch->SetStatic(true);
            for (int i = 0; i < 400; ++i) {
                BatchTile t = MakeTile(
                    &floor, {static_cast<float>(i % 20) - 9.5f, static_cast<float>(i / 20) - 9.5f},
                    {1, 1}, i % 4);
                if (i % 7 == 0) t.u1 = t.v1 = 0.5f;  // a cropped edge piece
                batch->Add(t, {});
            }
        }
        GameObject* cam = scene->CreateGameObject("Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->orthographicSize = viewHalfHeight;
        engine.Frame(1.0f / 60.0f);
    }
};

void BM_CollectTileBatches(benchmark::State& state) {
    Floors floors(64, static_cast<float>(state.range(0)));
    RenderCollector collector;
    DrawList list;
    for (auto _ : state) {
        collector.Collect(*floors.scene, floors.engine.render(), {1280, 720}, list);
        benchmark::DoNotOptimize(list.world.data());
    }
    state.counters["quads"] = static_cast<double>(collector.lastStats().quads);
}
// The game's outdoor view, and a zoomed-out one that sees every floor.
BENCHMARK(BM_CollectTileBatches)->ArgName("view")->Arg(3)->Arg(90)->Unit(benchmark::kMicrosecond);

}  // namespace
