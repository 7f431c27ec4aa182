#pragma once
// Draws DrawText labels: each distinct label (text, size, style, alignment,
// wrap width) is rendered once in white into a texture and kept in an LRU
// cache; the colour is applied as a texture modulation, so recolouring a label
// costs nothing. Outlines are baked black under the white fill.
#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include <SDL.h>

#include "engine/render/DrawList.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/SdlHandles.h"

namespace dw {

class SdlTextRenderer {
public:
    /// `maxCachedBytes` bounds the texture memory of cached labels.
    SdlTextRenderer(SDL_Renderer* renderer, SdlFonts& fonts,
                    std::size_t maxCachedBytes = 16u << 20);

    /// Draws `text` aligned inside its rect (screen pixels); the caller sets the clip.
    void Draw(const DrawText& text);

    std::size_t cachedLabels() const { return entries_.size(); }
    std::size_t cachedBytes() const { return bytes_; }
    std::size_t misses() const { return misses_; }

private:
    struct Label {
        TexturePtr texture;
        int width = 0, height = 0;
        std::size_t bytes = 0;
        std::list<std::string>::iterator age;  // position in the LRU list
    };
    /// The cached label for the key, rendering it on a miss; nullptr if nothing to draw.
    const Label* Find(const DrawText& text, int wrapWidth);
    TexturePtr Render(const DrawText& text, int wrapWidth, int& width, int& height);
    void Evict();

    SDL_Renderer* renderer_;
    SdlFonts& fonts_;
    std::size_t maxBytes_;
    std::size_t bytes_ = 0;
    std::size_t misses_ = 0;
    std::list<std::string> lru_;  // most recently used first
    std::unordered_map<std::string, Label> entries_;
};

}  // namespace dw
