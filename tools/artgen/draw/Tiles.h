#pragma once
// Helpers for seamless tiles: per-pixel noise fields that wrap with the tile,
// and shapes drawn with wrap-around so details may cross the edges.
#include <algorithm>
#include <functional>

#include "Common.h"

namespace dw::art {

/// Fills the whole tile from a function of the pixel and two wrapping noise values.
inline Image TileFromField(int size, const std::function<Rgba(int x, int y)>& field) {
    Image img(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            img.At(x, y) = field(x, y);
    return img;
}

/// Wrapping fbm over a tile of `size` px with `cells` lattice cells across it.
inline float TileNoise(int x, int y, int size, int cells, unsigned seed, int octaves = 3) {
    float k = static_cast<float>(cells) / size;
    return Fbm(x * k, y * k, seed, octaves, cells);
}

/// 0 on the tile's edges rising to 1 some `margin` px inside.
inline float BorderWeight(int x, int y, int size, float margin = 14) {
    float d = static_cast<float>(std::min({x, y, size - 1 - x, size - 1 - y}));
    float t = std::clamp(d / margin, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

/// Like TileNoise, but every variant of a family (same `familySeed`) has the
/// same values along the edges, so any variant may sit next to any other.
inline float VariantNoise(int x, int y, int size, int cells, unsigned seed, unsigned familySeed,
                          int octaves = 3) {
    float common = TileNoise(x, y, size, cells, familySeed, octaves);
    float own = TileNoise(x, y, size, cells, seed, octaves);
    return common + (own - common) * BorderWeight(x, y, size);
}

/// True when a detail at `p` keeps clear of the tile edges by `margin` px.
inline bool Inside(V2 p, int size, float margin) {
    return p.x > margin && p.y > margin && p.x < size - margin && p.y < size - margin;
}

/// Fills a shape on a tile, repeated across the edges so the tile stays seamless.
inline void FillWrapped(Image& img, const Shape& shape, const Paint& paint) {
    float s = static_cast<float>(img.width());
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            V2 d{i * s, j * s};
            Paint moved = [&paint, d](V2 p) { return paint(p - d); };
            Fill(img, shape.Translated(d), moved);
        }
}
inline void FillWrapped(Image& img, const Shape& shape, Rgba c) {
    FillWrapped(img, shape, Solid(c));
}

}  // namespace dw::art
