// Icons for food: fruit and vegetables, fresh food, tins, packets and jars.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// Draws a leaf whose `len` is half its length: 7 gives a leaf 14 px long. The blade is laid out
// flat and then turned about its centre `c`.
void Leaf(Image& img, V2 c, float len, float degrees) {
    Shape leaf = Shape::Ellipse(c, len, len * 0.45f).Rotated(c, degrees);
    FillOutlined(img, leaf, Dome(c, len, pal::kLeaf), kIconLine, 1);
    // The vein's ends are turned by the same angle about the same point as the blade, so it stays
    // on the long axis. At 0.8 of the half length it stops short of the tips.
    Fill(img,
         Shape::Capsule(Rotate(c - V2{len * 0.8f, 0}, c, degrees),
                        Rotate(c + V2{len * 0.8f, 0}, c, degrees), 0.4f),
         Shade(pal::kLeaf, 0.6f));
}

void Stem(Image& img, V2 a, V2 b) {
    FillOutlined(img, Shape::Capsule(a, b, 1.5f), pal::kWoodDark, kIconLine, 1);
}

/// A glass jar with a screw lid, filled with `contents`, and a label.
void DrawJar(Image& img, float x, float bottom, float w, float h, Rgba contents, Rgba lid,
             Rgba label, const std::string& text, Rgba ink) {
    // The jar is measured up from its bottom. The peanut butter jar, with bottom 58 and height 46,
    // has its top at y 12, its lid down to y 20 and its glass from y 16.
    float top = bottom - h;
    Shape glass = Shape::RoundRect({x, top + 4 + (h - 4) / 2}, {w / 2, (h - 4) / 2}, w * 0.18f);
    FillOutlined(img, glass, Hex(0xd8e8ee, 0.35f), kIconLine, 1.5f);
    // The contents are the glass shrunk by 2 px and cut off level with the lid's lower edge. The
    // clipping rectangle reaches past the bottom on purpose, leaving the lower edge to the rounded
    // glass.
    Fill(img, glass.Expanded(-2).Intersect(Shape::Rect(x - w, top + 8, 2 * w, h)),
         Linear({x - w / 2, 0}, {x + w / 2, 0}, Tint(contents, 0.25f), Shade(contents, 0.7f)));
    // The lid is painted after glass and contents because it overlaps the top 4 px of the glass.
    FillOutlined(img, Shape::Rect(x - w / 2 + 1, top, w - 2, 8, 2),
                 Linear({0, top}, {0, top + 8}, Tint(lid, 0.3f), Shade(lid, 0.7f)), kIconLine,
                 1.3f);
    for (float lx = x - w / 2 + 4; lx < x + w / 2 - 2; lx += 3)
        Fill(img, Shape::Rect(lx, top + 1, 0.8f, 6), Shade(lid, 0.6f));
    // A label with zero alpha skips the band and also the text, so text can't appear without a
    // band. An empty text still gives a plain band.
    if (label.a > 0) {
        float ly = top + h * 0.42f;
        Fill(img, Shape::Rect(x - w / 2 + 1, ly, w - 2, h * 0.34f), label);
        // The text starts 4 px above the band's middle. At height 46 the band runs from y 31.3 to
        // 47 and the text is placed at about y 35.1.
        if (!text.empty()) DrawLabel(img, text, x, ly + h * 0.17f - 4, w - 4, ink);
    }
    // The glint comes last so that it crosses the label as well and reads as a reflection on the
    // glass.
    Fill(img, Shape::Capsule({x - w / 2 + 4, top + 12}, {x - w / 2 + 4, bottom - 5}, 1.3f),
         Hex(0xffffff, 0.4f));
}

/// A soft bag standing up, crimped at the top, with a band of colour across it.
void DrawPouch(Image& img, V2 c, V2 half, Rgba body, Rgba band) {
    // `half` holds half the width and half the height. The bag of crisps, centred at (32, 34) with
    // half (20, 24), spans y 10 to 58.
    float top = c.y - half.y, bottom = c.y + half.y;
    // Pillowed sides: wider in the middle than at the sealed top.
    Shape bag = Shape::Polygon({{c.x - half.x + 3, top + 5},
                                {c.x + half.x - 3, top + 5},
                                {c.x + half.x, c.y},
                                {c.x + half.x - 1, bottom},
                                {c.x - half.x + 1, bottom},
                                {c.x - half.x, c.y}});
    FillOutlined(img, bag, Dome(c - V2{half.x * 0.4f, half.y * 0.4f}, half.y * 1.6f, body, 0.45f),
                 kIconLine, 1.5f);
    // The seal is 6 px high while the bag starts 5 px below the top. The 1 px overlap keeps the
    // two joined.
    Shape seal = Shape::Rect(c.x - half.x + 2, top, half.x * 2 - 4, 6, 1);
    FillOutlined(img, seal, Shade(body, 0.85f), kIconLine, 1.2f);
    for (float x = c.x - half.x + 4; x < c.x + half.x - 3; x += 2.5f)
        Fill(img, Shape::Rect(x, top + 1, 0.8f, 4), Shade(body, 0.6f));
    float by = c.y - half.y * 0.15f;
    // Clipping the band to the bag makes its ends follow the slanted sides. The band is 13 px high
    // and sits slightly above the middle.
    Fill(img, bag.Intersect(Shape::Rect(c.x - half.x, by - 6, half.x * 2, 13)), band);
    Fill(img, Shape::Capsule({c.x - half.x + 5, top + 10}, {c.x - half.x + 4, bottom - 6}, 1.2f),
         Hex(0xffffff, 0.3f));
}

Image Apple() {
    Image img = BlankIcon();
    V2 c{32, 36};
    // Two side circles and a lower one form the body. The side circles cross at about y 22 on the
    // centre line, which leaves the dip at the top.
    Shape body = Shape::Circle(c + V2{-6, 0}, 15)
                     .Union(Shape::Circle(c + V2{6, 0}, 15))
                     .Union(Shape::Circle(c + V2{0, 6}, 14));
    FillOutlined(img, body, Dome(c + V2{-4, -4}, 20, Hex(0xc0302a), 0.5f), kIconLine, 1.6f);
    Fill(img, Shape::Ellipse(c + V2{-9, -7}, 3, 5), Hex(0xffffff, 0.45f), 2);
    // The stem starts at y 24, just inside that dip, so it must be painted after the body to look
    // planted in it.
    Stem(img, c + V2{0, -12}, c + V2{2, -22});
    Leaf(img, c + V2{9, -19}, 7, -25);
    return img;
}

Image Pear() {
    Image img = BlankIcon();
    // A small top bulb flowing into a wide bottom, leaning a little.
    Shape body = Shape::Circle({33, 41}, 16)
                     .Union(Shape::Circle({30, 23}, 9))
                     .Union(Shape::Polygon({{22, 24}, {38, 22}, {48, 38}, {18, 38}}));
    // Only the body is turned. The freckles, highlight, stem and leaf below are given in final
    // coordinates, so a different angle means placing them again.
    body = body.Rotated({32, 36}, 8);
    FillOutlined(img, body, Dome({26, 32}, 26, Hex(0xb8b845), 0.5f), kIconLine, 1.6f);
    // The fixed seed gives the same freckles on each run, so the generated icon stays stable.
    Rng rng(17);
    for (int i = 0; i < 14; ++i)
        Fill(img, Shape::Circle({rng.Range(22, 46), rng.Range(26, 54)}, 0.6f), Hex(0x7a6a28, 0.7f));
    Fill(img, Shape::Ellipse({25, 38}, 3, 6), Hex(0xffffff, 0.35f), 2);
    Stem(img, {29, 15}, {27, 7});
    Leaf(img, {36, 10}, 6, -15);
    return img;
}

Image Orange() {
    Image img = BlankIcon();
    V2 c{32, 36};
    // A custom paint, called with a pixel position. It takes the usual dome shading at that point
    // and darkens some spots to look like pores in the peel.
    Paint peel = [c](V2 p) {
        Rgba base = Dome(c + V2{-5, -5}, 22, Hex(0xe8841e), 0.5f)(p);
        // Dividing by 2 and dropping the fraction gives a whole 2 x 2 px cell the same hash, so
        // pits are small blocks and not single-pixel noise. Cells hashing above 0.8 are darkened
        // to 0.9.
        float pit = Hash01(static_cast<int>(p.x / 2), static_cast<int>(p.y / 2), 29);
        return Shade(base, pit > 0.8f ? 0.9f : 1.0f);
    };
    FillOutlined(img, Shape::Circle(c, 20), peel, kIconLine, 1.6f);
    Fill(img, Shape::Ellipse(c + V2{-9, -9}, 4, 6), Hex(0xffffff, 0.35f), 2);
    FillOutlined(img, Shape::Circle(c + V2{1, -18}, 2.5f), Hex(0x5a6a2a), kIconLine, 0.8f);
    Leaf(img, c + V2{9, -20}, 6, -10);
    return img;
}

Image Carrot() {
    Image img = BlankIcon();
    Shape carrot = Shape::Polygon({{14, 24}, {24, 14}, {54, 54}});
    FillOutlined(img, carrot, Linear({14, 24}, {54, 54}, Hex(0xf08a2a), Hex(0xc85a18)), kIconLine,
                 1.5f);
    // The ridges step by (6, 7) to follow the root toward its tip at (54, 54).
    for (int i = 0; i < 4; ++i)
        Fill(img,
             Shape::Capsule({23.0f + i * 6, 24.0f + i * 7}, {27.0f + i * 6, 22.0f + i * 7}, 0.6f),
             Hex(0x9a4a10));
    // Three stalks fan out from one point at the crown to x 6, 12 and 18. The middle one ends at y
    // 3, the outer two at y 6.
    for (int i = 0; i < 3; ++i)
        FillOutlined(img, Shape::Capsule({18, 18}, {6.0f + i * 6, 4.0f + (i == 1 ? -1 : 2)}, 1.8f),
                     pal::kGrass, kIconLine, 0.8f);
    return img;
}

Image Potato() {
    Image img = BlankIcon();
    // Grain wraps the dome paint, so the speckle is laid over the shading and doesn't replace it.
    FillOutlined(img, Blob({32, 36}, 19, 0.1f, 8, 5).Rotated({32, 36}, -15),
                 Grain(Dome({26, 30}, 22, Hex(0xb08a58), 0.45f), 2, 0.08f, 9), kIconLine, 1.6f);
    const V2 eyes[] = {{22, 32}, {36, 26}, {42, 40}, {28, 44}, {33, 35}};
    // A pale sliver 1 px below the dark spot acts as a lit lower lip, which makes the eye look
    // sunken.
    for (V2 e : eyes) {
        Fill(img, Shape::Ellipse(e, 1.6f, 1), Hex(0x5a3a1c));
        Fill(img, Shape::Ellipse(e + V2{0, 1}, 1.6f, 0.6f), Hex(0xd0b080, 0.7f));
    }
    return img;
}

Image Tomato() {
    Image img = BlankIcon();
    V2 c{32, 37};
    // The calls apply from left to right: the two lobes are joined first, then the wide ellipse
    // trims the joined shape. Intersecting before the second union would leave that lobe
    // untrimmed.
    Shape body = Shape::Ellipse(c + V2{-6, 0}, 14, 16)
                     .Union(Shape::Ellipse(c + V2{6, 0}, 14, 16))
                     .Intersect(Shape::Ellipse(c, 22, 17));
    FillOutlined(img, body, Dome(c + V2{-5, -5}, 22, Hex(0xd8382a), 0.5f), kIconLine, 1.6f);
    Fill(img, Shape::Ellipse(c + V2{-10, -6}, 3.5f, 5), Hex(0xffffff, 0.45f), 2);
    // The green star of the calyx.
    std::vector<V2> star;
    for (int i = 0; i < 10; ++i) {
        // Ten points 36 degrees apart, starting at the top, alternate between radius 8 and 2.5 and
        // give five tips. The scaling below flattens the star to about 10.4 by 4.4 px from its
        // centre, as if seen at a slant.
        float a = i * 0.6283f - 1.57f, r = i % 2 ? 2.5f : 8.0f;
        star.push_back(c + V2{0, -16} + V2{std::cos(a) * r * 1.3f, std::sin(a) * r * 0.55f});
    }
    FillOutlined(img, Shape::Polygon(star), pal::kGrass, kIconLine, 0.9f);
    Stem(img, c + V2{0, -17}, c + V2{1, -24});
    return img;
}

Image Bread() {
    Image img = BlankIcon();
    // A corner radius of 12 on a half height of 13 rounds the ends almost completely.
    Shape loaf = Shape::RoundRect({32, 36}, {24, 13}, 12);
    FillOutlined(img, loaf, Dome({26, 30}, 26, Hex(0xc08a48), 0.55f), kIconLine, 1.6f);
    // The float literals keep these coordinates float: a plain int expression with `i` inside the
    // braces would be a narrowing error in C++.
    for (int i = 0; i < 4; ++i)
        Fill(img, Shape::Capsule({16.0f + i * 10, 32}, {22.0f + i * 10, 27}, 1.4f), Hex(0xf0d8a0));
    return img;
}

Image Cheese() {
    Image img = BlankIcon();
    Rgba yellow = Hex(0xf0c040);
    Shape top = Shape::Polygon({{8, 30}, {44, 16}, {58, 26}});
    Shape front = Shape::Polygon({{8, 30}, {58, 26}, {58, 46}, {8, 50}});
    // The silhouette of both faces is painted first and the faces cover its inside, so the shared
    // edge between top and front gets no dark line.
    Fill(img, top.Union(front).Expanded(1.6f), kIconLine);
    Fill(img, front, Linear({8, 30}, {58, 50}, yellow, Shade(yellow, 0.78f)));
    Fill(img, top, Tint(yellow, 0.3f));
    Fill(img, Shape::Rect(8, 47, 50, 3), Hex(0xb8302a, 0.9f));  // wax rind
    const V2 holes[] = {{18, 38}, {30, 42}, {44, 34}, {52, 41}, {36, 24}, {24, 27}};
    // The first four holes lie on the front and are nearly round. The last two lie on the top face
    // and are flattened to 1.2 px, because that face is seen at a slant. Widths cycle through 2.6,
    // 2.1 and 1.6.
    for (int i = 0; i < 6; ++i)
        Fill(img, Shape::Ellipse(holes[i], 2.6f - (i % 3) * 0.5f, i < 4 ? 2.4f : 1.2f),
             Shade(yellow, 0.62f));
    return img;
}

Image RawMeat() {
    Image img = BlankIcon();
    Rgba flesh = Hex(0xb8403e);
    Shape steak = Blob({30, 34}, 20, 0.18f, 4, 5);
    FillOutlined(img, steak, Dome({26, 28}, 24, flesh, 0.45f), kIconLine, 1.6f);
    // The fat line uses the same seed and roughness as the steak with radius 15 in place of 20, so
    // it follows the meat's own uneven edge at a distance.
    Stroke(img, Blob({30, 34}, 15, 0.18f, 4, 5), 2, Hex(0xf0d0c0));
    FillOutlined(img, Shape::Circle({38, 30}, 4), Hex(0xf0ece0), kIconLine, 1);
    return img;
}

Image CookedMeat() {
    Image img = BlankIcon();
    // The raw steak's shape, browned, with grill marks across it.
    Shape steak = Blob({30, 34}, 20, 0.18f, 4, 5);
    FillOutlined(img, steak, Dome({26, 28}, 24, Hex(0x8a4a26), 0.45f), kIconLine, 1.6f);
    Stroke(img, Blob({30, 34}, 15, 0.18f, 4, 5), 1.6f, Hex(0xc88a50));
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Capsule({16.0f + i * 10, 44}, {28.0f + i * 10, 24}, 1.4f), Hex(0x3a1e10));
    return img;
}

Image Eggs() {
    Image img = BlankIcon();
    Rgba pulp = Hex(0xa8a49a);
    // Open lid behind, tray in front holding two rows of eggs.
    FillOutlined(img, Shape::Polygon({{6, 30}, {14, 10}, {58, 10}, {58, 30}}),
                 Grain(Solid(Shade(pulp, 0.85f)), 2, 0.1f, 41), kIconLine, 1.4f);
    // The back row is painted first so that the front row, 8 px lower and 4 px to the right,
    // overlaps it.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 3; ++i) {
            V2 e{15.0f + i * 15 + row * 4, 28.0f + row * 8};
            FillOutlined(img, Shape::Ellipse(e, 6, 7), Dome(e - V2{2, 3}, 8, Hex(0xe8d0b0), 0.5f),
                         kIconLine, 1.1f);
        }
    // The tray's top edge is at y 36, the centre height of the front eggs. Painting it after them
    // hides their lower halves, so they seem to sit in it.
    FillOutlined(img, Shape::Polygon({{4, 36}, {60, 36}, {56, 54}, {8, 54}}),
                 Grain(Solid(pulp), 2, 0.12f, 42), kIconLine, 1.4f);
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Ellipse({17.0f + i * 15, 44}, 5, 2.5f), Shade(pulp, 0.8f));
    return img;
}

Image Sandwich() {
    Image img = BlankIcon();
    // A triangle cut seen from the cut side: the layers run across the wedge.
    Shape wedge = Shape::Polygon({{5, 54}, {32, 10}, {59, 54}});
    // The dark wedge is slightly larger than the layers painted over it, and what remains visible
    // is the outline.
    Fill(img, wedge.Expanded(1.6f), kIconLine);
    // Paints one horizontal slice from y0 to y1, clipped to the wedge so that its ends follow the
    // slanted sides. The slices below share their borders (32, 36, 40), so moving one border means
    // changing two calls.
    auto layer = [&](float y0, float y1, const Paint& paint) {
        Fill(img, wedge.Intersect(Shape::Rect(0, y0, 64, y1 - y0)), paint);
    };
    Rgba crumb = Hex(0xf0e0b8);
    layer(10, 32, Grain(Solid(crumb), 1.2f, 0.08f, 44));
    layer(32, 36, Solid(Hex(0xf0c840)));
    layer(36, 40, Solid(Hex(0xc8382a)));
    layer(40, 54, Grain(Solid(crumb), 1.2f, 0.08f, 45));
    // Lettuce frills over the bottom slice.
    for (int i = 0; i < 8; ++i)
        Fill(img, wedge.Intersect(Shape::Circle({10.0f + i * 6, 41}, 3.2f)), pal::kGrassLight);
    // The crust goes on after the fillings, so it covers their ends along the slanted sides.
    Stroke(img, Shape::Polygon({{7, 53}, {32, 12}, {57, 53}}), 2.2f, Hex(0xb07a40));
    // A rectangle only 0.1 px high turns the stroke into a straight line along the base.
    Stroke(img, Shape::Rect(6, 53, 52, 0.1f), 2.2f, Hex(0xb07a40));
    return img;
}

Image TunaTin() {
    Image img = BlankIcon();
    V2 c{32, 34};
    // A squat round tin: side band below, ring-pull lid on top.
    Shape side = Shape::Rect(8, 34, 48, 12).Union(Shape::Ellipse({32, 46}, 24, 7));
    FillOutlined(img, side, Linear({8, 0}, {56, 0}, Hex(0x5a9ad8), Hex(0x1e4a7a)), kIconLine, 1.5f);
    // The lid is centred on the band's top edge at y 34 and painted later, so it hides that
    // straight edge.
    FillOutlined(img, Shape::Ellipse(c, 24, 8),
                 Linear({8, 26}, {56, 42}, Tint(pal::kSteel, 0.4f), pal::kMetal), kIconLine, 1.4f);
    Stroke(img, Shape::Ellipse(c, 20, 6), 0.8f, Shade(pal::kMetal, 0.7f));
    Stroke(img, Shape::Ellipse(c + V2{10, 0}, 5, 2.5f), 1.4f, Shade(pal::kSteel, 0.8f));
    // The fish on the band.
    Fill(img, Shape::Ellipse({28, 43}, 9, 3.5f), Hex(0xe8eef4));
    Fill(img, Shape::Polygon({{36, 43}, {42, 39}, {42, 47}}), Hex(0xe8eef4));
    Fill(img, Shape::Circle({22, 42}, 0.9f), kIconLine);
    return img;
}

Image PeachTin() {
    Image img = CanIcon(Hex(0x3a5a8a), "", Hex(0x5a2a0a), 34, 40);
    V2 p{32, 34};
    FillOutlined(img, Shape::Circle(p, 8), Dome(p - V2{3, 3}, 9, Hex(0xf8a050), 0.5f),
                 Hex(0x6a2a10), 0.9f);
    // The arc's centre is 9 px left of the peach and its radius is 9, so the crease passes exactly
    // through the middle of the fruit.
    Fill(img, Shape::Arc(p + V2{-9, 0}, 9, 1.2f, -50, 50), Hex(0xc0502a));
    Leaf(img, p + V2{5, -8}, 4, -30);
    return img;
}

Image CornTin() {
    Image img = CanIcon(Hex(0x3a7a3a), "CORN", Hex(0xf8e040), 32, 40);
    // The kernels are centred at x 20 to 45, 5 px apart. With radius 1.6 they don't touch.
    for (int i = 0; i < 6; ++i)
        Fill(img, Shape::Circle({20.0f + i * 5, 41.5f}, 1.6f), Hex(0xf0c830));
    return img;
}

Image Crackers() {
    Image img = BlankIcon();
    DrawBox3d(img, 10, 16, 38, 32, 8, Hex(0xd8a040), Hex(0xe8c070));
    DrawPixelText(img, "SNACK", 12, 28, 1.5f, Hex(0x7a2a1a));
    FillOutlined(img, Shape::RoundRect({29, 44}, {8, 5}, 2), Hex(0xe8c888), Hex(0x9a6a30), 0.8f);
    return img;
}

Image WrappedBar(Rgba wrap, Rgba band, const std::string& text, Rgba ink, float degrees) {
    Image img = BlankIcon();
    // The bar is drawn level on its own image and turned as a whole at the end. That way the text,
    // crimps and gradient tilt together, with no need to rotate their coordinates one by one.
    Image bar(64, 64);
    Shape body = Shape::Rect(10, 24, 44, 16, 2);
    FillOutlined(bar, body, Linear({0, 24}, {0, 40}, Tint(wrap, 0.3f), Shade(wrap, 0.7f)),
                 kIconLine, 1.5f);
    for (int side = 0; side < 2; ++side) {
        // The crimped ends cover x 4 to 10 and 54 to 60, so they meet the body, which spans 10 to
        // 54.
        float x = side ? 54 : 4;
        FillOutlined(bar, Shape::Rect(x, 23, 6, 18, 1), Shade(wrap, 0.85f), kIconLine, 1.2f);
        for (float y = 24; y < 41; y += 2.5f)
            Fill(bar, Shape::Rect(x, y, 6, 0.8f), Shade(wrap, 0.6f));
    }
    Fill(bar, Shape::Rect(18, 26, 28, 12), band);
    DrawLabel(bar, text, 32, 28, 26, ink);
    // (32, 32) is the middle of both the body and the temporary image, so the bar turns in place.
    img.DrawTransformed(bar, 32, 32, degrees);
    return img;
}

Image Chocolate() {
    Image img = BlankIcon();
    Shape bar = Shape::RoundRect({32, 32}, {14, 24}, 3).Rotated({32, 32}, 30);
    FillOutlined(img, bar, Dome({28, 26}, 28, Hex(0x5a3420), 0.4f), kIconLine, 1.5f);
    // The wrapper turns about the bar's centre, not its own at y 40, so it stays aligned with the
    // bar. It is half a pixel wider on either side to cover the bar's edges.
    Shape wrap = Shape::RoundRect({32, 40}, {14.5f, 14}, 2).Rotated({32, 32}, 30);
    Fill(img, wrap, Hex(0xb8302a));
    DrawPixelText(img, "CHOC", 20, 40, 2, Hex(0xf0e0b0));
    return img;
}

Image Crisps() {
    Image img = BlankIcon();
    DrawPouch(img, {32, 34}, {20, 24}, Hex(0xe8b830), Hex(0xc8302a));
    // Three crisps sit on the bag's band, the middle one 2 px lower, turned by -20, 5 and 30
    // degrees so they look scattered.
    for (int i = 0; i < 3; ++i) {
        V2 p{24.0f + i * 8, 33.0f + (i % 2) * 2};
        FillOutlined(img, Shape::Ellipse(p, 5, 3.5f).Rotated(p, -20.0f + i * 25),
                     Dome(p, 5, Hex(0xf8d870), 0.4f), Hex(0x8a5a1a), 0.8f);
    }
    return img;
}

Image RiceSack() {
    Image img = BlankIcon();
    Shape sack = Shape::Polygon({{22, 16}, {42, 16}, {52, 34}, {52, 56}, {12, 56}, {12, 34}});
    FillOutlined(img, sack, Grain(Dome({24, 30}, 34, Hex(0xe8e0cc), 0.35f), 1.4f, 0.12f, 51),
                 kIconLine, 1.6f);
    FillOutlined(img, Shape::Polygon({{24, 6}, {40, 6}, {38, 16}, {26, 16}}),
                 Grain(Solid(Hex(0xd8d0b8)), 1.4f, 0.12f, 52), kIconLine, 1.2f);
    // The tie covers y 14 to 18 and so hides the joint at y 16 between the sack and its gathered
    // neck. It has to come after both.
    FillOutlined(img, Shape::Rect(22, 14, 20, 4, 1), pal::kFabricRed, kIconLine, 1);
    // The band needs no clipping: the sack's sides are vertical from y 34 down, at x 12 and 52,
    // which are the band's own limits. Moved higher, it would stick out past the sloping
    // shoulders.
    Fill(img, Shape::Rect(12, 34, 40, 12), Hex(0x3a6a3a));
    DrawLabel(img, "RICE", 32, 36, 36, Hex(0xf8f0d8));
    return img;
}

Image Pasta() {
    Image img = BlankIcon();
    DrawBox3d(img, 8, 14, 40, 36, 8, Hex(0x2a5aa8), Hex(0x3a6ab8));
    Fill(img, Shape::RoundRect({28, 38}, {14, 7}, 3), Hex(0xf8f0d0));
    // The pieces are centred at x 19 to 37, inside the pale window that spans 14 to 42.
    for (int i = 0; i < 4; ++i) {
        V2 p{19.0f + i * 6, 38};
        FillOutlined(img, Shape::Capsule(p + V2{-2, 3}, p + V2{2, -3}, 1.6f), Hex(0xf0c860),
                     Hex(0x9a7020), 0.6f);
    }
    DrawLabel(img, "PASTA", 28, 24, 38, Hex(0xf8f0d8));
    return img;
}

Image Ration() {
    Image img = BlankIcon();
    Shape pack = Shape::RoundRect({32, 34}, {24, 18}, 3);
    FillOutlined(img, pack, Grain(Dome({24, 26}, 34, Hex(0x6a5a3a), 0.3f), 2, 0.1f, 61), kIconLine,
                 1.6f);
    // The seam is the pack's shape with both half sizes reduced by 3 px, so it keeps an even
    // distance from the edge.
    Stroke(img, Shape::RoundRect({32, 34}, {21, 15}, 2), 0.8f, Hex(0x4a3e28));
    // Short marks every 3 px, just below the pack's top edge at y 16, suggest the crimped seal.
    for (float x = 10; x < 55; x += 3)
        Fill(img, Shape::Rect(x, 17, 1, 3), Hex(0x4a3e28));
    DrawLabel(img, "MRE", 32, 26, 40, Hex(0x1e1a12));
    DrawPixelText(img, "MEAL", 24, 38, 1, Hex(0x1e1a12));
    DrawPixelText(img, "READY", 22, 44, 1, Hex(0x1e1a12));
    return img;
}

Image DriedFruit() {
    Image img = BlankIcon();
    Shape bag = Shape::RoundRect({32, 36}, {20, 22}, 3);
    // The bag's pale fill goes below the fruit. The strip and glint painted after the fruit put it
    // behind the plastic.
    FillOutlined(img, bag, Hex(0xe8eef0, 0.35f), kIconLine, 1.5f);
    Rng rng(71);
    const Rgba fruit[] = {Hex(0xd88a2a), Hex(0x6a2a3a), Hex(0xc86a1a), Hex(0x8a5a2a)};
    for (int i = 0; i < 14; ++i) {
        // The ranges leave room for the largest pieces: x 17 to 47 with radius 5 stays within the
        // bag's 12 to 52, and y 53 plus 5 meets its bottom at 58.
        V2 p{rng.Range(17, 47), rng.Range(28, 53)};
        Rgba c = fruit[i % 4];
        // The seed changes with `i`, so no two pieces are given the same outline seed. Colours
        // repeat after four pieces.
        FillOutlined(img, Blob(p, rng.Range(3, 5), 0.25f, 72 + i, 5), Dome(p, 5, c, 0.4f),
                     Shade(c, 0.5f), 0.7f);
    }
    FillOutlined(img, Shape::Rect(12, 14, 40, 5, 1), Hex(0x3a8a4a), kIconLine, 1.1f);
    Fill(img, Shape::Capsule({16, 24}, {16, 52}, 1.2f), Hex(0xffffff, 0.35f));
    return img;
}

Image NoodleCup() {
    Image img = BlankIcon();
    Shape cup = Shape::Polygon({{12, 18}, {52, 18}, {46, 58}, {18, 58}});
    FillOutlined(img, cup, Linear({12, 0}, {52, 0}, Hex(0xf8f4ec), Hex(0xc0bab0)), kIconLine, 1.6f);
    // The cup narrows toward its base, so the band is cut to the cup's shape. The waves on it are
    // half circles that alternate between upper and lower halves.
    Fill(img, cup.Intersect(Shape::Rect(0, 28, 64, 16)), Hex(0xd83a2a));
    // Noodle waves across the red band.
    for (int row = 0; row < 2; ++row)
        for (int i = 0; i < 4; ++i)
            Stroke(img,
                   Shape::Arc({19.0f + i * 8 + row * 2, 35.0f + row * 5}, 2.5f, 0.1f,
                              i % 2 ? 0 : 180, i % 2 ? 180 : 360),
                   1.3f, Hex(0xf8e0a0));
    // The lid's ellipse is centred on the cup's top edge at y 18 and hides that straight line. The
    // peeled-back tab goes over it.
    FillOutlined(img, Shape::Ellipse({32, 18}, 21, 5),
                 Linear({10, 14}, {54, 22}, pal::kSteel, pal::kMetal), kIconLine, 1.4f);
    FillOutlined(img, Shape::Polygon({{44, 16}, {56, 8}, {58, 12}, {48, 19}}), pal::kSteel,
                 kIconLine, 1);
    return img;
}

Image Nuts() {
    Image img = BlankIcon();
    Rng rng(81);
    // A heap of peanuts in their shells.
    for (int i = 0; i < 9; ++i) {
        // The first five nuts stay within 8 px of the bottom row at y 48, while the later four may
        // lie up to 20 px above it. Painting the low ones first makes the rest look piled on top.
        V2 p{rng.Range(16, 48), 48 - rng.Range(0, 20) * (i < 5 ? 0.4f : 1.0f)};
        float ang = rng.Range(-60, 60);
        // Two round lobes joined by a waist 6.4 px high, narrower than the lobes' 8.4 px, form the
        // shell. The shape is built level and then turned about its middle.
        Shape shell = Shape::Circle(p + V2{-4, 0}, 4.2f)
                          .Union(Shape::Circle(p + V2{4, 0}, 4.2f))
                          .Union(Shape::Rect(p.x - 4, p.y - 3.2f, 8, 6.4f))
                          .Rotated(p, ang);
        FillOutlined(img, shell, Grain(Dome(p - V2{2, 2}, 8, Hex(0xd0a868), 0.5f), 1, 0.15f, i),
                     kIconLine, 1.2f);
        // The crease is turned by the shell's own angle about the same point, so it stays across
        // the waist.
        Fill(img, Shape::Capsule(Rotate(p + V2{0, -3}, p, ang), Rotate(p + V2{0, 3}, p, ang), 0.5f),
             Hex(0x8a6a38));
    }
    return img;
}

Image Jerky() {
    Image img = BlankIcon();
    Rng rng(91);
    for (int i = 0; i < 3; ++i) {
        // Torn-edged strips fanned out from the bottom.
        V2 a{24.0f + i * 8, 56}, b{14.0f + i * 18, 10};
        // `d` runs along the strip and `n` is its sideways direction with length 1, so the offsets
        // below are in pixels. The division needs `a` and `b` to differ; here they are 46 px apart
        // in y.
        V2 d = b - a, n = V2{-d.y, d.x} * (1 / Length(d));
        std::vector<V2> pts;
        for (int j = 0; j <= 6; ++j)
            pts.push_back(a + d * (j / 6.0f) + n * (4.5f + rng.Range(-1, 1)));
        // The second edge is walked back from top to bottom, so the 14 points go once round the
        // strip. Walking it upward again would make the polygon cross itself.
        for (int j = 6; j >= 0; --j)
            pts.push_back(a + d * (j / 6.0f) - n * (4.5f + rng.Range(-1, 1)));
        FillOutlined(img, Shape::Polygon(pts),
                     Grain(Dome(b, 44, Hex(0x6a2a1c), 0.35f), 1.0f, 0.3f, 90 + i, 1, 2.5f),
                     kIconLine, 1.3f);
        // The glint is placed with the same `a`, `d` and `n`, from 20% to 70% of the length, so it
        // follows the strip's tilt.
        Fill(img, Shape::Capsule(a + d * 0.2f + n * 1.5f, a + d * 0.7f + n * 1.0f, 0.6f),
             Hex(0xa85a3a, 0.7f));
    }
    return img;
}
}  // namespace

// Tins that need only a colour and a word call CanIcon right here, while those with a picture on
// the label have their own function above. The icon names are the keys under which the sprites are
// added, so renaming one affects whatever looks it up.
void DrawFoodIcons(SpriteSet& set) {
    AddIcon(set, "icon_food_apple", Apple(), "Apple");
    AddIcon(set, "icon_food_pear", Pear(), "Pear");
    AddIcon(set, "icon_food_orange", Orange(), "Orange");
    AddIcon(set, "icon_food_carrot", Carrot(), "Carrot");
    AddIcon(set, "icon_food_potato", Potato(), "Raw potato");
    AddIcon(set, "icon_food_tomato", Tomato(), "Tomato");
    AddIcon(set, "icon_food_bread", Bread(), "Loaf of bread");
    AddIcon(set, "icon_food_cheese", Cheese(), "Cheese wedge");
    AddIcon(set, "icon_food_raw_meat", RawMeat(), "Raw meat");
    AddIcon(set, "icon_food_cooked_meat", CookedMeat(), "Cooked meat with grill marks");
    AddIcon(set, "icon_food_eggs", Eggs(), "Box of eggs");
    AddIcon(set, "icon_food_sandwich", Sandwich(), "Sandwich");
    AddIcon(set, "icon_food_canned_beans", CanIcon(Hex(0xb8482a), "BEANS", Hex(0xf8e8c0), 30, 40),
            "Canned beans");
    AddIcon(set, "icon_food_canned_tuna", TunaTin(), "Canned tuna (flat round tin)");
    AddIcon(set, "icon_food_canned_peaches", PeachTin(), "Canned peaches");
    AddIcon(set, "icon_food_canned_soup", CanIcon(Hex(0xd8a030), "SOUP", Hex(0x7a1a10), 32, 38),
            "Canned soup");
    AddIcon(set, "icon_food_canned_corn", CornTin(), "Canned corn");
    AddIcon(set, "icon_food_canned_stew", CanIcon(Hex(0x8a3a4a), "STEW", Hex(0xf8e8c0), 34, 30),
            "Canned meat stew");
    AddIcon(set, "icon_food_crackers", Crackers(), "Box of crackers");
    AddIcon(set, "icon_food_energy_bar",
            WrappedBar(Hex(0x3a8a4a), Hex(0xf0e8d0), "PWR", Hex(0x1e4a2a), -30), "Energy bar");
    AddIcon(set, "icon_food_chocolate", Chocolate(), "Chocolate bar");
    AddIcon(set, "icon_food_chips", Crisps(), "Bag of crisps");
    AddIcon(set, "icon_food_rice", RiceSack(), "Bag of rice");
    AddIcon(set, "icon_food_pasta", Pasta(), "Pack of pasta");
    {
        // DrawJar paints onto an image it is given and returns nothing, so the jars need a local
        // image first. The braces let both blocks use the name `img`, and it is moved into the set
        // because it isn't needed afterwards.
        Image img = BlankIcon();
        DrawJar(img, 32, 58, 34, 46, Hex(0xb07a3a), Hex(0xc8302a), Hex(0xf0e0b0), "PB",
                Hex(0x7a3a1a));
        AddIcon(set, "icon_food_peanut_butter", std::move(img), "Jar of peanut butter");
    }
    {
        Image img = BlankIcon();
        // This jar is 2 px narrower and shorter than the peanut butter jar but stands on the same
        // bottom line, y 58. Its dark label needs the light ink.
        DrawJar(img, 32, 58, 32, 44, Hex(0xe8a020), Hex(0xd8b040), Hex(0x5a3a1a), "HONEY",
                Hex(0xf8d060));
        AddIcon(set, "icon_food_honey", std::move(img), "Jar of honey");
    }
    AddIcon(set, "icon_food_ration", Ration(), "Military ration (meal pouch)");
    AddIcon(set, "icon_food_dried_fruit", DriedFruit(), "Dried fruit in a clear bag");
    AddIcon(set, "icon_food_noodles", NoodleCup(), "Instant noodles cup");
    AddIcon(set, "icon_food_nuts", Nuts(), "Salted nuts (peanuts in shells)");
    AddIcon(set, "icon_food_jerky", Jerky(), "Dried meat strips");
}

}  // namespace dw::art
