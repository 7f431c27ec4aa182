/*
 * Turns a texture id into an SDL texture on demand, keeping the result in a slot so that later
 * calls reuse it. Find first settles the white texture and unknown ids, then takes one of two
 * paths: writable textures are created once and uploaded again when their version differs, while
 * image pages are loaded once through LoadPage, which tries the BMP copy before the PNG. A failure
 * marks the slot, and later calls for that id stop there without another attempt or log line.
 */
#include "platform/sdl/SdlTextures.h"

#include <filesystem>

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace dw {

// For "pages/a.png" the candidate is "pages/a.bmp". The extension test is case-sensitive, so
// "a.PNG" has no copy, and a missing BMP shows up as an error from last_write_time. Equal times
// count as fresh.
std::string FastCopyOf(const std::string& imagePath) {
    std::filesystem::path png(imagePath);
    if (png.extension() != ".png") return {};
    std::filesystem::path bmp = png;
    bmp.replace_extension(".bmp");
    // A copy older than its page (the page was redrawn without it) is not used.
    std::error_code ec;
    auto copyTime = std::filesystem::last_write_time(bmp, ec);
    if (ec) return {};
    auto pageTime = std::filesystem::last_write_time(png, ec);
    if (ec || copyTime < pageTime) return {};
    return bmp.string();
}

namespace {

TexturePtr LoadPage(SDL_Renderer* renderer, const std::string& imagePath) {
    if (std::string copy = FastCopyOf(imagePath); !copy.empty()) {
        // In the byte order SDL_image gives the PNG: the texture's format picks the
        // blitter, and another one rounds blending differently.
        SurfacePtr loaded(SDL_LoadBMP(copy.c_str()));
        SurfacePtr surface(
            loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
        // A copy that cannot be read or converted falls through to the PNG; once converted, its
        // texture result is final, even a null one.
        if (surface) return TexturePtr(SDL_CreateTextureFromSurface(renderer, surface.get()));
    }
    return TexturePtr(IMG_LoadTexture(renderer, imagePath.c_str()));
}

}  // namespace

std::optional<SDL_Texture*> SdlTextures::Find(const TextureRegistry& registry, TextureId id) {
    if (id == kWhiteTexture) return nullptr;
    const TextureRegistry::Entry* entry = registry.Get(id);
    if (!entry) return std::nullopt;
    // Slots are indexed by id alone, so one instance must be given the same registry on each call.
    // With 3 slots, id 5 grows the vector to 6. Growing moves the slots, so take the reference
    // below only afterwards.
    if (static_cast<std::size_t>(id) >= slots_.size()) slots_.resize(id + 1);
    Slot& slot = slots_[id];
    if (slot.failed) return std::nullopt;

    if (entry->writable) {
        const Texture& src = *entry->writable;
        if (!slot.texture) {
            slot.texture.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                                 SDL_TEXTUREACCESS_STREAMING, src.width(),
                                                 src.height()));
            if (!slot.texture) {
                log_.Errorf("Could not create a texture of {}x{}: {}", src.width(), src.height(),
                            SDL_GetError());
                slot.failed = true;
                return std::nullopt;
            }
            SDL_SetTextureScaleMode(slot.texture.get(), src.filter == TextureFilter::Point
                                                            ? SDL_ScaleModeNearest
                                                            : SDL_ScaleModeLinear);
            slot.version = 0;
        }
        if (slot.version != src.version()) {
            // The last argument is the pitch, the bytes from one row to the next; the pixels are
            // passed as rows without padding.
            SDL_UpdateTexture(slot.texture.get(), nullptr, src.pixels().data(),
                              src.width() * static_cast<int>(sizeof(Color32)));
            slot.version = src.version();
        }
    } else if (!slot.tried) {
        // Separate from the failed flag: it keeps a page that loaded well from being loaded again
        // on the next call.
        slot.tried = true;
        slot.texture = LoadPage(renderer_, entry->imagePath);
        if (!slot.texture) {
            log_.Errorf("Could not load texture {}: {}", entry->imagePath, IMG_GetError());
            slot.failed = true;
            return std::nullopt;
        }
    }
    return slot.texture.get();
}

}  // namespace dw
