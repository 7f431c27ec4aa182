// Dustward: command line, backend choice, the loop.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "platform/headless/HeadlessRunner.h"

namespace {

struct Options {
    bool headless = false;
    long long frames = -1;
    bool stats = false;
    std::uint64_t seed = 0;
    bool seedGiven = false;
    std::string size = "1280x720";
    std::string screenshot;
    std::string dataDir;
};

int RunHeadlessMode(const Options& opt) {
    dw::EngineConfig config;
    config.seed = opt.seed;
    config.echoLog = true;
    dw::Engine engine(config);
    engine.scenes().Register(0, "Empty", [](dw::Scene&, dw::SceneSteps&) {});
    engine.scenes().LoadScene(0);
    long long frames = opt.frames >= 0 ? opt.frames : 600;
    dw::HeadlessRunResult run = dw::RunHeadless(engine, frames);
    if (opt.stats) {
        nlohmann::json stats = {
            {"frames", run.frames},
            {"fixed_steps", run.fixedSteps},
            {"wall_ms", run.wallMs},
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
    app.add_option("--size", opt.size, "Window size WxH")->default_val("1280x720");
    app.add_option("--screenshot", opt.screenshot, "Render offscreen and save the last frame as PNG");
    app.add_option("--data-dir", opt.dataDir, "Folder for saves and settings");
    CLI11_PARSE(app, argc, argv);

    if (opt.headless) return RunHeadlessMode(opt);
    std::fprintf(stderr, "The windowed game is not built yet; run with --headless.\n");
    return 1;
}
