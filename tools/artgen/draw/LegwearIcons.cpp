// Icons for the lower body and the extremities: trousers, socks, gloves and
// footwear.
#include "IconKit.h"

namespace dw::art {

namespace {
// The common trouser silhouette: a 32 px waist at y = 6, the crotch at (32, 22) and hems at y =
// 58. Waistbands, stripes, cuffs and pockets elsewhere use matching fixed coordinates, so moving a
// corner means moving them too.
Shape Legs() {
    return Shape::Polygon({{16, 6}, {48, 6}, {52, 58}, {38, 58}, {32, 22}, {26, 58}, {12, 58}});
}

Image Trousers(const Paint& paint, bool pockets) {
    Image img = BlankIcon();
    FillOutlined(img, Legs(), paint, kIconLine, 1.6f);
    // Waistband and fly are translucent black, so they darken whatever paint was passed in, plain
    // or patterned.
    Fill(img, Shape::Rect(16, 6, 32, 4), Hex(0x000000, 0.25f));
    Fill(img, Shape::Capsule({32, 10}, {32, 22}, 0.6f), Hex(0x000000, 0.3f));
    if (pockets) {
        // Paint is looked up by icon position, so a pocket continues the pattern beneath it and
        // only its outline sets it apart. Both pockets stick out about a pixel past the outer
        // seam.
        FillOutlined(img, Shape::Rect(13, 30, 9, 10, 1), paint, kIconLine, 0.9f);
        FillOutlined(img, Shape::Rect(42, 30, 9, 10, 1), paint, kIconLine, 0.9f);
    }
    return img;
}

Image TrackTrousers() {
    Rgba navy = Hex(0x2a3454);
    Image img = Trousers(Fabric(navy, {22, 16}, 135), false);
    // Side stripes and gathered ankle cuffs.
    for (int side = -1; side <= 1; side += 2) {
        // The stripe ends follow the outer leg edge about a pixel inside it: the left edge runs
        // from x = 16 to 12, the stripe from 16.5 to 13.
        float top = side < 0 ? 16.5f : 47.5f, bottom = side < 0 ? 13 : 51;
        Fill(img, Shape::Capsule({top, 8}, {bottom, 56}, 1.3f), Hex(0xf0f0f0));
    }
    // Cuffs and waistband are painted after the stripes to hide their rounded ends. The waistband
    // also replaces the translucent one from Trousers.
    Fill(img, Shape::Rect(12, 54, 14, 4), Shade(navy, 0.7f));
    Fill(img, Shape::Rect(38, 54, 14, 4), Shade(navy, 0.7f));
    Fill(img, Shape::Rect(16, 6, 32, 4), Shade(navy, 0.8f));
    return img;
}

Image SnowTrousers() {
    Image img = BlankIcon();
    Rgba red = Hex(0xb83a2a);
    // Padded bib trousers: braces over the shoulders, quilted legs.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Capsule({32 + side * 9.0f, 16}, {32 + side * 12.0f, 2}, 1.8f),
                     Hex(0x2a2a2e), kIconLine, 0.8f);
    // Bib and widened legs are merged before filling, so no outline crosses the waist. The braces
    // are already down, so their lower ends disappear behind the bib.
    Shape bib = Shape::RoundRect({32, 14}, {12, 7}, 2).Union(Legs().Expanded(1.5f));
    FillOutlined(img, bib, Dome({24, 20}, 40, red, 0.4f), kIconLine, 1.6f);
    // Quilting lines fall at y = 24, 30 and so on to 54, clipped to the legs so that they skip the
    // gap between them.
    for (int i = 0; i < 6; ++i)
        Fill(img, Legs().Expanded(1.5f).Intersect(Shape::Rect(0, 24.0f + i * 6, 64, 0.9f)),
             Shade(red, 0.7f));
    Fill(img, Shape::Capsule({32, 22}, {32, 28}, 0.6f), Hex(0x000000, 0.3f));
    FillOutlined(img, Shape::Rect(27, 10, 10, 7, 1), Shade(red, 0.85f), kIconLine, 0.8f);
    return img;
}

Image Sock(Rgba col, Rgba top, Rgba stripe, bool wool, unsigned seed) {
    Image img = BlankIcon();
    // The shaft ends at y = 40 and the foot starts at 38, and this overlap joins them into one
    // silhouette.
    Shape s = Shape::Rect(18, 6, 16, 34, 3).Union(Shape::RoundRect({30, 46}, {16, 8}, 7));
    // `wool` picks the paint here and also turns on the contrast patches below.
    FillOutlined(img, s, wool ? Knit(col, seed) : Fabric(col, {20, 16}, seed), kIconLine, 1.5f);
    Fill(img, Shape::Rect(18, 6, 16, 6, 3), top);
    Fill(img, Shape::Rect(18, 14, 16, 2), stripe);
    if (wool) {
        // Contrast heel and toe.
        Fill(img, s.Intersect(Shape::Circle({20, 46}, 7)), top);
        // Clipping matters here: the circle reaches x = 52, while the sock ends at 46.
        Fill(img, s.Intersect(Shape::Circle({46, 46}, 6)), top);
    }
    return img;
}

Image Gloves(const Paint& paint, Rgba cuff, bool padded) {
    Image img = BlankIcon();
    for (int g = 0; g < 2; ++g) {
        // The second glove sits 22 px right and 6 px down and is drawn later, so it overlaps the
        // first. The paint does not move with it, so its lighting stays tied to the icon.
        float ox = g * 22.0f, oy = g * 6.0f;
        // Finger radius. Fingers stand 4.3 px apart, so both widths, 4.4 and 5.6 px, make
        // neighbours touch and merge.
        float fr = padded ? 2.8f : 2.2f;
        Shape palm = Shape::RoundRect({18 + ox, 36 + oy}, {9, 11}, 4);
        // Fingers and thumb join the palm in one shape, so a single outline runs round the hand.
        // The first and last fingers are 4 px shorter.
        for (int f = 0; f < 4; ++f)
            palm = palm.Union(
                Shape::Capsule({11.5f + ox + f * 4.3f, 30 + oy},
                               {11.5f + ox + f * 4.3f, 14 + oy + (f == 0 || f == 3 ? 4 : 0)}, fr));
        palm = palm.Union(Shape::Capsule({9 + ox, 38 + oy}, {3 + ox, 28 + oy}, fr + 0.2f));
        FillOutlined(img, palm, paint, kIconLine, 1.4f);
        // The cuff starts 3 px above the palm's lower edge and is drawn after it, hiding the join.
        Shape band = Shape::Rect(8 + ox, 44 + oy, 20, padded ? 13 : 10, 2);
        FillOutlined(img, band, padded ? Knit(cuff, 50 + g) : Solid(cuff), kIconLine, 1.2f);
        if (padded)
            for (int k = 0; k < 3; ++k)
                Fill(img,
                     Shape::Capsule({10 + ox, 30.0f + oy + k * 5}, {26 + ox, 30.0f + oy + k * 5},
                                    0.5f),
                     Hex(0x000000, 0.25f));
    }
    return img;
}

/// A boot side-on, toe to the right; `top` is where the shaft ends.
Shape BootShape(float top) {
    // Only the two upper corners follow `top`; ankle, toe and sole stay fixed. Keep `top` above
    // the ankle at y = 38, as the callers do with 8, 14 and 24.
    return Shape::Polygon(
        {{14, top}, {32, top}, {34, 38}, {54, 44}, {58, 52}, {58, 56}, {10, 56}, {12, 40}});
}

Image Boot(Rgba col, bool tall, bool sneaker) {
    Image img = BlankIcon();
    float top = tall ? 8 : 24;
    FillOutlined(img, BootShape(top), Fabric(col, {20, 20}, 61), kIconLine, 1.6f);
    // The sole spans y = 52 to 58 and covers the flat lower edge of the boot shape at 56.
    FillOutlined(img, Shape::Rect(9, 52, 50, 6, 2), sneaker ? Hex(0xf0f0ea) : Hex(0x2a2420),
                 kIconLine, 1.2f);
    // Laces are measured from `top`, so they move with the shaft. Each is 6 px lower and 2 px
    // further right, following the slope towards the toe; with top = 24 the last one starts at y =
    // 50.
    for (int i = 0; i < 4; ++i)
        Fill(img,
             Shape::Capsule({26.0f + i * 2, top + 8 + i * 6}, {33.0f + i * 2, top + 6 + i * 6},
                            0.8f),
             sneaker ? Hex(0xffffff) : Hex(0xc8b890));
    if (sneaker) Fill(img, Shape::Capsule({36, 46}, {50, 48}, 1.2f), Hex(0xd84a3a));
    return img;
}

Image WinterBoot() {
    Image img = BlankIcon();
    Rgba brown = Hex(0x5a4030);
    FillOutlined(img, BootShape(14), Grain(Dome({20, 24}, 40, brown, 0.4f), 1.5f, 0.1f, 62),
                 kIconLine, 1.6f);
    // Thick lugged sole and a fleece cuff.
    FillOutlined(img, Shape::Rect(8, 50, 52, 8, 2), Hex(0x2a2420), kIconLine, 1.3f);
    // Eight lugs, from x = 12 to 54, flush with the lower edge of the sole at y = 58.
    for (float x = 12; x < 58; x += 6)
        Fill(img, Shape::Rect(x, 55, 3, 3), Hex(0x15120f));
    // The fleece is drawn over the shaft to hide its cut top at y = 14, and is clipped to y = 4 to
    // 20 so the lumpy edge stays a band.
    FillOutlined(img, Blob({23, 12}, 11, 0.12f, 63, 9).Intersect(Shape::Rect(0, 4, 64, 16)),
                 Grain(Solid(Hex(0xe0d4c0)), 0.8f, 0.2f, 64), kIconLine, 1.2f);
    Fill(img, Shape::Capsule({36, 40}, {52, 46}, 1.2f), Shade(brown, 0.7f));
    return img;
}

Image RubberBoot() {
    Image img = BlankIcon();
    Rgba green = Hex(0x3a6a3a);
    // A separate outline from BootShape: the shaft is straighter and reaches y = 4.
    Shape boot = Shape::Polygon(
        {{14, 4}, {34, 4}, {34, 40}, {54, 44}, {58, 50}, {58, 56}, {10, 56}, {12, 30}});
    FillOutlined(img, boot, Dome({20, 16}, 44, green, 0.6f), kIconLine, 1.6f);
    // The rim overhangs the shaft by 2 px on either side.
    FillOutlined(img, Shape::Rect(12, 4, 24, 5, 1), Shade(green, 0.8f), kIconLine, 1);
    FillOutlined(img, Shape::Rect(9, 52, 50, 6, 2), Hex(0x2a2a26), kIconLine, 1.2f);
    // The gloss of wet rubber.
    Fill(img, Shape::Capsule({18, 12}, {18, 40}, 1.6f), Hex(0xffffff, 0.35f));
    Fill(img, Shape::Capsule({38, 44}, {50, 47}, 1.2f), Hex(0xffffff, 0.3f));
    return img;
}
}  // namespace

void DrawLegwearIcons(SpriteSet& set) {
    AddIcon(set, "icon_clothes_jeans", Trousers(Fabric(pal::kDenim, {22, 16}, 131), false),
            "Jeans");
    AddIcon(set, "icon_clothes_cargo_trousers",
            Trousers(Fabric(Hex(0x8a7a58), {22, 16}, 132), true), "Cargo trousers (pockets)");
    AddIcon(set, "icon_clothes_track_trousers", TrackTrousers(),
            "Track trousers with side stripes");
    AddIcon(set, "icon_clothes_snow_trousers", SnowTrousers(), "Snow trousers (padded bib, warm)");
    AddIcon(set, "icon_clothes_military_trousers",
            Trousers(Camo(Hex(0x5d6a3c), Hex(0x3e4a2a), Hex(0x7a6a48), 133), true),
            "Military trousers");
    AddIcon(set, "icon_clothes_cotton_socks",
            Sock(Hex(0xd8d4c8), Hex(0xb8302a), Hex(0x3a5a8a), false, 71), "Cotton socks");
    AddIcon(set, "icon_clothes_wool_socks",
            Sock(Hex(0x8a8478), Hex(0x9a3a2a), Hex(0xe0d8c8), true, 72),
            "Wool socks (thick, warm)");
    AddIcon(set, "icon_clothes_work_gloves",
            Gloves(Fabric(Hex(0xb08a50), {12, 20}, 50), Hex(0x8a6a38), false), "Work gloves");
    AddIcon(set, "icon_clothes_winter_gloves",
            Gloves(Dome({14, 22}, 30, Hex(0x3a6a9a), 0.4f), Hex(0x8a3a30), true),
            "Winter gloves (padded, knitted cuffs)");
    AddIcon(set, "icon_clothes_military_gloves",
            Gloves(Fabric(Hex(0x3a3e34), {12, 20}, 51), Hex(0x2a2c26), false), "Military gloves");
    AddIcon(set, "icon_clothes_sneakers", Boot(Hex(0x3a5a8a), false, true), "Sneakers");
    // Work and military boots share one shape and differ only in colour.
    AddIcon(set, "icon_clothes_work_boots", Boot(Hex(0x6a4a2a), true, false), "Work boots");
    AddIcon(set, "icon_clothes_winter_boots", WinterBoot(), "Winter boots with a fleece cuff");
    AddIcon(set, "icon_clothes_rubber_boots", RubberBoot(), "Rubber boots (tall, green)");
    AddIcon(set, "icon_clothes_military_boots", Boot(Hex(0x3c3d36), true, false), "Military boots");
}

}  // namespace dw::art
