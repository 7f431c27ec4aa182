#include "platform/sdl/QuadBatcher.h"

#include <cmath>

namespace dw {

SDL_BlendMode ToSdlBlend(BlendMode mode) {
    switch (mode) {
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MOD;
        case BlendMode::Alpha:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

SDL_Color ToSdlColor(const Color& c) {
    Color32 b = c.ToBytes();
    return {b.r, b.g, b.b, b.a};
}

void QuadBatcher::Add(SDL_Texture* texture, BlendMode blend, const Vec2 (&pixels)[4],
                      const Vec2 (&uv)[4], SDL_Color color) {
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) Flush();
    texture_ = texture;
    blend_ = blend;
    int base = static_cast<int>(vertices_.size());
    // Axis-aligned quads go to SDL's rectangle path, which truncates its edges:
    // snapping each corner to the pixel grid makes neighbouring tiles share
    // their edge exactly instead of leaving a hairline gap between them.
    bool axisAligned = std::abs(pixels[0].y - pixels[1].y) < 1e-3f &&
                       std::abs(pixels[1].x - pixels[2].x) < 1e-3f &&
                       std::abs(pixels[2].y - pixels[3].y) < 1e-3f &&
                       std::abs(pixels[3].x - pixels[0].x) < 1e-3f;
    for (int i = 0; i < 4; ++i) {
        Vec2 p = axisAligned ? Vec2{std::round(pixels[i].x), std::round(pixels[i].y)} : pixels[i];
        vertices_.push_back({{p.x, p.y}, color, {uv[i].x, uv[i].y}});
    }
    for (int i : {0, 1, 2, 0, 2, 3})
        indices_.push_back(base + i);
}

void QuadBatcher::Flush() {
    if (vertices_.empty()) return;
    SDL_BlendMode mode = ToSdlBlend(blend_);
    if (texture_)
        SDL_SetTextureBlendMode(texture_, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace dw
