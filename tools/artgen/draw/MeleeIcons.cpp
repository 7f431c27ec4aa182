// Icons for melee weapons. Each is drawn flat on a strip, handle on the left,
// then laid across the icon from bottom-left to top-right.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
constexpr float kLay = -40;  // the diagonal every long thing lies on

// Whatever is drawn must fit inside the strip, so long weapons ask for more than the default 112
// by 48.
Image Strip(int w = 112, int h = 48) {
    return Image(w, h);
}

// The drawing functions can work with level coordinates because the turn happens here, once, at
// the end. Smaller weapons pass an extent below 62; the spear and the pitchfork pass 64.
Image Lay(const Image& strip, float extent = 62) {
    return FitTurned(strip, kLay, extent);
}

/// A wrapped grip from x0 to x1 around the centre line y.
void Grip(Image& img, float x0, float x1, float y, float half, Rgba col) {
    FillOutlined(img, Shape::Rect(x0, y - half, x1 - x0, half * 2, half * 0.8f),
                 Rounded({0, y - half}, {0, y + half}, col), kIconLine, 1.5f);
    // Wraps come every 5 from x0 + 4 and stop 2 before x1, clear of the rounded ends; a grip from
    // 12 to 34 gets them at 16, 21, 26 and 31. A grip of length 6 or less gets none.
    for (float x = x0 + 4; x < x1 - 2; x += 5)
        Fill(img, Shape::Rect(x, y - half + 0.5f, 1.2f, half * 2 - 1), Shade(col, 0.5f));
}

void Haft(Image& img, float x0, float x1, float y, float half) {
    FillOutlined(img, Shape::Rect(x0, y - half, x1 - x0, half * 2, half),
                 WoodTone({0, y - half}, {0, y + half}), kIconLine, 1.5f);
}

// The span is split into n equal parts with a rivet in the middle of each, so 12 to 38 with n of 3
// gives x 16.3, 25 and 33.7. An n of zero or less draws nothing.
void Rivets(Image& img, float x0, float x1, float y, int n) {
    for (int i = 0; i < n; ++i)
        FillOutlined(img, Shape::Circle({x0 + (x1 - x0) * (i + 0.5f) / n, y}, 1.3f), pal::kSteel,
                     kIconLine, 0.6f);
}

Image Bat(bool nailed) {
    Image img = Strip();
    Shape bat =
        Shape::Polygon({{10, 22}, {44, 21}, {102, 16}, {106, 24}, {102, 32}, {44, 27}, {10, 26}});
    FillOutlined(img, bat, WoodTone({0, 16}, {0, 32}), kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(6, 19, 6, 10, 2), pal::kWoodDark, kIconLine, 1.2f);
    Grip(img, 12, 34, 24, 3, Hex(0x2a2a2e));
    if (nailed) {
        for (int i = 0; i < 6; ++i) {
            // Even nails point down and odd ones up. edge follows the bat's outline as it widens
            // toward the tip, so a nail starts 2 inside the wood and sticks out 7: the first runs
            // from (62, 27.3) to (64, 36.3).
            float x = 62.0f + i * 7, up = i % 2 ? -1.0f : 1.0f,
                  edge = 24 + up * (4 + (x - 44) * 0.07f);
            FillOutlined(img, Shape::Capsule({x, edge - up * 2}, {x + 2, edge + up * 7}, 0.9f),
                         pal::kSteel, kIconLine, 0.7f);
        }
        for (int i = 0; i < 4; ++i)
            Fill(img, Shape::Circle({70.0f + i * 9, 22.0f + (i % 2) * 3}, 1.5f),
                 Hex(0x7a1a18, 0.85f));
    }
    return Lay(img);
}

Image Crowbar() {
    Image img = Strip();
    Rgba red = Hex(0xa8302a);
    FillOutlined(img, Shape::Capsule({18, 26}, {96, 26}, 3), Rounded({0, 23}, {0, 29}, red),
                 kIconLine, 1.5f);
    // The hook is drawn twice, first wide in the line colour, then narrower in red, which leaves a
    // dark rim. At 90 degrees, which points down, the arc is at (18, 26), the left end of the
    // shaft, so its centre and radius are tied to the shaft.
    Stroke(img, Shape::Arc({18, 17}, 9, 6, 90, 250), 6, kIconLine);
    Fill(img, Shape::Arc({18, 17}, 9, 5.5f, 90, 250), red);
    FillOutlined(img, Shape::Polygon({{94, 23}, {108, 19}, {108, 23}, {96, 29}}), red, kIconLine,
                 1.2f);
    return Lay(img);
}

// The pan is drawn already slanted in the icon square, so it skips Strip and Lay.
Image FryingPan() {
    Image img = BlankIcon();
    V2 c{38, 26};
    // The handle goes first so the pan covers its upper end, which is about 19.8 from c and thus
    // inside the radius of 21.
    FillOutlined(img, Shape::Capsule({8, 56}, {24, 40}, 3.5f),
                 Rounded({8, 40}, {24, 56}, Hex(0x2a2a2e)), kIconLine, 1.4f);
    FillOutlined(img, Shape::Circle(c, 21), Dome(c - V2{6, 6}, 24, Hex(0x3a3c42), 0.45f), kIconLine,
                 1.6f);
    Fill(img, Shape::Circle(c, 16), Radial(c + V2{-4, -4}, 20, Hex(0x2a2c30), Hex(0x141518)));
    Fill(img, Shape::Arc(c, 18.5f, 2, 200, 290), Hex(0xffffff, 0.25f));
    FillOutlined(img, Shape::Rect(20, 40, 6, 5, 1).Rotated({23, 42}, -45), pal::kMetal, kIconLine,
                 1);
    return img;
}

Image PipeWrench() {
    Image img = Strip();
    Rgba red = Hex(0xb8302a);
    FillOutlined(img, Shape::Polygon({{6, 24}, {70, 21}, {70, 31}, {6, 28}}),
                 Rounded({0, 21}, {0, 31}, red), kIconLine, 1.5f);
    FillOutlined(img, Shape::Circle({8, 26}, 4).Subtract(Shape::Circle({8, 26}, 1.6f)), red,
                 kIconLine, 1.2f);
    // The fixed hook jaw, the knurled nut and the sliding jaw.
    FillOutlined(img, Shape::Polygon({{66, 18}, {96, 18}, {98, 26}, {90, 26}, {88, 22}, {66, 34}}),
                 Steel({0, 18}, {0, 34}), kIconLine, 1.4f);
    FillOutlined(img, Shape::Rect(72, 26, 10, 10, 1), Gunmetal({0, 26}, {0, 36}), kIconLine, 1.2f);
    for (float x = 74; x < 82; x += 2)
        Fill(img, Shape::Rect(x, 27, 0.8f, 8), Hex(0x15161a));
    FillOutlined(img, Shape::Polygon({{80, 36}, {98, 32}, {98, 38}, {80, 41}}),
                 Steel({0, 32}, {0, 41}), kIconLine, 1.3f);
    return Lay(img);
}

Image Hammer(bool sledge) {
    Image img = Strip();
    // The sledgehammer is finished and returned in this branch, so nothing below affects it. In
    // both variants the head is drawn after the haft to cover its end.
    if (sledge) {
        Haft(img, 4, 88, 24, 3);
        FillOutlined(img, Shape::Rect(82, 8, 22, 32, 2), Steel({0, 8}, {0, 40}), kIconLine, 1.6f);
        Fill(img, Shape::Rect(84, 10, 3, 28), Hex(0xffffff, 0.3f));
        return Lay(img);
    }
    Haft(img, 10, 74, 24, 3.5f);
    Grip(img, 10, 36, 24, 4, Hex(0x2a2a2e));
    // Flat face below, split claw curling back above.
    FillOutlined(img, Shape::Rect(68, 26, 12, 14, 1), Steel({0, 26}, {0, 40}), kIconLine, 1.4f);
    Shape claw = Shape::Rect(68, 14, 12, 12, 1)
                     .Union(Shape::Polygon({{68, 14}, {80, 14}, {70, 4}, {64, 6}}));
    FillOutlined(img, claw, Steel({0, 4}, {0, 26}), kIconLine, 1.4f);
    Fill(img, Shape::Polygon({{68, 10}, {72, 11}, {67, 5}}), kIconLine);
    return Lay(img, 56);
}

Image KitchenKnife() {
    Image img = Strip();
    Shape blade = Shape::Polygon({{40, 14}, {104, 22}, {108, 24}, {40, 32}});
    FillOutlined(img, blade, Steel({0, 14}, {0, 32}), kIconLine, 1.4f);
    Fill(img, Shape::Polygon({{40, 29}, {100, 25}, {40, 32}}), Hex(0xffffff, 0.45f));
    FillOutlined(img, Shape::Rect(8, 18, 34, 10, 3), Rounded({0, 18}, {0, 28}, Hex(0x1e1e22)),
                 kIconLine, 1.5f);
    Rivets(img, 12, 38, 23, 3);
    return Lay(img, 54);
}

Image HuntingKnife() {
    Image img = Strip();
    Shape blade = Shape::Polygon({{40, 17}, {84, 17}, {100, 22}, {92, 24}, {84, 31}, {40, 31}});
    FillOutlined(img, blade, Steel({0, 17}, {0, 31}), kIconLine, 1.5f);
    Fill(img, Shape::Rect(42, 19, 40, 1.5f), Hex(0xffffff, 0.5f));
    // The guard spans x 36 to 41 and hides the joint: the blade starts at 40 beneath it, and the
    // handle, drawn next, ends at 37.
    FillOutlined(img, Shape::Rect(36, 12, 5, 24, 1.5f), pal::kBrass, kIconLine, 1.2f);
    FillOutlined(img, Shape::Rect(10, 18, 27, 12, 4), WoodTone({0, 18}, {0, 30}), kIconLine, 1.5f);
    Rivets(img, 14, 32, 24, 2);
    return Lay(img, 52);
}

Image Machete() {
    Image img = Strip(128);
    // Straight back, belly widening toward the tip.
    Shape blade = Shape::Polygon({{36, 18}, {112, 15}, {122, 20}, {116, 30}, {36, 28}});
    FillOutlined(img, blade, Steel({0, 15}, {0, 30}), kIconLine, 1.5f);
    Fill(img, Shape::Rect(38, 18.5f, 70, 1.5f), Hex(0xffffff, 0.5f));
    Grip(img, 8, 36, 23, 4.5f, Hex(0x2a2a2e));
    Rivets(img, 12, 32, 23, 2);
    return Lay(img);
}

Image Sabre() {
    Image img = Strip(128, 56);
    std::vector<V2> pts;
    // The first loop walks the upper edge from guard to tip, the second walks the lower edge back.
    // The 12 * t * t term lifts the centre line slowly, then faster, from y 34 to y 22, which
    // makes the curve.
    for (int i = 0; i <= 10; ++i) {
        float t = i / 10.0f, x = 34 + t * 86, y = 34 - 12 * t * t;
        pts.push_back({x, y - 3.5f * (1 - t * 0.7f)});
    }
    for (int i = 10; i >= 0; --i) {
        float t = i / 10.0f, x = 34 + t * 86, y = 34 - 12 * t * t;
        // The blade thins from 6.5 at the guard to about 1.35 at the tip. Pulling the last lower
        // point back 6, to x 114, slants the tip; it must stay right of the next point at 111.4 or
        // the outline folds.
        pts.push_back({x - (i == 10 ? 6 : 0), y + 3.0f * (1 - t * 0.9f)});
    }
    FillOutlined(img, Shape::Polygon(pts), Steel({0, 20}, {0, 38}), kIconLine, 1.4f);
    // This arc begins left of the guard, near (19, 33), so the guard and grip have to be drawn
    // later to cover that part.
    Fill(img, Shape::Arc({34, 140}, 108, 1.2f, 262, 282), Hex(0xffffff, 0.45f));
    // Brass knuckle bow from the guard round to the pommel.
    Stroke(img, Shape::Arc({22, 36}, 12, 2.5f, 0, 180), 5, kIconLine);
    Fill(img, Shape::Arc({22, 36}, 12, 3, 0, 180), pal::kBrass);
    FillOutlined(img, Shape::Rect(32, 26, 4, 16, 1), pal::kBrass, kIconLine, 1.1f);
    Grip(img, 8, 32, 34, 3.5f, pal::kLeather);
    FillOutlined(img, Shape::Circle({8, 34}, 3.5f), pal::kBrass, kIconLine, 1.1f);
    return Lay(img);
}

Image Axe(bool fire) {
    // The fire axe head reaches from y - 32 down to y + 24, or 12 to 68, hence the height of 72.
    // The widths leave room for x + 13, which is 117 of 120 or 81 of 84.
    Image img = Strip(fire ? 120 : 84, 72);
    float x = fire ? 104 : 68, y = 44;
    Haft(img, 4, x + 8, y, fire ? 3.5f : 3);
    if (!fire) Grip(img, 4, 26, y, 3.5f, Hex(0x2a2a2e));
    Rgba head = fire ? Hex(0xc0302a) : pal::kMetal;
    // The bit flares out across the haft; the fire axe has a pick on the other side.
    Shape bit = Shape::Polygon({{x - 6, y + 5},
                                {x - 5, y - 12},
                                {x - 13, y - 26},
                                {x, y - 32},
                                {x + 13, y - 26},
                                {x + 5, y - 12},
                                {x + 6, y + 5}});
    if (fire) {
        // The pick starts at y + 4 while the bit ends at y + 5, so the union is one solid with a
        // single outline.
        bit = bit.Union(Shape::Polygon(
            {{x - 5, y + 4}, {x - 2, y + 22}, {x + 1, y + 24}, {x + 3, y + 22}, {x + 6, y + 4}}));
    } else {
        bit = bit.Union(Shape::Rect(x - 6, y, 12, 9, 1.5f));
    }
    FillOutlined(img, bit, Rounded({x - 12, 0}, {x + 12, 0}, head), kIconLine, 1.6f);
    // The ground edge stays bare steel.
    Fill(img, Shape::Arc({x, y - 10}, 22, 3, 235, 305), Hex(0xe8eef4, 0.9f));
    return Lay(img, fire ? 62 : 54);
}

Image Screwdriver() {
    Image img = Strip(96);
    FillOutlined(img, Shape::Capsule({40, 24}, {86, 24}, 2), Steel({0, 22}, {0, 26}), kIconLine,
                 1.2f);
    FillOutlined(img, Shape::Rect(84, 22, 6, 4), pal::kSteel, kIconLine, 1);
    FillOutlined(img, Shape::Capsule({8, 24}, {38, 24}, 7),
                 Rounded({0, 17}, {0, 31}, Hex(0xe0b030)), kIconLine, 1.5f);
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Capsule({12, 20.0f + i * 4}, {34, 20.0f + i * 4}, 0.8f),
             Hex(0x8a5a10, 0.6f));
    return Lay(img, 52);
}

Image Spear() {
    Image img = Strip(128, 40);
    FillOutlined(img, Shape::Rect(2, 18, 96, 5, 2.5f), WoodTone({0, 18}, {0, 23}), kIconLine, 1.3f);
    // A kitchen blade lashed on with tape.
    FillOutlined(img, Shape::Polygon({{88, 17}, {112, 17}, {126, 20.5f}, {112, 24}, {88, 24}}),
                 Steel({0, 17}, {0, 24}), kIconLine, 1.3f);
    // The tape covers x 84 to 97.1, across the stretch from 88 to 98 where blade and shaft
    // overlap.
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Rect(84.0f + i * 3.5f, 15.5f, 2.6f, 10, 0.5f), Hex(0x9aa0a6),
                     kIconLine, 0.5f);
    return Lay(img, 64);
}

Image Pitchfork() {
    Image img = Strip(128, 48);
    FillOutlined(img, Shape::Rect(2, 22, 92, 5, 2.5f), WoodTone({0, 22}, {0, 27}), kIconLine, 1.3f);
    Rgba iron = Hex(0x6a6e76);
    FillOutlined(img, Shape::Rect(92, 20, 8, 9, 1.5f), iron, kIconLine, 1.2f);
    Stroke(img, Shape::Arc({104, 24.5f}, 13, 2.5f, 90, 270), 4.5f, kIconLine);
    Fill(img, Shape::Arc({104, 24.5f}, 13, 2.5f, 90, 270), iron);
    for (int i = 0; i < 3; ++i) {
        // y takes 11.5, 24.5 and 37.5: the middle of the crosspiece and its two ends. The step of
        // 13 must therefore equal the arc's radius. Tines start at x 103, just overlapping the
        // arc's ends at 104.
        float y = 11.5f + i * 13;
        FillOutlined(
            img,
            Shape::Polygon(
                {{103, y - 1.3f}, {124, y - 0.3f}, {126, y}, {124, y + 0.3f}, {103, y + 1.3f}}),
            Steel({0, y - 1}, {0, y + 1}), kIconLine, 1.1f);
    }
    return Lay(img, 64);
}
}  // namespace

// The bool passed to Bat, Hammer and Axe picks between two weapons that share one function, so a
// change to the shared part shows in both icons.
void DrawMeleeIcons(SpriteSet& set) {
    AddIcon(set, "icon_weapon_baseball_bat", Bat(false), "Baseball bat (blunt)");
    AddIcon(set, "icon_weapon_nailed_bat", Bat(true), "Bat studded with nails (blunt)");
    AddIcon(set, "icon_weapon_crowbar", Crowbar(), "Crowbar (blunt)");
    AddIcon(set, "icon_weapon_frying_pan", FryingPan(), "Frying pan (blunt)");
    AddIcon(set, "icon_weapon_pipe_wrench", PipeWrench(), "Pipe wrench (blunt)");
    AddIcon(set, "icon_weapon_hammer", Hammer(false), "Claw hammer (blunt)");
    AddIcon(set, "icon_weapon_sledgehammer", Hammer(true), "Sledgehammer (blunt)");
    AddIcon(set, "icon_weapon_kitchen_knife", KitchenKnife(), "Kitchen knife (short sharp)");
    AddIcon(set, "icon_weapon_hunting_knife", HuntingKnife(), "Hunting knife (short sharp)");
    AddIcon(set, "icon_weapon_screwdriver", Screwdriver(), "Screwdriver (short sharp)");
    AddIcon(set, "icon_weapon_machete", Machete(), "Machete (long sharp)");
    AddIcon(set, "icon_weapon_sabre", Sabre(), "Old sabre with a brass guard (long sharp)");
    AddIcon(set, "icon_weapon_fire_axe", Axe(true), "Fire axe with a pick (axe)");
    AddIcon(set, "icon_weapon_hatchet", Axe(false), "Hatchet (axe)");
    AddIcon(set, "icon_weapon_makeshift_spear", Spear(),
            "Makeshift spear: a taped-on blade (spear)");
    AddIcon(set, "icon_weapon_pitchfork", Pitchfork(), "Pitchfork (spear)");
}

}  // namespace dw::art
