// Dustward: command line, backend choice, the loop.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureRegistry.h"
#include "engine/runtime/Engine.h"
#include "engine/runtime/FrameComposer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameRun.h"
#include "game/core/InputScript.h"
#include "game/core/Manager.h"
#include "game/core/ScriptedRun.h"
#include "game/demo/DemoScene.h"
#include "game/persistence/GameSaveFile.h"
#include "game/world/WorldGenRun.h"
#include "platform/folders/GameFolders.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlAudioBackend.h"
#include "platform/sdl/SdlKeyNames.h"
#include "platform/sdl/SdlOffscreen.h"
#include "platform/sdl/SdlOffscreenShot.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/Storage.h"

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
    std::string content;
    /// The folders found for `content` and `assets` (see ResolveFolders).
    std::string contentFolder, assetsFolder;
    bool newGame = false;
    bool continueGame = false;
    bool saveOnExit = false;
    int worldSize = -1;
    int difficulty = -1;
    int scenario = -1;
    bool mapOverview = false;
    long long gameMinutes = -1;
    bool demo = false;
    float hour = 10.0f;
    bool noRain = false;
    std::string script;
    /// The steps of `script`, read and checked before the game starts.
    std::vector<dw::ScriptStep> scriptSteps;
};

// Each side and the whole picture are bounded: the software renderer holds a few
// buffers of the size (4 bytes a pixel), and 30000x30000 ran it out of memory.
constexpr int kMaxSide = 16384;
constexpr long long kMaxPixels = 8192LL * 8192;
constexpr long long kMaxFrames = 1'000'000'000;
constexpr long long kMaxGameMinutes = 1'000'000;

/// "WxH" with each side in 1..kMaxSide and at most kMaxPixels; false on anything else.
bool ParseSize(const std::string& text, dw::Vec2i& size) {
    // from_chars refuses a number beyond an int, where scanf's behaviour is undefined.
    const char* end = text.data() + text.size();
    int w = 0, h = 0;
    auto [cross, widthError] = std::from_chars(text.data(), end, w);
    if (widthError != std::errc{} || cross == end || (*cross != 'x' && *cross != 'X')) return false;
    auto [last, heightError] = std::from_chars(cross + 1, end, h);
    if (heightError != std::errc{} || last != end) return false;
    if (w < 1 || h < 1 || w > kMaxSide || h > kMaxSide) return false;
    if (static_cast<long long>(w) * h > kMaxPixels) return false;
    size = {w, h};
    return true;
}

/// The text must be a number of T within [lo, hi], checked before CLI11 converts
/// it (its conversion saturates out-of-range values and lets nan through).
template <class T>
CLI::Validator InRange(T lo, T hi) {
    std::string range = fmt::format("{} to {}", lo, hi);
    return CLI::Validator(
        [lo, hi, range](std::string& text) -> std::string {
            T value{};
            const char* end = text.data() + text.size();
            auto [last, error] = std::from_chars(text.data(), end, value);
            // Comparisons with nan are false, so nan is refused here too.
            if (error == std::errc{} && last == end && value >= lo && value <= hi) return {};
            return fmt::format("wants {} from {} (got \"{}\")",
                               std::is_integral_v<T> ? "a whole number" : "a number", range, text);
        },
        range);
}

/// The text must be one of `allowed` (whole numbers).
CLI::Validator OneOf(std::vector<int> allowed) {
    std::string list = fmt::format("{}", fmt::join(allowed, ", "));
    return CLI::Validator(
        [allowed, list](std::string& text) -> std::string {
            int value = 0;
            const char* end = text.data() + text.size();
            auto [last, error] = std::from_chars(text.data(), end, value);
            if (error == std::errc{} && last == end &&
                std::find(allowed.begin(), allowed.end(), value) != allowed.end())
                return {};
            return fmt::format("wants one of {} (got \"{}\")", list, text);
        },
        list);
}

/// The save folder may be missing (the first write makes it) but not a file.
CLI::Validator NotAFile() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::error_code ec;
            if (std::filesystem::exists(text, ec) && !std::filesystem::is_directory(text, ec))
                return fmt::format("{}: not a folder", text);
            return {};
        },
        "");
}

dw::EngineConfig MakeEngineConfig(const Options& opt) {
    dw::EngineConfig config;
    config.seed = opt.seed;
    config.echoLog = true;
    return config;
}

/// Finds the content and asset folders; false (one line on stderr) when a named
/// one is not usable or none is found.
bool ResolveFolders(Options& opt) {
    std::filesystem::path exeDir;
    if (char* base = SDL_GetBasePath()) {
        exeDir = base;
        SDL_free(base);
    }
    struct Search {
        dw::FolderSearch search;
        std::string& found;
    } searches[] = {
        {{"content", "--content", opt.content, "items", dw::InstalledCandidates(exeDir, "data")},
         opt.contentFolder},
        {{"assets", "--assets", opt.assets, "atlas", dw::InstalledCandidates(exeDir, "assets")},
         opt.assetsFolder},
    };
    for (Search& s : searches) {
        dw::FolderFound folder = dw::FindFolder(s.search);
        if (!folder) {
            std::fprintf(stderr, "%s\n", folder.error.c_str());
            return false;
        }
        s.found = folder.folder;
    }
    return true;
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
    g.continueGame = opt.continueGame;
    g.saveOnExit = opt.saveOnExit;
    g.worldSize = opt.worldSize;
    g.difficulty = opt.difficulty;
    g.scenario = opt.scenario;
    g.mapOverview = opt.mapOverview;
    // A desktop plays with keys and mouse; --touch tries the phone controls.
    g.keyboardScheme = !opt.touch;
    g.gameMinutes = opt.gameMinutes;
    g.frames = opt.frames;
    g.contentDir = opt.contentFolder;
    g.assetsDir = opt.assetsFolder;
    g.dataDir = DataFolder(opt);
    return g;
}

constexpr const char* kBrokenAssets =
    "The game's assets have errors (listed above); refusing to start.\n";

/// Starts a run of the game on `engine`; false (and says so) when its assets or
/// content are broken.
bool StartGameOrRefuse(dw::Engine& engine, const dw::GameOptions& game) {
    const dw::GameStart start = dw::StartGameRun(engine, game);
    if (start == dw::GameStart::kStarted) return true;
    if (start == dw::GameStart::kAssetsBroken)
        std::fputs(kBrokenAssets, stderr);
    else
        std::fprintf(stderr, "The game's content has errors (listed above); refusing to start.\n");
    return false;
}

/// Loads the assets and the first scene: the game's menu (or a new game), or the
/// demo. False when the game's assets or content are broken (the errors are logged).
bool LoadFirstScene(dw::Engine& engine, const Options& opt) {
    dw::GameOptions game = MakeGameOptions(opt);
    if (!opt.demo) return StartGameOrRefuse(engine, game);
    if (!dw::LoadAssets(engine, game.assetsDir).errors.empty()) {
        std::fputs(kBrokenAssets, stderr);
        return false;
    }
    dw::DemoSceneOptions demo;
    demo.startHour = opt.hour;
    demo.rain = !opt.noRain;
    engine.scenes().Register(
        0, "Demo", [demo](dw::Scene& scene, dw::SceneSteps&) { dw::BuildDemoScene(scene, demo); });
    engine.scenes().LoadScene(0);
    return true;
}

/// Prints the stats line (the last line of standard output): the loop's keys,
/// then the game's unless the demo ran.
void PrintStats(const nlohmann::json& loopKeys, bool gameRun) {
    const dw::GameFigures game = dw::CollectGameFigures();
    const nlohmann::json stats = dw::RunStats(loopKeys, gameRun ? &game : nullptr);
    std::printf("%s\n", stats.dump().c_str());
}

/// Reads and checks --script; false (the file and line on stderr) when it is
/// unreadable or a line is malformed.
bool LoadScript(Options& opt) {
    std::error_code ec;
    std::ifstream file(opt.script, std::ios::binary);
    if (!std::filesystem::is_regular_file(opt.script, ec) || !file) {
        std::fprintf(stderr, "%s: cannot read the script\n", opt.script.c_str());
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    dw::ScriptParse parse = dw::ParseInputScript(text.str(), dw::KeyFromSdlName);
    if (!parse.ok()) {
        std::fprintf(stderr, "%s:%d: %s\n", opt.script.c_str(), parse.errorLine,
                     parse.error.c_str());
        return false;
    }
    opt.scriptSteps = std::move(parse.steps);
    return true;
}

/// The player of --script's steps on `engine` (null without a script): the
/// game's debug steps, screenshots drawn offscreen at `size`, `stats` and `quit`.
std::unique_ptr<dw::ScriptPlayer> MakeScriptPlayer(dw::Engine& engine, const Options& opt,
                                                   dw::Vec2i size, std::function<void()> stats) {
    if (opt.script.empty()) return nullptr;
    dw::ScriptHooks hooks;
    dw::AddGameDebugHooks(engine, hooks);
    auto shot = std::make_shared<dw::SdlOffscreenShot>(
        engine, size, dw::SdlFonts::FindFontFiles(opt.assetsFolder));
    shot->Prepare();
    hooks.screenshot = [shot](const std::string& path) {
        if (shot->Save(path)) std::printf("Saved %s\n", path.c_str());
    };
    hooks.stats = std::move(stats);
    hooks.quit = [&engine] { engine.RequestQuit(); };
    return std::make_unique<dw::ScriptPlayer>(opt.scriptSteps, std::move(hooks));
}

/// The size of screenshots taken headless: --size when it is good, else 1280x720.
dw::Vec2i HeadlessPictureSize(const Options& opt) {
    dw::Vec2i size{1280, 720};
    ParseSize(opt.size, size);
    return size;
}

/// --continue: false (one line on stderr) when the data folder holds no save
/// that can be continued.
bool CheckContinue(const Options& opt) {
    if (!opt.continueGame) return true;
    dw::Log quiet;
    dw::Storage storage(DataFolder(opt), quiet);
    const dw::GameSaveRead read = dw::ReadGameSave(storage);
    if (read.ok) return true;
    std::fprintf(stderr, "Cannot continue: %s in %s\n", read.problem.c_str(),
                 storage.folder().string().c_str());
    return false;
}

/// --save-on-exit: the game is saved as its save button would, and the write waited for.
void SaveOnExit(const Options& opt) {
    dw::Manager* manager = dw::Manager::instance;
    if (!opt.saveOnExit || !manager || !manager->IsInGame) return;
    manager->SaveGameForButton();
    if (manager->waitForSave) manager->waitForSave();
}

// The game without a window at full speed, until it has what was asked
// (--frames, --game-minutes, or a new game's world entered). A continued game
// first comes back whole: its frames count from the one its world is entered in.
int RunHeadlessMode(const Options& opt) {
    dw::GameOptions game = MakeGameOptions(opt);
    dw::Engine engine(MakeEngineConfig(opt));
    if (!StartGameOrRefuse(engine, game)) return 1;
    constexpr float kFrame = 1.0f / 60.0f;
    dw::HeadlessRunResult entry;
    if (game.continueGame) {
        entry = dw::RunHeadless(engine, dw::kFramesToEnterWorld, kFrame,
                                [&] { return engine.quitRequested() || dw::WorldEntered(); });
        if (game.frames > 0) --game.frames;
    }
    std::unique_ptr<dw::ScriptPlayer> script =
        MakeScriptPlayer(engine, opt, HeadlessPictureSize(opt), [&] {
            PrintStats(
                {{"frames", engine.time().frameCount}, {"fixed_steps", engine.totalFixedSteps()}},
                true);
        });
    // A script runs until its last step or a quit (or --frames).
    dw::HeadlessRunResult run =
        script ? dw::RunScriptHeadless(engine, game, opt.scriptSteps, *script, kFrame)
               : dw::RunHeadless(engine, dw::HeadlessFrameBudget(game), kFrame,
                                 [&] { return dw::HeadlessGoalReached(engine, game); });
    run.frames += entry.frames;
    run.fixedSteps += entry.fixedSteps;
    run.wallMs += entry.wallMs;
    SaveOnExit(opt);
    if (opt.stats) PrintStats(dw::HeadlessLoopKeys(run), true);
    return 0;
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
    dw::HeadlessRunResult run = dw::RunHeadless(engine, frames);

    dw::SdlFonts fonts(engine.log(), dw::SdlFonts::FindFontFiles(opt.assetsFolder));
    dw::SdlOffscreen target(size, fonts, engine.log());
    if (!target.ok()) return 1;
    composer.Compose(size, 1.0f, list);
    target.Render(list, engine.render().textures());
    if (!target.SavePng(opt.screenshot)) return 1;
    std::printf("Saved %s (%dx%d, frame %lld)\n", opt.screenshot.c_str(), size.x, size.y, frames);
    if (opt.stats) PrintStats(dw::HeadlessLoopKeys(run), !opt.demo);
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
    config.fonts = dw::SdlFonts::FindFontFiles(opt.assetsFolder);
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
    // The scenes go before the mixer closes: a source still playing stops its
    // voice as its object is destroyed, which must not reach a closed mixer.
    struct UnloadScenesFirst {
        dw::Engine& engine;
        ~UnloadScenesFirst() { engine.scenes().UnloadAll(); }
    } unloadScenesFirst{engine};
    if (!LoadFirstScene(engine, opt)) return 1;

    dw::FrameComposer composer(engine);
    dw::SdlAppCallbacks callbacks;
    int appliedFps = config.targetFps;
    std::unique_ptr<dw::ScriptPlayer> script = MakeScriptPlayer(engine, opt, size, [&] {
        PrintStats(
            {{"frames", engine.time().frameCount}, {"fixed_steps", engine.totalFixedSteps()}},
            !opt.demo);
    });
    callbacks.frame = [&](float dt) {
        engine.Frame(dt);
        if (script)
            script->AfterFrame(engine.input(), engine.time().unscaledDeltaTime,
                               dw::PlayerHasControl(opt.newGame || opt.continueGame));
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
    SaveOnExit(opt);
    if (opt.stats)
        PrintStats({{"frames", run.frames},
                    {"wall_ms", run.wallSeconds * 1000.0},
                    {"fps", run.wallSeconds > 0 ? run.frames / run.wallSeconds : 0.0},
                    {"renderer", app.window().rendererName()}},
                   !opt.demo);
    // The device closes before the engine does: its sources must not reach it then.
    engine.audio().SetBackend(nullptr);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Dustward: a top-down survival game"};
    // A refusal is one line: the reason, and where to read more.
    app.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string(e.what()) + " (see --help)\n";
    });
    Options opt;
    app.add_flag("--headless", opt.headless, "Run without a window, as fast as possible");
    app.add_option("--frames", opt.frames, "Stop after this many frames")
        ->check(InRange(0LL, kMaxFrames));
    app.add_flag("--stats", opt.stats, "Print timings and counts as JSON on exit (last line)");
    app.add_option("--seed", opt.seed, "Seed of the shared random generator")
        ->check(InRange(std::uint64_t{0}, std::numeric_limits<std::uint64_t>::max()));
    app.add_option("--size", opt.size,
                   "Window or screenshot size WxH: each side 1 to 16384, at most 8192x8192 "
                   "pixels in all")
        ->default_val("1280x720");
    app.add_option("--screenshot", opt.screenshot,
                   "Render offscreen (no display needed) and save the last frame as PNG");
    app.add_option("--data-dir", opt.dataDir, "Folder for saves and settings")->check(NotAFile());
    app.add_option("--fps", opt.fps, "Target frame rate: 30, 60, 120, or 0 for unlimited")
        ->check(OneOf({0, 30, 60, 120}))
        ->default_val(60);
    app.add_flag("--touch", opt.touch, "The mouse drives touch 0 (try the touch controls)");
    app.add_flag("--fullscreen", opt.fullscreen, "Start fullscreen (F11 toggles)");
    app.add_flag("--software", opt.software, "Use SDL's software renderer in the window");
    app.add_option("--content", opt.content,
                   "Folder of the authored content (default: data/ beside the executable, "
                   "else ../share/dustward/data)");
    app.add_option("--assets", opt.assets,
                   "Folder of the generated art and sound (default: assets/ beside the "
                   "executable, else ../share/dustward/assets)");
    app.add_option("--hour", opt.hour, "Hour of day the demo starts at (0-24)")
        ->check(InRange(0.0f, 24.0f))
        ->default_val(10.0f);
    CLI::Option* newGame = app.add_flag("--new-game", opt.newGame,
                                        "Start a new game at once instead of showing the menu");
    app.add_flag("--continue", opt.continueGame,
                 "Continue the game saved in the data folder at once (see --data-dir)")
        ->excludes(newGame);
    app.add_flag("--save-on-exit", opt.saveOnExit,
                 "Save the game (and wait for the write) when the run ends");
    app.add_option("--world-size", opt.worldSize,
                   "World size of a new game: 0 (small), 1, 2 (largest)")
        ->check(InRange(0, 2));
    app.add_option("--difficulty", opt.difficulty,
                   "Difficulty of a new game: 0 custom (normal, no achievements), 1 easy, "
                   "2 normal, 3 hard, 4 apocalyptic")
        ->check(InRange(0, 4));
    app.add_option("--scenario", opt.scenario,
                   "Scenario of a new game: 0 default, 1 hot, 2 cold, 3 dark, 4 misty")
        ->check(InRange(0, 4));
    app.add_flag("--map-overview", opt.mapOverview, "Debug: once entered, show the whole map");
    app.add_option("--game-minutes", opt.gameMinutes, "Headless: stop after this many game minutes")
        ->check(InRange(0LL, kMaxGameMinutes));
    app.add_flag("--demo", opt.demo, "Open the front-end demo scene instead of the game");
    app.add_flag("--no-rain", opt.noRain, "Start the demo without rain");
    app.add_option("--script", opt.script,
                   "Timed input and debug steps from a text file (see README, Scripted input)");
    CLI11_PARSE(app, argc, argv);
    opt.fpsGiven = app.count("--fps") > 0;
    // Without --seed every new game grows a different world.
    if (app.count("--seed") == 0)
        opt.seed =
            (static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}();
    if (!opt.script.empty() && !LoadScript(opt)) return 1;
    if (!ResolveFolders(opt)) return 1;
    if (!CheckContinue(opt)) return 1;

    dw::Vec2i size;
    if (!ParseSize(opt.size, size)) {
        std::fprintf(stderr,
                     "--size wants WxH, each side 1 to %d and at most %lld pixels, e.g. 1280x720 "
                     "(got \"%s\")\n",
                     kMaxSide, kMaxPixels, opt.size.c_str());
        return 1;
    }
    if (opt.headless) return RunHeadlessMode(opt);
    if (!opt.screenshot.empty()) return RunScreenshotMode(opt, size);
    return RunWindowMode(opt, size);
}
