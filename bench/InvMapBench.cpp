// Cost of painting the map page for the largest world: every cell of the grid
// to one pixel, then one upload mark.
#include <benchmark/benchmark.h>

#include "BenchScene.h"

#include "engine/render/TextureRegistry.h"
#include "game/ui/InvMap.h"
#include "game/world/MapGrid.h"

namespace {

using namespace dw;

// The largest world size's grid, a third each empty, forest and road or town,
// mixed so no branch is predictable.
void BM_RedrawInvMapLargest(benchmark::State& state) {
    constexpr int kLargestMapLength = 400;
    Engine engine;
    Scene* scene = bench::LoadEmptyScene(engine);
    GameObject* tree = scene->CreateGameObject("Tree");
    tree->tag = "TreeBlock";
    GameObject* road = scene->CreateGameObject("Road");
    MapGrid grid;
    grid.Reset(kLargestMapLength);
    std::uint32_t mix = 12345;
    for (int j = 0; j < kLargestMapLength; ++j)
        for (int i = 0; i < kLargestMapLength; ++i) {
            mix = mix * 1664525u + 1013904223u;
            const std::uint32_t pick = (mix >> 16) % 3;
            if (pick > 0) grid.Set({i, j}, pick == 1 ? tree : road);
        }
    Texture texture(kLargestMapLength, kLargestMapLength);
    for (auto _ : state) {
        PaintInvMap(texture, grid);
        benchmark::DoNotOptimize(texture.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * kLargestMapLength * kLargestMapLength);
}
BENCHMARK(BM_RedrawInvMapLargest)->Unit(benchmark::kMicrosecond);

}  // namespace
