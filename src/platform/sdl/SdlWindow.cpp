/*
 * Creates and owns an SDL window with its renderer, and answers size and mode queries about them.
 * Open makes the window first, then tries an accelerated renderer and falls back to the software
 * one. Apart from Open, the methods tolerate a closed window: they do nothing, or return an empty
 * name or a zero size.
 */
#include "platform/sdl/SdlWindow.h"

#include <algorithm>

namespace dw {

bool SdlWindow::Open(const SdlWindowConfig& config, std::string& error) {
    // SDL reads this hint when a texture is created, so it has to be set before the first one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_.reset(SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, std::max(1, config.size.x),
                                   std::max(1, config.size.y), flags));
    if (!window_) {
        error = SDL_GetError();
        return false;
    }
    // The light map needs render targets, so a renderer without them does not count.
    Uint32 vsync = config.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    if (!config.forceSoftware)
        renderer_.reset(SDL_CreateRenderer(
            window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE | vsync));
    // Must be read before the software fallback below fills the same pointer.
    accelerated_ = renderer_ != nullptr;
    if (!renderer_)
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1,
                                           SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) {
        // Copied before Close, since the SDL calls made there could replace the error text.
        error = SDL_GetError();
        Close();
        return false;
    }
    return true;
}

void SdlWindow::Close() {
    renderer_.reset();
    window_.reset();
}

std::string SdlWindow::rendererName() const {
    SDL_RendererInfo info{};
    if (!renderer_ || SDL_GetRendererInfo(renderer_.get(), &info) != 0) return {};
    return info.name ? info.name : "";
}

void SdlWindow::ToggleFullscreen() {
    if (!window_) return;
    // SDL's desktop-fullscreen value includes the plain fullscreen bit, so the nonzero test holds
    // for either mode.
    bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void SdlWindow::SetVSync(bool on) {
    if (renderer_) SDL_RenderSetVSync(renderer_.get(), on ? 1 : 0);
}

Vec2i SdlWindow::windowSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GetWindowSize(window_.get(), &w, &h);
    return {w, h};
}

// Can differ from windowSize: a 1280x720 window on a display with two pixels per point gives
// 2560x1440 here.
Vec2i SdlWindow::outputSize() const {
    int w = 0, h = 0;
    if (renderer_) SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    return {w, h};
}

}  // namespace dw
