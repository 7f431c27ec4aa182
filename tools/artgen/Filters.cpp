/*
 * Works on whole images whose size stays fixed, so outlines and shadows are cut off at the image
 * border. Blurring runs on premultiplied floats and converts back to straight alpha at the end.
 * The outline and shadow passes build a layer behind the sprite, draw the sprite over it and move
 * the result into the caller's image. Reskinning mixes noise-driven sand or snow into a copy, and
 * colour bleeding grows edge colours outward one pixel per iteration.
 */
#include "Filters.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"
#include "SpriteSet.h"

namespace dw::art {

namespace {
// One horizontal or vertical box pass over premultiplied channels.
void BoxPass(std::vector<float>& ch, int w, int h, int r, bool horizontal) {
    // A running sum makes the cost per pixel independent of r. Samples outside the line count as
    // zero while the divisor stays 2r + 1, so values fade at the border. With r = 1, a line of 3,
    // 6, 9 becomes 3, 6, 5. Results go to a second buffer because the sum still needs the
    // unblurred values.
    std::vector<float> out(ch.size());
    int n = horizontal ? w : h, lines = horizontal ? h : w;
    for (int l = 0; l < lines; ++l) {
        auto idx = [&](int i) {
            i = std::clamp(i, 0, n - 1);
            return horizontal ? (l * w + i) * 4 : (i * w + l) * 4;
        };
        float acc[4] = {0, 0, 0, 0};
        for (int i = -r; i <= r; ++i)
            for (int c = 0; c < 4; ++c)
                acc[c] += (i >= 0 && i < n) ? ch[idx(i) + c] : 0;
        for (int i = 0; i < n; ++i) {
            for (int c = 0; c < 4; ++c)
                out[idx(i) + c] = acc[c] / (2 * r + 1);
            // Moves the window from i to i + 1: the sample entering on the right is added and the
            // one leaving on the left is subtracted.
            int add = i + r + 1, sub = i - r;
            for (int c = 0; c < 4; ++c) {
                if (add < n) acc[c] += ch[idx(add) + c];
                if (sub >= 0) acc[c] -= ch[idx(sub) + c];
            }
        }
    }
    ch.swap(out);
}
}  // namespace

Image Blurred(const Image& img, int radius) {
    int w = img.width(), h = img.height();
    std::vector<float> ch(static_cast<std::size_t>(w) * h * 4);
    for (int i = 0; i < w * h; ++i) {
        const Rgba& p = img.pixels()[i];
        // Colours are weighted by alpha so that transparent pixels, whose colour is meaningless,
        // do not tint the blur.
        ch[i * 4 + 0] = p.r * p.a;
        ch[i * 4 + 1] = p.g * p.a;
        ch[i * 4 + 2] = p.b * p.a;
        ch[i * 4 + 3] = p.a;
    }
    if (radius > 0) {
        for (int pass = 0; pass < 3; ++pass) {
            BoxPass(ch, w, h, radius, true);
            BoxPass(ch, w, h, radius, false);
        }
    }
    Image out(w, h);
    for (int i = 0; i < w * h; ++i) {
        float a = ch[i * 4 + 3];
        // Undoes the weighting. Near-zero alpha is left as the default transparent pixel, which
        // avoids dividing by almost nothing.
        if (a > 1e-5f) out.pixels()[i] = {ch[i * 4] / a, ch[i * 4 + 1] / a, ch[i * 4 + 2] / a, a};
    }
    return out;
}

// Each pixel takes the strongest alpha found within reach, weakened by distance, which amounts to
// a soft dilation of the silhouette. The cost grows with the square of the width.
void AddOutline(Image& img, Rgba color, float width) {
    int w = img.width(), h = img.height();
    int r = static_cast<int>(std::ceil(width));
    Image back(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float best = 0;
            for (int j = -r; j <= r; ++j) {
                for (int i = -r; i <= r; ++i) {
                    if (!img.Contains(x + i, y + j)) continue;
                    float d = std::sqrt(static_cast<float>(i * i + j * j));
                    // Full strength up to width - 0.5, then a one-pixel ramp to zero. For width 1,
                    // a direct neighbour gets 0.5 and a diagonal one about 0.09.
                    float k = std::clamp(width + 0.5f - d, 0.0f, 1.0f);
                    best = std::max(best, img.At(x + i, y + j).a * k);
                }
            }
            back.At(x, y) = WithAlpha(color, best * color.a);
        }
    }
    back.Draw(img, 0, 0);
    img = std::move(back);
}

void AddDropShadow(Image& img, float dx, float dy, int blur, float opacity) {
    int w = img.width(), h = img.height();
    Image sil(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Subtracting the offset from the read position moves the shadow by (+dx, +dy).
            // Bilinear sampling lets the offset be a fraction of a pixel.
            Rgba s = img.Sample(x + 0.5f - dx, y + 0.5f - dy);
            sil.At(x, y) = {0.05f, 0.04f, 0.06f, s.a * opacity};
        }
    Image back = Blurred(sil, blur);
    back.Draw(img, 0, 0);
    img = std::move(back);
}

Image Reskinned(const Image& img, Reskin kind, unsigned seed, bool wrap) {
    Image out = img;
    float scale = 16.0f;
    // The noise period must be a whole number of cells, so the cell size is adjusted to fit the
    // width. A 100-pixel tile gets 6 cells of about 16.7 pixels. The same scale and period serve
    // y, so vertical edges meet when the height is a multiple of the width.
    int period = wrap ? std::max(1, static_cast<int>(std::lround(img.width() / scale))) : 0;
    if (wrap) scale = static_cast<float>(img.width()) / period;
    const Rgba sand = Hex(0xd6b27a), snow = Hex(0xeef3f7);
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            Rgba& p = out.At(x, y);
            if (p.a <= 0) continue;
            float n = Fbm(x / scale, y / scale, seed, 4, period);
            float lum = 0.3f * p.r + 0.59f * p.g + 0.11f * p.b;
            if (kind == Reskin::Sand) {
                // Dust settles everywhere, thicker in soft drifts.
                float t = std::clamp(0.3f + (n - 0.5f) * 0.9f, 0.15f, 0.6f);
                // Mix also blends alpha toward the opaque sand, so the old alpha is put back.
                // Without this, alpha 0.5 at t = 0.4 would rise to 0.7.
                p = WithAlpha(Mix(p, Shade(sand, 0.8f + lum * 0.4f), t), p.a);
            } else {
                // Snow lies over most of it; darker, lower parts show through.
                float t = std::clamp((n - 0.45f) * 2.2f + 0.45f + (lum - 0.3f) * 0.5f, 0.0f, 0.95f);
                p = WithAlpha(Mix(Mix(p, Hex(0xb8c4d6), 0.2f), Shade(snow, 0.92f + n * 0.1f), t),
                              p.a);
            }
        }
    }
    return out;
}

}  // namespace dw::art

namespace dw::art {
void BleedColor(Image& img, int iterations) {
    int w = img.width(), h = img.height();
    std::vector<char> known(static_cast<std::size_t>(w) * h);
    for (int i = 0; i < w * h; ++i)
        known[i] = img.pixels()[i].a > 0.004f;
    for (int it = 0; it < iterations; ++it) {
        // New pixels are marked in a separate mask, so they cannot feed their neighbours in the
        // same pass and the colour spreads evenly by one pixel. Writing colours straight into img
        // works because only pixels in the old mask are read.
        std::vector<char> next = known;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                if (known[y * w + x]) continue;
                float r = 0, g = 0, b = 0;
                int n = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        int px = x + i, py = y + j;
                        if (px < 0 || py < 0 || px >= w || py >= h || !known[py * w + px]) continue;
                        const Rgba& c = img.At(px, py);
                        r += c.r;
                        g += c.g;
                        b += c.b;
                        ++n;
                    }
                if (n > 0) {
                    img.At(x, y) = {r / n, g / n, b / n, 0};
                    next[y * w + x] = 1;
                }
            }
        }
        known.swap(next);
    }
}
}  // namespace dw::art

namespace dw::art {

void AddTileWithReskins(SpriteSet& set, const std::string& page, const std::string& name,
                        const Image& img, const std::string& meaning, unsigned seed) {
    // Both reskins use one seed, so sand and snow follow the same noise pattern on a given tile.
    set.Add(page, name, img, meaning);
    set.Add(page, name + "_sand", Reskinned(img, Reskin::Sand, seed, true),
            meaning + ", desert reskin");
    set.Add(page, name + "_snow", Reskinned(img, Reskin::Snow, seed, true),
            meaning + ", winter reskin");
}

}  // namespace dw::art
