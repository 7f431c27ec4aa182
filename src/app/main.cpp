// Dustward: command line, backend choice, the loop.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureRegistry.h"
#include "engine/runtime/AssetLoader.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameComposer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameScenes.h"
#include "game/demo/DemoScene.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/storage/AssetFolder.h"

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    bool stats = false;
    std::uint64_t seed = 0;
    std::string size = "1280x720";
    std::string screenshot;
    std::string dataDir;
    int fps = 60;
    bool fpsGiven = false;
    bool touch = false;
    bool fullscreen = false;
    bool software = false;
    std::string assets;
    bool newGame = false;
    int worldSize = -1;
    bool mapOverview = false;
    long long gameMinutes = -1;
    bool demo = false;
    float hour = 10.0f;
    bool noRain = false;
};

/// "WxH" with both at least 1; false on anything else.
bool ParseSize(const std::string& text, dw::Vec2i& size) {
    // from_chars refuses a number beyond an int, where scanf's behaviour is undefined.
    const char* end = text.data() + text.size();
    int w = 0, h = 0;
    auto [cross, widthError] = std::from_chars(text.data(), end, w);
    if (widthError != std::errc{} || cross == end || (*cross != 'x' && *cross != 'X')) return false;
    auto [last, heightError] = std::from_chars(cross + 1, end, h);
    if (heightError != std::errc{} || last != end || w < 1 || h < 1) return false;
    size = {w, h};
    return true;
}

dw::EngineConfig MakeEngineConfig(const Options& opt) {
    dw::EngineConfig config;
    config.seed = opt.seed;
    config.echoLog = true;
    return config;
}

std::string AssetFolder(const Options& opt) {
    std::vector<std::string> candidates;
    if (!opt.assets.empty()) candidates.push_back(opt.assets);
    if (char* base = SDL_GetBasePath()) {
        candidates.push_back(std::string(base) + "assets");
        SDL_free(base);
    }
    candidates.push_back(DUSTWARD_BUILD_DIR "/assets");
    return dw::FindAssetFolder(candidates);
}

std::string DataFolder(const Options& opt) {
    if (!opt.dataDir.empty()) return opt.dataDir;
    std::string folder;
    if (char* pref = SDL_GetPrefPath("Dustward", "Dustward")) {
        folder = pref;
        SDL_free(pref);
    }
    return folder;
}

dw::GameOptions MakeGameOptions(const Options& opt) {
    dw::GameOptions g;
    g.seed = opt.seed;
    g.newGame = opt.newGame;
    g.worldSize = opt.worldSize;
    g.mapOverview = opt.mapOverview;
    g.gameMinutes = opt.gameMinutes;
    g.frames = opt.frames;
    g.stats = opt.stats;
    g.assetsDir = AssetFolder(opt);
    g.dataDir = DataFolder(opt);
    return g;
}

/// Loads the assets and the first scene: the game's menu (or a new game), or the
/// demo. False when the game's assets or content are broken (the errors are logged).
bool LoadFirstScene(dw::Engine& engine, const Options& opt) {
    dw::GameOptions game = MakeGameOptions(opt);
    if (!dw::LoadAssets(engine, game.assetsDir).errors.empty()) {
        std::fprintf(stderr, "The game's assets have errors (listed above); refusing to start.\n");
        return false;
    }
    if (!opt.demo) {
        if (!dw::RegisterGameScenes(engine, game)) {
            std::fprintf(stderr,
                         "The game's content has errors (listed above); refusing to start.\n");
            return false;
        }
        dw::StartGame(engine, game);
        return true;
    }
    dw::DemoSceneOptions demo;
    demo.startHour = opt.hour;
    demo.rain = !opt.noRain;
    engine.scenes().Register(
        0, "Demo", [demo](dw::Scene& scene, dw::SceneSteps&) { dw::BuildDemoScene(scene, demo); });
    engine.scenes().LoadScene(0);
    return true;
}

int RunHeadlessMode(const Options& opt) {
    return dw::RunHeadlessGame(MakeGameOptions(opt));
}

// Runs the frames without a window, then draws the last one into a PNG.
int RunScreenshotMode(const Options& opt, dw::Vec2i size) {
    // Nothing here needs video; if something probes it, it must not look for a display.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    dw::Engine engine(MakeEngineConfig(opt));
    if (!LoadFirstScene(engine, opt)) return 1;
    long long frames = opt.frames >= 1 ? opt.frames : 1;
    dw::FrameComposer composer(engine);
    dw::DrawList list;
    // The UI must know the screen before the frames run, so its layout matches the picture.
    composer.Compose(size, 1.0f, list);
    dw::RunHeadless(engine, frames);

    dw::SdlFonts fonts(engine.log());
    dw::SdlOffscreen target(size, fonts, engine.log());
    if (!target.ok()) return 1;
    composer.Compose(size, 1.0f, list);
    target.Render(list, engine.render().textures());
    if (!target.SavePng(opt.screenshot)) return 1;
    std::printf("Saved %s (%dx%d, frame %lld)\n", opt.screenshot.c_str(), size.x, size.y, frames);
    return 0;
}

int RunWindowMode(const Options& opt, dw::Vec2i size) {
    dw::Engine engine(MakeEngineConfig(opt));

    dw::SdlAppConfig config;
    config.window.size = size;
    config.window.fullscreen = opt.fullscreen;
    config.window.forceSoftware = opt.software;
    config.targetFps = opt.fps;
    config.touchFromMouse = opt.touch;
    config.maxFrames = opt.frames;
    dw::SdlApp app(engine.log(), config);
    if (!app.Open()) {
        std::fprintf(stderr,
                     "No display to open a window on (%s).\n"
                     "Run with --headless to play without a window, or --screenshot FILE.png "
                     "to render offscreen.\n",
                     app.error().c_str());
        return 2;
    }
    dw::SdlAudio audio(engine.log());
    audio.Open();
    engine.audio().SetBackend(std::make_unique<dw::SdlAudioBackend>(audio));
    if (!LoadFirstScene(engine, opt)) return 1;

    dw::FrameComposer composer(engine);
    dw::SdlAppCallbacks callbacks;
    int appliedFps = config.targetFps;
    callbacks.frame = [&](float dt) {
        engine.Frame(dt);
        audio.Update(engine.time().unscaledDeltaTime);
        if (engine.quitRequested()) app.RequestQuit();
        // The game's settings choose the frame rate unless the command line did.
        if (int fps = engine.targetFrameRate(); !opt.fpsGiven && fps != appliedFps) {
            appliedFps = fps;
            app.SetTargetFps(fps);
        }
    };
    callbacks.draw = [&](dw::DrawList& list, dw::Vec2i output) {
        composer.Compose(output, 1.0f, list);
    };
    callbacks.pause = [&](bool paused) { audio.SetPaused(paused); };
    dw::SdlRunResult run = app.Run(engine.input(), engine.render().textures(), callbacks);
    if (opt.stats) {
        nlohmann::json stats = {
            {"frames", run.frames},
            {"wall_ms", run.wallSeconds * 1000.0},
            {"fps", run.wallSeconds > 0 ? run.frames / run.wallSeconds : 0.0},
            {"renderer", app.window().rendererName()},
            {"peak_rss_mb", dw::PeakResidentMegabytes()},
        };
        std::printf("%s\n", stats.dump().c_str());
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Dustward: a top-down survival game"};
    Options opt;
    app.add_flag("--headless", opt.headless, "Run without a window, as fast as possible");
    app.add_option("--frames", opt.frames, "Stop after this many frames");
    app.add_flag("--stats", opt.stats, "Print timings and counts as JSON on exit (last line)");
    app.add_option("--seed", opt.seed, "Seed of the shared random generator");
    app.add_option("--size", opt.size, "Window or screenshot size WxH")->default_val("1280x720");
    app.add_option("--screenshot", opt.screenshot,
                   "Render offscreen (no display needed) and save the last frame as PNG");
    app.add_option("--data-dir", opt.dataDir, "Folder for saves and settings");
    app.add_option("--fps", opt.fps, "Target frame rate: 30, 60, 120, or 0 for unlimited")
        ->default_val(60);
    app.add_flag("--touch", opt.touch, "The mouse drives touch 0 (try the touch controls)");
    app.add_flag("--fullscreen", opt.fullscreen, "Start fullscreen (F11 toggles)");
    app.add_flag("--software", opt.software, "Use SDL's software renderer in the window");
    app.add_option("--assets", opt.assets, "Folder of the generated art and sound");
    app.add_option("--hour", opt.hour, "Hour of day the demo starts at (0-24)")->default_val(10.0f);
    app.add_flag("--new-game", opt.newGame, "Start a new game at once instead of showing the menu");
    app.add_option("--world-size", opt.worldSize,
                   "World size of a new game: 0 (small), 1, 2 (largest)");
    app.add_flag("--map-overview", opt.mapOverview, "Debug: once entered, show the whole map");
    app.add_option("--game-minutes", opt.gameMinutes,
                   "Headless: stop after this many game minutes");
    app.add_flag("--demo", opt.demo, "Open the front-end demo scene instead of the game");
    app.add_flag("--no-rain", opt.noRain, "Start the demo without rain");
    CLI11_PARSE(app, argc, argv);
    opt.fpsGiven = app.count("--fps") > 0;
    // Without --seed every new game grows a different world.
    if (app.count("--seed") == 0)
        opt.seed =
            (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();

    if (opt.headless) return RunHeadlessMode(opt);
    dw::Vec2i size;
    if (!ParseSize(opt.size, size)) {
        std::fprintf(stderr, "--size wants WxH, e.g. 1280x720 (got \"%s\")\n", opt.size.c_str());
        return 1;
    }
    if (!opt.screenshot.empty()) return RunScreenshotMode(opt, size);
    return RunWindowMode(opt, size);
}
