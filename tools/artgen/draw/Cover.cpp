// The loading-screen cover (a dusty road at dusk, 1280x720) and the title
// logo lettered with our own stroke shapes.
#include <string>

#include "Drawers.h"
#include "UiKit.h"

namespace dw::art {

namespace {
// Paints a dusk landscape into one full-size image and adds a lettered title to a copy of it.
// DrawCover calls the scene functions from back to front, and each paints over what the earlier
// ones left, so their order is part of the picture. Sky, ground, road and poles share the horizon
// line and, where they recede, a perspective in which sizes and offsets shrink as 1 / z. The logo
// is built separately as one distance-field shape, so its halo, border, face and highlight derive
// from the same outline. Noise and random seeds are fixed constants.
constexpr int kW = 1280, kH = 720;
// A pixel row, counted down from the top. Being a float, it also keeps divisions such as y /
// kHorizon from being cut to whole numbers.
constexpr float kHorizon = 410;
// The road edges, centre dashes and pole line all aim at this point, so moving it shifts them
// together.
constexpr V2 kVanish{700, kHorizon};

// Returns the row of the ridge top at column x. Noise is subtracted because rows count downwards,
// so a larger value makes a higher hill; a larger scale makes broader ones.
float Ridge(float x, unsigned seed, float base, float amp, float scale) {
    return base - amp * Fbm(x / scale, 0.5f, seed, 4, 0);
}

void Sky(Image& img) {
    const Rgba top = Hex(0x221a38), mid = Hex(0x6e3650), low = Hex(0xe07c42), glow = Hex(0xf6c27a);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // t is 0 at the top and 1 at the horizon, and grows beyond that below it. The middle
            // colour is reached at 0.55, about row 225, and the low one at 0.95, about row 389.
            float t = y / kHorizon;
            Rgba c = t < 0.55f ? Mix(top, mid, t / 0.55f)
                               : Mix(mid, low, std::min(1.0f, (t - 0.55f) / 0.4f));
            // The glow begins at t = 0.9, row 369, and is mixed in at 0.8 by the horizon itself.
            if (t > 0.9f) c = Mix(c, glow, std::clamp((t - 0.9f) * 8, 0.0f, 1.0f));
            img.At(x, y) = c;
        }
    // Sun glow and disc, low over the horizon.
    V2 sun{860, 372};
    // The outer colour has zero alpha, so the wide glow fades out with no visible rim.
    Fill(img, Shape::Circle(sun, 420), Radial(sun, 420, Hex(0xffd08a, 0.55f), Hex(0xffa060, 0)), 2);
    // The disc reaches down to row 372 + 62 = 434, past the horizon, and Ground later covers that
    // part.
    Fill(img, Shape::Circle(sun, 62), Radial(sun + V2{-10, -10}, 70, Hex(0xfff6d8), Hex(0xffb860)),
         2);
    // Long thin clouds lit from below.
    Rng rng(3);
    for (int i = 0; i < 9; ++i) {
        // Centres may lie up to 100 px outside the left and right sides, so some clouds are cut by
        // the frame.
        V2 c{rng.Range(-100, 1380), rng.Range(60, 330)};
        float w = rng.Range(140, 380), h = rng.Range(6, 16);
        Fill(img, Shape::Ellipse(c, w, h),
             Linear(c - V2{0, h}, c + V2{0, h}, Hex(0x5a2e48, 0.8f), Hex(0xf09a6a, 0.75f)), h);
    }
}

// Works column by column, with the nearer and darker ridge laid over the farther one. Both are
// filled to below the horizon, so no sky shows through where Ground begins.
void Hills(Image& img) {
    for (int x = 0; x < kW; ++x) {
        float far = Ridge(x, 11, kHorizon + 4, 60, 180), near = Ridge(x, 12, kHorizon + 16, 34, 90);
        for (int y = static_cast<int>(far); y < kHorizon + 20; ++y)
            if (y >= 0) img.Blend(x, y, Hex(0x7a4058, 0.85f));
        for (int y = static_cast<int>(near); y < kHorizon + 30; ++y)
            if (y >= 0) img.Blend(x, y, Hex(0x4a2a3a));
    }
}

void Ground(Image& img) {
    for (int y = static_cast<int>(kHorizon); y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            // Depth measure for the ground: 0 at the horizon, almost 1 on the last row.
            float t = (y - kHorizon) / (kH - kHorizon);
            // The noise is stretched to suit the distance. At the horizon a patch scales as 230 by
            // 6 px, at the bottom as 30 by 46, so far ground looks flattened.
            float n = Fbm(x / (30 + 200 * (1 - t)), y / (6 + 40 * t), 21, 4, 0);
            Rgba c = Mix(Hex(0xb0704a), Hex(0x3a2418), std::pow(t, 0.7f));
            c = Shade(c, 0.85f + n * 0.3f);
            // Dusk light washes over the far ground, half strength at the horizon and gone at t =
            // 0.25, near row 487.
            img.At(x, y) = Mix(c, Hex(0xe89a60), std::clamp(0.5f - t * 2, 0.0f, 0.5f));
        }
    // The road narrowing to the vanishing point.
    Shape road = Shape::Polygon(
        {{300, kH}, {1120, kH}, {kVanish.x + 6, kHorizon}, {kVanish.x - 6, kHorizon}});
    Fill(img, road, Linear({0, kHorizon}, {0, kH}, Hex(0x7a5a58), Hex(0x2a2428)), 1.5f);
    // Cracked, dusty surface.
    for (int y = static_cast<int>(kHorizon); y < kH; ++y)
        for (int x = 300; x < 1120; ++x) {
            // A positive distance means the pixel centre is outside the road.
            if (road.Distance({x + 0.5f, y + 0.5f}) > 0) continue;
            float n = Fbm(x / 40.0f, y / 12.0f, 31, 3, 0);
            // Dust shows where the noise passes 0.55 and stops growing at 0.66, where the alpha
            // hits its 0.22 cap.
            img.Blend(x, y, Hex(0xc08a5a), std::clamp((n - 0.55f) * 2.0f, 0.0f, 0.22f));
        }
    // Centre dashes in perspective.
    for (float z = 1.0f; z < 40; z *= 1.35f) {
        float y0 = kHorizon + (kH - kHorizon) / z, y1 = kHorizon + (kH - kHorizon) / (z * 1.15f);
        auto xAt = [&](float y) {
            // A straight line from the vanishing point to x = 710 on the bottom edge, the middle
            // of the road between 300 and 1120.
            return kVanish.x + (710 - kVanish.x) * (y - kHorizon) / (kH - kHorizon);
        };
        float w0 = 7 / z, w1 = 7 / (z * 1.15f);
        Fill(img,
             Shape::Polygon(
                 {{xAt(y0) - w0, y0}, {xAt(y0) + w0, y0}, {xAt(y1) + w1, y1}, {xAt(y1) - w1, y1}}),
             Hex(0xd8b070, 0.75f));
    }
}

void Poles(Image& img) {
    V2 prevTop{};
    for (int i = 0; i < 9; ++i) {
        // Depth grows by 1.45 per pole. Pole 0 has z = 1, x = 1260 and its foot at row 780, below
        // the frame; pole 1 stands near x = 1086 with its foot near row 665.
        float z = std::pow(1.45f, static_cast<float>(i));
        float groundY = kHorizon + (kH + 60 - kHorizon) / z;
        float x = kVanish.x + (1260 - kVanish.x) / z;
        float h = 420 / z, w = std::max(1.0f, 10 / z);
        V2 top{x, groundY - h};
        Fill(img, Shape::Rect(x - w / 2, top.y, w, h), Hex(0x1e1418));
        Fill(img,
             Shape::Rect(x - h * 0.16f, top.y + h * 0.06f, h * 0.32f, std::max(1.0f, w * 0.6f)),
             Hex(0x1e1418));
        // The first pole has no earlier one to hang wires from, and prevTop is not set yet.
        if (i > 0) {
            for (int k = -1; k <= 1; k += 2) {
                // The previous pole is 1.45 times larger, so its wire offset is scaled back up by
                // that factor. This must match the base used for z, or the wires would miss the
                // crossarm.
                V2 a = prevTop + V2{k * (h * 1.45f) * 0.14f, 0},
                   b = top + V2{k * h * 0.14f, h * 0.06f};
                // The sag is drawn as 24 short straight pieces. The sine is 0 at both poles and
                // lowers the middle by 22 / z px.
                for (int s = 0; s < 24; ++s) {
                    float t0 = s / 24.0f, t1 = (s + 1) / 24.0f;
                    auto pt = [&](float t) {
                        return a + (b - a) * t + V2{0, std::sin(t * 3.14159f) * 22 / z};
                    };
                    Fill(img, Shape::Capsule(pt(t0), pt(t1), std::max(0.4f, 1.2f / z)),
                         Hex(0x1e1418, 0.9f));
                }
            }
        }
        // Stores the crossarm height rather than the pole top, which is why a above adds no
        // vertical offset while b does.
        prevTop = top + V2{0, h * 0.06f};
    }
}

void Silhouettes(Image& img) {
    const Rgba dark = Hex(0x1a1016);
    // A wreck on the left verge, nose down in the ditch.
    Shape car = Shape::RoundRect({250, 600}, {130, 34}, 16)
                    .Union(Shape::Polygon({{170, 572}, {210, 528}, {300, 526}, {340, 572}}));
    // The window further down is turned by the same angle around the same point, so it stays in
    // place on the body. The wheels are placed directly, the right one 10 px higher to suit the
    // tilt.
    car = car.Rotated({250, 600}, -6);
    Fill(img, car, dark);
    Fill(img,
         Shape::Polygon({{214, 566}, {232, 538}, {262, 537}, {264, 566}}).Rotated({250, 600}, -6),
         Hex(0x6a3a3a, 0.8f));
    Fill(img, Shape::Circle({170, 636}, 24), dark);
    Fill(img, Shape::Circle({330, 626}, 24), dark);
    Stroke(img, car, 1.5f, Hex(0xf0a060, 0.5f));
    // A dead tree on the right.
    Rng rng(9);
    // Held in a std::function because the lambda has to call itself by name. Each call draws a
    // limb and starts two shorter, thinner ones, so depth 5 gives 1 + 2 + 4 + 8 + 16 + 32 = 63
    // limbs.
    std::function<void(V2, float, float, float, int)> branch = [&](V2 a, float ang, float len,
                                                                   float w, int depth) {
        V2 b = a + V2{std::cos(ang), std::sin(ang)} * len;
        Fill(img, Shape::Capsule(a, b, w), dark);
        // Tested after drawing, so the outermost twigs still appear.
        if (depth == 0) return;
        for (int i = 0; i < 2; ++i)
            branch(b, ang + rng.Range(-0.6f, 0.6f), len * rng.Range(0.6f, 0.75f), w * 0.65f,
                   depth - 1);
    };
    // An angle of -1.57 radians points straight up, as y grows downwards.
    branch({1150, 650}, -1.57f, 120, 9, 5);
    // Figures shambling down the road toward the viewer, backlit.
    struct Walker {
        V2 feet;
        float h, lean;
    };
    // Heights are roughly 0.57 to 0.64 of the distance from the horizon to the feet, which makes
    // the figures look alike in size at different depths. The one at row 520 is 110 px below it
    // and 70 px tall.
    const Walker walkers[] = {{{660, 520}, 70, 0.08f},
                              {{748, 492}, 48, -0.1f},
                              {{700, 462}, 30, 0.12f},
                              {{612, 470}, 34, -0.05f}};
    for (const Walker& w : walkers) {
        // Limb lengths and widths come from a tenth of the height, so a walker scales as a whole.
        float u = w.h / 10;
        V2 hip = w.feet + V2{w.lean * w.h * 0.2f, -w.h * 0.48f};
        V2 neck = hip + V2{w.lean * w.h, -w.h * 0.36f};
        Fill(img, Shape::Capsule(w.feet + V2{-u * 0.8f, 0}, hip, u * 0.55f), dark);
        Fill(img, Shape::Capsule(w.feet + V2{u * 0.9f, -u * 0.3f}, hip, u * 0.55f), dark);
        Fill(img, Shape::Capsule(hip, neck, u * 1.3f), dark);
        Fill(img, Shape::Circle(neck + V2{w.lean * u * 2, -u * 1.2f}, u * 1.05f), dark);
        Fill(img, Shape::Capsule(neck, neck + V2{u * 3.2f, u * 1.2f}, u * 0.45f), dark);
        Fill(img, Shape::Capsule(neck, neck + V2{-u * 2.6f, u * 2.6f}, u * 0.45f), dark);
        // The shadow falls to the left because the sun stands at x = 860, to the right of the four
        // walkers.
        Fill(img, Shape::Ellipse(w.feet + V2{-w.h * 0.5f, 2}, w.h * 0.5f, u * 0.6f),
             Hex(0x1a1016, 0.45f), 3);
    }
}

void Haze(Image& img) {
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            float n = Fbm(x / 160.0f, y / 60.0f, 41, 4, 0);
            // A bell curve around the horizon: full there and down to about 0.37 at 120 rows above
            // or below.
            float band = std::exp(-std::pow((y - kHorizon) / 120.0f, 2.0f));
            img.Blend(x, y, Hex(0xf0a870), std::clamp(band * (0.15f + n * 0.45f), 0.0f, 0.6f));
            float dx = (x - kW / 2.0f) / (kW / 2.0f), dy = (y - kH / 2.0f) / (kH / 2.0f);
            // Darkens the frame outside a central ellipse. The middle of a side gets (1 - 0.45) *
            // 0.6 = 0.33, and the corners reach the 0.6 cap. Blended after the haze so it dims
            // that as well.
            float v = std::clamp((dx * dx + dy * dy - 0.45f) * 0.6f, 0.0f, 0.6f);
            img.Blend(x, y, Hex(0x0c0810), v);
        }
    Rng rng(5);
    for (int i = 0; i < 240; ++i) {
        V2 p{rng.Range(0, kW), rng.Range(kHorizon - 150, kH)};
        Fill(img, Shape::Circle(p, rng.Range(0.6f, 1.8f)), Hex(0xffd8a0, rng.Range(0.15f, 0.5f)));
    }
}

/// One letter of the title, as strokes inside a box 64 wide and 80 tall.
Shape Letter(char c, V2 o) {
    // Stroke thickness shared by bars, capsules and arcs. Capsules take half of it because they
    // are given a radius.
    const float w = 15;
    auto cap = [&](V2 a, V2 b) { return Shape::Capsule(o + a, o + b, w / 2); };
    auto bar = [&](float x, float y, float ww, float hh) {
        return Shape::Rect(o.x + x, o.y + y, ww, hh, 2);
    };
    switch (c) {
        case 'D':
            // The arc's outer edge lies at 32.5 + 7.5 = 40, half the letter height, so it runs
            // flush into the top and bottom bars.
            return bar(0, 0, w, 80)
                .Union(bar(0, 0, 28, w))
                .Union(bar(0, 80 - w, 28, w))
                .Union(Shape::Arc(o + V2{26, 40}, 32.5f, w, 270, 90));
        case 'U':
            // A radius of 32 - 7.5 puts the outer edge of the bowl at 32 from the middle, in line
            // with the outer sides of the uprights.
            return bar(0, 0, w, 48)
                .Union(bar(64 - w, 0, w, 48))
                .Union(Shape::Arc(o + V2{32, 47}, 32 - w / 2, w, 0, 180));
        case 'S':
            // The bowls' centre lines meet near the middle of the letter: 21 + 20 = 41 and 59 - 20
            // = 39.
            return Shape::Arc(o + V2{32, 21}, 20, w, 100, 340)
                .Union(Shape::Arc(o + V2{32, 59}, 20, w, 280, 160));
        case 'T':
            return bar(0, 0, 64, w).Union(bar(32 - w / 2, 0, w, 80));
        case 'W':
            return cap({7, 7}, {16, 73})
                .Union(cap({16, 73}, {32, 30}))
                .Union(cap({32, 30}, {48, 73}))
                .Union(cap({48, 73}, {57, 7}));
        case 'A':
            return cap({7, 74}, {32, 6})
                .Union(cap({32, 6}, {57, 74}))
                .Union(bar(14, 46, 36, w - 2));
        case 'R':
            return bar(0, 0, w, 80)
                .Union(bar(0, 0, 34, w))
                .Union(bar(0, 41 - w / 2, 34, w))
                .Union(Shape::Arc(o + V2{33, 20.5f}, 20.5f - w / 2 + 7, w, 270, 90))
                .Union(cap({30, 46}, {57, 74}));
        default:
            // Other characters give a rectangle of no size, so a new title needs a case for each
            // new letter.
            return Shape::Rect(o.x, o.y, 0, 0);
    }
}

Image Logo() {
    // Drawn at twice the size and reduced, for clean edges on the thick strokes.
    const std::string word = "DUSTWARD";
    const int scale = 2, pad = 24;
    float advance = 78;
    // Eight letters give 8 * 78 - 14 + 48 = 658 units, doubled to 1316 px. The 14 removed is the
    // gap after the last letter, since 78 is a 64 box plus 14.
    int w = static_cast<int>((word.size() * advance - 14 + pad * 2) * scale),
        h = (80 + pad * 2) * scale;
    Image big(w, h);
    Shape text;
    bool first = true;
    for (std::size_t i = 0; i < word.size(); ++i) {
        // Letters are laid out in unscaled units, then the whole word is scaled up.
        Shape l = Letter(word[i], {pad + i * advance, static_cast<float>(pad)});
        // The first letter replaces the default shape, so nothing from that empty start enters the
        // union.
        text = first ? l : text.Union(l);
        first = false;
    }
    // The point is divided by the scale and the distance multiplied back, so distances stay in
    // pixels of the big image. Without the second step Expanded(14) would grow the outline by 28
    // px.
    Shape::Field f = [text, scale](V2 p) { return text.Distance(p * (1.0f / scale)) * scale; };
    Shape scaled(f, {0, 0, static_cast<float>(w), static_cast<float>(h)});
    // Laid from widest to narrowest: soft halo, hard dark border, then the lit face.
    Fill(big, scaled.Expanded(14), Hex(0x120c10, 0.85f), 10);
    Fill(big, scaled.Expanded(8), Hex(0x1a1014));
    Fill(big, scaled,
         Linear({0, pad * 2.0f}, {0, (pad + 80) * 2.0f}, Hex(0xf6dca0), Hex(0xa8501e)));
    // Worn edges and grit, the dust the name promises.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float n = Fbm(x / 9.0f, y / 9.0f, 51, 3, 0);
            float d = scaled.Distance({x + 0.5f, y + 0.5f});
            // Distances are negative inside the letters, so wear stays within 10 px of the edge,
            // while the grit below may land anywhere on the face.
            if (d < 0 && d > -10 && n > 0.64f) big.Blend(x, y, Hex(0x5a2a14), 0.8f);
            if (d < 0 && Hash01(x, y, 52) > 0.985f) big.Blend(x, y, Hex(0x3a1a0c), 0.8f);
        }
    // Shrinking the outline by 6 and moving it up and left leaves a pale line suited to light from
    // the top left.
    Stroke(big, scaled.Expanded(-6).Translated({-2, -3}), 2.5f, Hex(0xfff4d8, 0.45f));
    Image logo = big.Downsampled(scale);
    // Added after the reduction, so the offset and blur are in final pixels.
    AddDropShadow(logo, 3, 5, 4, 0.6f);
    return logo;
}
}  // namespace

void DrawCover(SpriteSet& set) {
    Image cover(kW, kH);
    Sky(cover);
    Hills(cover);
    Ground(cover);
    Poles(cover);
    Silhouettes(cover);
    Haze(cover);
    Image logo = Logo();
    // Copied before the title goes on, because the bare cover is registered as a sprite of its
    // own.
    Image titled = cover;
    titled.Draw(logo, (kW - logo.width()) / 2, 70);
    Sprite& a = set.Add("cover", "cover_loading", std::move(titled),
                        "Loading screen: a dusty road at dusk, with the title");
    a.ppu = 100;
    Sprite& b = set.Add("cover", "cover_plain", std::move(cover),
                        "The same cover without the title (menus)");
    b.ppu = 100;
    // The logo is moved away last, after it has been drawn onto the titled cover.
    AddUi(set, "logo_title", std::move(logo), "Title logo, lettered, transparent background");
}

}  // namespace dw::art
