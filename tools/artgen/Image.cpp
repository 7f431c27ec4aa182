/*
 * Stores straight alpha but does its averaging on colours weighted by alpha, dividing the weight
 * out afterwards. Draw and DrawTransformed both end in Blend, which ignores pixels outside the
 * image and does the compositing. Sample supplies the interpolated reads for DrawTransformed and
 * Resized, while Downsampled averages whole blocks directly. At does no bounds check, so its
 * callers must stay inside or test with Contains first.
 */
#include "Image.h"

#include <algorithm>
#include <cmath>

namespace dw::art {

Rgba Mix(Rgba a, Rgba b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

Rgba Shade(Rgba c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

Rgba Tint(Rgba c, float t) {
    return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

Rgba WithAlpha(Rgba c, float a) {
    return {c.r, c.g, c.b, a};
}

Image::Image(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height, fill) {}

// Needs a non-empty image, because a zero dimension would give the clamp an upper bound below its
// lower one.
Rgba Image::AtClamped(int x, int y) const {
    return At(std::clamp(x, 0, width_ - 1), std::clamp(y, 0, height_ - 1));
}

Rgba Image::Sample(float x, float y) const {
    // Pixel centres lie at +0.5, so the shift makes x = 2.5 read column 2 alone and x = 3.0 mix
    // columns 2 and 3 equally.
    float fx = x - 0.5f, fy = y - 0.5f;
    int x0 = static_cast<int>(std::floor(fx)), y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    // Premultiplied interpolation so transparent neighbours do not darken edges.
    float r = 0, g = 0, b = 0, a = 0;
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            int px = x0 + i, py = y0 + j;
            // A neighbour outside adds neither colour nor alpha, so reads at the border fade out
            // without darkening.
            if (!Contains(px, py)) continue;
            float w = (i ? tx : 1 - tx) * (j ? ty : 1 - ty);
            const Rgba& c = At(px, py);
            r += c.r * c.a * w;
            g += c.g * c.a * w;
            b += c.b * c.a * w;
            a += c.a * w;
        }
    }
    if (a <= 1e-6f) return {};
    return {r / a, g / a, b / a, a};
}

void Image::Blend(int x, int y, Rgba c, float cov) {
    if (!Contains(x, y)) return;
    float sa = std::clamp(c.a * cov, 0.0f, 1.0f);
    if (sa <= 0) return;
    Rgba& d = At(x, y);
    // Source-over with straight alpha: the old pixel counts only where the new one lets it
    // through. Alpha 0.5 over 0.5 gives 0.75, with the new colour weighted two thirds and the old
    // one third.
    float oa = sa + d.a * (1 - sa);
    if (oa <= 1e-6f) return;
    float k = d.a * (1 - sa);
    d.r = (c.r * sa + d.r * k) / oa;
    d.g = (c.g * sa + d.g * k) / oa;
    d.b = (c.b * sa + d.b * k) / oa;
    d.a = oa;
}

void Image::Draw(const Image& src, int dx, int dy, float opacity) {
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            Blend(dx + x, dy + y, src.At(x, y), opacity);
}

// Walks the destination pixels and maps each back into the source, so rotation or enlargement
// leaves no holes. The scale must not be zero, as the mapping divides by it.
void Image::DrawTransformed(const Image& src, float cx, float cy, float degrees, float scale,
                            float opacity) {
    float rad = degrees * 3.14159265f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Half the scaled diagonal covers the source at any angle; the extra 2 pixels allow for the
    // bilinear fringe and for truncation to int.
    float half = 0.5f * std::hypot(src.width(), src.height()) * scale + 2;
    int x0 = static_cast<int>(cx - half), x1 = static_cast<int>(cx + half);
    int y0 = static_cast<int>(cy - half), y1 = static_cast<int>(cy + half);
    for (int y = std::max(0, y0); y <= std::min(height_ - 1, y1); ++y) {
        for (int x = std::max(0, x0); x <= std::min(width_ - 1, x1); ++x) {
            float px = x + 0.5f - cx, py = y + 0.5f - cy;
            // Inverse rotation back into the source.
            float sx = (px * cs + py * sn) / scale + src.width() * 0.5f;
            float sy = (-px * sn + py * cs) / scale + src.height() * 0.5f;
            Rgba c = src.Sample(sx, sy);
            if (c.a > 0) Blend(x, y, c, opacity);
        }
    }
}

// The area may reach beyond the image; those pixels stay transparent.
Image Image::Cropped(int x, int y, int w, int h) const {
    Image out(w, h);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            if (Contains(x + i, y + j)) out.At(i, j) = At(x + i, y + j);
    return out;
}

Image Image::Downsampled(int factor) const {
    // Integer division drops leftover columns and rows: a width of 65 at factor 2 gives 32.
    Image out(width_ / factor, height_ / factor);
    float n = static_cast<float>(factor * factor);
    for (int y = 0; y < out.height(); ++y) {
        for (int x = 0; x < out.width(); ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < factor; ++j) {
                for (int i = 0; i < factor; ++i) {
                    const Rgba& c = At(x * factor + i, y * factor + j);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // Colour is divided by the summed alpha, but alpha by the pixel count. Two opaque red
            // pixels in a 2x2 block give pure red at alpha 0.5.
            if (a > 1e-6f) out.At(x, y) = {r / a, g / a, b / a, a / n};
        }
    }
    return out;
}

Image Image::Resized(int w, int h) const {
    // Box-filter by supersampling the bilinear read so large reductions stay smooth.
    Image out(w, h);
    float sx = static_cast<float>(width_) / w, sy = static_cast<float>(height_) / h;
    // At least one tap per source pixel along the stronger reduction: 100 to 32 pixels is a ratio
    // of 3.125, hence 4 taps per axis. Enlarging uses a single tap. Both w and h must be positive.
    int taps = std::max(1, static_cast<int>(std::ceil(std::max(sx, sy))));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < taps; ++j) {
                for (int i = 0; i < taps; ++i) {
                    Rgba c = Sample((x + (i + 0.5f) / taps) * sx, (y + (j + 0.5f) / taps) * sy);
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            if (a > 1e-6f) out.At(x, y) = {r / a, g / a, b / a, a / (taps * taps)};
        }
    }
    return out;
}

}  // namespace dw::art
