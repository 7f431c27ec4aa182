/*
 * Draws labels from cached textures: Draw asks Find for the label, Find calls Render on a miss and
 * then Evict, and Draw places and colours the result. `entries_`, `lru_` and `bytes_` describe the
 * same set of labels and must change together: each entry has one node in the list and its size in
 * the total.
 */
#include "platform/sdl/SdlTextRenderer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

namespace dw {
namespace {

// Labels that render to nothing weigh 0 bytes, so the count is bounded too.
constexpr std::size_t kMaxLabels = 4096;

// `room` is the free space, and it goes negative when the content is too wide: at -10, centred
// text starts 5 pixels early and right-aligned text 10. It serves both lines within a label and
// the label within its rect.
int AlignOffset(TextAlign align, int room) {
    switch (align) {
        case TextAlign::Center:
            return room / 2;
        case TextAlign::Right:
            return room;
        case TextAlign::Left:
            break;
    }
    return 0;
}

int VAlignOffset(TextVAlign align, int room) {
    switch (align) {
        case TextVAlign::Middle:
            return room / 2;
        case TextVAlign::Bottom:
            return room;
        case TextVAlign::Top:
            break;
    }
    return 0;
}

SurfacePtr RenderLine(TTF_Font* font, const std::string& text, SDL_Color color) {
    // Blank lines have nothing to render; the caller still moves down by a line for them.
    if (text.empty()) return nullptr;
    SurfacePtr s(TTF_RenderUTF8_Blended(font, text.c_str(), color));
    if (s) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_BLEND);
    return s;
}

}  // namespace

SdlTextRenderer::SdlTextRenderer(SDL_Renderer* renderer, SdlFonts& fonts,
                                 std::size_t maxCachedBytes)
    : renderer_(renderer), fonts_(fonts), maxBytes_(maxCachedBytes) {}

TexturePtr SdlTextRenderer::Render(const DrawText& text, int wrapWidth, int& width, int& height) {
    int size = SdlFonts::PixelSize(text.fontSize);
    TextLayout layout = fonts_.Layout(text.text, size, text.bold, wrapWidth);
    TTF_Font* fill = fonts_.Get(size, text.bold);
    TTF_Font* outline = text.outline ? fonts_.Get(size, text.bold, true) : nullptr;
    if (!fill || layout.width <= 0) return nullptr;

    // An outline adds a pixel on every side, so a 100×20 layout needs a 102×22 block, with the
    // fill set one pixel in from the outline.
    int pad = outline ? 1 : 0;
    width = layout.width + 2 * pad;
    height = layout.height + 2 * pad;
    SurfacePtr block(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!block) return nullptr;
    SDL_FillRect(block.get(), nullptr, 0);

    int y = 0;
    for (const TextLine& line : layout.lines) {
        int x = AlignOffset(text.align, layout.width - line.width);
        if (outline) {
            if (SurfacePtr s = RenderLine(outline, line.text, {0, 0, 0, 255})) {
                SDL_Rect at{x, y, 0, 0};
                SDL_BlitSurface(s.get(), nullptr, block.get(), &at);
            }
        }
        if (SurfacePtr s = RenderLine(fill, line.text, {255, 255, 255, 255})) {
            // Over the black outline the fill blends; alone it is copied, since
            // blending onto transparent black would darken its anti-aliased edge.
            if (!outline) SDL_SetSurfaceBlendMode(s.get(), SDL_BLENDMODE_NONE);
            SDL_Rect at{x + pad, y + pad, 0, 0};
            SDL_BlitSurface(s.get(), nullptr, block.get(), &at);
        }
        y += layout.lineSkip;
    }
    TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, block.get()));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

const SdlTextRenderer::Label* SdlTextRenderer::Find(const DrawText& text, int wrapWidth) {
    // The key holds what changes the baked pixels; colour and vertical alignment are left out
    // because Draw applies them. The text comes last, so a `|` inside it cannot be mistaken for a
    // separator.
    std::string key =
        fmt::format("{}|{}{}|{}|{}|{}", SdlFonts::PixelSize(text.fontSize), text.bold ? 'b' : 'r',
                    text.outline ? 'o' : '-', static_cast<int>(text.align), wrapWidth, text.text);
    if (auto it = entries_.find(key); it != entries_.end()) {
        // Splicing moves the node itself, so the stored `age` iterator stays valid.
        lru_.splice(lru_.begin(), lru_, it->second.age);
        // Labels that gave no texture are cached too, which saves rendering them again at every
        // draw.
        return it->second.texture ? &it->second : nullptr;
    }
    ++misses_;
    Label label;
    label.texture = Render(text, wrapWidth, label.width, label.height);
    // Four bytes a pixel: a 102×22 label counts as 8976.
    label.bytes = static_cast<std::size_t>(label.width) * label.height * 4;
    // The list takes its copy before the key is moved into the map.
    lru_.push_front(key);
    label.age = lru_.begin();
    bytes_ += label.bytes;
    auto [it, inserted] = entries_.emplace(std::move(key), std::move(label));
    // Erasing other entries does not move this one, so the pointer survives Evict. A later Find
    // may evict the label, so callers must not keep it.
    const Label* result = &it->second;
    Evict();
    // Eviction never drops the label just added (it is the most recent).
    return result->texture ? result : nullptr;
}

void SdlTextRenderer::Evict() {
    // Stopping at one label keeps the newest even when it exceeds the byte limit alone.
    while ((bytes_ > maxBytes_ || entries_.size() > kMaxLabels) && lru_.size() > 1) {
        auto it = entries_.find(lru_.back());
        bytes_ -= it->second.bytes;
        entries_.erase(it);
        lru_.pop_back();
    }
}

void SdlTextRenderer::Draw(const DrawText& text) {
    if (text.text.empty() || text.color.a <= 0.0f) return;
    // 0 stands for no wrapping. The width is cut to whole pixels, so a fractional change in the
    // rect does not make a new label.
    int wrapWidth = text.wrap && text.rect.w > 0 ? static_cast<int>(text.rect.w) : 0;
    const Label* label = Find(text, wrapWidth);
    if (!label) return;
    // A label 120 wide centred in a rect of 200 starts 40 pixels in. Whole pixels and an unscaled
    // copy keep the baked text sharp.
    int x = static_cast<int>(std::lround(text.rect.x)) +
            AlignOffset(text.align, static_cast<int>(text.rect.w) - label->width);
    int y = static_cast<int>(std::lround(text.rect.y)) +
            VAlignOffset(text.valign, static_cast<int>(text.rect.h) - label->height);
    Color32 c = text.color.ToBytes();
    // Set at every draw, since draws in different colours share the texture. A black outline stays
    // black under any modulation.
    SDL_SetTextureColorMod(label->texture.get(), c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(label->texture.get(), c.a);
    SDL_Rect dst{x, y, label->width, label->height};
    SDL_RenderCopy(renderer_, label->texture.get(), nullptr, &dst);
}

}  // namespace dw
