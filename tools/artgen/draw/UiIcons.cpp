// HUD icons: cream glyphs with a dark outline for buttons, and coloured
// weather, day/night, trend and weight icons for the status display.
#include "Drawers.h"
#include "UiKit.h"

namespace dw::art {

namespace {
// The default colour for icons; a glyph gets another one only where colour carries meaning, such
// as red for closing or green for approval.
constexpr Rgba kGlyph = Hex(0xefe6d2);
constexpr float kPi = 3.14159265f;

// Takes one finished shape, so parts joined with Union share a single outline. The shadow is added
// last because it works from what is already in the image, outline included. Shapes should keep a
// few units away from the 64 by 64 border to leave room for both.
Image Glyph(const Shape& s, Rgba c = kGlyph) {
    Image img(64, 64);
    FillOutlined(img, s, Linear({0, 8}, {0, 56}, c, Shade(c, 0.82f)), pal::kOutline, 2.2f);
    AddDropShadow(img, 0, 2, 1, 0.5f);
    return img;
}

// The unrotated arrow points up, with its tip at (32, 8); head and shaft overlap from y 26 to 30
// so no gap shows. Turning is around the image centre and positive angles go clockwise: 90 puts
// the tip at (56, 32).
Shape Arrow(float deg) {
    Shape s = Shape::Rect(27, 26, 10, 26, 2).Union(Shape::Polygon({{32, 8}, {50, 30}, {14, 30}}));
    return s.Rotated({32, 32}, deg);
}

// Sizes scale with r. With r = 24 the disc has radius 18.7, the teeth reach from 15.6 to 25.2 and
// so are rooted in the disc, and the hole has radius 7.7. Leave space for the teeth, which go 5
// percent beyond r.
Shape Gear(V2 c, float r, int teeth) {
    Shape g = Shape::Circle(c, r * 0.78f);
    for (int i = 0; i < teeth; ++i)
        g = g.Union(Shape::RoundRect(c + V2{0, -r * 0.85f}, {r * 0.16f, r * 0.2f}, 1)
                        .Rotated(c, i * 360.0f / teeth));
    // The hole is cut after the teeth are joined, so it stays clear whatever their size.
    return g.Subtract(Shape::Circle(c, r * 0.32f));
}

Shape Hand() {
    // The palm is joined first; the finger and thumb capsules start inside it, so they grow out of
    // it without a seam.
    Shape h = Shape::RoundRect({32, 40}, {13, 13}, 6);
    // Fingers stand 7 apart and are 6.4 thick, which leaves a gap of 0.6 between them. The first
    // and last end at y 17, the two middle ones at 12.
    for (int i = 0; i < 4; ++i)
        h = h.Union(Shape::Capsule({21.5f + i * 7, 34},
                                   {21.5f + i * 7, 12.0f + (i == 0 || i == 3 ? 5 : 0)}, 3.2f));
    return h.Union(Shape::Capsule({20, 44}, {10, 32}, 3.5f));
}

// k scales both offsets and radii, so the cloud keeps its form around c. The two side puffs and
// the bar all end at 11 * k below c, which gives a flat base; the middle puff ends higher.
Shape Cloud(V2 c, float k) {
    return Shape::Circle(c + V2{-10, 2} * k, 9 * k)
        .Union(Shape::Circle(c + V2{2, -4} * k, 12 * k))
        .Union(Shape::Circle(c + V2{13, 3} * k, 8 * k))
        .Union(Shape::RoundRect(c + V2{1, 6} * k, {20 * k, 5 * k}, 5 * k));
}

// Layers go from back to front: sun or second cloud, main cloud, then rain or snow. A kind outside
// the listed range gets just the main cloud.
Image Weather(int kind) {
    // 0 cloudy 1 very cloudy 2..4 rain light/normal/heavy 5 snowfall 6 dust storm 7 snow storm
    Image img(64, 64);
    // Light cloud for kinds 0 and 2, grey for the others that reach the main cloud.
    Rgba cloudA = kind == 1 || kind >= 3 ? Hex(0x9aa0aa) : Hex(0xe8ecf0);
    // Must come before the main cloud, which then hides the lower left part of the sun; the same
    // holds for the second cloud of kind 1.
    if (kind == 0) {
        FillOutlined(img, Shape::Circle({40, 22}, 11),
                     Radial({38, 20}, 12, Hex(0xfff0a0), Hex(0xf0b030)), pal::kOutline, 1.8f);
    }
    if (kind == 1)
        FillOutlined(img, Cloud({38, 18}, 0.8f), Dome({34, 14}, 20, Hex(0x7a808a), 0.3f),
                     pal::kOutline, 1.8f);
    // The dust storm has no cloud, so it is drawn whole here and returns early, which is why it
    // adds its own shadow. Odd streaks start 6 later and end 8 sooner: the first runs from x 8 to
    // 52, the second from 14 to 44.
    if (kind == 6) {
        for (int i = 0; i < 4; ++i)
            FillOutlined(img,
                         Shape::Capsule({8.0f + (i % 2) * 6, 14.0f + i * 11},
                                        {52.0f - (i % 2) * 8, 14.0f + i * 11}, 2.6f),
                         Hex(0xd8b078), pal::kOutline, 1.5f);
        Stroke(img, Shape::Arc({52, 20}, 5, 2.5f, 180, 450), 2.5f, Hex(0xb89058));
        AddDropShadow(img, 0, 2, 1, 0.5f);
        return img;
    }
    FillOutlined(img, Cloud({30, 26}, 1.0f), Dome({26, 20}, 24, cloudA, 0.3f), pal::kOutline, 1.8f);
    if (kind >= 2 && kind <= 4) {
        int drops = kind == 2 ? 2 : (kind == 3 ? 3 : 5);
        for (int i = 0; i < drops; ++i) {
            // Spreads the drops evenly from x 16 to 48: two land on 16 and 48, three on 16, 32 and
            // 48, five on steps of 8. The max keeps the divisor at 1 if the count is ever reduced
            // to a single drop.
            float x = 16 + i * (32.0f / std::max(1, drops - 1));
            FillOutlined(img, Shape::Capsule({x + 3, 42}, {x - 1, 54}, 2), Hex(0x5ab0f0),
                         pal::kOutline, 1.2f);
        }
    }
    if (kind == 5 || kind == 7) {
        // Needs at least two flakes, since the spacing below divides by flakes - 1.
        int flakes = kind == 5 ? 3 : 5;
        for (int i = 0; i < flakes; ++i) {
            // Three flakes land on x 14, 32 and 50, five on steps of 9. Every second one sits 6
            // lower, which keeps close neighbours apart.
            V2 c{14.0f + i * (36.0f / (flakes - 1)), 48.0f + (i % 2) * 6};
            // Three strokes through the same centre, 60 degrees apart (1.047 radians), make a star
            // with six arms.
            for (int k = 0; k < 3; ++k)
                FillOutlined(
                    img,
                    Shape::Capsule(c - V2{std::cos(k * 1.047f), std::sin(k * 1.047f)} * 4,
                                   c + V2{std::cos(k * 1.047f), std::sin(k * 1.047f)} * 4, 0.9f),
                    Hex(0xffffff), pal::kOutline, 0.8f);
        }
        // Two short wind lines at the left edge tell the storm from plain snowfall, besides the
        // greater number of flakes.
        if (kind == 7)
            for (int i = 0; i < 2; ++i)
                FillOutlined(img, Shape::Capsule({4, 40.0f + i * 8}, {20, 38.0f + i * 8}, 1.2f),
                             Hex(0xd8e8f0), pal::kOutline, 1);
    }
    AddDropShadow(img, 0, 2, 1, 0.5f);
    return img;
}

Image Sun() {
    Image img(64, 64);
    V2 c{32, 32};
    // Eight rays, 45 degrees apart, run from 18 to 27 units from the centre. The disc has radius
    // 13, so a gap remains between it and the rays.
    for (int i = 0; i < 8; ++i) {
        float a = i * kPi / 4;
        V2 d{std::cos(a), std::sin(a)};
        FillOutlined(img, Shape::Capsule(c + d * 18, c + d * 27, 2.5f), Hex(0xf8c840),
                     pal::kOutline, 1.5f);
    }
    FillOutlined(img, Shape::Circle(c, 13),
                 Radial(c + V2{-3, -3}, 14, Hex(0xfff4b0), Hex(0xf0a830)), pal::kOutline, 1.8f);
    AddDropShadow(img, 0, 2, 1, 0.5f);
    return img;
}

Image Moon() {
    Image img(64, 64);
    // The disc that is cut away lies up and to the right of the moon. The centres are 14.4 apart
    // and 14.4 + 17 is more than 20, so the cut breaks through the rim and leaves a crescent
    // instead of a ring.
    Shape m = Shape::Circle({30, 32}, 20).Subtract(Shape::Circle({42, 24}, 17));
    FillOutlined(img, m, Linear({10, 12}, {40, 52}, Hex(0xf0ecd8), Hex(0xb8b4a0)), pal::kOutline,
                 1.8f);
    FillOutlined(img, Shape::Circle({46, 44}, 2), Hex(0xf0ecd8), pal::kOutline, 1);
    FillOutlined(img, Shape::Circle({52, 16}, 1.5f), Hex(0xf0ecd8), pal::kOutline, 1);
    AddDropShadow(img, 0, 2, 1, 0.5f);
    return img;
}

// level is the number of chevrons and should be 1 to 3; 0 gives an empty image.
Image Trend(bool up, int level) {
    // One to three chevrons; green for rising, red for falling.
    Image img(32, 32);
    Rgba c = up ? Hex(0x7ad04a) : Hex(0xe84a3a);
    for (int i = 0; i < level; ++i) {
        // Each missing chevron moves the group down by half a step of 7, so it stays centred at
        // the same height. Level 1 starts at y 15, level 2 at 11.5 and 18.5, level 3 at 8, 15 and
        // 22.
        float y = 8.0f + i * 7 + (3 - level) * 3.5f;
        Shape ch =
            Shape::Capsule({8, y + 6}, {16, y}, 2).Union(Shape::Capsule({16, y}, {24, y + 6}, 2));
        // Turning around the image centre flips the chevron to point down and mirrors its height:
        // one spanning y 15 to 21 ends up at 11 to 17.
        if (!up) ch = ch.Rotated({16, 16}, 180);
        FillOutlined(img, ch, c, pal::kOutline, 1.3f);
    }
    return img;
}

// Only the sign of trend matters: positive gives a green arrow up, negative an orange one down,
// zero a flat bar.
Image Weight(int trend) {
    Image img(64, 64);
    // The hole belongs to the handle ring alone and is cut before the ring joins the body, so the
    // body remains solid.
    Shape w = Shape::Polygon({{18, 24}, {46, 24}, {54, 56}, {10, 56}})
                  .Union(Shape::Circle({32, 18}, 7).Subtract(Shape::Circle({32, 18}, 3.5f)));
    FillOutlined(img, w, Linear({0, 20}, {0, 56}, Hex(0x9aa0a8), Hex(0x5a6068)), pal::kOutline, 2);
    if (trend != 0) {
        Shape a = Arrow(trend > 0 ? 0 : 180);
        // The arrow is drawn on an image of its own at normal icon size and then placed at half
        // scale, so Arrow can be used unchanged and its outline shrinks along with it.
        Image ar(64, 64);
        FillOutlined(ar, a, trend > 0 ? Hex(0x7ad04a) : Hex(0xe8a03a), pal::kOutline, 2);
        img.DrawTransformed(ar, 46, 40, 0, 0.5f);
    } else {
        FillOutlined(img, Shape::Rect(38, 38, 18, 5, 2), Hex(0xe8dcc4), pal::kOutline, 1.5f);
    }
    AddDropShadow(img, 0, 2, 1, 0.5f);
    return img;
}

// Marks are pure white so that a tint gives their exact colour; just the outline is dark. An
// unlisted kind produces an empty image.
Image Marker(int kind) {
    Image img(32, 32);
    Rgba c = Hex(0xffffff);
    if (kind == 0) Stroke(img, Shape::Circle({16, 16}, 11), 3.5f, c);
    if (kind == 1) {
        Fill(img, Shape::Capsule({7, 7}, {25, 25}, 2.5f), c);
        Fill(img, Shape::Capsule({25, 7}, {7, 25}, 2.5f), c);
    }
    if (kind == 2) {
        // The hook starts at the left, goes over the top and ends at the bottom: 450 degrees is
        // 90, the point (16, 17), which is exactly where the stem begins.
        Fill(img, Shape::Arc({16, 11}, 6, 3.5f, 180, 450), c);
        Fill(img, Shape::Capsule({16, 17}, {16, 20}, 1.8f), c);
        Fill(img, Shape::Circle({16, 26}, 2.2f), c);
    }
    if (kind == 3) {
        Shape tri = Shape::Polygon({{16, 3}, {30, 28}, {2, 28}});
        Fill(img, tri, c);
        // The exclamation mark is cut out of the triangle, not painted on it, so the map shows
        // through and the mark works with any tint.
        Erase(img, Shape::Capsule({16, 11}, {16, 19}, 1.8f));
        Erase(img, Shape::Circle({16, 24}, 1.9f));
    }
    // Comes last because it works from the finished image; added earlier, it would miss the parts
    // cut out of the warning triangle.
    AddOutline(img, Hex(0x000000, 0.7f), 1.2f);
    return img;
}
}  // namespace

void DrawUiIcons(SpriteSet& set) {
    // Adds the common name prefix and moves the image along instead of copying it. Weather, trend,
    // weight and map mark sprites call AddUi directly since their names use other prefixes.
    auto g = [&](const std::string& name, Image img, const std::string& meaning) {
        AddUi(set, "ui_icon_" + name, std::move(img), meaning);
    };
    // The arc from 180 to 360 is an upper half circle whose ends rest on the top of the bag at y
    // 18. The slit is cut last and marks the pocket.
    g("inventory",
      Glyph(Shape::RoundRect({32, 36}, {16, 18}, 6)
                .Union(Shape::Arc({32, 18}, 8, 4, 180, 360))
                .Subtract(Shape::Rect(22, 38, 20, 3))),
      "Inventory (backpack)");
    // The fold lines sit at x 22 and 42, where the zigzag edge changes direction. They stop short
    // of the edges, so the sheet stays in one piece.
    g("map",
      Glyph(Shape::Polygon(
                {{8, 14}, {22, 8}, {42, 14}, {56, 8}, {56, 50}, {42, 56}, {22, 50}, {8, 56}})
                .Subtract(Shape::Capsule({22, 12}, {22, 48}, 1.2f))
                .Subtract(Shape::Capsule({42, 18}, {42, 52}, 1.2f))),
      "Map");
    g("health",
      Glyph(Shape::Rect(24, 8, 16, 48, 3).Union(Shape::Rect(8, 24, 48, 16, 3)), Hex(0xe8544a)),
      "Health (cross)");
    {
        std::vector<V2> star;
        // Ten points, 36 degrees apart, alternate between radius 24 and 10, starting at the top
        // with (32, 10). The centre is at y 34 because the lower tips reach only 19.4 down, to
        // about 53, so the star looks centred in the image.
        for (int i = 0; i < 10; ++i) {
            float a = -kPi / 2 + i * kPi / 5, r = i % 2 ? 10 : 24;
            star.push_back(V2{32, 34} + V2{std::cos(a), std::sin(a)} * r);
        }
        g("skills", Glyph(Shape::Polygon(star), Hex(0xf0c848)), "Skills (star)");
    }
    // The handle leans about 40 degrees from the vertical, and the head is turned by the same 40
    // around its own centre, so the two meet at a right angle. Change both together.
    g("crafting",
      Glyph(Shape::Capsule({16, 52}, {40, 24}, 4)
                .Union(Shape::RoundRect({40, 18}, {15, 7}, 2).Rotated({40, 18}, 40))),
      "Crafting (hammer)");
    // The knob is joined after the opening is cut; the other way round the cut would remove it,
    // since it lies inside the opening.
    g("door",
      Glyph(Shape::Rect(16, 8, 32, 50, 3)
                .Subtract(Shape::Rect(21, 13, 22, 40, 1))
                .Union(Shape::Circle({38, 34}, 3))),
      "Door");
    g("grab", Glyph(Hand()), "Grab / pick up (hand)");
    // The window is cut out before the wheels are added. The wheels reach y 54, 6 below the body,
    // so they show as bumps under it.
    g("car",
      Glyph(Shape::RoundRect({32, 38}, {24, 10}, 5)
                .Union(Shape::Polygon({{16, 30}, {22, 16}, {42, 16}, {48, 30}}))
                .Subtract(Shape::Polygon({{22, 29}, {25, 20}, {39, 20}, {42, 29}}))
                .Union(Shape::Circle({18, 48}, 6))
                .Union(Shape::Circle({46, 48}, 6))),
      "Vehicle");
    g("settings", Glyph(Gear({32, 32}, 24, 8)), "Settings (gear)");
    g("menu",
      Glyph(Shape::Rect(10, 14, 44, 7, 3)
                .Union(Shape::Rect(10, 29, 44, 7, 3))
                .Union(Shape::Rect(10, 44, 44, 7, 3))),
      "Menu");
    g("close",
      Glyph(Shape::Capsule({14, 14}, {50, 50}, 5).Union(Shape::Capsule({50, 14}, {14, 50}, 5)),
            Hex(0xe8544a)),
      "Close (X)");
    g("arrow_up", Glyph(Arrow(0)), "Arrow up");
    g("arrow_right", Glyph(Arrow(90)), "Arrow right");
    g("arrow_down", Glyph(Arrow(180)), "Arrow down");
    g("arrow_left", Glyph(Arrow(270)), "Arrow left");
    // The four bars cross the ring and stop 10 from the centre, which leaves a clear space around
    // the dot of radius 3.
    g("shoot",
      Glyph(Shape::Arc({32, 32}, 18, 5, 0, 360)
                .Union(Shape::Rect(30, 4, 4, 18))
                .Union(Shape::Rect(30, 42, 4, 18))
                .Union(Shape::Rect(4, 30, 18, 4))
                .Union(Shape::Rect(42, 30, 18, 4))
                .Union(Shape::Circle({32, 32}, 3))),
      "Shoot (crosshair)");
    // The arc covers 300 degrees and ends at 600, the same as 240, leaving a 60 degree gap at the
    // top. The head is defined at the top pointing right, then turned back by 60, which puts its
    // tip at about 248, just past the end of the arc.
    g("reload",
      Glyph(Shape::Arc({32, 32}, 18, 7, 300, 600)
                .Union(Shape::Polygon({{32, 4}, {46, 14}, {32, 24}}).Rotated({32, 32}, -60))),
      "Reload (circular arrow)");
    // The handle starts at (39, 39), about 15.6 from the lens centre and so on the ring of radius
    // 15; it joins the rim without filling the lens.
    g("scope",
      Glyph(Shape::Arc({28, 28}, 15, 6, 0, 360).Union(Shape::Capsule({39, 39}, {54, 54}, 5))),
      "Scope / aim (magnifier)");
    // The second arrow is the first one turned by 180 degrees around (32, 32): (6, 22) becomes
    // (58, 42). Keep the pair in step when changing either.
    g("swap",
      Glyph(Shape::Polygon({{6, 22}, {22, 10}, {22, 17}, {56, 17}, {56, 27}, {22, 27}, {22, 34}})
                .Union(Shape::Polygon(
                    {{58, 42}, {42, 30}, {42, 37}, {8, 37}, {8, 47}, {42, 47}, {42, 54}}))),
      "Swap weapon");
    // The crescent is cut before the letter is joined, because the letter lies partly inside the
    // disc that is taken away and would lose that part.
    g("sleep",
      Glyph(Shape::Circle({28, 36}, 18)
                .Subtract(Shape::Circle({38, 28}, 15))
                .Union(Shape::Polygon({{40, 8},
                                       {54, 8},
                                       {54, 11},
                                       {44, 20},
                                       {54, 20},
                                       {54, 23},
                                       {40, 23},
                                       {40, 20},
                                       {50, 11},
                                       {40, 11}}))),
      "Sleep");
    g("dismantle",
      Glyph(Shape::Capsule({12, 52}, {40, 24}, 4)
                .Union(Gear({44, 20}, 14, 6))
                .Union(Shape::Capsule({52, 52}, {26, 26}, 3))),
      "Dismantle");
    {
        // The bars end 2 units inside the arrowheads, whose base is at y 16, so the four turned
        // copies join the cross without gaps.
        Shape cross = Shape::Rect(29, 14, 6, 36).Union(Shape::Rect(14, 29, 36, 6));
        for (int i = 0; i < 4; ++i)
            cross = cross.Union(
                Shape::Polygon({{32, 4}, {42, 16}, {22, 16}}).Rotated({32, 32}, i * 90.0f));
        g("move", Glyph(cross), "Move object (four arrows)");
    }
    g("approve",
      Glyph(Shape::Capsule({12, 34}, {26, 48}, 5).Union(Shape::Capsule({26, 48}, {52, 16}, 5)),
            Hex(0x7ad04a)),
      "Approve (check mark)");
    g("disapprove",
      Glyph(Shape::Capsule({16, 16}, {48, 48}, 5).Union(Shape::Capsule({48, 16}, {16, 48}, 5)),
            Hex(0xe84a3a)),
      "Disapprove (red X)");
    // At y 34 the circle is about as wide as the base of the triangle, so the sides run into the
    // round part almost without a step.
    g("bleeding",
      Glyph(Shape::Circle({32, 40}, 15).Union(Shape::Polygon({{32, 6}, {46, 34}, {18, 34}})),
            Hex(0xd8302a)),
      "Bleeding (blood drop)");
    {
        Shape bio = Shape::Circle({32, 32}, 5);
        // Three crescents, 120 degrees apart with the first at the top. Each hole is moved 4
        // outwards and 4 + 7 equals the outer radius 11, so the ring thins to nothing on the far
        // side and opens outwards. The hole is cut before joining, so it leaves the other
        // crescents and the centre dot whole.
        for (int i = 0; i < 3; ++i) {
            float a = -kPi / 2 + i * 2 * kPi / 3;
            V2 c = V2{32, 32} + V2{std::cos(a), std::sin(a)} * 14;
            bio = bio.Union(Shape::Circle(c, 11).Subtract(
                Shape::Circle(c + V2{std::cos(a), std::sin(a)} * 4, 7)));
        }
        g("infection", Glyph(bio, Hex(0x9ad03a)), "Infection (biohazard)");
    }
    // The slanted strip runs from above the gear to below it, so it splits the gear into two
    // halves and reads as a break.
    g("weapon_jam",
      Glyph(Gear({32, 32}, 22, 7).Subtract(Shape::Polygon({{30, 0}, {38, 0}, {30, 64}, {22, 64}})),
            Hex(0xe8a03a)),
      "Weapon jammed");
    g("lock",
      Glyph(Shape::RoundRect({32, 40}, {16, 14}, 3)
                .Union(Shape::Arc({32, 26}, 10, 5, 180, 360))
                .Union(Shape::Rect(17, 26, 5, 6))
                .Union(Shape::Rect(42, 26, 5, 6))
                .Subtract(Shape::Circle({32, 40}, 3))),
      "Locked");
    // The thin slit goes across the full width of the socket, which sets a separate band off at
    // the bottom.
    g("light",
      Glyph(Shape::Circle({32, 26}, 16)
                .Union(Shape::Rect(24, 38, 16, 14, 3))
                .Subtract(Shape::Rect(24, 44, 16, 2)),
            Hex(0xf8d860)),
      "Lights");
    {
        // An engine block with cooling fins cut in, valve cover and filler cap
        // on top, manifold and a stepped plate at the sides: a machine, not a blob.
        Shape block = Shape::Rect(14, 22, 34, 24, 2)
                          .Union(Shape::Rect(18, 16, 26, 6, 1))
                          .Union(Shape::Rect(29, 10, 4, 6))
                          .Union(Shape::Rect(24, 6, 14, 5, 2))
                          .Union(Shape::Rect(8, 31, 6, 6))
                          .Union(Shape::Rect(4, 26, 5, 16, 2))
                          .Union(Shape::Rect(48, 29, 5, 10))
                          .Union(Shape::Rect(53, 24, 7, 20, 2))
                          .Union(Shape::Rect(20, 46, 22, 6, 2));
        // The slots start at x 20.5, 28.5 and 36.5 and stay within the main block, so the outer
        // contour is not broken. They are cut after all parts are joined.
        for (int i = 0; i < 3; ++i)
            block = block.Subtract(Shape::Rect(20.5f + i * 8, 27, 4, 14, 1));
        g("engine", Glyph(block), "Engine");
    }
    // The signs are cut out: a minus under the left terminal and a plus under the right, made of
    // two bars that share the centre (45, 33.5).
    g("battery",
      Glyph(Shape::Rect(8, 18, 48, 34, 3)
                .Union(Shape::Rect(14, 12, 8, 6))
                .Union(Shape::Rect(42, 12, 8, 6))
                .Subtract(Shape::Rect(14, 32, 10, 3))
                .Subtract(Shape::Rect(40, 32, 10, 3))
                .Subtract(Shape::Rect(43.5f, 28.5f, 3, 10))),
      "Car battery");
    g("wheel", Glyph(Shape::Arc({32, 32}, 20, 9, 0, 360).Union(Shape::Circle({32, 32}, 6))),
      "Wheel");
    g("fuel",
      Glyph(Shape::Rect(10, 10, 28, 46, 4)
                .Subtract(Shape::Rect(15, 15, 18, 12, 1))
                .Union(Shape::Capsule({38, 22}, {50, 30}, 2.5f))
                .Union(Shape::Capsule({50, 30}, {50, 48}, 2.5f))),
      "Fuel");
    // The shaft begins within the ring of the bow, and its round end stays about 7.3 from the
    // centre, so the hole of radius 5 remains open.
    g("key_start",
      Glyph(Shape::Circle({22, 22}, 14)
                .Subtract(Shape::Circle({22, 22}, 5))
                .Union(Shape::Capsule({30, 30}, {54, 54}, 4))),
      "Start engine (key)");
    {
        // A bulb horn: rubber bulb, tube and flared bell, with sound waves.
        Shape horn = Shape::Circle({12, 32}, 8)
                         .Union(Shape::Rect(18, 29, 8, 6))
                         .Union(Shape::Polygon({{26, 28}, {42, 16}, {42, 48}, {26, 36}}))
                         .Union(Shape::RoundRect({42, 32}, {3, 17}, 2));
        // Two arcs of radius 12 and 19, limited to 40 degrees either side of the right-hand
        // direction, so the waves leave the mouth of the bell.
        for (int i = 0; i < 2; ++i)
            horn = horn.Union(Shape::Arc({40, 32}, 12.0f + i * 7, 3.5f, -40, 40));
        g("horn", Glyph(horn), "Horn");
    }
    // The arrow is joined after the doorway is cut, so its shaft stays solid where it passes
    // through the opening.
    g("exit",
      Glyph(Shape::Rect(8, 8, 26, 48, 3)
                .Subtract(Shape::Rect(13, 13, 16, 38))
                .Union(Arrow(90).Translated({8, 0}))),
      "Exit");
    {
        Image plus = Glyph(Shape::Rect(27, 10, 10, 44, 3).Union(Shape::Rect(10, 27, 44, 10, 3)),
                           Hex(0x7ad04a));
        g("plus", std::move(plus), "Plus (skill point, add)");
    }
    // Uses the same rectangle as the horizontal bar of the plus, so the two signs line up when
    // shown side by side.
    g("minus", Glyph(Shape::Rect(10, 27, 44, 10, 3)), "Minus");
    // The small bridge fills exactly the space from x 30 to 34 between the two circles and ties
    // them into one shape.
    g("split",
      Glyph(Shape::Circle({20, 32}, 10)
                .Union(Shape::Circle({44, 32}, 10))
                .Union(Shape::Rect(30, 30, 4, 4))),
      "Split stack");
    g("eat",
      Glyph(Shape::Capsule({20, 8}, {20, 56}, 3)
                .Union(Shape::Rect(13, 8, 14, 16, 3))
                .Union(Shape::Capsule({44, 30}, {44, 56}, 3))
                .Union(Shape::Ellipse({44, 18}, 7, 12))),
      "Eat (fork and knife)");
    // Only the upper part is cut out, with a margin of wall around it, so the solid lower part
    // looks like the liquid.
    g("drink",
      Glyph(Shape::Polygon({{14, 10}, {50, 10}, {44, 56}, {20, 56}})
                .Subtract(Shape::Polygon({{19, 14}, {45, 14}, {43, 28}, {21, 28}}))),
      "Drink (glass)");
    g("read",
      Glyph(Shape::Polygon({{6, 14}, {30, 18}, {30, 54}, {6, 50}})
                .Union(Shape::Polygon({{34, 18}, {58, 14}, {58, 50}, {34, 54}}))),
      "Read (open book)");
    // The ribbon ends start at y 36, inside the disc that reaches down to 40, so they appear to
    // hang from behind it.
    g("achievement",
      Glyph(Shape::Circle({32, 24}, 16)
                .Union(Shape::Polygon({{20, 36}, {26, 36}, {24, 58}, {16, 52}}))
                .Union(Shape::Polygon({{38, 36}, {44, 36}, {48, 52}, {40, 58}})),
            Hex(0xf0c848)),
      "Achievement (medal)");
    g("debug",
      Glyph(Shape::Ellipse({32, 36}, 12, 16)
                .Union(Shape::Circle({32, 16}, 7))
                .Union(Shape::Capsule({10, 30}, {54, 30}, 2))
                .Union(Shape::Capsule({12, 48}, {52, 48}, 2))),
      "Debug (bug)");
    g("endurance",
      Glyph(Shape::Polygon({{38, 4}, {14, 36}, {30, 36}, {24, 60}, {50, 24}, {34, 24}}),
            Hex(0xf0c848)),
      "Endurance (lightning bolt)");
    // The numbers are the kinds listed in Weather; a change there has to be repeated in these
    // eight calls.
    AddUi(set, "ui_weather_cloudy", Weather(0), "Weather: cloudy");
    AddUi(set, "ui_weather_very_cloudy", Weather(1), "Weather: very cloudy");
    AddUi(set, "ui_weather_rain_light", Weather(2), "Weather: light rain");
    AddUi(set, "ui_weather_rain_normal", Weather(3), "Weather: rain");
    AddUi(set, "ui_weather_rain_heavy", Weather(4), "Weather: heavy rain");
    AddUi(set, "ui_weather_snowfall", Weather(5), "Weather: snowfall");
    AddUi(set, "ui_weather_dust_storm", Weather(6), "Weather: dust storm");
    AddUi(set, "ui_weather_snow_storm", Weather(7), "Weather: snow storm");
    AddUi(set, "ui_weather_day", Sun(), "Day (sun)");
    AddUi(set, "ui_weather_night", Moon(), "Night (moon)");
    AddUi(set, "ui_weather_wind_arrow", Glyph(Arrow(0)),
          "Wind arrow, points up; turn it to the wind angle");
    AddUi(set, "ui_weather_wind_shelter",
          Glyph(Shape::Polygon({{32, 6}, {54, 14}, {52, 36}, {32, 58}, {12, 36}, {10, 14}})
                    .Subtract(Shape::Capsule({20, 30}, {44, 30}, 2)),
                Hex(0x8ad0f0)),
          "Sheltered from the wind (shield)");
    const char* levels[] = {"low", "medium", "high"};
    // Trend counts chevrons from 1, hence i + 1: low gets one, medium two and high three.
    for (int i = 0; i < 3; ++i) {
        AddUi(set, std::string("ui_trend_up_") + levels[i], Trend(true, i + 1),
              std::string("Stat trend rising, ") + levels[i]);
        AddUi(set, std::string("ui_trend_down_") + levels[i], Trend(false, i + 1),
              std::string("Stat trend falling, ") + levels[i]);
    }
    AddUi(set, "ui_weight_up", Weight(1), "Body weight increasing");
    AddUi(set, "ui_weight_stable", Weight(0), "Body weight stable");
    AddUi(set, "ui_weight_down", Weight(-1), "Body weight decreasing");
    // The order must match the kind numbers in Marker, as the index selects both the name and the
    // drawing.
    const char* marks[] = {"circle", "cross", "question", "warning"};
    for (int i = 0; i < 4; ++i)
        AddUi(set, std::string("ui_mark_") + marks[i], Marker(i),
              std::string("Map mark: ") + marks[i] + " (tint it)");
}

}  // namespace dw::art
