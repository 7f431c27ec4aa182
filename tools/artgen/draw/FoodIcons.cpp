// Icons for food, drinks, fuel and medicine.
#include "IconKit.h"

namespace dw::art {

namespace {
Image Blank() {
    return Image(kIcon, kIcon);
}

Image Apple() {
    Image img = Blank();
    V2 c{32, 36};
    Shape body = Shape::Circle(c + V2{-6, 0}, 15)
                     .Union(Shape::Circle(c + V2{6, 0}, 15))
                     .Union(Shape::Circle(c + V2{0, 6}, 14));
    FillOutlined(img, body, Dome(c + V2{-4, -4}, 20, Hex(0xc0302a), 0.5f), kIconLine, 1.6f);
    Fill(img, Shape::Ellipse(c + V2{-9, -7}, 3, 5), Hex(0xffffff, 0.45f), 2);
    FillOutlined(img, Shape::Capsule(c + V2{0, -12}, c + V2{2, -22}, 1.5f), pal::kWoodDark,
                 kIconLine, 1);
    FillOutlined(img, Shape::Ellipse(c + V2{9, -19}, 7, 3.5f).Rotated(c + V2{9, -19}, -25),
                 Dome(c + V2{9, -19}, 7, pal::kLeaf), kIconLine, 1);
    return img;
}

Image Bread() {
    Image img = Blank();
    Shape loaf = Shape::RoundRect({32, 36}, {24, 13}, 12);
    FillOutlined(img, loaf, Dome({26, 30}, 26, Hex(0xc08a48), 0.55f), kIconLine, 1.6f);
    for (int i = 0; i < 4; ++i)
        Fill(img, Shape::Capsule({16.0f + i * 10, 32}, {22.0f + i * 10, 27}, 1.4f), Hex(0xf0d8a0));
    return img;
}

Image Meat(bool cooked) {
    Image img = Blank();
    Rgba flesh = cooked ? Hex(0x7a4424) : Hex(0xb8403e);
    Shape steak = Blob({30, 34}, 20, 0.18f, cooked ? 5 : 4, 5);
    FillOutlined(img, steak, Dome({26, 28}, 24, flesh, 0.45f), kIconLine, 1.6f);
    Stroke(img, Blob({30, 34}, 15, 0.18f, 4, 5), 2, cooked ? Hex(0xb07a40) : Hex(0xf0d0c0));
    FillOutlined(img, Shape::Circle({38, 30}, 4), Hex(0xf0ece0), kIconLine, 1);
    if (cooked)
        for (int i = 0; i < 3; ++i)
            Fill(img, Shape::Capsule({18.0f + i * 8, 24}, {26.0f + i * 8, 44}, 1.2f),
                 Hex(0x3a2010, 0.8f));
    return img;
}

Image Vegetables() {
    Image img = Blank();
    // A carrot lying across a potato.
    FillOutlined(img, Blob({24, 40}, 13, 0.12f, 8, 5), Dome({20, 36}, 14, Hex(0xb08a58), 0.45f),
                 kIconLine, 1.5f);
    for (int i = 0; i < 4; ++i)
        Fill(img, Shape::Circle({18.0f + i * 5, 38.0f + (i % 2) * 5}, 0.9f), Hex(0x6a4a28));
    Shape carrot = Shape::Polygon({{22, 22}, {30, 16}, {54, 50}});
    FillOutlined(img, carrot, Linear({22, 22}, {54, 50}, Hex(0xf08a2a), Hex(0xc85a18)), kIconLine,
                 1.5f);
    for (int i = 0; i < 3; ++i)
        Fill(img,
             Shape::Capsule({30.0f + i * 6, 26.0f + i * 7}, {34.0f + i * 6, 24.0f + i * 7}, 0.6f),
             Hex(0x9a4a10));
    for (int i = 0; i < 3; ++i)
        FillOutlined(img, Shape::Capsule({25, 19}, {18.0f + i * 5, 6.0f + i * 2}, 1.6f),
                     pal::kGrass, kIconLine, 0.8f);
    return img;
}

Image Tin(Rgba label, const std::string& text, Rgba ink, float w, float h) {
    Image img = Blank();
    DrawCan(img, 32, 32 + h / 2, w, h, label, text, ink);
    return img;
}

Image FlatTin() {
    Image img = Blank();
    Shape body = Shape::RoundRect({32, 38}, {24, 12}, 6);
    FillOutlined(img, body,
                 Linear({0, 26}, {0, 50}, Tint(pal::kSteel, 0.2f), Shade(pal::kSteel, 0.6f)),
                 kIconLine, 1.5f);
    Fill(img, Shape::RoundRect({32, 38}, {20, 8}, 4), Hex(0x3a6a9a));
    // A little fish on the lid.
    Fill(img, Shape::Ellipse({30, 38}, 9, 4), Hex(0xe0e8f0));
    Fill(img, Shape::Polygon({{38, 38}, {44, 34}, {44, 42}}), Hex(0xe0e8f0));
    Fill(img, Shape::Circle({25, 37}, 1), kIconLine);
    FillOutlined(img, Shape::Ellipse({12, 34}, 4, 3), pal::kSteel, kIconLine, 1);
    return img;
}

Image ChocolateBar() {
    Image img = Blank();
    Shape bar = Shape::RoundRect({32, 32}, {14, 24}, 3).Rotated({32, 32}, 30);
    FillOutlined(img, bar, Dome({28, 26}, 28, Hex(0x5a3420), 0.4f), kIconLine, 1.5f);
    Shape wrap = Shape::RoundRect({32, 40}, {14.5f, 14}, 2).Rotated({32, 32}, 30);
    Fill(img, wrap, Hex(0xb8302a));
    DrawPixelText(img, "CHOC", 20, 40, 2, Hex(0xf0e0b0));
    return img;
}

Image Crackers() {
    Image img = Blank();
    DrawBox3d(img, 10, 16, 38, 32, 8, Hex(0xd8a040), Hex(0xe8c070));
    DrawPixelText(img, "SNACK", 12, 28, 1.5f, Hex(0x7a2a1a));
    FillOutlined(img, Shape::RoundRect({29, 44}, {8, 5}, 2), Hex(0xe8c888), Hex(0x9a6a30), 0.8f);
    return img;
}

Image Canteen() {
    Image img = Blank();
    V2 c{32, 36};
    FillOutlined(img, Shape::Circle(c, 20), Dome(c + V2{-4, -4}, 22, Hex(0x5a6a3a), 0.4f),
                 kIconLine, 1.6f);
    Stroke(img, Shape::Circle(c, 16), 1.2f, Hex(0x3a4a2a));
    FillOutlined(img, Shape::Rect(27, 8, 10, 10, 2), pal::kMetal, kIconLine, 1.2f);
    Fill(img, Shape::Capsule({12, 20}, {20, 10}, 1.4f), Hex(0x3a3020));
    return img;
}

Image FuelCanister() {
    Image img = Blank();
    Shape body = Shape::RoundRect({30, 38}, {20, 20}, 4);
    FillOutlined(img, body, Dome({24, 30}, 30, Hex(0xb8302a), 0.35f), kIconLine, 1.6f);
    Fill(img, Shape::Capsule({16, 26}, {42, 50}, 2), Hex(0x8a201c));
    Fill(img, Shape::Capsule({16, 50}, {42, 26}, 2), Hex(0x8a201c));
    FillOutlined(img, Shape::Rect(14, 12, 20, 7, 3), Hex(0x9a2824), kIconLine, 1.2f);
    FillOutlined(img, Shape::Rect(40, 10, 8, 10, 1.5f).Rotated({44, 15}, 30), pal::kMetalDark,
                 kIconLine, 1.2f);
    return img;
}

Image Bandage() {
    Image img = Blank();
    V2 c{28, 36};
    FillOutlined(img, Shape::Circle(c, 16), Dome(c, 16, Hex(0xf0ece4), 0.3f), kIconLine, 1.5f);
    Stroke(img, Shape::Circle(c, 11), 0.8f, Hex(0xc8c0b0));
    Stroke(img, Shape::Circle(c, 6), 0.8f, Hex(0xc8c0b0));
    FillOutlined(
        img,
        Shape::Polygon({{c.x + 14, c.y - 8}, {56, c.y - 4}, {56, c.y + 6}, {c.x + 14, c.y + 8}}),
        Hex(0xe8e4dc), kIconLine, 1.2f);
    return img;
}

Image PillBottle(Rgba body, Rgba cap, const std::string& text) {
    Image img = Blank();
    Shape b = Shape::RoundRect({32, 38}, {13, 18}, 3);
    FillOutlined(img, b, Linear({19, 0}, {45, 0}, Tint(body, 0.3f), Shade(body, 0.7f)), kIconLine,
                 1.5f);
    FillOutlined(img, Shape::RoundRect({32, 17}, {15, 5}, 2), Dome({28, 14}, 14, cap, 0.4f),
                 kIconLine, 1.3f);
    Fill(img, Shape::Rect(19, 30, 26, 16), Hex(0xf0ece0));
    DrawPixelText(img, text, 32 - PixelTextWidth(text, 1.6f) / 2, 34, 1.6f, Hex(0x2a3a6a));
    return img;
}

Image Blister() {
    Image img = Blank();
    Shape card = Shape::RoundRect({32, 32}, {16, 22}, 3).Rotated({32, 32}, -20);
    FillOutlined(img, card, Linear({16, 0}, {48, 0}, Hex(0xd8dce0), Hex(0x9aa0a8)), kIconLine,
                 1.5f);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 2; ++i) {
            V2 p = Rotate({26.0f + i * 12, 18.0f + j * 9}, {32, 32}, -20);
            FillOutlined(img, Shape::Ellipse(p, 3.6f, 2.6f), Dome(p, 4, Hex(0xe8e4f0), 0.5f),
                         Hex(0x6a6a80), 0.8f);
        }
    return img;
}

Image FirstAid() {
    Image img = Blank();
    FillOutlined(img, Shape::RoundRect({32, 38}, {24, 17}, 4),
                 Dome({26, 30}, 30, Hex(0xd83a32), 0.35f), kIconLine, 1.6f);
    FillOutlined(img, Shape::Rect(24, 14, 16, 8, 3), Hex(0x9a2a24), kIconLine, 1.2f);
    Fill(img, Shape::Rect(28, 27, 8, 22, 1), Hex(0xf8f4ec));
    Fill(img, Shape::Rect(21, 34, 22, 8, 1), Hex(0xf8f4ec));
    return img;
}

Image Splint() {
    Image img = Blank();
    for (int i = 0; i < 2; ++i)
        FillOutlined(img, Shape::Rect(18.0f + i * 18, 8, 9, 48, 2),
                     Grain(Solid(pal::kWoodLight), 3, 0.15f, i, 1, 4), kIconLine, 1.3f);
    for (int j = 0; j < 3; ++j)
        FillOutlined(img, Shape::Rect(14, 16.0f + j * 14, 36, 5, 1), Hex(0xf0ece4), kIconLine, 1);
    return img;
}

Image Disinfectant() {
    Image img = Blank();
    DrawBottle(img, 32, 56, 22, 46, Hex(0xc8e0f0, 0.8f), Hex(0x8a5ab0), 0.7f, Hex(0xf0f0f0),
               Hex(0xf0f0f0));
    Fill(img, Shape::Rect(29, 36, 6, 12), Hex(0xd83a32));
    Fill(img, Shape::Rect(26, 39, 12, 6), Hex(0xd83a32));
    return img;
}

Image Syringe() {
    Image img = Blank();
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

void DrawFoodIcons(SpriteSet& set) {
    AddIcon(set, "icon_food_apple", Apple(), "Apple");
    AddIcon(set, "icon_food_bread", Bread(), "Loaf of bread");
    AddIcon(set, "icon_food_meat", Meat(false), "Raw meat");
    AddIcon(set, "icon_food_meat_cooked", Meat(true), "Cooked meat");
    AddIcon(set, "icon_food_vegetables", Vegetables(), "Vegetables (potato and carrot)");
    AddIcon(set, "icon_food_canned_beans", Tin(Hex(0xb8482a), "BEANS", Hex(0xf8e8c0), 30, 40),
            "Canned beans");
    AddIcon(set, "icon_food_canned_soup", Tin(Hex(0xd8a030), "SOUP", Hex(0x7a1a10), 32, 38),
            "Canned soup");
    AddIcon(set, "icon_food_canned_meat", Tin(Hex(0x8a3a4a), "MEAT", Hex(0xf8e8c0), 34, 30),
            "Canned meat");
    AddIcon(set, "icon_food_canned_fish", FlatTin(), "Canned fish (flat tin)");
    AddIcon(set, "icon_food_chocolate", ChocolateBar(), "Chocolate bar");
    AddIcon(set, "icon_food_crackers", Crackers(), "Box of crackers");
    {
        Image img = Blank();
        DrawBottle(img, 32, 58, 22, 50, Hex(0xb0d8ec, 0.45f), Hex(0x5aa8e0), 0.0f, Hex(0x2a6ab0));
        AddIcon(set, "icon_drink_water_bottle_empty", std::move(img),
                "Plastic water bottle, empty");
    }
    {
        Image img = Blank();
        DrawBottle(img, 32, 58, 22, 50, Hex(0xb0d8ec, 0.45f), Hex(0x5aa8e0), 0.85f, Hex(0x2a6ab0),
                   Hex(0x2a6ab0, 0.9f));
        AddIcon(set, "icon_drink_water_bottle_full", std::move(img), "Plastic water bottle, full");
    }
    {
        Image img = Blank();
        DrawBottle(img, 32, 58, 20, 50, Hex(0x5a8a4a, 0.8f), Hex(0x3a5a2a), 0.8f, Hex(0xc8a040),
                   Hex(0xe8dcc0));
        AddIcon(set, "icon_drink_glass_bottle", std::move(img), "Glass bottle");
    }
    AddIcon(set, "icon_drink_soda", Tin(Hex(0x2a72c8), "COLA", Hex(0xf8f8f8), 24, 42),
            "Can of soda");
    AddIcon(set, "icon_drink_juice", Tin(Hex(0xe88a2a), "JUICE", Hex(0x5a2a0a), 26, 44), "Juice");
    AddIcon(set, "icon_drink_canteen", Canteen(), "Canteen");
    AddIcon(set, "icon_fuel_canister", FuelCanister(), "Fuel canister");
    AddIcon(set, "icon_med_bandage", Bandage(), "Bandage roll");
    AddIcon(set, "icon_med_pills", PillBottle(Hex(0xe8a030), Hex(0xf0f0f0), "PILL"),
            "Painkiller pills");
    AddIcon(set, "icon_med_antibiotics", PillBottle(Hex(0x5a9ad0), Hex(0xd83a32), "ANTI"),
            "Antibiotics");
    AddIcon(set, "icon_med_vitamins", Blister(), "Vitamins (blister pack)");
    AddIcon(set, "icon_med_firstaid", FirstAid(), "First-aid kit");
    AddIcon(set, "icon_med_splint", Splint(), "Splint");
    AddIcon(set, "icon_med_disinfectant", Disinfectant(), "Disinfectant");
    AddIcon(set, "icon_med_syringe", Syringe(), "Syringe");
}

}  // namespace dw::art
