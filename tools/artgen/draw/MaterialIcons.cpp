// Icons for crafting materials: cloth and leather, fasteners, wood, metal and
// plastic scrap, tape, rope and wire, parts and powder.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
Image Rags() {
    Image img = BlankIcon();
    for (int i = 0; i < 3; ++i) {
        Rgba c = i == 0 ? Hex(0xb8a890) : (i == 1 ? Hex(0x8a6a5a) : Hex(0x6a7a8a));
        // The pieces are 16, 14 and 12 in radius, each set lower and further right, so the later,
        // smaller ones leave the earlier ones showing. The index also varies the seeds, giving
        // each its own ragged edge.
        FillOutlined(img, Blob({24.0f + i * 8, 28.0f + i * 7}, 16 - i * 2, 0.3f, 151 + i, 6),
                     Grain(Solid(c), 1.5f, 0.2f, i), kIconLine, 1.3f);
    }
    return img;
}

Image Cloth() {
    Image img = BlankIcon();
    // A folded piece of new fabric, hem stitched.
    Rgba blue = Hex(0x3f5d86);
    // Runs from the bottom layer up, so that the top fold at y = 22 is painted last and overlaps
    // the ones beneath. Layers are 12 px tall but only 8 apart, and the lowest is shaded to 0.84.
    for (int i = 2; i >= 0; --i) {
        float y = 22.0f + i * 8;
        FillOutlined(img, Shape::RoundRect({32, y}, {24, 6}, 2),
                     Fabric(Shade(blue, 1 - i * 0.08f), {20, y - 4}, 181 + i), kIconLine, 1.3f);
        // Dashes of 1.5 px every 3 px read as a stitched hem.
        for (float x = 11; x < 54; x += 3)
            Fill(img, Shape::Rect(x, y + 3.5f, 1.5f, 0.7f), Hex(0xe8e0d0, 0.7f));
    }
    return img;
}

Image Leather() {
    Image img = BlankIcon();
    // An uneven hide-shaped offcut.
    Shape hide = Shape::Polygon({{10, 18},
                                 {22, 14},
                                 {34, 18},
                                 {46, 12},
                                 {56, 22},
                                 {52, 34},
                                 {58, 46},
                                 {44, 54},
                                 {32, 50},
                                 {18, 56},
                                 {8, 44},
                                 {14, 32}});
    // The grain runs over a dome light, so the hide looks both mottled and slightly curved.
    FillOutlined(img, hide, Grain(Dome({24, 22}, 40, pal::kLeather, 0.4f), 1.2f, 0.15f, 191),
                 kIconLine, 1.5f);
    // This line repeats the hide corner by corner, pulled a few pixels inwards. Its twelve points
    // pair with the twelve above, so a change to the hide's outline needs the same change here.
    Stroke(img,
           Shape::Polygon({{14, 21},
                           {22, 18},
                           {34, 21},
                           {45, 16},
                           {52, 23},
                           {48, 34},
                           {53, 45},
                           {43, 50},
                           {32, 46},
                           {19, 51},
                           {12, 43},
                           {17, 32}}),
           0.8f, Hex(0xc89a68, 0.6f));
    return img;
}

Image Thread() {
    Image img = BlankIcon();
    // A wooden spool, the thread wound between its flanges.
    FillOutlined(img, Shape::Rect(16, 12, 32, 6, 2), WoodTone({0, 12}, {0, 18}), kIconLine, 1.3f);
    // Both gradient points have y = 0, so the shading runs only across the spool and makes it look
    // round.
    FillOutlined(img, Shape::Rect(19, 18, 26, 32), Rounded({19, 0}, {45, 0}, Hex(0xb8302a)),
                 kIconLine, 1.3f);
    // Fifteen thin translucent lines, from y = 20 to 48, suggest separate windings without hiding
    // the shading.
    for (float y = 20; y < 49; y += 2)
        Fill(img, Shape::Rect(19, y, 26, 0.6f), Hex(0x6a1a18, 0.5f));
    FillOutlined(img, Shape::Rect(16, 50, 32, 6, 2), WoodTone({0, 50}, {0, 56}), kIconLine, 1.3f);
    // The loose end starts on the wound thread's right edge and uses the same red, so it reads as
    // one strand.
    Fill(img, Shape::Capsule({45, 30}, {56, 40}, 0.7f), Hex(0xb8302a));
    return img;
}

void Nail(Image& img, V2 head, V2 tip) {
    // The shank is drawn first so that the round head covers its blunt end.
    FillOutlined(img, Shape::Capsule(head, tip, 1.3f), Steel(head, tip), kIconLine, 1);
    FillOutlined(img, Shape::Circle(head, 2.6f), pal::kSteel, kIconLine, 0.9f);
}

Image Nails() {
    Image img = BlankIcon();
    // The fixed seed gives the same pile on each run. Changing the seed, or the number or order of
    // the Range calls, rearranges the nails.
    Rng rng(3);
    for (int i = 0; i < 6; ++i) {
        // Braces evaluate left to right, so x always takes its number before y.
        V2 a{rng.Range(12, 44), rng.Range(14, 44)};
        // The angle covers only half a turn. Since y grows downwards, tips point sideways or down
        // from their heads.
        float ang = rng.Range(0, 3.14f);
        Nail(img, a, a + V2{std::cos(ang), std::sin(ang)} * 22);
    }
    return img;
}

Image Screws() {
    Image img = BlankIcon();
    const V2 spots[] = {{18, 20}, {40, 16}, {28, 38}, {48, 40}};
    for (int i = 0; i < 4; ++i) {
        V2 a = spots[i];
        float ang = 0.6f + i * 0.9f;
        // d is the unit direction of the screw and {-d.y, d.x} is the same vector turned by 90
        // degrees. Lengths along d and widths across it are therefore plain pixels at any angle.
        V2 d{std::cos(ang), std::sin(ang)};
        V2 b = a + d * 22;
        // A triangle, 4.8 px wide under the head and narrowing to a point 22 px away.
        Shape shank = Shape::Polygon({a + V2{-d.y, d.x} * 2.4f, b, a - V2{-d.y, d.x} * 2.4f});
        FillOutlined(img, shank, Steel(a, b), kIconLine, 1);
        // Thread marks shrink along with the shank but stay about 0.2 px wider on each side, so
        // they stick out as ridges. At k = 1 the half-width is 2.23 against 2.03 for the shank,
        // and at k = 5 it is 0.74 against 0.55.
        for (int k = 1; k < 6; ++k) {
            V2 p = a + d * (k * 3.4f);
            float hw = 2.6f * (1 - k / 7.0f);
            Fill(img,
                 Shape::Capsule(p + V2{-d.y, d.x} * hw, p - V2{-d.y, d.x} * hw + d * 1.2f, 0.4f),
                 Shade(pal::kMetal, 0.55f));
        }
        // The head hides the wide end of the shank, and the cross slot then goes on top. The slot
        // stays upright however the screw is turned.
        FillOutlined(img, Shape::Circle(a, 4.4f), Dome(a, 5, pal::kSteel, 0.5f), kIconLine, 1);
        Fill(img, Shape::Capsule(a + V2{-2.5f, 0}, a + V2{2.5f, 0}, 0.6f), kIconLine);
        Fill(img, Shape::Capsule(a + V2{0, -2.5f}, a + V2{0, 2.5f}, 0.6f), kIconLine);
    }
    return img;
}

Image Bolts() {
    Image img = BlankIcon();
    for (int i = 0; i < 2; ++i) {
        // The second bolt starts 6 px lower but has a shank 6 px shorter, so both end at y = 52.
        float x = 20.0f + i * 22, y = 10.0f + i * 6;
        // Hex head, threaded shank and a nut part-way down.
        FillOutlined(img, Shape::Rect(x - 3, y + 6, 6, 36 - i * 6), Steel({x - 3, 0}, {x + 3, 0}),
                     kIconLine, 1.1f);
        // Thread lines stop just before the end of the shank. Head and nut are drawn afterwards
        // and cover the lines they sit on.
        for (float ty = y + 14; ty < y + 40 - i * 6; ty += 2)
            Fill(img, Shape::Rect(x - 3, ty, 6, 0.7f), Shade(pal::kMetal, 0.55f));
        FillOutlined(img, Shape::Rect(x - 7, y, 14, 7, 1), Steel({x - 7, 0}, {x + 7, 0}), kIconLine,
                     1.2f);
        // A thin dark line marks an edge between two faces of the hex head.
        Fill(img, Shape::Rect(x - 1, y, 0.8f, 7), Shade(pal::kMetal, 0.6f));
        FillOutlined(img, Shape::Rect(x - 6.5f, y + 24 - i * 4, 13, 6, 1),
                     Steel({x - 6, 0}, {x + 6, 0}), kIconLine, 1.1f);
    }
    return img;
}

Image Plank() {
    Image img = BlankIcon();
    // Plank, knot and grain lines are all laid out flat and turned by the same angle about the
    // same point. A part with another pivot would slide off the board.
    Shape p = Shape::Rect(4, 26, 56, 12, 1).Rotated({32, 32}, -30);
    FillOutlined(img, p, Grain(Solid(pal::kWoodLight), 2, 0.2f, 160, 5, 0.6f), kIconLine, 1.4f);
    Fill(img, Shape::Ellipse({30, 33}, 2.5f, 1.5f).Rotated({32, 32}, -30), pal::kWoodDark);  // knot
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(8, 29.0f + i * 3, 48, 0.6f).Rotated({32, 32}, -30),
             Hex(0x5a3a22, 0.4f));
    return img;
}

Image Stick() {
    Image img = BlankIcon();
    Rgba bark = Hex(0x6a4a30);
    FillOutlined(img, Shape::Capsule({8, 54}, {56, 10}, 3),
                 Grain(Solid(bark), 1.5f, 0.25f, 161, 1, 3), kIconLine, 1.3f);
    FillOutlined(img, Shape::Capsule({30, 34}, {40, 36}, 1.6f), bark, kIconLine, 1);  // a side twig
    // The pale disc covers the bark at the upper end and reads as a cut face.
    FillOutlined(img, Shape::Circle({56, 10}, 2.6f), pal::kWoodLight, kIconLine, 0.8f);
    return img;
}

Image MetalScrap() {
    Image img = BlankIcon();
    FillOutlined(img, Shape::Polygon({{8, 40}, {30, 22}, {44, 30}, {36, 52}, {14, 54}}),
                 Grain(Steel({8, 22}, {44, 54}), 3, 0.3f, 171), kIconLine, 1.4f);
    // Drawn second, so this rust-coloured piece overlaps the corner of the steel one.
    FillOutlined(img, Shape::Polygon({{30, 16}, {56, 12}, {58, 30}, {40, 34}}),
                 Grain(Solid(Hex(0x8a5a3a)), 3, 0.3f, 172), kIconLine, 1.4f);
    // The three holes, at x = 22, 28 and 34, sit on the first piece, clear of the second.
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Circle({22.0f + i * 6, 42}, 1.2f), Hex(0x2a2a2a));
    return img;
}

Image Pipe() {
    // The strip is wider than an icon so the pipe can be drawn level and at full length; FitTurned
    // then shrinks it to fit.
    Image strip(96, 40);
    FillOutlined(strip, Shape::Rect(8, 15, 80, 10, 2), Steel({0, 15}, {0, 25}), kIconLine, 1.5f);
    // The collar is 2 px taller than the pipe on both sides and hides its right end.
    FillOutlined(strip, Shape::Rect(80, 13, 10, 14, 1.5f), pal::kMetal, kIconLine, 1.2f);
    Fill(strip, Shape::Rect(10, 16.5f, 68, 2), Hex(0xffffff, 0.45f));
    Fill(strip, Blob({50, 22}, 5, 0.4f, 3), WithAlpha(pal::kRust, 0.7f), 2);
    // Before its outline is counted, the pipe is about 82x14 px. Turned by 40 degrees it spans 82
    // * 0.77 + 14 * 0.64, or about 72 px, so the extent of 62 scales it to roughly 0.86.
    return FitTurned(strip, -40, 62);
}

Image PlasticScrap() {
    Image img = BlankIcon();
    // Broken pieces of moulded plastic: flat, angular, a little glossy.
    const Rgba colours[] = {Hex(0x3a8ad0), Hex(0xe8e0d0), Hex(0xd8a030)};
    // Pieces pair with the colours by index, and the loop count of 3 must match both arrays. The
    // first two points of a piece must be its upper edge, because the gloss is drawn along them,
    // and the third ends the gradient.
    const std::vector<V2> pieces[] = {
        {{8, 22}, {28, 10}, {36, 26}, {24, 34}, {14, 32}},
        {{34, 20}, {56, 18}, {54, 38}, {40, 42}},
        {{12, 42}, {30, 36}, {40, 48}, {34, 58}, {16, 56}},
    };
    for (int i = 0; i < 3; ++i) {
        const auto& pts = pieces[i];
        FillOutlined(img, Shape::Polygon(pts),
                     Linear(pts[0], pts[2], Tint(colours[i], 0.25f), Shade(colours[i], 0.7f)),
                     kIconLine, 1.3f);
        // The offsets push the highlight down and in from both corners, keeping it off the
        // outline.
        Fill(img, Shape::Capsule(pts[0] + V2{2, 1}, pts[1] + V2{-1, 2}, 0.8f), Hex(0xffffff, 0.5f));
    }
    return img;
}

Image GlassShards() {
    Image img = BlankIcon();
    // The first two points of a shard form the edge that catches the light, so their order
    // matters.
    const std::vector<V2> shards[] = {
        {{10, 40}, {22, 12}, {30, 38}},
        {{28, 48}, {40, 18}, {50, 30}, {44, 54}},
        {{46, 16}, {58, 10}, {56, 24}},
        {{12, 52}, {22, 44}, {24, 56}},
    };
    for (const auto& pts : shards) {
        Shape s = Shape::Polygon(pts);
        // Both ends of the gradient are partly transparent, so the background shows through the
        // glass.
        FillOutlined(img, s, Linear(pts[0], pts[1], Hex(0xd8eef4, 0.75f), Hex(0x6aa0b8, 0.55f)),
                     kIconLine, 1.1f);
        Fill(img, Shape::Capsule(pts[0], pts[1], 0.5f), Hex(0xffffff, 0.8f));
    }
    return img;
}

Image DuctTape() {
    Image img = BlankIcon();
    V2 c{32, 34};
    // The light is offset up and to the left of the roll's centre, which keeps the highlight off
    // the middle of the ring.
    FillOutlined(img, Shape::Circle(c, 21), Dome(c + V2{-4, -4}, 22, Hex(0x9aa0a6), 0.4f),
                 kIconLine, 1.6f);
    FillOutlined(img, Shape::Circle(c, 10), Hex(0xc8a878), kIconLine, 1.2f);
    // Erasing comes after both discs. It cuts a real hole and leaves a 3 px ring of the cardboard
    // core between radius 7 and 10.
    Erase(img, Shape::Circle(c, 7));
    // The loose tail of tape comes last and lies over the lower right of the roll.
    FillOutlined(img, Shape::Polygon({{48, 44}, {60, 52}, {56, 58}, {44, 50}}), Hex(0x9aa0a6),
                 kIconLine, 1);
    return img;
}

Image Rope() {
    Image img = BlankIcon();
    V2 c{32, 34};
    // Rings have radius 20, 16, 12 and 8. The 4 px step is less than the 5.5 px dark stroke, so
    // the coils touch with no gap, while the narrower pale stroke leaves a dark line on both
    // sides.
    for (int r = 20; r >= 8; r -= 4) {
        Stroke(img, Shape::Circle(c, static_cast<float>(r)), 5.5f, kIconLine);
        Stroke(img, Shape::Circle(c, static_cast<float>(r)), 3.5f, Hex(0xc8a868));
    }
    // Twenty-four steps of 0.26 radians make 6.24, just short of a full circle, so the last tick
    // does not land on the first. Each tick runs from radius 19 to 21 and slants by 0.12 radians,
    // giving the twist of the strands on the outer coil.
    for (int i = 0; i < 24; ++i) {
        float a = i * 0.26f;
        Fill(img,
             Shape::Capsule(c + V2{std::cos(a), std::sin(a)} * 19,
                            c + V2{std::cos(a + 0.12f), std::sin(a + 0.12f)} * 21, 0.5f),
             Hex(0x8a6a38));
    }
    return img;
}

Image Wire() {
    Image img = BlankIcon();
    Rgba copper = Hex(0xc87a3a);
    V2 c{30, 34};
    // Loose loops of copper wire with a stripped end sticking out.
    for (int i = 0; i < 5; ++i) {
        // Each loop shifts 2 px right, alternates a pixel up or down, shrinks a little and turns 8
        // degrees further, so the coil looks loosely wound.
        V2 o = c + V2{(i - 2) * 2.0f, (i % 2) * 2.0f - 1};
        Stroke(img, Shape::Ellipse(o, 18 - i * 0.8f, 14 - i * 0.5f).Rotated(o, -15.0f + i * 8),
               3.2f, kIconLine);
        // Must repeat the ellipse above exactly; the thinner copper stroke then leaves an even
        // dark edge.
        Stroke(img, Shape::Ellipse(o, 18 - i * 0.8f, 14 - i * 0.5f).Rotated(o, -15.0f + i * 8),
               1.6f, i % 2 ? Tint(copper, 0.2f) : copper);
    }
    FillOutlined(img, Shape::Capsule({44, 24}, {58, 10}, 1.2f), copper, kIconLine, 0.9f);
    return img;
}

Image ElectronicParts() {
    Image img = BlankIcon();
    // Board and traces turn about the board's centre.
    Shape board = Shape::RoundRect({32, 34}, {24, 18}, 2).Rotated({32, 34}, -10);
    FillOutlined(img, board, Dome({22, 24}, 40, Hex(0x2a6a3a), 0.3f), kIconLine, 1.6f);
    // Traces, a chip, a capacitor and a resistor.
    for (int i = 0; i < 4; ++i)
        Fill(img, Shape::Rect(12, 24.0f + i * 6, 40, 0.8f).Rotated({32, 34}, -10),
             Hex(0xc8a040, 0.8f));
    // The chip and its pins turn by the same 10 degrees but about the chip's own centre, (25, 30).
    FillOutlined(img, Shape::Rect(18, 24, 14, 12, 1).Rotated({25, 30}, -10), Hex(0x1e1e22),
                 kIconLine, 1);
    for (int i = 0; i < 4; ++i) {
        // Pins are 2 px long and butt against the chip, which spans y = 24 to 36, at four
        // positions on both long sides.
        Fill(img, Shape::Rect(19.0f + i * 3.5f, 22, 1, 2).Rotated({25, 30}, -10), pal::kSteel);
        Fill(img, Shape::Rect(19.0f + i * 3.5f, 36, 1, 2).Rotated({25, 30}, -10), pal::kSteel);
    }
    FillOutlined(img, Shape::Rect(38, 20, 8, 12, 3), Rounded({38, 0}, {46, 0}, Hex(0x2a4aa8)),
                 kIconLine, 1);
    FillOutlined(img, Shape::Capsule({34, 44}, {46, 42}, 2), Hex(0xd8c090), kIconLine, 0.8f);
    // Three colour bands on the resistor, the middle one red.
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(37.0f + i * 3, 41, 1, 4).Rotated({40, 43}, -10),
             i == 1 ? Hex(0xb8302a) : Hex(0x3a2a1a));
    return img;
}

Image Gunpowder() {
    Image img = BlankIcon();
    // A small metal tin with a pile of black grains spilled beside it.
    DrawCan(img, 26, 52, 30, 34, Hex(0x3a3a3e), "", {});
    Fill(img, Shape::Polygon({{26, 28}, {30, 34}, {22, 34}}), Hex(0xd83a32));  // warning flame
    // The disc rounds off the straight base of the triangle, and together they form the flame.
    Fill(img, Shape::Circle({26, 34}, 3), Hex(0xd83a32));
    // Fixed at scale 1, whereas DrawLabel would choose scale 2 whenever the word fitted.
    DrawPixelText(img, "BLACK", 16, 40, 1, Hex(0xe8e0d0));
    // The ellipse would reach y = 59, but the clip ends at 56, which gives the heap a flat base to
    // rest on.
    Shape heap = Shape::Ellipse({48, 54}, 12, 5).Intersect(Shape::Rect(0, 46, 64, 10));
    FillOutlined(img, heap, Grain(Solid(Hex(0x2a2a2c)), 0.6f, 0.4f, 195), kIconLine, 1);
    return img;
}

Image Spring() {
    Image img = BlankIcon();
    // A coil spring, back halves of the turns darker.
    for (int i = 0; i < 7; ++i) {
        float y = 14.0f + i * 6;
        Stroke(img, Shape::Arc({32, y}, 14, 0.1f, 180, 360), 4, kIconLine);
        Stroke(img, Shape::Arc({32, y}, 14, 0.1f, 180, 360), 2.2f, Shade(pal::kMetal, 0.7f));
    }
    // A second pass, so that all the back arcs are down before any front strand crosses them. Each
    // strand drops 6 px from left to right, the distance between turns, and so ends level with the
    // next arc.
    for (int i = 0; i < 7; ++i) {
        float y = 14.0f + i * 6;
        Fill(img, Shape::Capsule({18, y}, {46, y + 6}, 2.2f), kIconLine);
        Fill(img, Shape::Capsule({18, y}, {46, y + 6}, 1.2f), Steel({0, y - 2}, {0, y + 8}));
    }
    return img;
}

Image Cardboard() {
    Image img = BlankIcon();
    Shape sheet = Shape::Polygon({{6, 20}, {48, 12}, {58, 40}, {14, 52}});
    FillOutlined(img, sheet, Grain(Dome({20, 20}, 50, pal::kCardboard, 0.3f), 2, 0.08f, 197),
                 kIconLine, 1.5f);
    // The fold joins the midpoints of the sheet's two long edges, so it must move if the sheet's
    // corners do.
    Stroke(img, Shape::Polygon({{27, 16}, {36, 46}}), 1.2f,
           Shade(pal::kCardboard, 0.75f));  // a fold
    // Flutes show along the torn edge, and a strip of tape.
    for (float t = 0; t < 1; t += 0.08f) {
        // Walks along the right edge between two corners of the sheet. Steps of 0.08 give thirteen
        // dots about 2.4 px apart, moved a pixel inwards.
        V2 p = V2{48, 12} + (V2{58, 40} - V2{48, 12}) * t;
        Fill(img, Shape::Circle(p + V2{-1, 0}, 0.9f), Shade(pal::kCardboard, 0.6f));
    }
    Fill(img, Shape::Polygon({{12, 28}, {30, 24}, {31, 29}, {13, 33}}), Hex(0xd8c8a0, 0.8f));
    return img;
}
}  // namespace

// Each drawer starts on its own canvas, and Nails owns its generator, so reordering these calls
// changes no picture.
void DrawMaterialIcons(SpriteSet& set) {
    AddIcon(set, "icon_material_rags", Rags(), "Rags");
    AddIcon(set, "icon_material_cloth", Cloth(), "Piece of cloth (folded)");
    AddIcon(set, "icon_material_nails", Nails(), "Nails");
    AddIcon(set, "icon_material_screws", Screws(), "Screws");
    AddIcon(set, "icon_material_bolts", Bolts(), "Bolts with nuts");
    AddIcon(set, "icon_material_plank", Plank(), "Wooden plank");
    AddIcon(set, "icon_material_stick", Stick(), "Wooden stick");
    AddIcon(set, "icon_material_metal_scrap", MetalScrap(), "Metal scrap");
    AddIcon(set, "icon_material_pipe", Pipe(), "Metal pipe");
    AddIcon(set, "icon_material_duct_tape", DuctTape(), "Duct tape");
    AddIcon(set, "icon_material_rope", Rope(), "Rope");
    AddIcon(set, "icon_material_wire", Wire(), "Copper wire");
    AddIcon(set, "icon_material_leather", Leather(), "Piece of leather");
    AddIcon(set, "icon_material_plastic_scrap", PlasticScrap(), "Plastic scrap");
    AddIcon(set, "icon_material_glass_shards", GlassShards(), "Glass shards");
    AddIcon(set, "icon_material_electronic_parts", ElectronicParts(),
            "Electronic parts (circuit board)");
    AddIcon(set, "icon_material_gunpowder", Gunpowder(), "Gunpowder (tin and spilled grains)");
    AddIcon(set, "icon_material_spring", Spring(), "Spring");
    AddIcon(set, "icon_material_thread", Thread(), "Spool of thread");
    AddIcon(set, "icon_material_cardboard", Cardboard(), "Cardboard");
}

}  // namespace dw::art
