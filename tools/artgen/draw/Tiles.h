#pragma once
// Helpers for seamless tiles: per-pixel noise fields that wrap with the tile,
// and shapes drawn with wrap-around so details may cross the edges.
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
