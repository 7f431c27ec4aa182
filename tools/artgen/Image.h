#pragma once
// An RGBA image in linear floats with straight alpha, the canvas every sprite
// is drawn on. Pixel (0,0) is the top-left; out-of-range writes are ignored.
#include <cstdint>
#include <vector>

namespace dw::art {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

/// Colour from 0xRRGGBB with alpha in [0,1].
constexpr Rgba Hex(std::uint32_t rgb, float a = 1.0f) {
    return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, a};
}
/// Linear blend of all four channels, t in [0,1].
Rgba Mix(Rgba a, Rgba b, float t);
/// Scales the colour channels by k (k < 1 darkens); alpha unchanged.
Rgba Shade(Rgba c, float k);
/// Moves the colour toward white by t in [0,1].
Rgba Tint(Rgba c, float t);
Rgba WithAlpha(Rgba c, float a);

class Image {
public:
    Image() = default;
    Image(int width, int height, Rgba fill = {});

    int width() const { return width_; }
    int height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    Rgba& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    const Rgba& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
    /// Clamped read: coordinates outside give the nearest edge pixel.
    Rgba AtClamped(int x, int y) const;
    /// Bilinear read at a pixel-space position (pixel centres at +0.5); outside is transparent.
    Rgba Sample(float x, float y) const;

    /// Composites `c` over the pixel with coverage `cov` in [0,1].
    void Blend(int x, int y, Rgba c, float cov = 1.0f);
    /// Composites `src` over this image with its top-left at (dx, dy).
    void Draw(const Image& src, int dx, int dy, float opacity = 1.0f);
    /// Composites `src` scaled by `scale` and turned by `degrees` (clockwise on
    /// screen) with its centre at (cx, cy).
    void DrawTransformed(const Image& src, float cx, float cy, float degrees, float scale = 1.0f,
                         float opacity = 1.0f);

    Image Cropped(int x, int y, int w, int h) const;
    /// Area-averaged downscale by an integer factor (for supersampled drawing).
    Image Downsampled(int factor) const;
    /// Smooth resample to an exact size (used to fit sprites into icons).
    Image Resized(int w, int h) const;

    const std::vector<Rgba>& pixels() const { return pixels_; }
    std::vector<Rgba>& pixels() { return pixels_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Rgba> pixels_;
};

}  // namespace dw::art
