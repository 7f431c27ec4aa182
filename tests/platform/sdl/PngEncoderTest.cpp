// Screenshots are PNGs of our own encoder: any decoder must read back the very
// pixels, alpha included.
#include "platform/sdl/PngEncoder.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <SDL_image.h>

#include "platform/sdl/SdlHandles.h"

namespace dw {
namespace {

struct PngCase {
    const char* name;
    int width, height;
    Uint32 format;
};

class PngEncoderTest : public ::testing::TestWithParam<PngCase> {};

TEST_P(PngEncoderTest, DecodesToTheSamePixels) {
    const PngCase& c = GetParam();
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, c.format));
    ASSERT_NE(surface, nullptr);
    // Channels wrap at 256: on row 0 red goes from 222 at x = 6 to 3 at x = 7, while blue holds
    // for four pixels at a time.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            // Steps, gradients and wrap-arounds: what the left-neighbour filter must undo.
            Uint8 r = static_cast<Uint8>(x * 37 + y), g = static_cast<Uint8>(255 - x * 3),
                  b = static_cast<Uint8>((x / 4 + y) % 2 ? 250 : 3),
                  a = static_cast<Uint8>(x * 11 + y * 7);
            // The pitch counts bytes and may include padding, so it is divided by 4 to step whole
            // rows of 32-bit pixels.
            auto* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
            row[x] = SDL_MapRGBA(surface->format, r, g, b, a);
        }

    std::vector<unsigned char> png = EncodePng(surface.get());
    ASSERT_FALSE(png.empty());
    // The stream only points into png, which must stay alive until decoding ends; the final 1 has
    // the loader close the stream.
    SurfacePtr decoded(
        IMG_Load_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1));
    ASSERT_NE(decoded, nullptr) << IMG_GetError();
    // Sizes are asserted first because the loop below indexes both surfaces with the same x and y.
    ASSERT_EQ(decoded->w, c.width);
    ASSERT_EQ(decoded->h, c.height);
    // Mismatches are counted so that a broken encoder gives one failure, not one for each pixel.
    int differing = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            Uint8 want[4], got[4];
            // Each surface is read with its own pitch and format, since the decoder may order
            // channels differently; both need 32-bit pixels here.
            auto pixel = [](SDL_Surface* s, int px, int py) {
                return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                                       py * s->pitch)[px];
            };
            SDL_GetRGBA(pixel(surface.get(), x, y), surface->format, &want[0], &want[1], &want[2],
                        &want[3]);
            SDL_GetRGBA(pixel(decoded.get(), x, y), decoded->format, &got[0], &got[1], &got[2],
                        &got[3]);
            if (std::memcmp(want, got, 4) != 0) ++differing;
        }
    EXPECT_EQ(differing, 0);
}

// The single pixel is the case with no left neighbour to filter against.
INSTANTIATE_TEST_SUITE_P(Surfaces, PngEncoderTest,
                         ::testing::Values(PngCase{"ScreenFormat", 67, 31,
                                                   SDL_PIXELFORMAT_ARGB8888},
                                           PngCase{"ByteOrderRgba", 40, 9, SDL_PIXELFORMAT_RGBA32},
                                           PngCase{"OnePixel", 1, 1, SDL_PIXELFORMAT_ARGB8888}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dw
