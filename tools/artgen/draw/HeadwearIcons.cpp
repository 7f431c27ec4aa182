// Icons for what is worn on the head: hats and helmets, masks, eyewear and
// things over the ears.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
Image Cap(Rgba col) {
    Image img = BlankIcon();
    // Intersecting with a rectangle that ends at y = 40 turns the circle into a dome with a flat
    // base. The bill is painted afterwards and reaches x = 61, past the crown's right edge at 50,
    // so the cap faces right.
    Shape crown = Shape::Circle({30, 38}, 20).Intersect(Shape::Rect(0, 0, 64, 40));
    FillOutlined(img, crown, Fabric(col, {24, 24}, 81), kIconLine, 1.6f);
    FillOutlined(img, Shape::Ellipse({44, 40}, 17, 5), Shade(col, 0.8f), kIconLine, 1.3f);
    Fill(img, Shape::Circle({30, 18}, 2), Shade(col, 0.6f));
    Fill(img, Shape::Capsule({30, 20}, {30, 38}, 0.6f), Hex(0x000000, 0.3f));
    return img;
}

Image Beanie(Rgba col) {
    Image img = BlankIcon();
    // The crown is cut flat at y = 44, inside the 38 to 50 span of the band drawn next, which
    // hides the cut.
    Shape crown = Shape::Circle({32, 40}, 21).Intersect(Shape::Rect(0, 0, 64, 44));
    FillOutlined(img, crown, Knit(col, 82), kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(10, 38, 44, 12, 3), Shade(col, 0.85f), kIconLine, 1.3f);
    for (float x = 13; x < 52; x += 4)
        Fill(img, Shape::Rect(x, 39, 1.2f, 10), Shade(col, 0.65f));
    // The bobble reaches down to y = 21 while the crown starts at 19, so the two overlap by 2 px
    // and no gap shows.
    FillOutlined(img, Shape::Circle({32, 16}, 5), Knit(Tint(col, 0.2f), 83), kIconLine, 1.2f);
    return img;
}

// Shared by the hard hat and the military helmet. The cut at y = 42 leaves a raw flat edge, and
// both callers cover it with a brim or band, so moving the cut means moving those as well.
Shape HelmetDome() {
    return Shape::Circle({32, 40}, 24).Intersect(Shape::Rect(0, 0, 64, 42));
}

Image HardHat() {
    Image img = BlankIcon();
    Rgba yellow = Hex(0xe0b030);
    FillOutlined(img, HelmetDome(), Dome({26, 24}, 30, yellow, 0.5f), kIconLine, 1.6f);
    Fill(img, Shape::Rect(29, 16, 6, 26, 2), Tint(yellow, 0.2f));  // crown ridge
    FillOutlined(img, Shape::Ellipse({32, 42}, 29, 5), Shade(yellow, 0.75f), kIconLine, 1.3f);
    Fill(img, Shape::Ellipse({22, 26}, 4, 2.5f), Hex(0xffffff, 0.45f), 2);
    return img;
}

Image MilitaryHelmet() {
    Image img = BlankIcon();
    Rgba col = Hex(0x55603a);
    FillOutlined(img, HelmetDome(), Camo(col, Shade(col, 0.7f), Hex(0x6a5a3a), 91), kIconLine,
                 1.6f);
    FillOutlined(img, Shape::Rect(6, 40, 52, 5, 2), Shade(col, 0.7f), kIconLine, 1.3f);
    // The chin strap hangs below the helmet: with y pointing down, 90 degrees is the lowest point,
    // here y = 58.
    Stroke(img, Shape::Arc({32, 44}, 14, 1.5f, 20, 160), 1.5f, Hex(0x3a3a2a));
    return img;
}

Image BikeHelmet() {
    Image img = BlankIcon();
    Rgba red = Hex(0xc03a30);
    // A swept shell, longer at the back, with vents through it.
    Shape shell = Shape::Ellipse({30, 38}, 26, 20)
                      .Intersect(Shape::Rect(0, 0, 64, 42))
                      .Union(Shape::Polygon({{4, 38}, {10, 30}, {8, 44}}));
    FillOutlined(img, shell, Dome({24, 26}, 30, red, 0.5f), kIconLine, 1.6f);
    for (int i = 0; i < 4; ++i) {
        // Four vents start at x = 16, 25, 34 and 43. Measuring from 1.5, the midpoint of the
        // indices, makes their tops symmetric: 29, 27, 27 and 29, so the inner pair reaches higher
        // along the curve of the shell.
        float x = 16.0f + i * 9;
        Fill(img, Shape::Capsule({x, 26 + std::fabs(i - 1.5f) * 2}, {x + 3, 34}, 2), Hex(0x1a1a1e));
    }
    // The rim spans y = 40 to 44 and covers the shell's flat cut at 42.
    FillOutlined(img, Shape::Rect(8, 40, 48, 4, 2), Hex(0x2a2a2e), kIconLine, 1.1f);
    Stroke(img, Shape::Arc({32, 44}, 10, 1.2f, 20, 160), 1.4f, Hex(0x2a2a2e));
    return img;
}

Image RiotHelmet() {
    Image img = BlankIcon();
    Rgba navy = Hex(0x26304a);
    FillOutlined(img, Shape::Circle({32, 34}, 22).Intersect(Shape::Rect(0, 0, 64, 46)),
                 Dome({26, 22}, 28, navy, 0.5f), kIconLine, 1.6f);
    // The clear face shield, hinged at the sides, tinted where it curves.
    Shape shield = Shape::RoundRect({34, 38}, {20, 14}, 6);
    // The shield's colours are partly transparent, so the shell has to be painted first to show
    // through. The hinges follow because they sit on the shield's edges.
    FillOutlined(img, shield, Linear({14, 26}, {54, 52}, Hex(0xd0e8f0, 0.55f), Hex(0x5a7a8a, 0.6f)),
                 kIconLine, 1.3f);
    Fill(img, Shape::Capsule({20, 30}, {28, 28}, 1.2f), Hex(0xffffff, 0.6f));
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Circle({32 + side * 19.0f, 32}, 3), pal::kMetal, kIconLine, 1);
    FillOutlined(img, Shape::Rect(14, 18, 36, 3, 1), Shade(navy, 0.7f), kIconLine, 0.8f);
    return img;
}

Image FirefighterHelmet() {
    Image img = BlankIcon();
    Rgba yellow = Hex(0xd8a020);
    // A high crown and a long brim that sweeps down at the back.
    FillOutlined(img, Shape::Polygon({{2, 46}, {12, 36}, {52, 38}, {62, 42}, {56, 46}, {12, 48}}),
                 Shade(yellow, 0.75f), kIconLine, 1.4f);
    // Unlike the hard hat, the brim is already down at this point, so the crown's flat base at y =
    // 40 rests on top of it and the brim stays visible below.
    FillOutlined(img, Shape::Circle({32, 38}, 20).Intersect(Shape::Rect(0, 0, 64, 40)),
                 Dome({26, 24}, 26, yellow, 0.5f), kIconLine, 1.6f);
    // The ridges fan out towards the brim: the left one runs from x = 24 to 20, the middle stays
    // at 32 and the right goes from 40 to 44.
    for (int i = -1; i <= 1; ++i)
        Fill(img, Shape::Capsule({32 + i * 8.0f, 20}, {32 + i * 12.0f, 38}, 1.2f),
             Tint(yellow, 0.25f));
    // The front badge.
    FillOutlined(img, Shape::Polygon({{46, 24}, {54, 24}, {56, 32}, {50, 38}, {44, 32}}),
                 Hex(0xb8302a), kIconLine, 1.1f);
    Fill(img, Shape::Circle({50, 30}, 2), Hex(0xf0e8d0));
    return img;
}

Image GasMask() {
    Image img = BlankIcon();
    Shape face = Shape::Ellipse({32, 30}, 20, 22);
    FillOutlined(img, face, Dome({26, 22}, 26, Hex(0x3a3e40), 0.45f), kIconLine, 1.6f);
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 9.0f, 24};
        FillOutlined(img, Shape::Circle(c, 6.5f), pal::kMetal, kIconLine, 1.2f);
        // The lens radius of 5 inside a 6.5 disc leaves a metal rim. The gradient is placed
        // relative to each eye's own centre, so both lenses are shaded alike instead of sharing
        // one sweep across the face.
        Fill(img, Shape::Circle(c, 5),
             Linear(c - V2{4, 4}, c + V2{4, 4}, Hex(0xa8d0e0), Hex(0x3a5a6a)));
    }
    // The filter extends to y = 55, below the face's edge at 52, and is painted last over the face
    // so that it appears to stick out in front.
    FillOutlined(img, Shape::Circle({32, 46}, 9), Dome({30, 44}, 9, Hex(0x5a5e60), 0.5f), kIconLine,
                 1.3f);
    for (int i = -1; i <= 1; ++i)
        Fill(img, Shape::Rect(27, 45.0f + i * 3, 10, 1.2f), Hex(0x2a2a2c));
    return img;
}

Image MedicalMask() {
    Image img = BlankIcon();
    Shape m = Shape::RoundRect({32, 34}, {20, 12}, 6);
    FillOutlined(img, m, Dome({26, 30}, 26, Hex(0x9ad0e0), 0.3f), kIconLine, 1.5f);
    // The pleats fall at y = 29, 34 and 39 and stop 2 px short of the mask's sides, leaving the
    // outline unbroken.
    for (int i = -1; i <= 1; ++i)
        Fill(img, Shape::Rect(14, 34.0f + i * 5, 36, 1), Hex(0x6aa0b0));
    Stroke(img, Shape::Arc({8, 34}, 8, 1.4f, 270, 90), 1.4f, Hex(0xf0f0f0));
    Stroke(img, Shape::Arc({56, 34}, 8, 1.4f, 90, 270), 1.4f, Hex(0xf0f0f0));
    return img;
}

Image Balaclava() {
    Image img = BlankIcon();
    Shape h = Shape::Ellipse({32, 32}, 20, 25);
    FillOutlined(img, h, Knit(Hex(0x2a2a2e), 95), kIconLine, 1.6f);
    // The skin-coloured patch is painted over the knit instead of being cut out of it, and the
    // eyes must follow the patch or it would cover them.
    Fill(img, Shape::RoundRect({32, 26}, {12, 4}, 3), pal::kSkinMid);
    Fill(img, Shape::Circle({26, 26}, 1.6f), kIconLine);
    Fill(img, Shape::Circle({38, 26}, 1.6f), kIconLine);
    return img;
}

Image Bandana() {
    Image img = BlankIcon();
    Rgba red = Hex(0xb02a28);
    // Folded into a triangle with the two tie ends trailing from the top corners.
    Shape cloth = Shape::Polygon({{6, 18}, {58, 18}, {32, 54}});
    // A Paint can be written as a function from a point to a colour. This one starts from the
    // shaded cloth colour and blends in the print where a ring falls.
    Paint paisley = [red](V2 p) {
        Rgba c = Dome({26, 24}, 34, red, 0.35f)(p);
        // Staggered small rings for the printed pattern.
        float row = std::floor(p.y / 6);
        // Finds the centre of the 6 px cell holding p, with each row shifted 3 px left of the one
        // above. The shift is added before rounding and removed afterwards, so the centre is in
        // icon coordinates. For p = (20, 14), row is 2 and the centre is (21, 15); the distance of
        // about 1.41 lies within the ring limits, so the point takes the print colour.
        V2 cell{std::floor((p.x + row * 3) / 6) * 6 + 3 - row * 3, row * 6 + 3};
        float d = Length(p - cell);
        if (d > 0.9f && d < 2.0f) c = Mix(c, Hex(0xf0e8d8), 0.85f);
        return c;
    };
    FillOutlined(img, cloth, paisley, kIconLine, 1.6f);
    Stroke(img, Shape::Polygon({{9, 20}, {55, 20}, {32, 50}}), 0.8f, Hex(0xf0e8d8, 0.7f));
    // Multiplying the offsets by side mirrors the tie end about x = 32. Painting these after the
    // cloth lets them cover its top corners.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img,
                     Shape::Polygon({{32 + side * 24.0f, 16},
                                     {32 + side * 30.0f, 10},
                                     {32 + side * 30.0f, 16},
                                     {32 + side * 26.0f, 22}}),
                     red, kIconLine, 1.1f);
    return img;
}

Image Sunglasses() {
    Image img = BlankIcon();
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 13.0f, 34};
        FillOutlined(img, Shape::RoundRect(c, {10, 8}, 5),
                     Linear(c - V2{0, 8}, c + V2{0, 8}, Hex(0x4a5a6a), Hex(0x101418)), kIconLine,
                     1.5f);
        // The glint offsets are not multiplied by side, so it sits at the upper left of both
        // lenses, as if lit from one direction.
        Fill(img, Shape::Capsule(c + V2{-6, -4}, c + V2{-2, -6}, 1), Hex(0xffffff, 0.5f));
    }
    // The lenses end at x = 29 and begin again at 35. This upper arc spans 28 to 36, enough to
    // overlap both and form the bridge.
    Stroke(img, Shape::Arc({32, 32}, 4, 1.5f, 200, 340), 2, kIconLine);
    Fill(img, Shape::Rect(2, 28, 8, 2), kIconLine);
    Fill(img, Shape::Rect(54, 28, 8, 2), kIconLine);
    return img;
}

// Draws a band across almost the full icon width, centred on y. Callers draw it before the frame,
// which then hides the middle and leaves the two ends showing.
void Strap(Image& img, float y, Rgba col) {
    FillOutlined(img, Shape::Rect(2, y - 3, 60, 6, 2), col, kIconLine, 1.2f);
}

Image SafetyGoggles() {
    Image img = BlankIcon();
    Strap(img, 32, Hex(0x2a2a2e));
    // The two halves overlap between x = 29 and 35, and the union removes the outline that would
    // otherwise cross the nose.
    Shape frame =
        Shape::RoundRect({22, 33}, {13, 10}, 6).Union(Shape::RoundRect({42, 33}, {13, 10}, 6));
    FillOutlined(img, frame, Hex(0xe8c830), kIconLine, 1.5f);
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 10.0f, 33};
        // The lenses are partly transparent, so the yellow of the frame tints them.
        Fill(img, Shape::RoundRect(c, {9, 6.5f}, 4), Hex(0xd8eef4, 0.55f));
        Fill(img, Shape::Capsule(c + V2{-5, -3}, c + V2{-1, -4}, 0.9f), Hex(0xffffff, 0.7f));
    }
    // The extra 2 px for the last two dots makes the row symmetric about x = 32: 16, 26, 38 and
    // 48. They sit in the strip of frame above the lenses.
    for (int i = 0; i < 4; ++i)
        Fill(img, Shape::Circle({16.0f + i * 10 + (i > 1 ? 2 : 0), 24}, 1), Hex(0x8a7010));
    return img;
}

Image SkiGoggles() {
    Image img = BlankIcon();
    Strap(img, 32, Hex(0x3a7ac8));
    // The subtracted ellipse cuts a nose notch 3 px deep into the lower edge. The lens has a
    // matching notch ending 2 px higher, which keeps a rim of frame between them; change the two
    // together.
    Shape frame = Shape::RoundRect({32, 33}, {24, 12}, 8).Subtract(Shape::Ellipse({32, 46}, 6, 4));
    FillOutlined(img, frame, Hex(0xf0f0f0), kIconLine, 1.6f);
    // One wide mirrored lens, orange shading to violet.
    Shape lens = Shape::RoundRect({32, 33}, {21, 9}, 7).Subtract(Shape::Ellipse({32, 44}, 7, 4));
    Fill(img, lens, Linear({12, 24}, {52, 42}, Hex(0xf8a030), Hex(0x6a3aa8)));
    Fill(img, Shape::Capsule({16, 28}, {28, 26}, 1.3f), Hex(0xffffff, 0.6f));
    return img;
}

Image Headphones() {
    Image img = BlankIcon();
    // Angles 180 to 360 give the upper half of the circle. The dark stroke lies under the band as
    // its outline, and the cups are drawn last to cover the band's open ends at y = 36.
    Stroke(img, Shape::Arc({32, 36}, 20, 4, 180, 360), 5, kIconLine);
    Fill(img, Shape::Arc({32, 36}, 20, 3.5f, 180, 360), Hex(0x3a3a40));
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::RoundRect({32 + side * 20.0f, 42}, {6, 10}, 4),
                     Dome({32 + side * 20.0f - 2, 38}, 10, Hex(0x2a2a2e), 0.5f), kIconLine, 1.4f);
    return img;
}

Image Earmuffs() {
    Image img = BlankIcon();
    Stroke(img, Shape::Arc({32, 38}, 20, 3, 180, 360), 4, kIconLine);
    Fill(img, Shape::Arc({32, 38}, 20, 2.5f, 180, 360), pal::kSteel);
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 19.0f, 42};
        // The fourth argument is 119 for the left cup and 121 for the right, while the grain
        // argument is the same for both.
        FillOutlined(img, Blob(c, 9, 0.12f, 120 + side, 11),
                     Grain(Dome(c - V2{3, 3}, 10, Hex(0xc8a8a0), 0.45f), 0.8f, 0.2f, 121),
                     kIconLine, 1.4f);
    }
    return img;
}
}  // namespace

// Builds each picture and hands it to the set with its name and description. Every builder starts
// from its own blank icon, so none depends on another having run. The cap and beanie take their
// colour here, so a new colour of either needs just another call with a different name; the rest
// fix their colours inside the builder.
void DrawHeadwearIcons(SpriteSet& set) {
    AddIcon(set, "icon_clothes_baseball_cap", Cap(Hex(0x3a5a8a)), "Baseball cap (head)");
    AddIcon(set, "icon_clothes_beanie", Beanie(Hex(0x8a3a30)), "Wool beanie (head, warm)");
    AddIcon(set, "icon_clothes_bicycle_helmet", BikeHelmet(), "Bicycle helmet with vents (head)");
    AddIcon(set, "icon_clothes_hard_hat", HardHat(), "Hard hat (head)");
    AddIcon(set, "icon_clothes_riot_helmet", RiotHelmet(), "Riot helmet with a face shield (head)");
    AddIcon(set, "icon_clothes_firefighter_helmet", FirefighterHelmet(),
            "Firefighter helmet with a long back brim (head)");
    AddIcon(set, "icon_clothes_military_helmet", MilitaryHelmet(),
            "Military helmet (head, armour)");
    AddIcon(set, "icon_clothes_sunglasses", Sunglasses(), "Sunglasses (eyes)");
    AddIcon(set, "icon_clothes_safety_goggles", SafetyGoggles(), "Safety goggles (eyes)");
    AddIcon(set, "icon_clothes_ski_goggles", SkiGoggles(), "Ski goggles (eyes)");
    AddIcon(set, "icon_clothes_earmuffs", Earmuffs(), "Earmuffs (ears, warm)");
    AddIcon(set, "icon_clothes_headphones", Headphones(), "Headphones (ears)");
    AddIcon(set, "icon_clothes_medical_mask", MedicalMask(), "Medical face mask (mask)");
    AddIcon(set, "icon_clothes_balaclava", Balaclava(), "Balaclava (mask, warm)");
    AddIcon(set, "icon_clothes_bandana", Bandana(), "Bandana (mask)");
    AddIcon(set, "icon_clothes_gas_mask", GasMask(), "Gas mask (mask)");
}

}  // namespace dw::art
