#pragma once
// The game window and its renderer: resizable, high-DPI aware, SDL's
// accelerated renderer (linear filtering) when there is one and the software
// renderer otherwise. Needs SDL video to be started.
#include <string>

#include "engine/core/Vec2.h"
#include "platform/sdl/SdlHandles.h"

namespace dw {

struct SdlWindowConfig {
    std::string title = "Dustward";
    Vec2i size{1280, 720};  // in points; the pixel size may be larger on high-DPI screens
    bool fullscreen = false;
    bool vsync = true;
    bool forceSoftware = false;
};

class SdlWindow {
public:
    /// False, with the reason in `error`, when no window or renderer can be made.
    bool Open(const SdlWindowConfig& config, std::string& error);
    /// Destroys the renderer, then the window (SDL wants that order).
    void Close();
    SDL_Window* sdlWindow() const { return window_.get(); }
    SDL_Renderer* sdlRenderer() const { return renderer_.get(); }
    /// True for a GPU renderer, false for the software fallback.
    bool accelerated() const { return accelerated_; }
    std::string rendererName() const;

    /// Between a window and desktop-sized fullscreen (F11).
    void ToggleFullscreen();
    /// Off for an unlimited frame rate; ignored by renderers that cannot switch.
    void SetVSync(bool on);
    Vec2i windowSize() const;  // points, what mouse events use
    Vec2i outputSize() const;  // pixels, what the renderer draws

private:
    WindowPtr window_;
    RendererPtr renderer_;
    bool accelerated_ = false;
};

}  // namespace dw
