// The engine loop with nothing in it: the fixed cost every frame pays.
#include <benchmark/benchmark.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"

namespace {

void BM_HeadlessEmptyFrame(benchmark::State& state) {
    dw::Engine engine;
    engine.scenes().Register(0, "Empty", [](dw::Scene&, dw::SceneSteps&) {});
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    for (auto _ : state)
        engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_HeadlessEmptyFrame);

}  // namespace
