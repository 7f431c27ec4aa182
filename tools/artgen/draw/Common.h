#pragma once
// Small helpers the drawers share: the usual finishing passes and shapes
// that recur across families.
#include <cmath>
#include <string>

#include "../Filters.h"
#include "../Noise.h"
#include "../Paint.h"
#include "../Palette.h"
#include "../SpriteSet.h"

namespace dw::art {

/// The soft shadow every standing world object casts (down-right, as the light is top-left).
inline void CastShadow(Image& img, float length = 3.0f, int blur = 2, float opacity = 0.5f) {
    AddDropShadow(img, length * 0.6f, length, blur, opacity);
}

/// Adds a world sprite with its pivot given in pixels from the top-left of the frame.
inline Sprite& AddWorld(SpriteSet& set, const std::string& page, const std::string& name, Image img,
                        V2 pivotPx, const std::string& meaning) {
    float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
    Sprite& s = set.Add(page, name, std::move(img), meaning);
    s.pivot = {pivotPx.x / w, 1.0f - pivotPx.y / h};
    return s;
}

/// An irregular blob: a circle whose radius wobbles with noise (splats, bushes, rocks).
inline Shape Blob(V2 c, float r, float wobble, unsigned seed, int lobes = 7) {
    return Shape(
        [=](V2 p) {
            V2 d = p - c;
            float ang = std::atan2(d.y, d.x);
            float n = ValueNoise((ang + 3.14159265f) / 6.2831853f * lobes, 0.5f, seed, lobes);
            return Length(d) - r * (1 - wobble + 2 * wobble * n);
        },
        {c.x - r * (1 + wobble), c.y - r * (1 + wobble), c.x + r * (1 + wobble),
         c.y + r * (1 + wobble)});
}

}  // namespace dw::art
