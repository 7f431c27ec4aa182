#pragma once
// The SDL textures behind a TextureRegistry for one renderer: atlas pages are
// loaded on first use (from the generator's uncompressed copy when there is
// one, else with SDL_image), writable textures are streamed up again whenever
// their version changes. A failed load is logged once and then skipped.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "platform/sdl/SdlHandles.h"

namespace dw {

class Log;
class TextureRegistry;

/// The uncompressed copy of a PNG page (`name.bmp` beside `name.png`) when
/// it is there and not older than the page; empty otherwise.
std::string FastCopyOf(const std::string& imagePath);

class SdlTextures {
public:
    SdlTextures(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {}

    /// The texture for `id`; nullptr for kWhiteTexture (draw the vertex colour
    /// alone); nullopt when `id` is unknown or failed to load (skip the quad).
    std::optional<SDL_Texture*> Find(const TextureRegistry& registry, TextureId id);

private:
    struct Slot {
        TexturePtr texture;
        std::uint64_t version = 0;  // of the writable texture last uploaded
        bool failed = false;
        bool tried = false;
    };

    SDL_Renderer* renderer_;
    Log& log_;
    std::vector<Slot> slots_;
};

}  // namespace dw
