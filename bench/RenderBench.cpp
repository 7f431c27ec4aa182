// Frame cost of the SDL renderer at 1280×720: 5000 sprites from a generated
// atlas, 50 point lights and 2000 additive particles, drawn with the software
// renderer into a surface and, when a display is available (e.g. Xvfb with
// DISPLAY set), with SDL's accelerated renderer into a hidden window.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlTextRenderer.h"

namespace dw {
namespace {

constexpr Vec2i kSize{1280, 720};
constexpr int kCells = 8;  // the atlas is 8×8 sprites of 64×64 pixels
constexpr int kCellPixels = 64;

// The quads in list refer to textures by the ids that this registry handed out, so the two must be
// kept and rendered together.
struct Scene {
    TextureRegistry textures;
    DrawList list;
};

// A 512×512 atlas of round, soft-edged blobs in varied colours.
std::shared_ptr<Texture> MakeAtlas() {
    auto atlas = std::make_shared<Texture>(kCells * kCellPixels, kCells * kCellPixels);
    for (int cy = 0; cy < kCells; ++cy)
        for (int cx = 0; cx < kCells; ++cx)
            for (int y = 0; y < kCellPixels; ++y)
                for (int x = 0; x < kCellPixels; ++x) {
                    // 31.5 is the middle of pixels 0 to 63, so the blob is symmetric in its cell
                    // and dx runs from about -0.98 to 0.98.
                    float dx = (x - 31.5f) / 32.0f, dy = (y - 31.5f) / 32.0f;
                    float d = std::sqrt(dx * dx + dy * dy);
                    // Opaque up to d = 0.875, which is 28 pixels from the centre, then fading to
                    // zero at d = 1. At d = 0.95 the alpha is 0.4. Corner pixels lie beyond 1 and
                    // clamp to transparent.
                    float a = std::clamp((1.0f - d) * 8.0f, 0.0f, 1.0f);
                    // The colour sums stay within a byte: at most 60 + 7 * 24 = 228 for red and
                    // green, and 120 + 63 = 183 for blue.
                    atlas->SetPixel(
                        cx * kCellPixels + x, cy * kCellPixels + y,
                        {static_cast<std::uint8_t>(60 + cx * 24),
                         static_cast<std::uint8_t>(60 + cy * 24),
                         static_cast<std::uint8_t>(120 + (x ^ y) % 64), ChannelToByte(a)});
                }
    atlas->Apply();
    return atlas;
}

// Builds a square of side 2 * half, turned about its own centre, showing one atlas cell. The cell
// must be from 0 to 63 to stay inside the atlas.
DrawQuad Sprite(Vec2 center, float half, float degrees, int cell, TextureId texture) {
    DrawQuad q;
    q.texture = texture;
    const Vec2 corners[4] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
    for (int i = 0; i < 4; ++i)
        q.pos[i] = center + corners[i].Rotated(degrees);
    // The remainder picks the column and the integer division the row. Cell 10 is column 2, row 1,
    // so u0 = 0.25 and v0 = 0.125.
    float u0 = static_cast<float>(cell % kCells) / kCells,
          v0 = static_cast<float>(cell / kCells) / kCells;
    float s = 1.0f / kCells;
    // The uv order follows the corner order in pos. Corners with the lower y take the larger v,
    // because v grows downwards in the atlas while y grows upwards in the world.
    q.uv[0] = {u0, v0 + s};
    q.uv[1] = {u0 + s, v0 + s};
    q.uv[2] = {u0 + s, v0};
    q.uv[3] = {u0, v0};
    return q;
}

// The frame benchmarks overwrite these defaults through ParamsFrom, so their argument rows decide
// the load.
struct SceneParams {
    int sprites = 5000, lights = 50, particles = 2000;
    /// Mean sprite width in pixels (widths vary from half to 1.5 times it).
    int spritePixels = 20;
    bool rotated = true;
};

// The camera shows 20 units high (36 px per unit); lights are 54 to 144 px in radius.
std::unique_ptr<Scene> MakeScene(const SceneParams& params) {
    auto scene = std::make_unique<Scene>();
    TextureId atlas = scene->textures.AddWritable(MakeAtlas());
    DrawList& list = scene->list;
    list.camera.orthographicSize = 10.0f;
    // 720 pixels over 20 units is 36 pixels per unit. A mean width of 20 pixels then gives a half
    // size of 10 / 36, about 0.28 units.
    const float ppu = kSize.y / 20.0f;
    const float meanHalf = params.spritePixels * 0.5f / ppu;
    list.ambient = Color{0.3f, 0.3f, 0.45f, 1};
    std::mt19937 rng(7);
    // At 16:9 the view reaches about 17.8 units to each side and 10 up and down, so centres drawn
    // from these ranges stay on screen.
    std::uniform_real_distribution<float> x(-17.5f, 17.5f), y(-9.8f, 9.8f), unit(0.0f, 1.0f);
    // The size factor runs from 0.5 to 1.5. Scaling by 63.99 before truncating gives cells 0 to 63
    // and never 64. Without rotation no angle is drawn, so the later random values shift and the
    // layout differs from the rotated one.
    for (int i = 0; i < params.sprites; ++i)
        list.world.push_back(Sprite({x(rng), y(rng)}, meanHalf * (0.5f + unit(rng)),
                                    params.rotated ? unit(rng) * 360.0f : 0.0f,
                                    static_cast<int>(unit(rng) * 63.99f), atlas));
    // Particles follow the sprites in the list and share their atlas, so in list order the blend
    // mode changes just once.
    for (int i = 0; i < params.particles; ++i) {
        DrawQuad p = Sprite({x(rng), y(rng)}, 3.0f / ppu, 45, 0, atlas);  // 6 px sparks
        p.blend = BlendMode::Additive;
        p.color = Color{1, 0.7f, 0.3f, 0.8f};
        list.world.push_back(p);
    }
    for (int i = 0; i < params.lights; ++i) {
        PointLightDraw l;
        l.position = {x(rng), y(rng)};
        l.outerRadius = 1.5f + unit(rng) * 2.5f;
        l.innerRadius = l.outerRadius * 0.2f;
        l.color = Color{1, 0.8f + unit(rng) * 0.2f, 0.6f + unit(rng) * 0.4f, 1};
        list.lights.push_back(l);
    }
    return scene;
}

// Call it after the timing loop, when the iteration count is final. kIsRate divides that count by
// the elapsed time, so 100 frames in 2 s report 50 fps.
void Report(benchmark::State& state, const SdlRenderer& renderer) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = renderer.stats().drawCalls;
    state.counters["quads"] = renderer.stats().worldQuads;
}

// Reads arguments 0 to 4 in the order of ArgNames. Argument 5, the downscale, is a renderer
// setting and is read by the benchmarks themselves.
SceneParams ParamsFrom(const benchmark::State& state) {
    SceneParams params;
    params.sprites = static_cast<int>(state.range(0));
    params.lights = static_cast<int>(state.range(1));
    params.particles = static_cast<int>(state.range(2));
    params.spritePixels = static_cast<int>(state.range(3));
    params.rotated = state.range(4) != 0;
    return params;
}

// Args: sprites, lights, particles, mean sprite width in px, rotated, light-map downscale.
void BM_SoftwareFrame(benchmark::State& state) {
    Log log;
    SdlFonts fonts(log);
    SdlOffscreen target(kSize, fonts, log);
    auto scene = MakeScene(ParamsFrom(state));
    target.renderer()->SetLightMapDownscale(static_cast<int>(state.range(5)));
    for (auto _ : state)
        target.Render(scene->list, scene->textures);
    Report(state, *target.renderer());
}
// The first two rows differ only in downscale. The third and fourth change rotation and sprite
// size against the second. Rows with zeros isolate one kind of content, so its cost can be read
// against the empty scene.
BENCHMARK(BM_SoftwareFrame)
    ->ArgNames({"sprites", "lights", "particles", "px", "rotated", "lightDownscale"})
    ->Args({5000, 50, 2000, 20, 1, 1})
    ->Args({5000, 50, 2000, 20, 1, 2})
    ->Args({5000, 50, 2000, 20, 0, 2})
    ->Args({5000, 50, 2000, 45, 1, 2})
    ->Args({5000, 0, 0, 20, 1, 1})
    ->Args({0, 0, 2000, 20, 1, 1})
    ->Args({0, 50, 0, 20, 1, 1})
    ->Args({0, 50, 0, 20, 1, 2})
    ->Args({0, 0, 0, 20, 1, 1})  // the light map alone: clear and multiply
    ->Args({0, 0, 0, 20, 1, 2})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Needs a display: SDL's accelerated renderer in a hidden window, presented each frame.
void BM_AcceleratedFrame(benchmark::State& state) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        state.SkipWithError("no display (run under Xvfb with DISPLAY set)");
        return;
    }
    // SDL counts subsystem initialisations, so each exit after this point has to call
    // SDL_QuitSubSystem once.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    // SDL reads this hint when a texture is created, so it has to be set before the renderer and
    // scene make any.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    WindowPtr window(SDL_CreateWindow("bench", 0, 0, kSize.x, kSize.y, SDL_WINDOW_HIDDEN));
    // A failed window leaves sdl null as well, so the single check below covers both failures.
    RendererPtr sdl(window
                        ? SDL_CreateRenderer(window.get(), -1,
                                             SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                        : nullptr);
    if (!sdl) {
        state.SkipWithError(SDL_GetError());
        window.reset();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return;
    }
    {
        // This block ends the lives of the renderer wrapper, fonts and scene before sdl is reset,
        // so that nothing they hold on the SDL renderer outlives it.
        Log log;
        SdlFonts fonts(log);
        SdlRenderer renderer(sdl.get(), fonts, log);
        auto scene = MakeScene(ParamsFrom(state));
        renderer.SetLightMapDownscale(static_cast<int>(state.range(5)));
        for (auto _ : state) {
            renderer.Render(scene->list, scene->textures);
            SDL_RenderPresent(sdl.get());
        }
        Report(state, renderer);
        // Zeroed so that name is null if the query fails, and the label is then empty. Otherwise
        // the label shows which SDL backend was measured.
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl.get(), &info);
        state.SetLabel(info.name ? info.name : "");
    }
    // Released by hand, renderer before window. Left to their destructors, both would go only
    // after the video subsystem had been shut down.
    sdl.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_AcceleratedFrame)
    ->ArgNames({"sprites", "lights", "particles", "px", "rotated", "lightDownscale"})
    ->Args({5000, 50, 2000, 20, 1, 1})
    ->Args({5000, 50, 2000, 20, 1, 2})
    ->Args({5000, 50, 2000, 45, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// Text labels: every label cached (the usual frame) or every label new (a
// worst case, e.g. a scrolling log), 40 labels a frame.
void BM_TextLabels(benchmark::State& state) {
    bool fresh = state.range(0) != 0;
    Log log;
    SdlFonts fonts(log);
    SdlOffscreen target(kSize, fonts, log);
    SdlTextRenderer text(target.renderer()->sdl(), fonts);
    DrawText label;
    label.rect = {10, 10, 300, 40};
    label.fontSize = 18;
    int serial = 0;
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i) {
            // Without fresh, the same 40 strings return every frame and only the first frame meets
            // them new. With fresh, serial keeps counting, so the second frame uses 40 to 79 and
            // no text repeats.
            label.text = "Canned food 0.35 kg, " + std::to_string(fresh ? serial++ : i) + " °C";
            // Rows run from y = 10 to 10 + 39 * 17 = 673, so with a height of 40 the last label
            // still ends inside the 720-pixel target.
            label.rect.y = 10.0f + i * 17.0f;
            text.Draw(label);
        }
        // SDL queues draw commands. Flushing inside the loop makes their execution part of the
        // measured time.
        SDL_RenderFlush(target.renderer()->sdl());
    }
    // The 40 must match the label count of the inner loop.
    state.counters["labels_per_s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * 40, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TextLabels)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// What the UI pays to size a wrapped label: again (memoised) or a new text.
void BM_MeasureText(benchmark::State& state) {
    bool fresh = state.range(0) != 0;
    Log log;
    SdlFonts fonts(log);
    const std::string text =
        "A tin of canned food. Keeps for years; heavy for its size. Вес 0.35 кг.";
    int serial = 0;
    // Both branches build a temporary string, so the cached case pays for a copy too. The growing
    // suffix makes each fresh text differ from the ones before it.
    for (auto _ : state)
        benchmark::DoNotOptimize(
            fonts.MeasureText(fresh ? text + std::to_string(serial++) : text, 16, false, 200));
}
BENCHMARK(BM_MeasureText)->ArgName("fresh")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
