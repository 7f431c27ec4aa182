#pragma once
// The windowed run loop: polls SDL events into the input model, runs a frame,
// lets the caller fill the draw list, renders and presents, paced to a target
// frame rate. Going to the background pauses the loop; losing focus releases
// every key, button and touch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/render/DrawList.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlGamepads.h"
#include "platform/sdl/SdlInputMapper.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWindow.h"

namespace dw {

class Input;
class Log;
class TextureRegistry;

struct SdlAppConfig {
    SdlWindowConfig window;
    /// 30, 60, 120, or 0 (also 1000 and above) for unlimited with vsync off.
    int targetFps = 60;
    /// The mouse also drives touch 0, to try the touch controls on a desktop.
    bool touchFromMouse = false;
    /// Stop after this many frames; negative runs until the window closes.
    std::int64_t maxFrames = -1;
    SdlFontFiles fonts{SdlFonts::kRegularPath, SdlFonts::kBoldPath};
};

struct SdlAppCallbacks {
    /// One engine frame with the real seconds since the last (engine.Frame).
    std::function<void(float realSeconds)> frame;
    /// Fills the (cleared) draw list for an output of the given pixel size.
    std::function<void(DrawList& list, Vec2i outputPixels)> draw;
    /// Called with true when the app goes to the background, false on return.
    std::function<void(bool paused)> pause;
};

struct SdlRunResult {
    std::int64_t frames = 0;
    double wallSeconds = 0.0;
};

class SdlApp {
public:
    SdlApp(Log& log, SdlAppConfig config);
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    /// Starts SDL video and opens the window; false (reason in `error()`) when
    /// there is no display to open it on.
    bool Open();
    const std::string& error() const { return error_; }

    /// Runs until the window is closed, RequestQuit or `maxFrames`.
    SdlRunResult Run(Input& input, const TextureRegistry& textures,
                     const SdlAppCallbacks& callbacks);
    void RequestQuit() { quit_ = true; }
    void SetTargetFps(int fps);

    SdlWindow& window() { return window_; }
    SdlFonts& fonts() { return fonts_; }
    /// Valid after a successful Open.
    SdlRenderer& renderer() { return *renderer_; }

private:
    void HandleEvent(const SDL_Event& e, Input& input, const SdlAppCallbacks& callbacks);
    void SetPaused(bool paused, Input& input, const SdlAppCallbacks& callbacks);
    void UpdateViewport();

    Log& log_;
    SdlAppConfig config_;
    std::string error_;
    bool videoUp_ = false;
    SdlGamepads gamepads_{log_};
    SdlFonts fonts_;
    SdlWindow window_;
    std::unique_ptr<SdlRenderer> renderer_;
    SdlInputMapper mapper_;
    FramePacer pacer_;
    DrawList list_;
    bool quit_ = false;
    bool paused_ = false;
};

}  // namespace dw
