/*
 * Turns simple shapes into finished 64x64 item icons. A paint maps a pixel position to a colour,
 * the object drawers fill shapes with paints on a canvas, and AddIcon comes last, adding rim and
 * shadow before handing the image to the sprite set. Camo, Plaid and Knit return lambdas that
 * capture their arguments by value, so those paints stay valid after the call that built them.
 * DrawItemIcons passes one shared set through the category drawers in a fixed order.
 */
#include "IconKit.h"

#include <algorithm>
#include <cmath>

#include "Drawers.h"

namespace dw::art {

void AddIcon(SpriteSet& set, const std::string& name, Image img, const std::string& meaning) {
    // The rim goes on before the shadow, so the shadow pass works on the silhouette with its rim
    // included.
    AddOutline(img, WithAlpha(Hex(0xf0e6d0), 0.22f), 1.0f);
    AddDropShadow(img, 1, 2, 1, 0.6f);
    Sprite& s = set.Add("items", name, std::move(img), meaning);
    // Icons double as ground sprites: 64 px = 0.5 m.
    s.ppu = 128;
}

Paint Steel(V2 a, V2 b) {
    return Linear(a, b, Tint(pal::kSteel, 0.3f), Shade(pal::kMetal, 0.6f));
}

Paint Gunmetal(V2 a, V2 b) {
    return Linear(a, b, Hex(0x5a5e66), Hex(0x23252a));
}

Paint WoodTone(V2 a, V2 b) {
    return Grain(Linear(a, b, pal::kWoodLight, pal::kWoodDark), 2.5f, 0.08f, 7, 4, 1);
}

Paint Rounded(V2 a, V2 b, Rgba base) {
    return Linear(a, b, Tint(base, 0.25f), Shade(base, 0.65f));
}

Paint Fabric(Rgba base, V2 light, unsigned seed) {
    return Grain(Dome(light, 34, base, 0.35f), 1.6f, 0.1f, seed);
}

Paint Camo(Rgba a, Rgba b, Rgba c, unsigned seed, float cell) {
    return [=](V2 p) {
        // Two noise fields pick the colour, and n wins: n = 0.6 gives b whatever m is, n = 0.5
        // with m = 0.7 gives c, and both at 0.5 give a. The second field uses a cell 0.7 times as
        // large, so its blotches are finer.
        float n = Fbm(p.x / cell, p.y / cell, seed, 3, 0),
              m = Fbm(p.x / (cell * 0.7f), p.y / (cell * 0.7f), seed + 9, 2, 0);
        Rgba col = n > 0.56f ? b : (m > 0.6f ? c : a);
        // Darkens down the icon, from 1.05 at y = 0 through 0.95 at y = 32 to 0.85 at y = 64.
        return Shade(col, 1.05f - (p.y / 64) * 0.2f);
    };
}

Paint Plaid(Rgba base, Rgba line) {
    return [=](V2 p) {
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        Rgba c = base;
        // Stripes are two pixels wide and repeat every eight: x = 16 and 17 are striped, 18 to 23
        // are not. Where a column and a row cross, both mixes apply and only a quarter of the base
        // colour remains.
        if (x % 8 < 2) c = Mix(c, line, 0.5f);
        if (y % 8 < 2) c = Mix(c, line, 0.5f);
        return Shade(c, 1.05f - (p.y / 64) * 0.2f);
    };
}

Paint Knit(Rgba base, unsigned seed) {
    return [=](V2 p) {
        // Each stitch is a small V: lighter on its upper half, darker where rows meet.
        float col = std::fmod(p.x, 3.0f) / 3.0f, row = std::fmod(p.y + (col < 0.5f ? 0 : 1), 3.0f);
        // col and row are positions inside a 3 px stitch, with row shifted by a pixel in the right
        // half. At p = (0, 0) the side and the row edge each take 0.12, leaving k = 0.76.
        float k = 1.0f - 0.12f * std::fabs(col - 0.5f) * 2 - (row < 0.8f ? 0.12f : 0);
        // The hash takes whole stitch indices, so a stitch varies as one piece, by up to 4% either
        // way.
        k *=
            1 + (Hash01(static_cast<int>(p.x / 3), static_cast<int>(p.y / 3), seed) - 0.5f) * 0.08f;
        return Shade(base, k * (1.05f - (p.y / 64) * 0.2f));
    };
}

Image FitTurned(const Image& src, float degrees, float extent, float maxScale, V2 centre) {
    // The bounds start inside out, so an image with no pixel above the alpha threshold still has
    // x1 < x0 after the scan and comes back as a blank icon.
    int x0 = src.width(), y0 = src.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x)
            if (src.At(x, y).a > 0.02f) {
                x0 = std::min(x0, x);
                y0 = std::min(y0, y);
                x1 = std::max(x1, x);
                y1 = std::max(y1, y);
            }
    Image out = BlankIcon();
    if (x1 < x0) return out;
    // Both bounds are inclusive, hence the + 1.
    Image crop = src.Cropped(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
    float rad = degrees * 3.14159265f / 180.0f;
    float c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    float w = static_cast<float>(crop.width()), h = static_cast<float>(crop.height());
    // A w by h box turned by the angle spans w*c + h*s across and w*s + h*c down, and the tighter
    // limit wins. An 80x12 crop at 45 degrees spans about 65 px, so an extent of 58 gives k =
    // 0.89.
    float k = std::min({maxScale, extent / (w * c + h * s), extent / (w * s + h * c)});
    // Box-filter down first: turning at a small scale would sample only every other pixel.
    Image scaled = crop.Resized(std::max(1, static_cast<int>(std::lround(w * k))),
                                std::max(1, static_cast<int>(std::lround(h * k))));
    // Scale stays 1 because the resize above has already applied k.
    out.DrawTransformed(scaled, centre.x, centre.y, degrees, 1.0f);
    // Outlines drawn at full size thin out when scaled; restore a crisp edge.
    if (k < 0.85f) AddOutline(out, WithAlpha(kIconLine, 0.85f), 0.8f);
    return out;
}

void DrawLabel(Image& img, const std::string& text, float cx, float y, float maxWidth, Rgba color) {
    // Scale 1 is the fallback without a second check, so a very long text can still exceed
    // maxWidth.
    float scale = PixelTextWidth(text, 2) <= maxWidth ? 2.0f : 1.0f;
    // Rounding puts the left edge on a whole pixel.
    DrawPixelText(img, text, std::round(cx - PixelTextWidth(text, scale) / 2), y, scale, color);
}

void DrawBottle(Image& img, float x, float bottom, float w, float h, Rgba glass, Rgba liquid,
                float level, Rgba cap, Rgba label) {
    float top = bottom - h;
    float neckW = w * 0.36f, shoulder = top + h * 0.28f;
    Shape body =
        Shape::RoundRect({x, (shoulder + bottom) / 2}, {w / 2, (bottom - shoulder) / 2}, w * 0.25f)
            .Union(Shape::Polygon({{x - w / 2 + 1, shoulder + 4},
                                   {x - neckW / 2, top + h * 0.12f},
                                   {x + neckW / 2, top + h * 0.12f},
                                   {x + w / 2 - 1, shoulder + 4}}))
            .Union(Shape::Rect(x - neckW / 2, top + 3, neckW, h * 0.14f));
    FillOutlined(img, body, WithAlpha(glass, glass.a), kIconLine, 1.5f);
    if (level > 0) {
        // With bottom 60, h 50 and level 0.5, the shoulder is at 24 and the surface at 41.
        float surface = bottom - (bottom - shoulder) * level - 1;
        Fill(img, body.Intersect(Shape::Rect(x - w, surface, 2 * w, bottom - surface)),
             Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(liquid, 0.2f), Shade(liquid, 0.75f)));
        Fill(img, Shape::Rect(x - w / 2 + 2, surface, w - 4, 1.2f),
             WithAlpha(Tint(liquid, 0.5f), 0.8f));
    }
    if (label.a > 0)
        Fill(img,
             Shape::Rect(x - w / 2, shoulder + (bottom - shoulder) * 0.3f, w,
                         (bottom - shoulder) * 0.35f),
             label);
    // The shine follows the liquid and label so that it lies over both.
    Fill(img,
         Shape::Capsule({x - w / 2 + 3.5f, shoulder + 3}, {x - w / 2 + 3.5f, bottom - 5}, 1.3f),
         Hex(0xffffff, 0.45f));
    FillOutlined(img, Shape::Rect(x - neckW / 2 - 1, top, neckW + 2, 5, 1),
                 Dome({x, top}, neckW, cap, 0.4f), kIconLine, 1.2f);
}

void DrawCan(Image& img, float x, float bottom, float w, float h, Rgba label,
             const std::string& text, Rgba textColor) {
    float top = bottom - h;
    Shape body =
        Shape::Rect(x - w / 2, top + 3, w, h - 6).Union(Shape::Ellipse({x, bottom - 3}, w / 2, 3));
    FillOutlined(
        img, body,
        Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(pal::kSteel, 0.3f), Shade(pal::kSteel, 0.6f)),
        kIconLine, 1.5f);
    // The band is cut by the body and stops 7 px short of top and bottom, leaving bare metal at
    // both ends.
    Shape band = body.Intersect(Shape::Rect(x - w, top + 7, 2 * w, h - 14));
    Fill(img, band, Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(label, 0.25f), Shade(label, 0.7f)));
    FillOutlined(img, Shape::Ellipse({x, top + 3}, w / 2, 3),
                 Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(pal::kSteel, 0.4f), pal::kMetal),
                 kIconLine, 1.3f);
    Stroke(img, Shape::Ellipse({x, top + 3}, w / 2 - 2.5f, 1.6f), 0.7f, Shade(pal::kMetal, 0.7f));
    // The width limit is w + 10, so text may overhang the can by up to 5 px a side.
    if (!text.empty()) DrawLabel(img, text, x, top + h / 2 - 5, w + 10, textColor);
    Fill(img, Shape::Rect(x - w / 2 + 2, top + 5, 2.5f, h - 10), Hex(0xffffff, 0.3f));
}

Image CanIcon(Rgba label, const std::string& text, Rgba ink, float w, float h) {
    Image img = BlankIcon();
    DrawCan(img, 32, 32 + h / 2, w, h, label, text, ink);
    return img;
}

void DrawBox3d(Image& img, float x, float y, float w, float h, float depth, Rgba front, Rgba top) {
    Shape topFace =
        Shape::Polygon({{x, y + depth}, {x + depth, y}, {x + w + depth, y}, {x + w, y + depth}});
    Shape sideFace = Shape::Polygon(
        {{x + w, y + depth}, {x + w + depth, y}, {x + w + depth, y + h}, {x + w, y + h + depth}});
    Shape frontFace = Shape::Rect(x, y + depth, w, h);
    Shape all = topFace.Union(sideFace).Union(frontFace);
    // One enlarged silhouette goes down first and the faces cover its middle, leaving a line
    // around the outside only.
    Fill(img, all.Expanded(1.5f), kIconLine);
    Fill(img, frontFace, Grain(Solid(front), 4, 0.05f, 3));
    Fill(img, topFace, Tint(top, 0.1f));
    Fill(img, sideFace, Shade(front, 0.7f));
    Stroke(img, Shape::Polygon({{x + w, y + depth}, {x + w, y + h + depth}}), 0.8f,
           WithAlpha(kIconLine, 0.5f));
}

void DrawItemIcons(SpriteSet& set) {
    DrawFoodIcons(set);
    DrawDrinkIcons(set);
    DrawMedicineIcons(set);
    DrawMeleeIcons(set);
    DrawGunIcons(set);
    DrawAmmoIcons(set);
    DrawHeadwearIcons(set);
    DrawTopIcons(set);
    DrawLegwearIcons(set);
    DrawVestAndBagIcons(set);
    DrawMaterialIcons(set);
    DrawToolIcons(set);
    DrawPowerIcons(set);
    DrawVehiclePartIcons(set);
    DrawFurnitureIcons(set);
}

}  // namespace dw::art
