/*
 * Turns float images into 8-bit levels and saves them through SDL. Dither rounds an image in place
 * with a position-dependent threshold, while both writers share WriteImage, which rounds to the
 * nearest level. An image that went through Dither already sits on exact levels, so writing it
 * afterwards changes nothing more.
 */
#include "PngWriter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace dw::art {

namespace {
// Holds 0 to 15 once each, spread so that neighbouring pixels get very different thresholds.
constexpr float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

std::uint8_t ToByte(float v, float dither) {
    // Clamping comes before the cast because converting an out-of-range float to an integer type
    // is undefined.
    return static_cast<std::uint8_t>(std::clamp(std::floor(v * 255.0f + dither), 0.0f, 255.0f));
}
}  // namespace

void Dither(Image& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            Rgba& p = img.At(x, y);
            // Offsets run from 1/32 to 31/32. A value of 0.5 scales to 127.5, so the eight cells
            // holding 8 or more give 128 and the other eight give 127, which averages out right.
            float d = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
            p.r = ToByte(p.r, d) / 255.0f;
            p.g = ToByte(p.g, d) / 255.0f;
            p.b = ToByte(p.b, d) / 255.0f;
            // Alpha rounds plainly: dithered alpha would speckle soft shadows' edges.
            p.a = ToByte(p.a, 0.5f) / 255.0f;
        }
}

namespace {

enum class FileKind { Png, Bmp };

bool WriteImage(const Image& img, const std::string& path, FileKind kind) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(img.width()) * img.height() * 4);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const Rgba& p = img.At(x, y);
            std::uint8_t* o = &bytes[(static_cast<std::size_t>(y) * img.width() + x) * 4];
            o[0] = ToByte(p.r, 0.5f);
            o[1] = ToByte(p.g, 0.5f);
            o[2] = ToByte(p.b, 0.5f);
            o[3] = ToByte(p.a, 0.5f);
        }
    }
    // The surface borrows the pixel buffer instead of copying it, so bytes must outlive it.
    // ABGR8888 names a packed 32-bit value, which on little-endian machines lies in memory as R,
    // G, B, A, the order filled in above.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        bytes.data(), img.width(), img.height(), 32, img.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        std::fprintf(stderr, "artgen: cannot make a surface for %s: %s\n", path.c_str(),
                     SDL_GetError());
        return false;
    }
    // Both save functions return 0 on success.
    bool ok = (kind == FileKind::Png ? IMG_SavePNG(surface, path.c_str())
                                     : SDL_SaveBMP(surface, path.c_str())) == 0;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s: %s\n", path.c_str(), SDL_GetError());
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

bool WritePng(const Image& img, const std::string& path) {
    return WriteImage(img, path, FileKind::Png);
}

bool WriteBmp(const Image& img, const std::string& path) {
    return WriteImage(img, path, FileKind::Bmp);
}

}  // namespace dw::art
