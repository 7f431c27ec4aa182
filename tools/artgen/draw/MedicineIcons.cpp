// Icons for medicine: bandages, pills, sprays, splints, kits and injectors.
#include <cmath>

#include "IconKit.h"

namespace dw::art {

namespace {
// This red colours the first aid case and the cap of the antibiotics bottle; the crosses
// themselves get their colour as an argument, a near-white at each call.
const Rgba kCrossRed = Hex(0xd83a32);

// Two bars, each size long and 0.36 of size wide, are centred on c, so size 22 gives bars of 22 by
// 7.92. Both cover the middle, so a see-through colour would be laid there twice.
void Cross(Image& img, V2 c, float size, Rgba col) {
    Fill(img, Shape::Rect(c.x - size * 0.18f, c.y - size / 2, size * 0.36f, size, 0.5f), col);
    Fill(img, Shape::Rect(c.x - size / 2, c.y - size * 0.18f, size, size * 0.36f, 0.5f), col);
}

Image Bandage() {
    Image img = BlankIcon();
    V2 c{28, 36};
    FillOutlined(img, Shape::Circle(c, 16), Dome(c, 16, Hex(0xf0ece4), 0.3f), kIconLine, 1.5f);
    Stroke(img, Shape::Circle(c, 11), 0.8f, Hex(0xc8c0b0));
    Stroke(img, Shape::Circle(c, 6), 0.8f, Hex(0xc8c0b0));
    // The loose end starts on the roll's rim: its left corners are about 16.1 from c against the
    // radius of 16. Change the radius and these offsets together, or a gap opens.
    FillOutlined(
        img,
        Shape::Polygon({{c.x + 14, c.y - 8}, {56, c.y - 4}, {56, c.y + 6}, {c.x + 14, c.y + 8}}),
        Hex(0xe8e4dc), kIconLine, 1.2f);
    return img;
}

Image ImprovisedBandage() {
    Image img = BlankIcon();
    // Strips torn from a checked shirt, knotted in the middle.
    Paint cloth = Plaid(Hex(0xc8b89a), Hex(0x7a3a30));
    // A fixed seed keeps the torn edges the same from run to run. Both strips draw from this one
    // generator, so adding or reordering a Range call changes the points after it.
    Rng rng(201);
    for (int side = -1; side <= 1; side += 2) {
        // The outline goes out along the top edge and comes back along the bottom, since running
        // both loops the same way would make the polygon cross itself. With side at 1, x goes from
        // 36 to 59 while the edges spread, before jitter, from 30 and 40 to 22.5 and 46.
        std::vector<V2> pts;
        for (int j = 0; j <= 5; ++j) {
            float x = 32 + side * (4 + j * 4.6f);
            pts.push_back({x, 30 - j * 1.5f + rng.Range(-1, 1)});
        }
        for (int j = 5; j >= 0; --j) {
            float x = 32 + side * (4 + j * 4.6f);
            pts.push_back({x, 40 + j * 1.2f + rng.Range(-1, 1)});
        }
        FillOutlined(img, Shape::Polygon(pts), cloth, kIconLine, 1.3f);
        // Frayed threads at the torn end.
        for (int k = 0; k < 4; ++k) {
            float y = 29 + k * 3.5f;
            Fill(img, Shape::Capsule({32 + side * 27.0f, y}, {32 + side * 30.0f, y + 1}, 0.5f),
                 Hex(0xc8b89a));
        }
    }
    // The knot comes after both strips because it has to hide their inner ends: they stop 4 short
    // of the middle and the ellipse reaches 7 to each side.
    FillOutlined(img, Shape::Ellipse({32, 36}, 7, 8), Grain(Solid(Hex(0xb8a88a)), 1.5f, 0.2f, 202),
                 kIconLine, 1.3f);
    Fill(img, Shape::Capsule({28, 32}, {36, 40}, 0.8f), Hex(0x7a6a58));
    return img;
}

Image HemostaticBandage() {
    Image img = BlankIcon();
    Rgba tan = Hex(0xb8a078);
    Shape pack = Shape::RoundRect({32, 34}, {22, 17}, 4).Rotated({32, 34}, -8);
    FillOutlined(img, pack, Dome({24, 26}, 32, tan, 0.35f), kIconLine, 1.6f);
    // The seam repeats the pack's centre and its turn of -8 degrees with half sizes 3 smaller,
    // which keeps it parallel to the edge.
    Stroke(img, Shape::RoundRect({32, 34}, {19, 14}, 3).Rotated({32, 34}, -8), 0.8f,
           Shade(tan, 0.7f));
    // A blood drop with a stop bar: the clotting dressing.
    Shape drop =
        Shape::Circle({26, 36}, 6).Union(Shape::Polygon({{20.5f, 34}, {26, 24}, {31.5f, 34}}));
    // Union gives the drop one continuous outline. The triangle's base is 5.5 to each side at y
    // 34, where the circle reaches about 5.66, so no corner sticks out.
    FillOutlined(img, drop, Dome({24, 32}, 8, Hex(0xb8201f), 0.5f), kIconLine, 1);
    Cross(img, {42, 32}, 11, Hex(0xf8f4ec));
    return img;
}

Image PillBottle(Rgba body, Rgba cap, const std::string& text) {
    Image img = BlankIcon();
    Shape b = Shape::RoundRect({32, 38}, {13, 18}, 3);
    FillOutlined(img, b, Linear({19, 0}, {45, 0}, Tint(body, 0.3f), Shade(body, 0.7f)), kIconLine,
                 1.5f);
    FillOutlined(img, Shape::RoundRect({32, 17}, {15, 5}, 2), Dome({28, 14}, 14, cap, 0.4f),
                 kIconLine, 1.3f);
    Fill(img, Shape::Rect(19, 30, 26, 16), Hex(0xf0ece0));
    // Half the measured width is taken off x 32 to centre the text. The scale 1.6 has to be the
    // same in both calls, or the label slips sideways.
    DrawPixelText(img, text, 32 - PixelTextWidth(text, 1.6f) / 2, 34, 1.6f, Hex(0x2a3a6a));
    return img;
}

Image Blister() {
    Image img = BlankIcon();
    Shape card = Shape::RoundRect({32, 32}, {16, 22}, 3).Rotated({32, 32}, -20);
    FillOutlined(img, card, Linear({16, 0}, {48, 0}, Hex(0xd8dce0), Hex(0x9aa0a8)), kIconLine,
                 1.5f);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 2; ++i) {
            // Pockets are laid out on an upright grid and their centres turned about the card's
            // centre by the card's angle. Only the centres move; the ellipses keep their axes
            // level.
            V2 p = Rotate({26.0f + i * 12, 18.0f + j * 9}, {32, 32}, -20);
            FillOutlined(img, Shape::Ellipse(p, 3.6f, 2.6f), Dome(p, 4, Hex(0xe8e4f0), 0.5f),
                         Hex(0x6a6a80), 0.8f);
        }
    return img;
}

Image AntisepticSpray() {
    Image img = BlankIcon();
    Rgba white = Hex(0xf0f0ec);
    Shape bottle = Shape::RoundRect({30, 42}, {12, 16}, 4);
    FillOutlined(img, bottle, Linear({18, 0}, {42, 0}, white, Shade(white, 0.7f)), kIconLine, 1.5f);
    Fill(img, Shape::Rect(18, 36, 24, 14), Hex(0x3a8a5a));
    Cross(img, {30, 43}, 10, Hex(0xf8f8f8));
    // Pump head with a nozzle pointing right, and a mist.
    FillOutlined(img, Shape::Rect(25, 18, 10, 9, 1), Hex(0x3a8a5a), kIconLine, 1.2f);
    FillOutlined(img, Shape::Rect(22, 12, 16, 7, 2), Hex(0xe8e8e4), kIconLine, 1.2f);
    FillOutlined(img, Shape::Rect(37, 13, 7, 3, 1), Hex(0xe8e8e4), kIconLine, 1);
    for (int i = 0; i < 6; ++i) {
        // The angle fans from -0.5 to 0.5 radians around straight right, and i % 3 cycles the
        // reach through 4, 7 and 10 to scatter the drops. The first lands near (51.5, 10.2).
        float a = -0.5f + i * 0.2f;
        Fill(img, Shape::Circle({48 + std::cos(a) * (4 + i % 3 * 3), 14 + std::sin(a) * 8}, 1),
             Hex(0xd8eef4, 0.8f));
    }
    return img;
}

Image FirstAid() {
    Image img = BlankIcon();
    FillOutlined(img, Shape::RoundRect({32, 38}, {24, 17}, 4), Dome({26, 30}, 30, kCrossRed, 0.35f),
                 kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(24, 14, 16, 8, 3), Hex(0x9a2a24), kIconLine, 1.2f);
    Cross(img, {32, 38}, 22, Hex(0xf8f4ec));
    return img;
}

Image Splint() {
    Image img = BlankIcon();
    for (int i = 0; i < 2; ++i)
        FillOutlined(img, Shape::Rect(18.0f + i * 18, 8, 9, 48, 2),
                     Grain(Solid(pal::kWoodLight), 3, 0.15f, i, 1, 4), kIconLine, 1.3f);
    for (int j = 0; j < 3; ++j)
        FillOutlined(img, Shape::Rect(14, 16.0f + j * 14, 36, 5, 1), Hex(0xf0ece4), kIconLine, 1);
    return img;
}

Image SutureKit() {
    Image img = BlankIcon();
    // An open flat case: a curved needle and a loop of black thread on white.
    FillOutlined(img, Shape::RoundRect({32, 38}, {24, 16}, 3),
                 Linear({0, 22}, {0, 54}, Hex(0x4a6a9a), Hex(0x26385a)), kIconLine, 1.6f);
    Fill(img, Shape::RoundRect({32, 38}, {20, 12}, 2), Hex(0xf0f0ec));
    Stroke(img, Shape::Ellipse({30, 40}, 12, 6).Rotated({30, 40}, 12), 0.9f, Hex(0x1a1a1e));
    Stroke(img, Shape::Ellipse({33, 41}, 10, 4).Rotated({33, 41}, -8), 0.9f, Hex(0x1a1a1e));
    // The curved needle on top of the thread, its eye at the right.
    FillOutlined(img, Shape::Arc({32, 44}, 11, 2.2f, 200, 340), pal::kSteel, kIconLine, 0.9f);
    // This is the end point of the needle's arc: 0.01745 turns degrees into radians for cos and
    // sin, giving about (42.3, 40.2). Centre, radius 11 and angle 340 must match the Arc above.
    Fill(img,
         Shape::Circle(V2{32, 44} + V2{std::cos(340 * 0.01745f), std::sin(340 * 0.01745f)} * 11,
                       0.9f),
         kIconLine);
    FillOutlined(img, Shape::Rect(22, 14, 20, 7, 2), Hex(0x26385a), kIconLine, 1.2f);
    Cross(img, {32, 17.5f}, 5, Hex(0xf8f4ec));
    return img;
}

Image Injector() {
    Image img = BlankIcon();
    // The parts are laid out upright around x 32 and all turned 45 degrees about (32, 32), not
    // about their own centres, so they stay in line.
    Shape barrel = Shape::RoundRect({32, 32}, {6, 18}, 2).Rotated({32, 32}, 45);
    FillOutlined(img, barrel, Hex(0xe0eef4, 0.9f), kIconLine, 1.4f);
    Fill(img, Shape::RoundRect({32, 38}, {4.5f, 9}, 1).Rotated({32, 32}, 45), Hex(0xe8c040));
    FillOutlined(
        img, Shape::Capsule(Rotate({32, 12}, {32, 32}, 45), Rotate({32, 2}, {32, 32}, 45), 0.7f),
        pal::kSteel, kIconLine, 0.8f);
    FillOutlined(img, Shape::Rect(24, 49, 16, 4, 1).Rotated({32, 32}, 45), pal::kMetal, kIconLine,
                 1);
    return img;
}
}  // namespace

void DrawMedicineIcons(SpriteSet& set) {
    AddIcon(set, "icon_medicine_bandage", Bandage(), "Bandage roll");
    AddIcon(set, "icon_medicine_improvised_bandage", ImprovisedBandage(),
            "Improvised bandage (knotted cloth strips)");
    AddIcon(set, "icon_medicine_hemostatic_bandage", HemostaticBandage(),
            "Hemostatic bandage (sealed dressing pack)");
    AddIcon(set, "icon_medicine_painkillers", PillBottle(Hex(0xe8a030), Hex(0xf0f0f0), "PILL"),
            "Painkiller pills");
    AddIcon(set, "icon_medicine_antibiotics", PillBottle(Hex(0x5a9ad0), kCrossRed, "ANTI"),
            "Antibiotics");
    AddIcon(set, "icon_medicine_vitamins", Blister(), "Vitamins (blister pack)");
    AddIcon(set, "icon_medicine_antiseptic", AntisepticSpray(), "Antiseptic spray");
    AddIcon(set, "icon_medicine_splint", Splint(), "Splint");
    AddIcon(set, "icon_medicine_suture_kit", SutureKit(), "Suture kit (needle and thread)");
    AddIcon(set, "icon_medicine_painkiller_injector", Injector(), "Painkiller injector");
    AddIcon(set, "icon_medicine_first_aid_kit", FirstAid(), "First aid kit");
}

}  // namespace dw::art
