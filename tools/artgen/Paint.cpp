/*
 * Combines two callables: a Shape gives the signed distance at a pixel centre and a Paint gives
 * the colour there. ForEachPixel visits the shape's padded bounds, Coverage turns distance into
 * edge opacity, and Image::Blend composites the result. Paints capture their arguments by value,
 * so they can outlive the call that made them and be nested, as Grain does.
 */
#include "Paint.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace dw::art {

namespace {
// The range is clamped to the image, so fn may use the unchecked Image::At, as Erase does.
template <typename Fn>
void ForEachPixel(Image& img, const Box& b, float pad, Fn fn) {
    int x0 = std::max(0, static_cast<int>(std::floor(b.x0 - pad)));
    int y0 = std::max(0, static_cast<int>(std::floor(b.y0 - pad)));
    int x1 = std::min(img.width() - 1, static_cast<int>(std::ceil(b.x1 + pad)));
    int y1 = std::min(img.height() - 1, static_cast<int>(std::ceil(b.y1 + pad)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            fn(x, y, V2{x + 0.5f, y + 0.5f});
}

float Coverage(float d, float softness) {
    // Half coverage on the edge itself. With softness 1, it is full at d = -0.5 and gone at d =
    // 0.5; softness must not be zero.
    return std::clamp(0.5f - d / softness, 0.0f, 1.0f);
}
}  // namespace

Paint Solid(Rgba c) {
    return [c](V2) { return c; };
}

Paint Linear(V2 p0, V2 p1, Rgba c0, Rgba c1) {
    V2 d = p1 - p0;
    // The floor keeps coincident end points from dividing by zero.
    float len2 = std::max(Dot(d, d), 1e-6f);
    return [=](V2 p) { return Mix(c0, c1, std::clamp(Dot(p - p0, d) / len2, 0.0f, 1.0f)); };
}

Paint Radial(V2 c, float r, Rgba inner, Rgba outer) {
    return [=](V2 p) { return Mix(inner, outer, std::clamp(Length(p - c) / r, 0.0f, 1.0f)); };
}

Paint Dome(V2 c, float r, Rgba base, float strength) {
    return [=](V2 p) {
        V2 d = (p - c) * (1.0f / std::max(r, 1e-3f));
        float l = -Dot(d, kLightDir);  // +1 toward the light
        float rim = std::clamp(Length(d), 0.0f, 1.0f);
        float k = 1 + strength * 0.8f * l - 0.3f * strength * rim * rim;
        Rgba c = Shade(base, k);
        if (l > 0.5f) c = Tint(c, (l - 0.5f) * strength * 0.3f);
        return c;
    };
}

Paint Grain(Paint base, float scale, float amount, unsigned seed, float stretchX, float stretchY) {
    return [=](V2 p) {
        // A stretch above 1 lengthens the noise along that axis, which gives streaks.
        float n = Fbm(p.x / (scale * stretchX), p.y / (scale * stretchY), seed, 3);
        // An amount of 0.2 scales the colour by 0.8 to 1.2.
        return Shade(base(p), 1 + (n - 0.5f) * 2 * amount);
    };
}

void Fill(Image& img, const Shape& shape, const Paint& paint, float softness) {
    ForEachPixel(img, shape.bounds(), softness + 1, [&](int x, int y, V2 p) {
        float cov = Coverage(shape.Distance(p), softness);
        if (cov > 0) img.Blend(x, y, paint(p), cov);
    });
}

void Fill(Image& img, const Shape& shape, Rgba color, float softness) {
    Fill(img, shape, Solid(color), softness);
}

void FillOutlined(Image& img, const Shape& shape, const Paint& paint, Rgba outline, float width) {
    // The grown shape goes first and the paint covers its middle, so a translucent paint lets the
    // outline colour show through.
    Fill(img, shape.Expanded(width), outline);
    Fill(img, shape, paint);
}

void FillOutlined(Image& img, const Shape& shape, Rgba color, Rgba outline, float width) {
    FillOutlined(img, shape, Solid(color), outline, width);
}

void Stroke(Image& img, const Shape& shape, float width, Rgba color) {
    ForEachPixel(img, shape.bounds(), width + 1, [&](int x, int y, V2 p) {
        // The absolute distance turns the edge into a band. Width 3 is solid to 1 pixel either
        // side and gone at 2.
        float cov = Coverage(std::fabs(shape.Distance(p)) - width / 2, 1.0f);
        if (cov > 0) img.Blend(x, y, color, cov);
    });
}

void Erase(Image& img, const Shape& shape, float k) {
    ForEachPixel(img, shape.bounds(), 2, [&](int x, int y, V2 p) {
        float cov = Coverage(shape.Distance(p), 1.0f);
        // Colour stays and only alpha shrinks: k = 0.25 leaves 0.25 at full coverage and 0.625 at
        // half.
        if (cov > 0) img.At(x, y).a *= 1 - cov * (1 - k);
    });
}

}  // namespace dw::art
