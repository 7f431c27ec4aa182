#include "platform/sdl/SdlOffscreen.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include <SDL_image.h>

#include "engine/core/Log.h"

namespace dw {

namespace {

// An SDL_RWops that writes into a growing buffer: SDL_image does not always
// report a failed write to a file (a full disk), so the PNG is made in memory
// and written by WriteFile, which checks every step.
struct MemoryTarget {
    std::vector<unsigned char> bytes;
    std::size_t position = 0;
};

MemoryTarget& TargetOf(SDL_RWops* rw) {
    return *static_cast<MemoryTarget*>(rw->hidden.unknown.data1);
}

SDL_RWops* OpenMemoryTarget(MemoryTarget& target) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->hidden.unknown.data1 = &target;
    rw->size = [](SDL_RWops* rw) -> Sint64 { return TargetOf(rw).bytes.size(); };
    rw->seek = [](SDL_RWops* rw, Sint64 offset, int whence) -> Sint64 {
        MemoryTarget& t = TargetOf(rw);
        Sint64 base = whence == RW_SEEK_SET   ? 0
                      : whence == RW_SEEK_CUR ? static_cast<Sint64>(t.position)
                                              : static_cast<Sint64>(t.bytes.size());
        if (base + offset < 0) return SDL_SetError("seek before the start");
        t.position = static_cast<std::size_t>(base + offset);
        return static_cast<Sint64>(t.position);
    };
    rw->read = [](SDL_RWops*, void*, std::size_t, std::size_t) -> std::size_t { return 0; };
    rw->write = [](SDL_RWops* rw, const void* data, std::size_t size,
                   std::size_t count) -> std::size_t {
        MemoryTarget& t = TargetOf(rw);
        std::size_t n = size * count;
        if (t.position + n > t.bytes.size()) t.bytes.resize(t.position + n);
        if (n > 0) std::memcpy(t.bytes.data() + t.position, data, n);
        t.position += n;
        return count;
    };
    rw->close = [](SDL_RWops* rw) -> int {
        SDL_FreeRW(rw);
        return 0;
    };
    return rw;
}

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
    MemoryTarget png;
    SDL_RWops* rw = OpenMemoryTarget(png);
    if (!rw || IMG_SavePNG_RW(surface_.get(), rw, 1) != 0) {
        log_.Errorf("Could not save {}: {}", path, IMG_GetError());
        return false;
    }
    if (std::string error = WriteFile(path, png.bytes); !error.empty()) {
        log_.Errorf("Could not save {}: {}", path, error);
        return false;
    }
    return true;
}

}  // namespace dw
