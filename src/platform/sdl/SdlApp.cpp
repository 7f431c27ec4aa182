/*
 * Owns the window, renderer, input sources and frame pacing, and runs the loop that joins them.
 * Open must succeed before Run, which otherwise returns an empty result at once. Each pass waits
 * for the frame's deadline, feeds pending events to HandleEvent, then calls the frame and draw
 * callbacks, renders the list and presents it. Events change the loop only through the quit_ and
 * paused_ flags, which Run tests between steps.
 */
#include "platform/sdl/SdlApp.h"

#include <chrono>
#include <thread>

#include "engine/core/Log.h"
#include "engine/input/Input.h"

namespace dw {
namespace {

double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

// fonts_ and pacer_ read config_, not the moved-from parameter; this relies on config_ being
// declared before them in the class.
SdlApp::SdlApp(Log& log, SdlAppConfig config)
    : log_(log), config_(std::move(config)), fonts_(log, config_.fonts), pacer_(config_.targetFps) {
    mapper_.SetTouchFromMouse(config_.touchFromMouse);
}

// The renderer draws through the window's SDL renderer, so it goes first, then the window, and the
// video subsystem last.
SdlApp::~SdlApp() {
    renderer_.reset();
    window_.Close();
    if (videoUp_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool SdlApp::Open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error_ = SDL_GetError();
        return false;
    }
    videoUp_ = true;
    gamepads_.Open();
    // With no display SDL quietly falls back to an invisible window; that only
    // makes sense when asked for by name (tests, CI).
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The hint is set when a driver was requested by name, which lets a deliberate offscreen or
    // dummy run through.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        error_ = "SDL found no display and fell back to its " + driver + " driver";
        return false;
    }
    SdlWindowConfig windowConfig = config_.window;
    windowConfig.vsync = !pacer_.unlimited();
    if (!window_.Open(windowConfig, error_)) return false;
    renderer_ = std::make_unique<SdlRenderer>(window_.sdlRenderer(), fonts_, log_);
    log_.Infof("Window {}x{} pixels, {} renderer", window_.outputSize().x, window_.outputSize().y,
               window_.rendererName());
    return true;
}

// Pacing and vsync change together, so an unlimited rate is not held back by the display.
void SdlApp::SetTargetFps(int fps) {
    pacer_.SetTargetFps(fps);
    window_.SetVSync(!pacer_.unlimited());
}

void SdlApp::UpdateViewport() {
    mapper_.SetViewport(window_.windowSize(), window_.outputSize());
}

// Repeated notices of the same state are dropped. Held keys and buttons are let go because their
// release may never arrive, and the old deadline is meaningless after a break.
void SdlApp::SetPaused(bool paused, Input& input, const SdlAppCallbacks& callbacks) {
    if (paused == paused_) return;
    paused_ = paused;
    input.ReleaseAll();
    mapper_.ReleaseAll();
    pacer_.Reset();
    if (callbacks.pause) callbacks.pause(paused);
}

void SdlApp::HandleEvent(const SDL_Event& e, Input& input, const SdlAppCallbacks& callbacks) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            return;
        case SDL_APP_WILLENTERBACKGROUND:
            SetPaused(true, input, callbacks);
            return;
        case SDL_APP_DIDENTERFOREGROUND:
            SetPaused(false, input, callbacks);
            return;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                input.ReleaseAll();
                mapper_.ReleaseAll();
            }
            return;
        case SDL_KEYDOWN:
            // The repeat test keeps a held F11 from toggling again and again. The key press still
            // goes on to the input mapper below.
            if (e.key.keysym.sym == SDLK_F11 && e.key.repeat == 0) window_.ToggleFullscreen();
            break;
        default:
            break;
    }
    // Gamepads get the first look; the mapper sees only events they did not take.
    if (!gamepads_.Handle(e, input)) mapper_.Handle(e, input);
}

SdlRunResult SdlApp::Run(Input& input, const TextureRegistry& textures,
                         const SdlAppCallbacks& callbacks) {
    SdlRunResult result;
    if (!renderer_) return result;
    // Clears a quit left from an earlier run, and also a RequestQuit made before this call.
    quit_ = false;
    double start = Now(), last = start;
    while (!quit_ && (config_.maxFrames < 0 || result.frames < config_.maxFrames)) {
        SDL_Event e;
        if (paused_) {
            // In the background nothing is drawn (mobile GPUs forbid it); just wait.
            if (SDL_WaitEventTimeout(&e, 100)) HandleEvent(e, input, callbacks);
            // Keeps moving the reference time, so the first frame after a pause does not get the
            // whole time in the background as its delta.
            last = Now();
            continue;
        }
        // Waiting comes before polling, so the frame sees input that arrived during the wait.
        if (double wait = pacer_.SecondsToWait(Now()); wait > 0.0)
            std::this_thread::sleep_for(std::chrono::duration<double>(wait));
        double now = Now();
        pacer_.FrameStarted(now);
        // Resizes, fullscreen and moves between screens of different DPI all
        // change the pixel scale; asking each frame is simpler than tracking them.
        UpdateViewport();
        while (SDL_PollEvent(&e))
            HandleEvent(e, input, callbacks);
        // The events just handled may have paused or ended the loop; such a pass draws nothing and
        // is not counted as a frame.
        if (paused_ || quit_) continue;

        // Long hitches are capped by the engine's maximumDeltaTime.
        float dt = static_cast<float>(now - last);
        last = now;
        if (callbacks.frame) callbacks.frame(dt);
        list_.Clear();
        Vec2i output = window_.outputSize();
        if (callbacks.draw) callbacks.draw(list_, output);
        renderer_->Render(list_, textures);
        SDL_RenderPresent(window_.sdlRenderer());
        ++result.frames;
    }
    result.wallSeconds = Now() - start;
    return result;
}

}  // namespace dw
