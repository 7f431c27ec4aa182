// Icons for melee weapons, guns (side view, laid on the diagonal), the
// ammunition boxes of every caliber and the grenade.
#include "IconKit.h"

namespace dw::art {

namespace {
// Builds every icon by painting flat shapes in order, so each later part hides the joint with the
// one before it. Most melee weapons are drawn level, pointing right, on the canvas from Strip and
// then tilted and shrunk by Diagonal. Pistols and long guns use wider canvases of their own, while
// the bow, grenade, arrows and ammunition are painted straight at icon size. The drawing methods
// return finished images and share no state. DrawWeaponIcons calls them and hands each result to
// the sprite set under its name.
constexpr int kLong = 96;  // weapons are drawn on a long strip, then laid diagonally

// The weapons sit around y 20, the middle of the 40 px height, and the fixed coordinates below
// rely on that.
Image Strip() {
    return Image(kLong, 40);
}

/// Lays a horizontal drawing (pointing right) across the icon from bottom-left to top-right.
Image Diagonal(const Image& strip, float degrees = -40, float scale = 0.72f) {
    // The position 32, 32 is a plain number and does not follow kIcon, so both must change
    // together. At the default scale a weapon 88 px long on the strip becomes about 63 px before
    // it is tilted.
    Image img(kIcon, kIcon);
    img.DrawTransformed(strip, 32, 32, degrees, scale);
    return img;
}

// The gradient runs in canvas coordinates, not relative to the shape. Callers therefore pass the
// top and bottom y of the part they fill, so that it gets the whole light-to-dark range.
Paint Metal(float y0, float y1) {
    return Linear({0, y0}, {0, y1}, Tint(pal::kSteel, 0.3f), Shade(pal::kMetal, 0.65f));
}
Paint Gunmetal(float y0, float y1) {
    return Linear({0, y0}, {0, y1}, Hex(0x5a5e66), Hex(0x23252a));
}
Paint Wood(float y0, float y1) {
    return Linear({0, y0}, {0, y1}, pal::kWoodLight, pal::kWoodDark);
}

// Grip from x0 to x1 with a fixed height, y 16 to 24, so it only fits weapons centred on y 20.
void Handle(Image& img, float x0, float x1, Rgba col) {
    FillOutlined(img, Shape::Rect(x0, 16, x1 - x0, 8, 3),
                 Linear({0, 16}, {0, 24}, Tint(col, 0.2f), Shade(col, 0.6f)), kIconLine, 1.5f);
    // Grooves start 4 px in and stop 2 px before the end. A grip from 6 to 28 gets four, at 10,
    // 15, 20 and 25.
    for (float x = x0 + 4; x < x1 - 2; x += 5)
        Fill(img, Shape::Rect(x, 16.5f, 1.2f, 7), Shade(col, 0.5f));
}

// One shape serves both blades, with len moving the tip and the end of the cutting edge. For the
// short knife, len 42 puts the tip at x 76 and the end of the lower edge at 64.
Image Knife(bool big) {
    Image img = Strip();
    float len = big ? 64 : 42;
    Shape blade =
        Shape::Polygon({{30, 15}, {30 + len, 15}, {34 + len, 19}, {30 + len - 8, 25}, {30, 25}});
    FillOutlined(img, blade, Metal(15, 25), kIconLine, 1.5f);
    Fill(img, Shape::Rect(31, 16, len - 4, 1.5f), Hex(0xffffff, 0.5f));
    // The guard spans x 27 to 31 and covers the blade's square start at 30. The handle is painted
    // after it and ends at 28, so no gap shows.
    FillOutlined(img, Shape::Rect(27, 12, 4, 16, 1), pal::kMetalDark, kIconLine, 1.2f);
    Handle(img, 6, 28, big ? Hex(0x2a2a2e) : pal::kWoodDark);
    return Diagonal(img);
}

Image Axe() {
    Image img = Strip();
    FillOutlined(img, Shape::Rect(4, 17, 80, 6, 3), Wood(17, 23), kIconLine, 1.5f);
    // Painted after the shaft, which ends at x 84, so the head hides that end. The pale sliver
    // that follows marks the cutting edge along the right side.
    Shape head =
        Shape::Polygon({{66, 14}, {78, 14}, {86, 2}, {92, 20}, {86, 38}, {78, 26}, {66, 26}});
    FillOutlined(img, head, Metal(2, 38), kIconLine, 1.6f);
    Fill(img, Shape::Polygon({{86, 4}, {91, 20}, {86, 36}, {88, 20}}), Hex(0xf0f4f8, 0.8f));
    return Diagonal(img);
}

Image Bat() {
    Image img = Strip();
    // The wood widens from 4 px at the left end to 14 px near the right. The grip added later is 8
    // px high and so wraps fully over the thin part.
    Shape bat =
        Shape::Polygon({{6, 18}, {40, 17}, {90, 13}, {92, 20}, {90, 27}, {40, 23}, {6, 22}});
    FillOutlined(img, bat, Wood(13, 27), kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(2, 15, 6, 10, 2), pal::kWoodDark, kIconLine, 1.2f);
    Handle(img, 8, 30, Hex(0x2a2a2e));
    // Three small dark red marks step right by 9 px and down by 1 px: (60, 17), (69, 18) and (78,
    // 19).
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Circle({60.0f + i * 9, 17.0f + i}, 1), Hex(0x8a2a1a, 0.8f));
    return Diagonal(img);
}

Image Crowbar() {
    Image img = Strip();
    Rgba red = Hex(0xa8302a);
    FillOutlined(img, Shape::Capsule({14, 20}, {82, 20}, 3),
                 Linear({0, 17}, {0, 23}, Tint(red, 0.3f), Shade(red, 0.6f)), kIconLine, 1.5f);
    // Angles grow clockwise because y points down, so 90 degrees is the lowest point of the arc,
    // (14, 20), exactly where the shaft begins. The dark stroke goes first and the red on top of
    // it, which leaves the dark colour as a rim.
    Stroke(img, Shape::Arc({14, 12}, 8, 6, 90, 250), 6, kIconLine);
    Fill(img, Shape::Arc({14, 12}, 8, 5.5f, 90, 250), red);
    FillOutlined(img, Shape::Polygon({{80, 17}, {92, 14}, {92, 18}, {82, 23}}), red, kIconLine,
                 1.2f);
    return Diagonal(img);
}

Image Spear() {
    Image img = Strip();
    FillOutlined(img, Shape::Rect(2, 18, 74, 4, 2), Wood(18, 22), kIconLine, 1.3f);
    FillOutlined(img, Shape::Polygon({{72, 20}, {80, 13}, {95, 20}, {80, 27}}), Metal(13, 27),
                 kIconLine, 1.4f);
    // Lashings at x 66, 68.5 and 71. They stand 1 px above and below the 4 px shaft, so they read
    // as wrapped around it.
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(66.0f + i * 2.5f, 17, 1.5f, 6), Hex(0xd8c8a0));
    // The spear is the longest melee drawing, from x 2 to 95. At 0.66 it comes to about 61 px,
    // where the default scale would give 67.
    return Diagonal(img, -40, 0.66f);
}

Image Pipe() {
    Image img = Strip();
    FillOutlined(img, Shape::Rect(8, 15, 80, 10, 2), Metal(15, 25), kIconLine, 1.5f);
    // The collar is 2 px taller than the pipe on both sides and overlaps its right end.
    FillOutlined(img, Shape::Rect(80, 13, 10, 14, 1.5f), pal::kMetal, kIconLine, 1.2f);
    Fill(img, Shape::Rect(10, 16.5f, 68, 2), Hex(0xffffff, 0.45f));
    Fill(img, Blob({50, 22}, 5, 0.4f, 3), WithAlpha(pal::kRust, 0.7f), 2);
    return Diagonal(img);
}

Image Sledgehammer() {
    Image img = Strip();
    FillOutlined(img, Shape::Rect(4, 17, 76, 6, 3), Wood(17, 23), kIconLine, 1.5f);
    // The head covers x 72 to 92 and hides the shaft's end at 80.
    FillOutlined(img, Shape::Rect(72, 5, 20, 30, 2), Metal(5, 35), kIconLine, 1.6f);
    return Diagonal(img);
}

// Unlike the long guns, pistols stay level and unscaled. Both variants share the grip and trigger
// guard, so a new barrel or slide has to meet the grip's top edge at y 18, between x 14 and 28.
Image Pistol(bool revolver) {
    Image img(64, 48);
    if (revolver) {
        FillOutlined(img, Shape::Rect(26, 12, 34, 6, 1), Metal(12, 18), kIconLine, 1.4f);
        // RoundRect takes a centre and half sizes, so the cylinder covers x 18 to 34 and y 12 to
        // 26, the same span its gradient uses. It overlaps the rear of the barrel.
        FillOutlined(img, Shape::RoundRect({26, 19}, {8, 7}, 3), Metal(12, 26), kIconLine, 1.4f);
        for (int i = 0; i < 3; ++i)
            Fill(img, Shape::Rect(20, 15.0f + i * 4, 12, 1), Shade(pal::kMetal, 0.6f));
    } else {
        FillOutlined(img, Shape::Rect(14, 10, 42, 10, 2), Gunmetal(10, 20), kIconLine, 1.5f);
        // Four grooves on the rear of the slide, at x 18, 21, 24 and 27.
        for (float x = 18; x < 28; x += 3)
            Fill(img, Shape::Rect(x, 11, 1, 8), Hex(0x15161a));
    }
    Shape grip = Shape::Polygon({{14, 18}, {28, 18}, {24, 40}, {10, 40}});
    FillOutlined(img, grip, revolver ? Wood(18, 40) : Gunmetal(18, 40), kIconLine, 1.5f);
    // Angles 0 to 180 give the lower half of the circle, which leaves the guard open towards the
    // frame above.
    Stroke(img, Shape::Arc({30, 22}, 5, 1.5f, 0, 180), 1.5f, kIconLine);
    Image out(kIcon, kIcon);
    out.DrawTransformed(img, 32, 34, 0, 1.0f);
    return out;
}

// All kinds share the barrel, receiver, grip and trigger guard, and the tests on kind add or swap
// the rest. The value isn't checked: a number outside 0 to 4 gives a plain gun with a wooden stock
// and long barrel.
Image LongGun(int kind) {
    // 0 shotgun, 1 hunting rifle, 2 assault rifle, 3 SMG, 4 sniper rifle
    Image img(128, 48);
    Rgba stock = kind == 2 || kind == 3 ? Hex(0x2c2e33) : pal::kWood;
    float barrelEnd = kind == 3 ? 92 : 124;
    // The barrel starts at x 50, under the receiver that is painted next and reaches to 64.
    // Barrels run to 124, or 92 for the SMG. Only the shotgun's 6 px barrel uses the full
    // gradient, as the others are 4 px high.
    FillOutlined(img, Shape::Rect(50, 15, barrelEnd - 50, kind == 0 ? 6 : 4, 1), Gunmetal(15, 21),
                 kIconLine, 1.4f);
    if (kind == 0) FillOutlined(img, Shape::Rect(56, 21, 50, 5, 2), Wood(21, 26), kIconLine, 1.2f);
    FillOutlined(img, Shape::Rect(36, 13, 28, 11, 2), Gunmetal(13, 24), kIconLine, 1.5f);
    Shape butt = Shape::Polygon({{4, 18}, {38, 14}, {38, 24}, {30, 26}, {6, 32}});
    // Replaces the solid stock with a thin bar and an end plate. They overlap between x 16 and 17,
    // and the union gives them one outline with no line across the join.
    if (kind == 3) butt = Shape::Rect(16, 16, 22, 4, 1).Union(Shape::Rect(12, 14, 5, 12, 1));
    FillOutlined(img, butt, Linear({0, 14}, {0, 32}, Tint(stock, 0.15f), Shade(stock, 0.6f)),
                 kIconLine, 1.5f);
    FillOutlined(img, Shape::Polygon({{38, 22}, {46, 22}, {42, 36}, {35, 36}}),
                 Linear({0, 22}, {0, 36}, Tint(stock, 0.1f), Shade(stock, 0.6f)), kIconLine, 1.3f);
    if (kind == 2 || kind == 3) {
        // Both magazines start at x 50 to 58. The assault rifle's lower end moves 4 px forward so
        // it slants, while the SMG's drops straight.
        Shape mag = Shape::Polygon(
            {{50, 23}, {58, 23}, {kind == 2 ? 62.f : 58.f, 40}, {kind == 2 ? 54.f : 50.f, 41}});
        FillOutlined(img, mag, Gunmetal(23, 41), kIconLine, 1.3f);
    }
    if (kind == 2) FillOutlined(img, Shape::Rect(64, 13, 30, 8, 2), Hex(0x3a3c42), kIconLine, 1.2f);
    if (kind == 1 || kind == 4) {
        // The scope starts at x 40, and its lens sits 1 px inside the front end: x 63 for the
        // hunting rifle, 73 for the sniper rifle.
        float len = kind == 4 ? 34 : 24;
        FillOutlined(img, Shape::Rect(40, 6, len, 6, 3), Gunmetal(6, 12), kIconLine, 1.3f);
        Fill(img, Shape::Circle({40 + len - 1, 9}, 2), Hex(0x7ab0d0));
    }
    // The pump grip goes on last, over the wooden fore-end painted earlier at the same height.
    if (kind == 0) FillOutlined(img, Shape::Rect(60, 21, 18, 6, 2), Hex(0x5a3a22), kIconLine, 1.1f);
    Stroke(img, Shape::Arc({44, 26}, 4, 1.4f, 0, 180), 1.4f, kIconLine);
    Image out(kIcon, kIcon);
    // The gun spans up to 120 px here, so 0.58 brings it to about 70 px, close to the length of
    // the melee weapons.
    out.DrawTransformed(img, 32, 33, -38, 0.58f);
    return out;
}

Image Bow() {
    Image img(kIcon, kIcon);
    Shape limb = Shape::Arc({4, 60}, 52, 4.5f, 275, 355);
    // The outline is a grown copy of the limb in the line colour, painted first. The wood then
    // covers all but a 1.5 px rim.
    Fill(img, limb.Expanded(1.5f), kIconLine);
    Fill(img, limb, Wood(0, 60));
    // The string's ends are worked out from the arc's own centre, radius and angles, with 0.01745
    // turning degrees into radians. They land near (8.5, 8.2) and (55.8, 55.5). Change the limb's
    // arc and these two lines must change with it.
    V2 a = V2{4, 60} + V2{std::cos(275 * 0.01745f), std::sin(275 * 0.01745f)} * 52;
    V2 b = V2{4, 60} + V2{std::cos(355 * 0.01745f), std::sin(355 * 0.01745f)} * 52;
    Fill(img, Shape::Capsule(a, b, 0.6f), Hex(0xe8e4d8));
    FillOutlined(img, Shape::Capsule({28, 36}, {33, 31}, 3), Hex(0x2a2a2e), kIconLine, 1);
    FillOutlined(img, Shape::Capsule({12, 52}, {54, 10}, 0.9f), pal::kWoodLight, kIconLine, 0.8f);
    FillOutlined(img, Shape::Polygon({{54, 10}, {58, 4}, {51, 7}}), pal::kSteel, kIconLine, 0.8f);
    return img;
}

// One row of the table in DrawWeaponIcons, which fills these fields by position, so their order
// matters.
struct Caliber {
    const char* id;
    const char* label;
    Rgba box;
    // The case takes 68% of length and the bullet the rest. Shotgun shells get no bullet, so they
    // are drawn at just 68% of this value.
    float length, width;  // cartridge size in px
    bool shell;           // shotgun shell look
};

Image AmmoBox(const Caliber& c) {
    Image img(kIcon, kIcon);
    DrawBox3d(img, 6, 24, 40, 26, 8, c.box, Tint(c.box, 0.2f));
    Fill(img, Shape::Rect(8, 32, 36, 11), Hex(0xf0e8d0));
    // The label is measured at the large size first and drops to 1.2 if wider than 34 px, to fit
    // the 36 px paper strip. It is then measured again at the chosen size, because centring on x
    // 26 needs the final width.
    float tw = PixelTextWidth(c.label, 1.6f);
    float s = tw > 34 ? 1.2f : 1.6f;
    DrawPixelText(img, c.label, 26 - PixelTextWidth(c.label, s) / 2, 34, s, Hex(0x1a1a1a));
    // Two loose rounds leaning in front.
    for (int i = 0; i < 2; ++i) {
        // The rounds stand at x 46 and 53. With 7 px between centres, the 7 px shotgun shells just
        // touch, and anything wider would overlap.
        float x = 46 + i * 7, bottom = 58;
        // Measured up from the bottom at y 58. The 9x19 round has length 13, so its case is 8.84
        // px high with its top at y 49.16, and the bullet's tip is at 45.
        Shape caseShape = Shape::Rect(x - c.width / 2, bottom - c.length * 0.68f, c.width,
                                      c.length * 0.68f, 0.8f);
        Rgba caseCol = c.shell ? Hex(0xb8302a) : pal::kBrass;
        FillOutlined(img, caseShape,
                     Linear({x - c.width / 2, 0}, {x + c.width / 2, 0}, Tint(caseCol, 0.3f),
                            Shade(caseCol, 0.65f)),
                     kIconLine, 1.1f);
        if (c.shell) {
            Fill(img, Shape::Rect(x - c.width / 2, bottom - 4, c.width, 4), pal::kBrass);
        } else {
            float tipTop = bottom - c.length;
            // The bullet starts 0.5 px in from each side of the case, which leaves a small
            // shoulder, and narrows to a flat tip 1.2 px wide.
            Shape tip = Shape::Polygon({{x - c.width / 2 + 0.5f, bottom - c.length * 0.68f},
                                        {x + c.width / 2 - 0.5f, bottom - c.length * 0.68f},
                                        {x + 0.6f, tipTop},
                                        {x - 0.6f, tipTop}});
            FillOutlined(img, tip, Linear({x - 2, 0}, {x + 2, 0}, Hex(0xd8905a), Hex(0x8a4a2a)),
                         kIconLine, 1.0f);
        }
    }
    return img;
}

Image Arrows() {
    Image img(kIcon, kIcon);
    // Each arrow is finished, with shaft, head and feathers, before the next is painted 6 px to
    // the right, so later arrows lie over earlier ones.
    for (int i = 0; i < 3; ++i) {
        float dx = i * 6.0f;
        FillOutlined(img, Shape::Capsule({10 + dx, 56}, {48 + dx, 12}, 0.9f), pal::kWoodLight,
                     kIconLine, 0.8f);
        FillOutlined(img, Shape::Polygon({{48 + dx, 12}, {54 + dx, 4}, {44 + dx, 9}}), pal::kSteel,
                     kIconLine, 0.8f);
        FillOutlined(img, Shape::Polygon({{10 + dx, 56}, {8 + dx, 48}, {16 + dx, 50}}),
                     pal::kFabricRed, kIconLine, 0.7f);
    }
    return img;
}

Image Grenade() {
    Image img(kIcon, kIcon);
    V2 c{30, 38};
    FillOutlined(img, Shape::Ellipse(c, 15, 18), Dome(c + V2{-4, -4}, 18, Hex(0x4d5a34), 0.5f),
                 kIconLine, 1.6f);
    // Grooves at y 30, 38 and 46, which with the upright line after them divide the body into
    // blocks.
    for (int i = -1; i <= 1; ++i)
        Fill(img, Shape::Rect(c.x - 14, c.y + i * 8.0f, 28, 1.2f), Hex(0x2a3220));
    Fill(img, Shape::Rect(c.x - 0.6f, c.y - 17, 1.2f, 34), Hex(0x2a3220));
    // The neck ends at y 20, the top of the body. The lever is painted over its right side and the
    // ring is drawn as a bare circle on the left.
    FillOutlined(img, Shape::Rect(24, 12, 12, 8, 1), pal::kMetal, kIconLine, 1.2f);
    FillOutlined(img, Shape::Polygon({{34, 14}, {48, 20}, {46, 24}, {34, 18}}), pal::kMetal,
                 kIconLine, 1.1f);
    Stroke(img, Shape::Circle({22, 12}, 4.5f), 1.5f, pal::kSteel);
    return img;
}
}  // namespace

void DrawWeaponIcons(SpriteSet& set) {
    AddIcon(set, "icon_melee_knife", Knife(false), "Knife (short sharp)");
    AddIcon(set, "icon_melee_machete", Knife(true), "Machete (long sharp)");
    AddIcon(set, "icon_melee_axe", Axe(), "Axe");
    AddIcon(set, "icon_melee_bat", Bat(), "Baseball bat (blunt)");
    AddIcon(set, "icon_melee_crowbar", Crowbar(), "Crowbar (blunt)");
    AddIcon(set, "icon_melee_spear", Spear(), "Spear");
    AddIcon(set, "icon_melee_pipe", Pipe(), "Metal pipe (blunt)");
    AddIcon(set, "icon_melee_sledgehammer", Sledgehammer(), "Sledgehammer (blunt)");
    AddIcon(set, "icon_gun_pistol", Pistol(false), "Pistol");
    AddIcon(set, "icon_gun_revolver", Pistol(true), "Revolver");
    AddIcon(set, "icon_gun_shotgun", LongGun(0), "Pump shotgun");
    AddIcon(set, "icon_gun_hunting_rifle", LongGun(1), "Hunting rifle with a scope");
    AddIcon(set, "icon_gun_assault_rifle", LongGun(2), "Assault rifle");
    AddIcon(set, "icon_gun_smg", LongGun(3), "Submachine gun");
    AddIcon(set, "icon_gun_sniper_rifle", LongGun(4), "Sniper rifle");
    AddIcon(set, "icon_gun_bow", Bow(), "Bow");
    AddIcon(set, "icon_grenade", Grenade(), "Hand grenade");
    const Caliber calibers[] = {
        {"22lr", ".22LR", Hex(0x3a6a9a), 10, 3, false},
        {"45acp", ".45", Hex(0x8a3a2a), 12, 5, false},
        {"9x18", "9X18", Hex(0x5a6a3a), 12, 4, false},
        {"9x19", "9MM", Hex(0x2a5a8a), 13, 4, false},
        {"57x28", "5.7", Hex(0x6a4a8a), 16, 3.5f, false},
        {"357magnum", ".357", Hex(0x9a6a2a), 15, 4.5f, false},
        {"545x39", "5.45", Hex(0x4a5a3a), 20, 3.5f, false},
        {"556x45", "5.56", Hex(0x3a5a5a), 21, 3.5f, false},
        {"762x39", "7.62", Hex(0x6a5a3a), 21, 4.5f, false},
        {"300blackout", "300", Hex(0x2a2a2e), 19, 4.5f, false},
        {"762x51", "308", Hex(0x7a3a3a), 25, 4.5f, false},
        {"762x54r", "54R", Hex(0x5a3a2a), 26, 4.5f, false},
        {"3006", "30-06", Hex(0x3a4a6a), 27, 4.5f, false},
        {"50bmg", ".50", Hex(0x4a4a2a), 32, 6, false},
        {"12gauge", "12GA", Hex(0xa8302a), 18, 7, true},
        {"9x39", "9X39", Hex(0x5a5a6a), 20, 4.5f, false},
    };
    // The id forms the sprite name and the label the description, as in icon_ammo_9x19 for the box
    // marked 9MM. The std::string is needed because two plain C strings can't be joined with +.
    for (const Caliber& c : calibers)
        AddIcon(set, std::string("icon_ammo_") + c.id, AmmoBox(c),
                std::string("Ammunition box, ") + c.label);
    // Arrows have no box or case, so they are added apart from the table but keep the same name
    // prefix.
    AddIcon(set, "icon_ammo_arrow", Arrows(), "Arrows");
}

}  // namespace dw::art
