#include "platform/sdl/SdlTextures.h"

#include <SDL_image.h>

#include "engine/core/Log.h"
#include "engine/render/TextureRegistry.h"

namespace dw {

std::optional<SDL_Texture*> SdlTextures::Find(const TextureRegistry& registry, TextureId id) {
    if (id == kWhiteTexture) return nullptr;
    const TextureRegistry::Entry* entry = registry.Get(id);
    if (!entry) return std::nullopt;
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
            slot.version = 0;
        }
        if (slot.version != src.version()) {
            SDL_UpdateTexture(slot.texture.get(), nullptr, src.pixels().data(),
                              src.width() * static_cast<int>(sizeof(Color32)));
            slot.version = src.version();
        }
    } else if (!slot.tried) {
        slot.tried = true;
        slot.texture.reset(IMG_LoadTexture(renderer_, entry->imagePath.c_str()));
        if (!slot.texture) {
            log_.Errorf("Could not load texture {}: {}", entry->imagePath, IMG_GetError());
            slot.failed = true;
            return std::nullopt;
        }
    }
    return slot.texture.get();
}

}  // namespace dw
