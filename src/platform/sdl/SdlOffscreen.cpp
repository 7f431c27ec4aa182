#include "platform/sdl/SdlOffscreen.h"

#include <algorithm>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace dw {

SdlOffscreen::SdlOffscreen(Vec2i size, SdlFonts& fonts, Log& log)
    : log_(log), size_{std::max(1, size.x), std::max(1, size.y)} {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    surface_.reset(
        SDL_CreateRGBSurfaceWithFormat(0, size_.x, size_.y, 32, SDL_PIXELFORMAT_ARGB8888));
    if (surface_) sdlRenderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!sdlRenderer_) {
        log_.Errorf("Could not make an offscreen renderer of {}x{}: {}", size_.x, size_.y,
                    SDL_GetError());
        return;
    }
    renderer_ = std::make_unique<SdlRenderer>(sdlRenderer_.get(), fonts, log);
}

void SdlOffscreen::Render(const DrawList& list, const TextureRegistry& textures) {
    if (!renderer_) return;
    renderer_->Render(list, textures);
    SDL_RenderFlush(sdlRenderer_.get());
}

Color32 SdlOffscreen::Pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= size_.x || y >= size_.y) return {0, 0, 0, 0};
    const auto* row = static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch;
    Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    Color32 c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
}

bool SdlOffscreen::SavePng(const std::string& path) const {
    if (!surface_) return false;
    if (IMG_SavePNG(surface_.get(), path.c_str()) != 0) {
        log_.Errorf("Could not save {}: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace dw
