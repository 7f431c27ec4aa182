#include "platform/sdl/SdlOffscreen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "platform/sdl/PngEncoder.h"

namespace dw {

namespace {

/// Writes all of `bytes` to `path`; the reason on failure (a failed flush or close
/// counts: that is where a full disk shows).
std::string WriteFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    int error = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), file) != bytes.size() || std::fflush(file) != 0)
        error = errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error == 0) return {};
    // A half-written picture is no use; a device (or anything else) is left alone.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) std::filesystem::remove(path, ec);
    return std::strerror(error != 0 ? error : EIO);
}

}  // namespace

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
    // Made in memory and written by WriteFile, which checks every step.
    std::vector<unsigned char> png = EncodePng(surface_.get());
    if (png.empty()) {
        log_.Errorf("Could not save {}: {}", path, SDL_GetError());
        return false;
    }
    if (std::string error = WriteFile(path, png); !error.empty()) {
        log_.Errorf("Could not save {}: {}", path, error);
        return false;
    }
    return true;
}

}  // namespace dw
