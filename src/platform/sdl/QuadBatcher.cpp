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

bool IsAxisAligned(const Vec2 (&p)[4]) {
    auto same = [](float a, float b) { return std::abs(a - b) < 1e-3f; };
    return same(p[0].y, p[1].y) && same(p[1].x, p[2].x) && same(p[2].y, p[3].y) &&
           same(p[3].x, p[0].x);
}

std::array<int, 6> QuadTriangles(const Vec2 (&p)[4], bool rectangleCopy) {
    constexpr std::array<int, 6> kAlong02{0, 1, 2, 0, 2, 3}, kAlong13{0, 1, 3, 1, 2, 3};
    if (!IsAxisAligned(p)) return kAlong02;
    // Corners 0 and 2 are opposite: the diagonal 0–2 runs from the top-left to
    // the bottom-right when one of them is either.
    auto topLeft = [&](int i) { return p[i].x <= p[i ^ 2].x && p[i].y <= p[i ^ 2].y; };
    auto bottomRight = [&](int i) { return p[i].x >= p[i ^ 2].x && p[i].y >= p[i ^ 2].y; };
    bool along02IsTheRectangle = topLeft(0) || bottomRight(0);
    return along02IsTheRectangle == rectangleCopy ? kAlong02 : kAlong13;
}

bool RectangleCopyKeeps(SDL_Texture* texture, BlendMode blend) {
    return texture != nullptr || blend == BlendMode::Alpha;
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
    bool axisAligned = IsAxisAligned(pixels);
    for (int i = 0; i < 4; ++i) {
        Vec2 p = axisAligned ? Vec2{std::round(pixels[i].x), std::round(pixels[i].y)} : pixels[i];
        vertices_.push_back({{p.x, p.y}, color, {uv[i].x, uv[i].y}});
    }
    for (int i : QuadTriangles(pixels, RectangleCopyKeeps(texture, blend)))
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
