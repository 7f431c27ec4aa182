// A real frame of the game drawn by our SDL layer, against the same quads drawn
// with plain SDL_RenderGeometry calls: what our layer costs on top of SDL. The
// frame is the entered world's first view of a new game (seed 7: inside a
// house by day) or the demo by day, composed once by FrameComposer at
// 1280×720. The plain pair draws every quad our renderer draws (same textures,
// pixels and colours, one call per run of one texture and blend) and no text.
// Offscreen: SDL's software renderer into a surface. Window: SDL's accelerated
// renderer in a hidden window, presented each frame (skipped without a display,
// e.g. run under Xvfb with DISPLAY set).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include <SDL_image.h>

#include "engine/render/RenderSystem.h"
#include "engine/render/TextureRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameComposer.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameRun.h"
#include "game/demo/DemoScene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/QuadBatcher.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/ViewTransform.h"
#include "platform/storage/AssetFolder.h"

namespace dw {
namespace {

// Compares drawing one finished frame through the engine's SDL renderer with drawing its quads
// through bare SDL calls. Compose runs the engine up to the chosen view and leaves a DrawList that
// is not rebuilt while the timing runs. The layer benchmarks hand that list to the renderer; the
// plain ones first turn it into PlainRuns and make textures for them, so their loops hold just
// DrawPlain and the flush or present. WithWindow lends the window pair a renderer and tears it
// down afterwards, so whatever is made on that renderer has to be released inside the body.
constexpr Vec2i kSize{1280, 720};
const std::string kAssets = DUSTWARD_BUILD_DIR "/assets";

// The values double as the benchmark argument named demo: 0 casts to Game and 1 to Demo, so
// reordering them changes what the registered arguments select.
enum class Frame { Game, Demo };

/// A running engine on the chosen view and the frame it composes.
struct ComposedFrame {
    std::unique_ptr<Engine> engine;
    DrawList list;
    // Stays false when setup fails; the benchmarks check it before they use the list.
    bool ok = false;
};

// The result is never null. A game that does not start, or assets that load with errors, return
// early with ok false and an empty list. Seed, clock step and start hour are fixed, so both sides
// of a comparison compose from the same setup.
std::unique_ptr<ComposedFrame> Compose(Frame which) {
    auto frame = std::make_unique<ComposedFrame>();
    EngineConfig config;
    config.seed = 7;
    config.echoLog = false;
    frame->engine = std::make_unique<Engine>(config);
    Engine& engine = *frame->engine;
    if (which == Frame::Game) {
        GameOptions options;
        options.seed = 7;
        options.newGame = true;
        options.echoLog = false;
        options.contentDir = DUSTWARD_SOURCE_DIR "/data";
        options.assetsDir = kAssets;
        if (StartGameRun(engine, options) != GameStart::kStarted) return frame;
        RunHeadless(engine, HeadlessFrameBudget(options), 1.0f / 60.0f,
                    [&] { return HeadlessGoalReached(engine, options); });
        // The headless run is given a frame budget as well as a goal, so the frame counts as
        // usable only if the world was really entered.
        frame->ok = CollectGameFigures().world.entered;
    } else {
        if (!LoadAssets(engine, kAssets).errors.empty()) return frame;
        DemoSceneOptions demo;
        demo.startHour = 12.0f;
        engine.scenes().Register(
            0, "Demo", [demo](Scene& scene, SceneSteps&) { BuildDemoScene(scene, demo); });
        engine.scenes().LoadScene(0);
        RunHeadless(engine, 60);
        frame->ok = true;
    }
    FrameComposer composer(engine);
    composer.Compose(kSize, 1.0f, frame->list);
    composer.Compose(kSize, 1.0f, frame->list);  // the first tells the UI the screen's size
    return frame;
}

/// The quads of a frame as plain SDL vertices: one run per texture and blend,
/// corners listed as SDL's own examples do (clockwise from the top-left).
struct PlainRun {
    TextureId texture;
    SDL_BlendMode blend;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

// Tests the bounding box of the four corners against the screen, edges included. A quad spanning x
// from -10 to -1 is dropped because its maxX is below 0, while one ending exactly at 0 is kept. A
// rotated quad can pass on its box alone.
bool Visible(const Vec2 (&p)[4]) {
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& c : p) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    return maxX >= 0 && maxY >= 0 && minX <= kSize.x && minY <= kSize.y;
}

// Walks world, overlay and UI quads in that order and keeps it, since later quads blend over
// earlier ones. World corners go through the view transform; UI corners are used as screen pixels
// unchanged. Sets quads to the number kept, after fully transparent and off-screen ones are
// dropped.
std::vector<PlainRun> PlainRuns(const DrawList& list, int& quads) {
    ViewTransform view = ViewTransform::For(list.camera, kSize);
    std::vector<PlainRun> runs;
    quads = 0;
    auto add = [&](const DrawQuad& q, bool world) {
        if (q.color.a <= 0.0f) return;
        Vec2 p[4];
        for (int i = 0; i < 4; ++i)
            p[i] = world ? view.ToScreen(q.pos[i]) : q.pos[i];
        if (!Visible(p)) return;
        SDL_BlendMode blend = ToSdlBlend(q.blend);
        // Only the last run can grow. Textures A, A, B, A with one blend give three runs, not two,
        // because merging the last A into the first would draw it beneath B.
        if (runs.empty() || runs.back().texture != q.texture || runs.back().blend != blend)
            runs.push_back({q.texture, blend, {}, {}});
        PlainRun& run = runs.back();
        // Indices are relative to the run's own vertices. The second quad in a run starts at base
        // 4, so its two triangles are 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(run.vertices.size());
        // World corners go counter-clockwise from the bottom-left: start at the top-left.
        const int order[4] = {world ? 3 : 0, world ? 2 : 1, world ? 1 : 2, world ? 0 : 3};
        for (int i : order)
            run.vertices.push_back({{p[i].x, p[i].y}, ToSdlColor(q.color), {q.uv[i].x, q.uv[i].y}});
        for (int i : {0, 1, 2, 0, 2, 3})
            run.indices.push_back(base + i);
        ++quads;
    };
    for (const DrawQuad& q : list.world)
        add(q, true);
    for (const DrawQuad& q : list.worldOverlay)
        add(q, true);
    for (const UiDraw& item : list.ui)
        if (item.kind == UiDraw::Kind::Quad) add(item.quad, false);
    return runs;
}

/// The frame's textures made directly on `renderer`, by id.
std::map<TextureId, TexturePtr> PlainTextures(SDL_Renderer* renderer,
                                              const TextureRegistry& registry,
                                              const std::vector<PlainRun>& runs) {
    std::map<TextureId, TexturePtr> made;
    for (const PlainRun& run : runs) {
        // The white texture needs no SDL texture, as DrawPlain draws it with vertex colours alone.
        // A texture used by several runs is made once.
        if (run.texture == kWhiteTexture || made.count(run.texture)) continue;
        const TextureRegistry::Entry* entry = registry.Get(run.texture);
        if (!entry) continue;
        if (entry->writable) {
            const Texture& src = *entry->writable;
            TexturePtr t(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, src.width(), src.height()));
            // The pitch is the length of a row in bytes: RGBA32 takes 4 per pixel, so a row 100
            // pixels wide is 400 bytes.
            SDL_UpdateTexture(t.get(), nullptr, src.pixels().data(), src.width() * 4);
            made.emplace(run.texture, std::move(t));
        } else {
            // A failed image load stores a null pointer under the id, which DrawPlain tests for,
            // so the runs of that texture are skipped.
            made.emplace(run.texture,
                         TexturePtr(IMG_LoadTexture(renderer, entry->imagePath.c_str())));
        }
    }
    return made;
}

// Clears to opaque black, then issues one geometry call per run in list order. Runs whose texture
// is missing are left out of the picture, though their quads remain in the reported count.
void DrawPlain(SDL_Renderer* renderer, const std::vector<PlainRun>& runs,
               const std::map<TextureId, TexturePtr>& textures) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const PlainRun& run : runs) {
        SDL_Texture* texture = nullptr;
        if (run.texture != kWhiteTexture) {
            auto it = textures.find(run.texture);
            if (it == textures.end() || !it->second) continue;
            texture = it->second.get();
            // Blend mode is state held by the texture, and two runs may share a texture but differ
            // in blend, so it is set again before each run.
            SDL_SetTextureBlendMode(texture, run.blend);
        } else {
            // Without a texture SDL_RenderGeometry takes its blend mode from the renderer, so it
            // is set there instead.
            SDL_SetRenderDrawBlendMode(renderer, run.blend);
        }
        SDL_RenderGeometry(renderer, texture, run.vertices.data(),
                           static_cast<int>(run.vertices.size()), run.indices.data(),
                           static_cast<int>(run.indices.size()));
    }
}

// The rate counter divides iterations by elapsed time: 120 iterations in 2 seconds show as 60 fps.
// UseRealTime on the registrations makes that wall-clock time, so waiting for a present counts
// too.
void Report(benchmark::State& state, int quads) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["quads"] = quads;
}

void BM_OffscreenGameFrame(benchmark::State& state) {
    auto frame = Compose(static_cast<Frame>(state.range(0)));
    if (!frame->ok) return state.SkipWithError("the frame could not be composed");
    SdlFonts fonts(frame->engine->log(), SdlFonts::FindFontFiles(kAssets));
    SdlOffscreen target(kSize, fonts, frame->engine->log());
    const TextureRegistry& textures = frame->engine->render().textures();
    target.Render(frame->list, textures);  // loads the pages
    for (auto _ : state)
        target.Render(frame->list, textures);
    Report(state, target.renderer()->stats().worldQuads);
}
BENCHMARK(BM_OffscreenGameFrame)
    ->ArgName("demo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_OffscreenPlainQuads(benchmark::State& state) {
    auto frame = Compose(static_cast<Frame>(state.range(0)));
    if (!frame->ok) return state.SkipWithError("the frame could not be composed");
    // SDL reads this hint when a texture is created, so it has to be set before PlainTextures
    // runs.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The software renderer draws into this surface, so the surface is declared first and thereby
    // outlives it.
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormat(0, kSize.x, kSize.y, 32, SDL_PIXELFORMAT_ARGB8888));
    RendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
    int quads = 0;
    std::vector<PlainRun> runs = PlainRuns(frame->list, quads);
    auto textures = PlainTextures(renderer.get(), frame->engine->render().textures(), runs);
    for (auto _ : state) {
        DrawPlain(renderer.get(), runs, textures);
        // SDL may queue draw calls; without a present, the flush makes the queued work run inside
        // the timed loop.
        SDL_RenderFlush(renderer.get());
    }
    Report(state, quads);
    // SDL textures belong to their renderer, so they are released while it still exists.
    textures.clear();
}
BENCHMARK(BM_OffscreenPlainQuads)
    ->ArgName("demo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// Runs `body` with an accelerated renderer in a hidden window, or skips.
void WithWindow(benchmark::State& state, const std::function<void(SDL_Renderer*)>& body) {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        return state.SkipWithError("no display (run under Xvfb with DISPLAY set)");
    // Paired with the SDL_QuitSubSystem at the end. When it fails, nothing has been created yet
    // and the early return needs no cleanup.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return state.SkipWithError(SDL_GetError());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    WindowPtr window(SDL_CreateWindow("bench", 0, 0, kSize.x, kSize.y, SDL_WINDOW_HIDDEN));
    RendererPtr renderer(
        window ? SDL_CreateRenderer(window.get(), -1,
                                    SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
               : nullptr);
    // A failed window leaves the renderer null too, so this one test covers both failures.
    if (renderer) {
        body(renderer.get());
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer.get(), &info);
        state.SetLabel(info.name ? info.name : "");
    } else {
        state.SkipWithError(SDL_GetError());
    }
    // Released by hand, renderer before window and both before the video subsystem closes; left to
    // their scopes, they would be destroyed after the quit.
    renderer.reset();
    window.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BM_WindowGameFrame(benchmark::State& state) {
    auto frame = Compose(static_cast<Frame>(state.range(0)));
    if (!frame->ok) return state.SkipWithError("the frame could not be composed");
    WithWindow(state, [&](SDL_Renderer* sdl) {
        SdlFonts fonts(frame->engine->log(), SdlFonts::FindFontFiles(kAssets));
        SdlRenderer renderer(sdl, fonts, frame->engine->log());
        const TextureRegistry& textures = frame->engine->render().textures();
        // One untimed render first, so that textures loaded on first use do not fall into the
        // loop.
        renderer.Render(frame->list, textures);
        for (auto _ : state) {
            renderer.Render(frame->list, textures);
            SDL_RenderPresent(sdl);
        }
        Report(state, renderer.stats().worldQuads);
    });
}
BENCHMARK(BM_WindowGameFrame)
    ->ArgName("demo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WindowPlainQuads(benchmark::State& state) {
    auto frame = Compose(static_cast<Frame>(state.range(0)));
    if (!frame->ok) return state.SkipWithError("the frame could not be composed");
    WithWindow(state, [&](SDL_Renderer* sdl) {
        int quads = 0;
        std::vector<PlainRun> runs = PlainRuns(frame->list, quads);
        // Local to the body, so the textures are gone before WithWindow resets the renderer.
        auto textures = PlainTextures(sdl, frame->engine->render().textures(), runs);
        for (auto _ : state) {
            DrawPlain(sdl, runs, textures);
            SDL_RenderPresent(sdl);
        }
        Report(state, quads);
    });
}
BENCHMARK(BM_WindowPlainQuads)
    ->ArgName("demo")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace dw
