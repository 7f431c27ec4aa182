// Icons for tools, materials, recipe books, power items, vehicle parts, keys,
// and one icon per placeable world object (fitted from its world sprite).
#include "IconKit.h"

namespace dw::art {

namespace {
Image Blank() {
    return Image(kIcon, kIcon);
}
// The gradient runs from light at a to dark at b, so the two points choose its direction: equal x
// values give plain top-to-bottom shading.
Paint Metal(V2 a, V2 b) {
    return Linear(a, b, Tint(pal::kSteel, 0.3f), Shade(pal::kMetal, 0.6f));
}

// The unnamed namespace lets this share its name with the function of the same signature in
// MeleeIcons.cpp; outside it the two would clash at link time.
Image Screwdriver() {
    Image img = Blank();
    FillOutlined(img, Shape::Capsule({30, 34}, {54, 10}, 1.8f), Metal({0, 10}, {0, 34}), kIconLine,
                 1.2f);
    FillOutlined(img, Shape::Capsule({10, 54}, {28, 36}, 6),
                 Linear({10, 40}, {28, 50}, Hex(0xe0b030), Hex(0xa06a10)), kIconLine, 1.5f);
    Fill(img, Shape::Capsule({14, 48}, {24, 38}, 1), Hex(0x2a2a2a, 0.5f));
    return img;
}

Image Hammer() {
    Image img = Blank();
    FillOutlined(img, Shape::Capsule({14, 56}, {38, 20}, 3.5f),
                 Linear({0, 20}, {0, 56}, pal::kWoodLight, pal::kWoodDark), kIconLine, 1.4f);
    // The haft climbs 36 over a run of 24, about 56 degrees, so turning the head by 34 sets it
    // square to the haft. It is drawn second to cover the haft's top.
    Shape head = Shape::RoundRect({40, 16}, {16, 6}, 2).Rotated({40, 16}, 34);
    FillOutlined(img, head, Metal({30, 8}, {50, 24}), kIconLine, 1.5f);
    return img;
}

Image Wrench() {
    Image img = Blank();
    FillOutlined(img, Shape::Capsule({16, 50}, {46, 18}, 4), Metal({0, 18}, {0, 50}), kIconLine,
                 1.4f);
    Shape jaw = Shape::Circle({48, 16}, 9).Subtract(Shape::Rect(46, 2, 8, 14).Rotated({50, 9}, 45));
    FillOutlined(img, jaw, Metal({40, 8}, {56, 24}), kIconLine, 1.4f);
    FillOutlined(img, Shape::Circle({15, 51}, 7).Subtract(Shape::Circle({15, 51}, 3.5f)),
                 Metal({8, 44}, {22, 58}), kIconLine, 1.3f);
    return img;
}

Image Rags() {
    Image img = Blank();
    // Each rag is shifted 8 right and 7 down and is 2 smaller than the one before, so part of each
    // stays visible. Adding i to the numbers given to Blob and Grain varies their shape and
    // texture.
    for (int i = 0; i < 3; ++i) {
        Rgba c = i == 0 ? Hex(0xb8a890) : (i == 1 ? Hex(0x8a6a5a) : Hex(0x6a7a8a));
        FillOutlined(img, Blob({24.0f + i * 8, 28.0f + i * 7}, 16 - i * 2, 0.3f, 151 + i, 6),
                     Grain(Solid(c), 1.5f, 0.2f, i), kIconLine, 1.3f);
    }
    return img;
}

Image Saw() {
    Image img = Blank();
    std::vector<V2> blade = {{20, 24}, {58, 12}, {60, 18}};
    // The teeth run from the tip back towards the handle. Odd points sit 3 lower, so the line goes
    // (58, 18), (54, 22.4), (50, 20.8) and so on to (22, 33.6).
    for (int i = 0; i < 10; ++i)
        blade.push_back({58 - i * 4.0f, 18 + i * 1.4f + (i % 2 ? 3 : 0)});
    blade.push_back({22, 36});
    FillOutlined(img, Shape::Polygon(blade), Metal({0, 12}, {0, 36}), kIconLine, 1.3f);
    // The handle covers the blade's rear end at x 20 to 22, while its hole, x 10 to 18, stays
    // clear of the blade.
    Shape handle =
        Shape::RoundRect({14, 34}, {10, 13}, 4).Subtract(Shape::RoundRect({14, 34}, {4, 6}, 2));
    FillOutlined(img, handle, Linear({4, 20}, {24, 48}, Hex(0xb8302a), Hex(0x7a1a14)), kIconLine,
                 1.4f);
    return img;
}

Image Lighter() {
    Image img = Blank();
    FillOutlined(img, Shape::RoundRect({30, 40}, {11, 17}, 3),
                 Linear({19, 0}, {41, 0}, Hex(0x4a8ad0), Hex(0x2a4a7a)), kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(21, 16, 18, 8, 1), Metal({0, 16}, {0, 24}), kIconLine, 1.2f);
    Fill(img, Shape::Ellipse({30, 11}, 3.5f, 6),
         Radial({30, 12}, 6, Hex(0xfff0b0), Hex(0xff8a20, 0.7f)), 1.5f);
    return img;
}

Image Matches() {
    Image img = Blank();
    DrawBox3d(img, 10, 26, 38, 22, 8, Hex(0xc0302a), Hex(0xd85a3a));
    DrawPixelText(img, "FIRE", 17, 33, 2, Hex(0xf8e8c0));
    for (int i = 0; i < 3; ++i) {
        FillOutlined(img, Shape::Capsule({40.0f + i * 5, 24}, {34.0f + i * 5, 6}, 1),
                     pal::kWoodLight, kIconLine, 0.8f);
        Fill(img, Shape::Circle({34.0f + i * 5, 6}, 2.2f), Hex(0xa8201a));
    }
    return img;
}

Image Planks() {
    Image img = Blank();
    for (int i = 0; i < 3; ++i) {
        // All three boards turn about the icon's centre, not their own, which keeps them parallel
        // with the gap of 2 left by a step of 11 and a height of 9.
        Shape p = Shape::Rect(6, 16.0f + i * 11, 52, 9, 1).Rotated({32, 32}, -12);
        FillOutlined(img, p,
                     Grain(Solid(Shade(pal::kWoodLight, 1 - i * 0.08f)), 2, 0.2f, 160 + i, 5, 0.6f),
                     kIconLine, 1.3f);
    }
    return img;
}

Image Nails() {
    Image img = Blank();
    Rng rng(3);
    for (int i = 0; i < 6; ++i) {
        // Braces guarantee that the first Range call supplies x and the second y; in plain
        // function arguments the order would be open, and the same seed could give another picture
        // under another compiler.
        V2 a{rng.Range(12, 44), rng.Range(14, 44)};
        // With an angle between 0 and 3.14 the sine isn't negative, so the nail's point is never
        // higher than its head at a.
        float ang = rng.Range(0, 3.14f);
        V2 b = a + V2{std::cos(ang), std::sin(ang)} * 22;
        FillOutlined(img, Shape::Capsule(a, b, 1.3f), Metal(a, b), kIconLine, 1);
        FillOutlined(img, Shape::Circle(a, 2.6f), pal::kSteel, kIconLine, 0.9f);
    }
    return img;
}

Image Scrap() {
    Image img = Blank();
    FillOutlined(img, Shape::Polygon({{8, 40}, {30, 22}, {44, 30}, {36, 52}, {14, 54}}),
                 Grain(Metal({8, 22}, {44, 54}), 3, 0.3f, 171), kIconLine, 1.4f);
    FillOutlined(img, Shape::Polygon({{30, 16}, {56, 12}, {58, 30}, {40, 34}}),
                 Grain(Solid(Hex(0x8a5a3a)), 3, 0.3f, 172), kIconLine, 1.4f);
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Circle({22.0f + i * 6, 42}, 1.2f), Hex(0x2a2a2a));
    return img;
}

Image Cloth() {
    Image img = Blank();
    FillOutlined(img, Shape::Polygon({{6, 24}, {50, 16}, {58, 40}, {12, 50}}),
                 Grain(Solid(Hex(0xc8b8a0)), 1.2f, 0.15f, 181), kIconLine, 1.4f);
    Fill(img, Shape::Polygon({{10, 30}, {52, 22}, {54, 28}, {12, 36}}), Hex(0x8a3a30, 0.8f));
    return img;
}

Image Rope() {
    Image img = Blank();
    V2 c{32, 34};
    // The coils go from the outside in, 4 apart. Each is a dark ring of width 5.5 with a tan one
    // of 3.5 on top, so a dark line remains between neighbours.
    for (int r = 20; r >= 8; r -= 4) {
        Stroke(img, Shape::Circle(c, static_cast<float>(r)), 5.5f, kIconLine);
        Stroke(img, Shape::Circle(c, static_cast<float>(r)), 3.5f, Hex(0xc8a868));
    }
    // 24 steps of 0.26 make 6.24 radians, just short of a full turn. The marks cross radius 20, so
    // only the outer coil gets them, and the extra 0.12 at the outer end slants them like twisted
    // strands.
    for (int i = 0; i < 24; ++i) {
        float a = i * 0.26f;
        Fill(img,
             Shape::Capsule(c + V2{std::cos(a), std::sin(a)} * 19,
                            c + V2{std::cos(a + 0.12f), std::sin(a + 0.12f)} * 21, 0.5f),
             Hex(0x8a6a38));
    }
    return img;
}

Image DuctTape() {
    Image img = Blank();
    V2 c{32, 34};
    FillOutlined(img, Shape::Circle(c, 21), Dome(c + V2{-4, -4}, 22, Hex(0x9aa0a6), 0.4f),
                 kIconLine, 1.6f);
    FillOutlined(img, Shape::Circle(c, 10), Hex(0xc8a878), kIconLine, 1.2f);
    Fill(img, Shape::Circle(c, 7), Hex(0x000000, 0));
    // The hole comes after both circles, which would otherwise fill it again, and leaves a card
    // ring 3 wide between radius 7 and 10.
    Erase(img, Shape::Circle(c, 7));
    FillOutlined(img, Shape::Polygon({{48, 44}, {60, 52}, {56, 58}, {44, 50}}), Hex(0x9aa0a6),
                 kIconLine, 1);
    return img;
}

Image Book(Rgba cover, int symbol) {
    Image img = Blank();
    FillOutlined(img, Shape::Rect(14, 8, 38, 50, 2), Hex(0xf0ead8), kIconLine, 1.5f);
    // The cover lies 4 left and 2 up from the page block drawn before it, so pages show along the
    // right and bottom edges.
    FillOutlined(img, Shape::Rect(10, 6, 38, 50, 2),
                 Grain(Dome({20, 16}, 50, cover, 0.3f), 3, 0.06f, 190), kIconLine, 1.5f);
    Fill(img, Shape::Rect(10, 6, 5, 50), Shade(cover, 0.65f));
    V2 c{31, 28};
    Rgba ink = Hex(0xf0e6c8);
    // Values 0 to 4 each have an emblem and anything else gets text lines. The crafting book
    // passes 5 and relies on that default, so a new case 5 would change its cover.
    switch (symbol) {
        case 0:
            Fill(img, Shape::Rect(c.x - 3, c.y - 9, 6, 18), ink);
            Fill(img, Shape::Rect(c.x - 9, c.y - 3, 18, 6), ink);
            break;
        case 1:
            Fill(img, Shape::Capsule(c + V2{-9, 9}, c + V2{9, -9}, 2), ink);
            Fill(img, Shape::Capsule(c + V2{-9, -9}, c + V2{9, 9}, 2), ink);
            break;
        case 2:
            Stroke(img, Shape::Circle(c, 7), 3, ink);
            for (int i = 0; i < 8; ++i) {
                float a = i * 0.785f;
                Fill(img, Shape::Circle(c + V2{std::cos(a), std::sin(a)} * 10, 2), ink);
            }
            break;
        case 3:
            Fill(img, Shape::Polygon({c + V2{-11, 8}, c + V2{0, -10}, c + V2{11, 8}}), ink);
            break;
        case 4:
            Fill(img, Shape::RoundRect(c + V2{0, 2}, {9, 6}, 3), ink);
            Fill(img, Shape::Rect(c.x - 11, c.y - 2, 22, 2), ink);
            break;
        default:
            for (int i = 0; i < 4; ++i)
                Fill(img, Shape::Rect(c.x - 10, c.y - 8 + i * 5.0f, 20, 2), ink);
            break;
    }
    Fill(img, Shape::Rect(16, 46, 28, 3), WithAlpha(ink, 0.6f));
    return img;
}

Image Battery(const std::string& label, float w, float h, Rgba band) {
    Image img = Blank();
    V2 c{32, 34};
    // w and h are full sizes, while RoundRect takes half sizes, hence the halving.
    FillOutlined(img, Shape::RoundRect(c, {w / 2, h / 2}, 3),
                 Linear(c - V2{w / 2, 0}, c + V2{w / 2, 0}, Hex(0x3a3a40), Hex(0x15151a)),
                 kIconLine, 1.5f);
    // The band ends at c.y + 3 - 0.15 * h, so for a positive h it stays above the label at c.y +
    // 4. With h of 40 it covers y 17 to 31.
    Fill(img, Shape::Rect(c.x - w / 2, c.y - h / 2 + 3, w, h * 0.35f), band);
    FillOutlined(img, Shape::Rect(c.x - 3, c.y - h / 2 - 4, 6, 5, 1), pal::kSteel, kIconLine, 1);
    DrawPixelText(img, label, c.x - PixelTextWidth(label, 1.6f) / 2, c.y + 4, 1.6f, Hex(0xf0f0f0));
    return img;
}

Image Battery9V() {
    Image img = Blank();
    FillOutlined(img, Shape::RoundRect({32, 36}, {13, 18}, 2),
                 Linear({19, 0}, {45, 0}, Hex(0x3a3a40), Hex(0x15151a)), kIconLine, 1.5f);
    Fill(img, Shape::Rect(19, 22, 26, 10), Hex(0xd8a030));
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Rect(32 + side * 6.0f - 3, 12, 6, 6, 1), pal::kSteel, kIconLine,
                     1);
    DrawPixelText(img, "9V", 26, 40, 2, Hex(0xf0f0f0));
    return img;
}

Image Flashlight(bool on) {
    Image img = Blank();
    // The beam goes first so the lens and head cover its narrow end. Beam, lens and button are the
    // only parts that depend on the flag, so the two icons line up when one replaces the other.
    if (on) Fill(img, Shape::Polygon({{46, 18}, {64, 0}, {64, 30}}), Hex(0xfff2c0, 0.55f), 4);
    Shape body = Shape::Capsule({12, 50}, {36, 26}, 5).Union(Shape::Circle({42, 20}, 9));
    FillOutlined(img, body, Linear({10, 20}, {40, 50}, Hex(0x5a5e66), Hex(0x1a1c20)), kIconLine,
                 1.5f);
    Fill(img, Shape::Circle({43, 19}, 6),
         on ? Radial({43, 19}, 6, Hex(0xffffff), Hex(0xffe8a0)) : Solid(Hex(0x8aa0b0)));
    FillOutlined(img, Shape::Rect(20, 36, 6, 4, 1).Rotated({23, 38}, -45),
                 on ? Hex(0x4ad04a) : Hex(0xd04a3a), kIconLine, 0.8f);
    return img;
}

Image Lantern(bool on) {
    Image img = Blank();
    // The halo fades to zero opacity in the same colour at its own radius of 26, so it has no hard
    // rim, and it lies behind everything drawn later.
    if (on)
        Fill(img, Shape::Circle({32, 36}, 26),
             Radial({32, 36}, 26, Hex(0xffe8a0, 0.55f), Hex(0xffe8a0, 0)), 6);
    // From 180 to 360 degrees the arc is the upper half, with its ends at y 14 tucked under the
    // cap that follows.
    Stroke(img, Shape::Arc({32, 14}, 9, 2, 180, 360), 2.5f, kIconLine);
    FillOutlined(img, Shape::Rect(20, 12, 24, 6, 2), pal::kMetalDark, kIconLine, 1.3f);
    FillOutlined(
        img, Shape::Rect(22, 18, 20, 28, 3),
        on ? Radial({32, 32}, 16, Hex(0xfff6d0), Hex(0xf0a030)) : Solid(Hex(0x8aa8b8, 0.7f)),
        kIconLine, 1.3f);
    for (int side = -1; side <= 1; side += 2)
        Fill(img, Shape::Rect(32 + side * 8.0f - 1, 18, 2, 28), pal::kMetalDark);
    FillOutlined(img, Shape::Rect(18, 46, 28, 8, 2), pal::kMetalDark, kIconLine, 1.3f);
    return img;
}

Image Radio() {
    Image img = Blank();
    FillOutlined(img, Shape::Rect(8, 22, 48, 32, 4),
                 Linear({0, 22}, {0, 54}, Hex(0x5a4a3a), Hex(0x2a2018)), kIconLine, 1.5f);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 5; ++i)
            Fill(img, Shape::Circle({15.0f + i * 4, 30.0f + j * 5}, 1.1f), Hex(0x15100c));
    FillOutlined(img, Shape::Rect(36, 28, 16, 8, 1), Hex(0xd8c890), kIconLine, 1);
    Fill(img, Shape::Rect(43, 29, 1, 6), Hex(0xb8302a));
    FillOutlined(img, Shape::Circle({40, 45}, 4), pal::kSteel, kIconLine, 1);
    FillOutlined(img, Shape::Circle({50, 45}, 3), pal::kSteel, kIconLine, 1);
    FillOutlined(img, Shape::Capsule({46, 22}, {56, 4}, 1), pal::kSteel, kIconLine, 0.8f);
    return img;
}

Image LighterFluid() {
    Image img = Blank();
    DrawBottle(img, 32, 58, 24, 48, Hex(0xd8d8d0), Hex(0xd8d8d0), 0.0f, Hex(0xb8302a),
               Hex(0xd8a030));
    DrawPixelText(img, "FUEL", 25, 40, 1.5f, Hex(0x2a1a10));
    return img;
}

Image Wheel() {
    Image img = Blank();
    V2 c{32, 32};
    FillOutlined(img, Shape::Circle(c, 26), Hex(0x1e1e22), kIconLine, 1.6f);
    for (int i = 0; i < 24; ++i) {
        // 24 steps of 0.2618 close the full circle. The tread marks end at 25 plus their own
        // radius of 1, which is exactly the tyre's edge at 26.
        float a = i * 0.2618f;
        Fill(img,
             Shape::Capsule(c + V2{std::cos(a), std::sin(a)} * 22,
                            c + V2{std::cos(a), std::sin(a)} * 25, 1),
             Hex(0x3a3a40));
    }
    FillOutlined(img, Shape::Circle(c, 14), Metal(c - V2{14, 14}, c + V2{14, 14}), kIconLine, 1.3f);
    for (int i = 0; i < 5; ++i) {
        // 1.2566 is a fifth of a turn. At radius 8 the dots span 5.8 to 10.2, between the hub of 4
        // and the rim of 14.
        float a = i * 1.2566f;
        Fill(img, Shape::Circle(c + V2{std::cos(a), std::sin(a)} * 8, 2.2f),
             Shade(pal::kMetal, 0.55f));
    }
    FillOutlined(img, Shape::Circle(c, 4), pal::kSteel, kIconLine, 1);
    return img;
}

Image CarBattery() {
    Image img = Blank();
    DrawBox3d(img, 8, 22, 42, 30, 8, Hex(0x2a2c30), Hex(0x3a3c42));
    FillOutlined(img, Shape::Rect(14, 16, 7, 8, 1), Hex(0xb8302a), kIconLine, 1.1f);
    FillOutlined(img, Shape::Rect(38, 16, 7, 8, 1), Hex(0x2a4a8a), kIconLine, 1.1f);
    Fill(img, Shape::Rect(12, 36, 34, 8), Hex(0xd8a030));
    DrawPixelText(img, "12V", 19, 37, 2, Hex(0x1a1a1a));
    return img;
}

Image SparkPlug() {
    Image img = Blank();
    Shape body = Shape::RoundRect({32, 22}, {7, 14}, 5);
    FillOutlined(img, body, Linear({25, 0}, {39, 0}, Hex(0xf4f0e8), Hex(0xb8b0a0)), kIconLine,
                 1.4f);
    // The nut starts at y 34 and the insulator ends at 36, so the joint is hidden; the thread then
    // begins at 42, where the nut stops.
    FillOutlined(img, Shape::Rect(24, 34, 16, 8, 1), Metal({0, 34}, {0, 42}), kIconLine, 1.3f);
    FillOutlined(img, Shape::Rect(27, 42, 10, 12), Metal({27, 0}, {37, 0}), kIconLine, 1.2f);
    for (int i = 0; i < 4; ++i)
        Fill(img, Shape::Rect(27, 44.0f + i * 3, 10, 1), Shade(pal::kMetal, 0.5f));
    FillOutlined(img, Shape::Rect(30, 4, 4, 6, 1), pal::kSteel, kIconLine, 1);
    return img;
}

Image EnginePart() {
    Image img = Blank();
    FillOutlined(img, Shape::RoundRect({30, 36}, {22, 16}, 4),
                 Grain(Metal({8, 20}, {52, 52}), 3, 0.12f, 201), kIconLine, 1.6f);
    // The blocks reach y 22, 2 below the top of the case at y 20, so they look fixed to it.
    for (int i = 0; i < 4; ++i)
        FillOutlined(img, Shape::Rect(12.0f + i * 10, 14, 7, 8, 1.5f), Hex(0x3a3c42), kIconLine,
                     1.1f);
    for (int i = 0; i < 5; ++i)
        Fill(img, Shape::Rect(12, 30.0f + i * 4, 36, 1.5f), Shade(pal::kMetal, 0.55f));
    // The wheel is centred on the case's right edge at x 52 and drawn last, so it covers that edge
    // and the ends of the lower ribs.
    FillOutlined(img, Shape::Circle({52, 44}, 7), pal::kMetalDark, kIconLine, 1.2f);
    return img;
}

Image FuelTank() {
    Image img = Blank();
    FillOutlined(img, Shape::RoundRect({32, 36}, {26, 14}, 9),
                 Grain(Dome({22, 28}, 30, Hex(0x4a4e56), 0.4f), 3, 0.1f, 211), kIconLine, 1.6f);
    Fill(img, Shape::Rect(8, 34, 48, 2), Hex(0x2a2c30));
    FillOutlined(img, Shape::Circle({44, 26}, 4.5f), pal::kSteel, kIconLine, 1.1f);
    return img;
}

Image Keycard() {
    Image img = Blank();
    Shape card = Shape::RoundRect({32, 34}, {24, 15}, 3).Rotated({32, 34}, -12);
    FillOutlined(img, card, Linear({8, 20}, {56, 48}, Hex(0xe8e8ea), Hex(0xa8acb2)), kIconLine,
                 1.5f);
    // Stripe and chip turn about the card's centre by the card's angle; turning about their own
    // centres would leave them out of line.
    Fill(img, Shape::Rect(10, 30, 44, 5).Rotated({32, 34}, -12), Hex(0x2a2a2e));
    Fill(img, Shape::Rect(14, 38, 10, 8, 1).Rotated({32, 34}, -12), pal::kBrass);
    return img;
}

Image Key() {
    Image img = Blank();
    FillOutlined(img, Shape::Circle({20, 24}, 10).Subtract(Shape::Circle({20, 24}, 4)),
                 Linear({10, 14}, {30, 34}, Hex(0xe8c860), Hex(0x9a7a20)), kIconLine, 1.4f);
    FillOutlined(img, Shape::Capsule({28, 32}, {52, 52}, 2.5f),
                 Linear({28, 32}, {52, 52}, Hex(0xe8c860), Hex(0x9a7a20)), kIconLine, 1.3f);
    // Each bit is 6 right and 5 down from the last, the slope of the shaft (24 by 20), and its
    // pivot moves along with it. The turn of 40 degrees matches that slope of about 39.8.
    for (int i = 0; i < 2; ++i)
        FillOutlined(img,
                     Shape::Rect(42.0f + i * 6, 46.0f + i * 5, 4, 7)
                         .Rotated({44.0f + i * 6, 49.0f + i * 5}, 40),
                     Hex(0xc8a840), kIconLine, 0.9f);
    return img;
}

Image FitToIcon(const Image& src) {
    // Scales a world sprite into the icon square, keeping its aspect.
    float k = std::min(56.0f / src.width(), 56.0f / src.height());
    // Small sprites grow at most twofold: 16 by 16 would allow 3.5 but ends up 32 by 32. A 128 by
    // 64 sprite gets 0.4375 and becomes 56 by 28.
    k = std::min(k, 2.0f);
    // The cast drops fractions, so a thin side could become 0; 200 by 3 gives 0.84, which max
    // raises to 1.
    int w = std::max(1, static_cast<int>(src.width() * k)),
        h = std::max(1, static_cast<int>(src.height() * k));
    Image scaled = src.Resized(w, h);
    Image img = Blank();
    img.Draw(scaled, (kIcon - w) / 2, (kIcon - h) / 2);
    return img;
}
}  // namespace

// The props sprites must already be in the set when this runs, as the last part makes icons from
// whatever it finds there.
void DrawMiscIcons(SpriteSet& set) {
    AddIcon(set, "icon_tool_screwdriver", Screwdriver(), "Screwdriver (dismantling tool)");
    AddIcon(set, "icon_tool_hammer", Hammer(), "Hammer (dismantling tool)");
    AddIcon(set, "icon_tool_wrench", Wrench(), "Wrench");
    AddIcon(set, "icon_tool_rags", Rags(), "Rags (dismantling cloth)");
    AddIcon(set, "icon_tool_saw", Saw(), "Hand saw");
    AddIcon(set, "icon_tool_lighter", Lighter(), "Lighter");
    AddIcon(set, "icon_tool_matches", Matches(), "Box of matches");
    AddIcon(set, "icon_mat_planks", Planks(), "Wooden planks");
    AddIcon(set, "icon_mat_nails", Nails(), "Nails");
    AddIcon(set, "icon_mat_scrap", Scrap(), "Scrap metal");
    AddIcon(set, "icon_mat_cloth", Cloth(), "Piece of cloth");
    AddIcon(set, "icon_mat_rope", Rope(), "Rope");
    AddIcon(set, "icon_mat_duct_tape", DuctTape(), "Duct tape");
    // The symbol numbers are the cases of the switch in Book, and id becomes the end of the icon's
    // name.
    const struct {
        const char* id;
        Rgba cover;
        int symbol;
        const char* meaning;
    } books[] = {{"medicine", Hex(0xb8302a), 0, "Recipe book: medicine"},
                 {"weapons", Hex(0x3a3e34), 1, "Recipe book: weapons"},
                 {"mechanics", Hex(0x2a4a7a), 2, "Recipe book: mechanics"},
                 {"survival", Hex(0x4a6a3a), 3, "Recipe book: survival"},
                 {"cooking", Hex(0xc8802a), 4, "Recipe book: cooking"},
                 {"crafting", Hex(0x6a4a2a), 5, "Recipe book: crafting"}};
    for (const auto& b : books)
        AddIcon(set, std::string("icon_book_") + b.id, Book(b.cover, b.symbol), b.meaning);
    AddIcon(set, "icon_battery_aa", Battery("AA", 18, 40, Hex(0xd8a030)), "AA battery");
    AddIcon(set, "icon_battery_aaa", Battery("AAA", 14, 36, Hex(0x3a8ad0)), "AAA battery");
    AddIcon(set, "icon_battery_9v", Battery9V(), "9V battery");
    AddIcon(set, "icon_power_lighter_fluid", LighterFluid(), "Lighter fluid (fuel power source)");
    AddIcon(set, "icon_flashlight_off", Flashlight(false), "Flashlight, off");
    AddIcon(set, "icon_flashlight_on", Flashlight(true), "Flashlight, on");
    AddIcon(set, "icon_lamp_off", Lantern(false), "Lantern, off");
    AddIcon(set, "icon_lamp_on", Lantern(true), "Lantern, on");
    AddIcon(set, "icon_radio", Radio(), "Radio");
    AddIcon(set, "icon_part_wheel", Wheel(), "Vehicle wheel");
    AddIcon(set, "icon_part_battery", CarBattery(), "Car battery");
    AddIcon(set, "icon_part_spark_plug", SparkPlug(), "Spark plug");
    AddIcon(set, "icon_part_engine", EnginePart(), "Engine part");
    AddIcon(set, "icon_part_fuel_tank", FuelTank(), "Fuel tank");
    AddIcon(set, "icon_keycard", Keycard(), "Key card");
    AddIcon(set, "icon_key", Key(), "Key");
    // Every placeable world object gets an inventory icon drawn from its world sprite.
    std::vector<std::pair<std::string, Image>> objs;
    // Icons are gathered first and added afterwards, because AddIcon grows the set, and adding to
    // a container inside a loop over it can invalidate the loop. Sprites with _open anywhere in
    // their name are left out.
    for (const Sprite& s : set.sprites())
        if (s.page == "props" && s.name.find("_open") == std::string::npos)
            objs.emplace_back(s.name, FitToIcon(s.image));
    // Moving gives up the image held in objs, which is fine since the list isn't read again. A
    // sprite named crate becomes icon_obj_crate.
    for (auto& [name, img] : objs)
        AddIcon(set, "icon_obj_" + name, std::move(img), "Placeable object icon: " + name);
}

}  // namespace dw::art
