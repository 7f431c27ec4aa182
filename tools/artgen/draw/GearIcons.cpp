// Icons for worn gear by slot: hats, helmets, masks, eyewear, tops, armour,
// trousers, gloves, footwear and backpacks.
#include "IconKit.h"

namespace dw::art {

namespace {
// The drawers below place their shapes with literal coordinates on a square of 64, not in terms of
// kIcon, so a change of icon size has to be carried into them as well.
Image Blank() {
    return Image(kIcon, kIcon);
}

// The light point is in icon coordinates and not relative to the garment. A shape that is moved
// must move its light too, as Gloves does, or the shading stays behind.
Paint Fabric(Rgba base, V2 light, unsigned seed) {
    return Grain(Dome(light, 34, base, 0.35f), 1.6f, 0.1f, seed);
}

Paint Camo(Rgba a, Rgba b, Rgba c, unsigned seed) {
    return [=](V2 p) {
        float n = Fbm(p.x / 7, p.y / 7, seed, 3, 0), m = Fbm(p.x / 5, p.y / 5, seed + 9, 2, 0);
        Rgba col = n > 0.56f ? b : (m > 0.6f ? c : a);
        return Shade(col, 1.05f - (p.y / 64) * 0.2f);
    };
}

// Stripes are 2 wide in a cell of 8: x 17 leaves 1 and is striped, x 19 leaves 3 and is not. The
// two tests are independent, so a crossing is mixed twice and ends up three quarters line colour.
// Coordinates are expected to be zero or more, since a negative remainder also counts as less than
// 2.
Paint Plaid(Rgba base, Rgba line) {
    return [=](V2 p) {
        int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
        Rgba c = base;
        if (x % 8 < 2) c = Mix(c, line, 0.5f);
        if (y % 8 < 2) c = Mix(c, line, 0.5f);
        return Shade(c, 1.05f - (p.y / 64) * 0.2f);
    };
}

// The points follow the outline in one direction: neck, right shoulder, right sleeve, hem, left
// sleeve. Keep that order, or the polygon crosses itself. The two halves mirror each other about x
// 32, so a point at x 60 is paired with one at 4.
Shape TopShape(bool longSleeves) {
    // Torso with shoulders and sleeves, front view.
    std::vector<V2> pts = {{22, 10}, {27, 12}, {37, 12}, {42, 10}, {54, 16}};
    if (longSleeves) {
        pts.insert(pts.end(), {{60, 48},
                               {53, 50},
                               {47, 28},
                               {46, 56},
                               {18, 56},
                               {17, 28},
                               {11, 50},
                               {4, 48},
                               {10, 16}});
    } else {
        // Only the sleeve points differ from the long version; the hem at y 56 and the closing
        // shoulder point are the same, so both cuts share one torso.
        pts.insert(pts.end(), {{60, 28},
                               {52, 32},
                               {47, 27},
                               {46, 56},
                               {18, 56},
                               {17, 27},
                               {12, 32},
                               {4, 28},
                               {10, 16}});
    }
    return Shape::Polygon(pts);
}

// Works from the outline inwards: garment, neck opening, then zip or collar, and folds last. Zip
// and collar buttons both use the column at x 32, and no caller here asks for both.
Image Top(const Paint& paint, bool longSleeves, bool zip, bool hood, bool collar) {
    Image img = Blank();
    Shape s = TopShape(longSleeves);
    // Joined before the fill so that hood and body get a single outline; drawn separately, a line
    // would run across the shoulders.
    if (hood) s = s.Union(Shape::Ellipse({32, 12}, 11, 8));
    FillOutlined(img, s, paint, kIconLine, 1.6f);
    if (hood)
        Fill(img, Shape::Ellipse({32, 13}, 6, 4), Hex(0x1a1a1e, 0.7f));
    else
        Fill(img, Shape::Ellipse({32, 11}, 5.5f, 3.5f), Hex(0x1a1a1e, 0.55f));
    if (zip) Fill(img, Shape::Rect(31.2f, 14, 1.6f, 42), WithAlpha(pal::kSteel, 0.9f));
    if (collar) {
        FillOutlined(img, Shape::Polygon({{25, 10}, {32, 18}, {28, 20}}), Hex(0xe8e0d0), kIconLine,
                     0.8f);
        FillOutlined(img, Shape::Polygon({{39, 10}, {32, 18}, {36, 20}}), Hex(0xe8e0d0), kIconLine,
                     0.8f);
        // Buttons at y 24, 32, 40 and 48, starting below the collar tips, which reach y 20.
        for (int i = 0; i < 4; ++i)
            Fill(img, Shape::Circle({32, 24.0f + i * 8}, 1), Hex(0xe8e0d0));
    }
    // Folds.
    Fill(img, Shape::Capsule({20, 40}, {24, 52}, 0.7f), Hex(0x000000, 0.2f));
    // Black at low opacity darkens whatever paint lies beneath, so the folds suit plain, plaid and
    // camouflage tops alike.
    Fill(img, Shape::Capsule({44, 40}, {40, 52}, 0.7f), Hex(0x000000, 0.2f));
    return img;
}

// The flags give three looks: pouches with neither flag, a front plate with armour, and a plate
// with side guards and a mark with both. The heavy colour is chosen only when armour is also set,
// so heavy is meant to be passed together with it.
Image Vest(bool armour, bool heavy) {
    Image img = Blank();
    Rgba base = armour ? (heavy ? Hex(0x3a3e34) : Hex(0x55603a)) : Hex(0x6a6a4a);
    Shape s = Shape::Polygon(
        {{20, 8}, {27, 8}, {32, 18}, {37, 8}, {44, 8}, {50, 20}, {50, 56}, {14, 56}, {14, 20}});
    // The guards share the edges at x 14 and x 50 with the vest, so the union leaves no gap and
    // the outline goes round the whole.
    if (heavy)
        s = s.Union(Shape::Polygon({{14, 20}, {6, 24}, {8, 36}, {14, 34}}))
                .Union(Shape::Polygon({{50, 20}, {58, 24}, {56, 36}, {50, 34}}));
    FillOutlined(img, s, Fabric(base, {24, 20}, 41), kIconLine, 1.6f);
    if (armour) {
        FillOutlined(img, Shape::RoundRect({32, 36}, {13, 14}, 4),
                     Fabric(Shade(base, 0.85f), {26, 28}, 42), kIconLine, 1.1f);
        // The bars, x 20 to 44 at y 28, 34 and 40, stay inside the plate, which covers x 19 to 45
        // and y 22 to 50.
        for (int i = 0; i < 3; ++i)
            Fill(img, Shape::Rect(20, 28.0f + i * 6, 24, 1.5f), Shade(base, 0.6f));
    } else {
        // A grid of two by two pouches: columns at x 17 and 34, rows at y 30 and 42. The columns
        // end at 30 and 47, which centres the pair on x 32.
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 2; ++j)
                FillOutlined(img, Shape::Rect(17.0f + i * 17, 30.0f + j * 12, 13, 10, 1.5f),
                             Shade(base, 0.8f), kIconLine, 0.9f);
    }
    if (heavy) DrawPixelText(img, "III", 27, 47, 1.6f, Hex(0xd8d0b0));
    return img;
}

// The crotch point {32, 22} sets where the legs part, and the fly line ends there too, so the two
// belong together.
Image Trousers(const Paint& paint, bool pockets) {
    Image img = Blank();
    Shape s = Shape::Polygon({{16, 6}, {48, 6}, {52, 58}, {38, 58}, {32, 22}, {26, 58}, {12, 58}});
    FillOutlined(img, s, paint, kIconLine, 1.6f);
    Fill(img, Shape::Rect(16, 6, 32, 4), Hex(0x000000, 0.25f));
    Fill(img, Shape::Capsule({32, 10}, {32, 22}, 0.6f), Hex(0x000000, 0.3f));
    if (pockets) {
        // Filled with the same paint as the legs, so camouflage runs on without a break and only
        // the outline marks the pocket.
        FillOutlined(img, Shape::Rect(13, 30, 9, 10, 1), paint, kIconLine, 0.9f);
        FillOutlined(img, Shape::Rect(42, 30, 9, 10, 1), paint, kIconLine, 0.9f);
    }
    return img;
}

// Draws one glove twice, the second moved by 22 across and 6 down and laid over the first. It is a
// shifted copy, not a mirror image. Fingers, thumb and cuff are joined to the palm before the
// fill, so only the outer edge gets an outline.
Image Gloves(Rgba col) {
    Image img = Blank();
    for (int g = 0; g < 2; ++g) {
        float ox = g * 22.0f, oy = g * 6.0f;
        Shape palm = Shape::RoundRect({18 + ox, 36 + oy}, {9, 11}, 4);
        // Fingers stand 4.3 apart with a radius of 2.2, so neighbours just touch. The outer two
        // start 4 lower, with their tips centred at y 18 against 14 for the middle ones.
        for (int f = 0; f < 4; ++f)
            palm = palm.Union(Shape::Capsule(
                {11.5f + ox + f * 4.3f, 30 + oy},
                {11.5f + ox + f * 4.3f, 14 + oy + (f == 0 || f == 3 ? 4 : 0)}, 2.2f));
        palm = palm.Union(Shape::Capsule({9 + ox, 38 + oy}, {3 + ox, 28 + oy}, 2.4f));
        palm = palm.Union(Shape::Rect(9 + ox, 44 + oy, 18, 10, 2));
        FillOutlined(img, palm, Fabric(col, {12 + ox, 20 + oy}, 50 + g), kIconLine, 1.4f);
        Fill(img, Shape::Rect(9 + ox, 46 + oy, 18, 2), Shade(col, 0.6f));
    }
    return img;
}

// The flag tall moves only the upper edge, to y 8 or 24; the ankle and foot points are fixed. The
// upper edge must stay above the ankle at y 38 for the outline to hold together.
Image Boot(Rgba col, bool tall, bool sneaker) {
    Image img = Blank();
    float top = tall ? 8 : 24;
    Shape s = Shape::Polygon(
        {{14, top}, {32, top}, {34, 38}, {54, 44}, {58, 52}, {58, 56}, {10, 56}, {12, 40}});
    FillOutlined(img, s, Fabric(col, {20, 20}, 61), kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(9, 52, 50, 6, 2), sneaker ? Hex(0xf0f0ea) : Hex(0x2a2420),
                 kIconLine, 1.2f);
    // The laces hang from the upper edge, so they follow the boot's height: they start at y 16,
    // 22, 28 and 34 on a tall boot and 16 lower on a short one. The step of 2 in x leads them
    // towards the toe.
    for (int i = 0; i < 4; ++i)
        Fill(img,
             Shape::Capsule({26.0f + i * 2, top + 8 + i * 6}, {33.0f + i * 2, top + 6 + i * 6},
                            0.8f),
             sneaker ? Hex(0xffffff) : Hex(0xc8b890));
    if (sneaker) Fill(img, Shape::Capsule({36, 46}, {50, 48}, 1.2f), Hex(0xd84a3a));
    return img;
}

Image Socks() {
    Image img = Blank();
    // The leg ends at y 40 and the foot starts at 38; this overlap makes the union one piece.
    Shape s = Shape::Rect(18, 6, 16, 34, 3).Union(Shape::RoundRect({30, 46}, {16, 8}, 7));
    FillOutlined(img, s, Fabric(Hex(0xd8d4c8), {20, 16}, 71), kIconLine, 1.5f);
    Fill(img, Shape::Rect(18, 6, 16, 6, 3), Hex(0xb8302a));
    Fill(img, Shape::Rect(18, 14, 16, 2), Hex(0x3a5a8a));
    return img;
}

Image Cap(Rgba col) {
    Image img = Blank();
    // Cutting the circle off at y 40 leaves a dome. Its top is at 38 - 20 = 18, which is where the
    // button goes, and the brim is drawn over the cut edge on the right.
    Shape crown = Shape::Circle({30, 38}, 20).Intersect(Shape::Rect(0, 0, 64, 40));
    FillOutlined(img, crown, Fabric(col, {24, 24}, 81), kIconLine, 1.6f);
    FillOutlined(img, Shape::Ellipse({44, 40}, 17, 5), Shade(col, 0.8f), kIconLine, 1.3f);
    Fill(img, Shape::Circle({30, 18}, 2), Shade(col, 0.6f));
    Fill(img, Shape::Capsule({30, 20}, {30, 38}, 0.6f), Hex(0x000000, 0.3f));
    return img;
}

Image Beanie(Rgba col) {
    Image img = Blank();
    Shape crown = Shape::Circle({32, 40}, 21).Intersect(Shape::Rect(0, 0, 64, 44));
    FillOutlined(img, crown, Fabric(col, {24, 24}, 82), kIconLine, 1.6f);
    // Covers the crown's flat cut at y 44, since the band runs from y 38 to 50.
    FillOutlined(img, Shape::Rect(10, 38, 44, 12, 3), Shade(col, 0.85f), kIconLine, 1.3f);
    // Ribs from x 13 to 49 in steps of 4, all inside the band, which spans 10 to 54.
    for (float x = 13; x < 52; x += 4)
        Fill(img, Shape::Rect(x, 39, 1.2f, 10), Shade(col, 0.65f));
    FillOutlined(img, Shape::Circle({32, 16}, 5), Tint(col, 0.2f), kIconLine, 1.2f);
    return img;
}

// Both kinds share the dome and the rim, and the rim hides the cut at y 42. The flag swaps the
// paint and chooses between a strap below and a soft highlight; the hard hat and bike helmet
// differ only in colour.
Image Helmet(Rgba col, bool military) {
    Image img = Blank();
    Shape dome = Shape::Circle({32, 40}, 24).Intersect(Shape::Rect(0, 0, 64, 42));
    Paint paint =
        military ? Camo(col, Shade(col, 0.7f), Hex(0x6a5a3a), 91) : Dome({26, 24}, 30, col, 0.5f);
    FillOutlined(img, dome, paint, kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(6, 40, 52, 5, 2), Shade(col, 0.7f), kIconLine, 1.3f);
    if (military)
        Stroke(img, Shape::Arc({32, 44}, 14, 1.5f, 20, 160), 1.5f, Hex(0x3a3a2a));
    else
        Fill(img, Shape::Ellipse({22, 26}, 5, 3), Hex(0xffffff, 0.4f), 2);
    return img;
}

Image GasMask() {
    Image img = Blank();
    Shape face = Shape::Ellipse({32, 30}, 20, 22);
    FillOutlined(img, face, Dome({26, 22}, 26, Hex(0x3a3e40), 0.45f), kIconLine, 1.6f);
    // Eyepieces mirror about x 32, with centres at 23 and 41. The gradient is given relative to
    // the centre, so both lenses are lit from the same side.
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 9.0f, 24};
        FillOutlined(img, Shape::Circle(c, 6.5f), pal::kMetal, kIconLine, 1.2f);
        Fill(img, Shape::Circle(c, 5),
             Linear(c - V2{4, 4}, c + V2{4, 4}, Hex(0xa8d0e0), Hex(0x3a5a6a)));
    }
    // Drawn after the face because it overlaps the chin: it reaches y 55, while the face ends at
    // 52.
    FillOutlined(img, Shape::Circle({32, 46}, 9), Dome({30, 44}, 9, Hex(0x5a5e60), 0.5f), kIconLine,
                 1.3f);
    for (int i = -1; i <= 1; ++i)
        Fill(img, Shape::Rect(27, 45.0f + i * 3, 10, 1.2f), Hex(0x2a2a2c));
    return img;
}

Image MedicalMask() {
    Image img = Blank();
    Shape m = Shape::RoundRect({32, 34}, {20, 12}, 6);
    FillOutlined(img, m, Dome({26, 30}, 26, Hex(0x9ad0e0), 0.3f), kIconLine, 1.5f);
    // Pleats at y 29, 34 and 39, inset by 2 from the mask's sides at x 12 and 52.
    for (int i = -1; i <= 1; ++i)
        Fill(img, Shape::Rect(14, 34.0f + i * 5, 36, 1), Hex(0x6aa0b0));
    Stroke(img, Shape::Arc({8, 34}, 8, 1.4f, 270, 90), 1.4f, Hex(0xf0f0f0));
    Stroke(img, Shape::Arc({56, 34}, 8, 1.4f, 90, 270), 1.4f, Hex(0xf0f0f0));
    return img;
}

Image Balaclava() {
    Image img = Blank();
    Shape h = Shape::Ellipse({32, 32}, 20, 25);
    FillOutlined(img, h, Fabric(Hex(0x2a2a2e), {24, 20}, 95), kIconLine, 1.6f);
    // The opening is painted on in a skin colour and not cut out, so the icon's background doesn't
    // show through. The eyes must come after it.
    Fill(img, Shape::RoundRect({32, 26}, {12, 4}, 3), Hex(0xc48760));
    Fill(img, Shape::Circle({26, 26}, 1.6f), kIconLine);
    Fill(img, Shape::Circle({38, 26}, 1.6f), kIconLine);
    return img;
}

Image Sunglasses() {
    Image img = Blank();
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 13.0f, 34};
        FillOutlined(img, Shape::RoundRect(c, {10, 8}, 5),
                     Linear(c - V2{0, 8}, c + V2{0, 8}, Hex(0x4a5a6a), Hex(0x101418)), kIconLine,
                     1.5f);
        Fill(img, Shape::Capsule(c + V2{-6, -4}, c + V2{-2, -6}, 1), Hex(0xffffff, 0.5f));
    }
    Stroke(img, Shape::Arc({32, 32}, 4, 1.5f, 200, 340), 2, kIconLine);
    // The temples overlap the outer edges of the lenses, at x 9 and 55, by 1, so no gap shows
    // between them.
    Fill(img, Shape::Rect(2, 28, 8, 2), kIconLine);
    Fill(img, Shape::Rect(54, 28, 8, 2), kIconLine);
    return img;
}

Image NightVision() {
    Image img = Blank();
    FillOutlined(img, Shape::RoundRect({32, 26}, {20, 9}, 4),
                 Dome({26, 20}, 24, Hex(0x3a4030), 0.4f), kIconLine, 1.5f);
    // The tubes start at y 30, inside the housing that ends at 35, and the lenses sit over their
    // lower ends at y 46, so the parts read as joined.
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 11.0f, 38};
        FillOutlined(img, Shape::Rect(c.x - 6, 30, 12, 16, 2), Hex(0x2a2e24), kIconLine, 1.3f);
        FillOutlined(img, Shape::Circle({c.x, 48}, 6), pal::kMetalDark, kIconLine, 1.2f);
        Fill(img, Shape::Circle({c.x, 48}, 4),
             Radial({c.x - 1, 47}, 4, Hex(0x9af08a), Hex(0x1a4a1a)));
    }
    Fill(img, Shape::Rect(8, 20, 48, 3), Hex(0x1a1a1a));
    return img;
}

Image Headphones() {
    Image img = Blank();
    // The wider dark stroke goes down first and the band of 3.5 is filled over it, leaving a dark
    // rim. The band ends at x 12 and 52, where the ear cups are centred and cover the ends.
    Stroke(img, Shape::Arc({32, 36}, 20, 4, 180, 360), 5, kIconLine);
    Fill(img, Shape::Arc({32, 36}, 20, 3.5f, 180, 360), Hex(0x3a3a40));
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::RoundRect({32 + side * 20.0f, 42}, {6, 10}, 4),
                     Dome({32 + side * 20.0f - 2, 38}, 10, Hex(0x2a2a2e), 0.5f), kIconLine, 1.4f);
    return img;
}

Image Backpack(Rgba col, float scale, bool military) {
    Image img = Blank();
    float w = 18 * scale, h = 22 * scale;
    V2 c{32, 34};
    Paint body =
        military ? Camo(col, Shade(col, 0.7f), Hex(0x6a5a3a), 101) : Fabric(col, {24, 22}, 102);
    // Drawn before the body, which then hides the arc's ends 2 below its upper edge.
    Stroke(img, Shape::Arc({32, c.y - h + 2}, 8, 2.5f, 180, 360), 3, kIconLine);
    FillOutlined(img, Shape::RoundRect(c, {w, h}, 7 * scale), body, kIconLine, 1.6f);
    // The pocket runs from 0.1 to 0.8 of h below the centre, so it stays inside the body at any
    // scale. The dark line at 0.15 falls just under its upper edge.
    FillOutlined(img, Shape::RoundRect({c.x, c.y + h * 0.45f}, {w * 0.7f, h * 0.35f}, 4), body,
                 kIconLine, 1.2f);
    Fill(img, Shape::Rect(c.x - w * 0.7f, c.y + h * 0.15f, w * 1.4f, 1.5f), Shade(col, 0.5f));
    FillOutlined(img, Shape::Rect(c.x - w + 2, c.y - h + 6, w * 2 - 4, h * 0.3f, 3),
                 Shade(col, 0.85f), kIconLine, 1.0f);
    if (military) {
        // Centred 2 outside the body with a half width of 4, so the side pouches overlap it by 2
        // and stick out by 6.
        for (int side = -1; side <= 1; side += 2)
            FillOutlined(img, Shape::RoundRect({c.x + side * (w + 2), c.y + 4}, {4, h * 0.5f}, 2),
                         Shade(col, 0.8f), kIconLine, 1);
    }
    return img;
}

// Reuses the hooded, zipped top and lays quilting lines over the finished image, at y 20 to 48 in
// steps of 7. They therefore cross the zip, which shows through a little because they are partly
// transparent.
Image JacketWinter() {
    Image img = Top(Fabric(Hex(0x3a6a8a), {22, 20}, 111), true, true, true, false);
    for (int i = 0; i < 5; ++i)
        Fill(img, Shape::Rect(18, 20.0f + i * 7, 28, 1), Hex(0x1a3a50, 0.6f));
    return img;
}
}  // namespace

// Variants come from the arguments: one drawer serves several items with another colour, seed or
// flag. For Top the flags are, in order, long sleeves, zip, hood and collar; they are plain
// booleans, so a swapped pair still compiles and quietly draws another garment.
void DrawGearIcons(SpriteSet& set) {
    AddIcon(set, "icon_hat_cap", Cap(Hex(0x3a5a8a)), "Baseball cap (head)");
    AddIcon(set, "icon_hat_beanie", Beanie(Hex(0x8a3a30)), "Knitted beanie (head, warm)");
    AddIcon(set, "icon_helmet_military", Helmet(Hex(0x55603a), true),
            "Military helmet (head, armour)");
    AddIcon(set, "icon_helmet_hard_hat", Helmet(Hex(0xe0b030), false), "Hard hat (head)");
    AddIcon(set, "icon_helmet_bike", Helmet(Hex(0xc03a30), false), "Bike helmet (head)");
    AddIcon(set, "icon_mask_gas", GasMask(), "Gas mask (mask)");
    AddIcon(set, "icon_mask_medical", MedicalMask(), "Medical face mask (mask)");
    AddIcon(set, "icon_mask_balaclava", Balaclava(), "Balaclava (mask, warm)");
    AddIcon(set, "icon_glasses_sun", Sunglasses(), "Sunglasses (eyes)");
    AddIcon(set, "icon_nvg", NightVision(), "Night-vision goggles (eyes)");
    AddIcon(set, "icon_headphones", Headphones(), "Headphones");
    AddIcon(set, "icon_shirt_tshirt",
            Top(Fabric(Hex(0xd8d4c8), {22, 18}, 121), false, false, false, false), "T-shirt");
    AddIcon(set, "icon_shirt_tshirt_black",
            Top(Fabric(Hex(0x2a2a2e), {22, 18}, 122), false, false, false, false), "Black T-shirt");
    AddIcon(set, "icon_shirt_flannel",
            Top(Plaid(Hex(0xa8302a), Hex(0x2a1a1a)), true, false, false, true), "Flannel shirt");
    AddIcon(set, "icon_shirt_military",
            Top(Camo(Hex(0x6a7048), Hex(0x4a5030), Hex(0x8a7a58), 123), true, false, false, true),
            "Military shirt");
    AddIcon(set, "icon_hoodie", Top(Fabric(Hex(0x5a5e66), {22, 18}, 124), true, false, true, false),
            "Hoodie");
    AddIcon(set, "icon_jacket_leather",
            Top(Fabric(Hex(0x3a2a20), {22, 18}, 125), true, true, false, false), "Leather jacket");
    AddIcon(set, "icon_jacket_winter", JacketWinter(), "Winter jacket (warm, waterproof)");
    AddIcon(set, "icon_jacket_military",
            Top(Camo(Hex(0x5d6a3c), Hex(0x3e4a2a), Hex(0x7a6a48), 126), true, true, false, false),
            "Military jacket");
    AddIcon(set, "icon_jacket_rain",
            Top(Fabric(Hex(0xe0b030), {22, 18}, 127), true, true, true, false),
            "Raincoat (waterproof)");
    AddIcon(set, "icon_vest_tactical", Vest(false, false), "Tactical vest with pouches (storage)");
    AddIcon(set, "icon_armor_light", Vest(true, false), "Light body armour");
    AddIcon(set, "icon_armor_heavy", Vest(true, true), "Heavy body armour");
    AddIcon(set, "icon_trousers_jeans", Trousers(Fabric(pal::kDenim, {22, 16}, 131), false),
            "Jeans");
    AddIcon(set, "icon_trousers_cargo", Trousers(Fabric(Hex(0x8a7a58), {22, 16}, 132), true),
            "Cargo trousers (pockets)");
    AddIcon(set, "icon_trousers_military",
            Trousers(Camo(Hex(0x5d6a3c), Hex(0x3e4a2a), Hex(0x7a6a48), 133), true),
            "Military trousers");
    AddIcon(set, "icon_gloves_work", Gloves(Hex(0xb08a50)), "Work gloves");
    AddIcon(set, "icon_gloves_military", Gloves(Hex(0x3a3e34)), "Military gloves");
    AddIcon(set, "icon_boots_work", Boot(Hex(0x6a4a2a), true, false), "Work boots");
    AddIcon(set, "icon_boots_military", Boot(Hex(0x2a2a26), true, false), "Military boots");
    AddIcon(set, "icon_shoes_sneakers", Boot(Hex(0x3a5a8a), false, true), "Sneakers");
    AddIcon(set, "icon_socks", Socks(), "Socks");
    // The scale rises from 0.75 to 1.15 over the four backpacks, so their sizes can be told apart
    // between slots.
    AddIcon(set, "icon_backpack_small", Backpack(Hex(0x3a6a8a), 0.75f, false), "Small backpack");
    AddIcon(set, "icon_backpack_medium", Backpack(Hex(0x8a4a30), 0.9f, false), "Medium backpack");
    AddIcon(set, "icon_backpack_large", Backpack(Hex(0x4a5a3a), 1.05f, false),
            "Large hiking backpack");
    AddIcon(set, "icon_backpack_military", Backpack(Hex(0x5d6a3c), 1.15f, true),
            "Big military backpack");
}

}  // namespace dw::art
