// Icons for drinks and the containers that hold water, juice, soda and fuel.
#include "IconKit.h"

namespace dw::art {

namespace {
// The bolt goes on after CanIcon has returned the finished can, so its flat green covers the can's
// shading instead of being shaded with it. Its points span x 26 to 39 and y 16 to 48.
Image EnergyDrink() {
    Image img = CanIcon(Hex(0x1e1e22), "", {}, 22, 50);
    Fill(img,
         Shape::Polygon({{35, 16}, {26, 33}, {32, 33}, {28, 48}, {39, 28}, {33, 28}, {37, 16}}),
         Hex(0x7ae83a));
    return img;
}

Image JuiceBox() {
    Image img = BlankIcon();
    DrawBox3d(img, 14, 14, 28, 38, 8, Hex(0xf0a030), Hex(0xf8c060));
    // The box front starts at x 14 and is 28 wide, so its middle is x 28. The fruit and the label
    // both use that x and must move with the box.
    V2 c{28, 40};
    FillOutlined(img, Shape::Circle(c, 7), Dome(c - V2{2, 2}, 8, Hex(0xf08a1a), 0.5f),
                 Hex(0x7a3a0a), 0.8f);
    // The leaf is centred at (32, 33), level with the top of the fruit circle (40 - 7), so it
    // straddles the outline and has to be painted after it.
    Fill(img, Shape::Ellipse(c + V2{4, -7}, 3, 1.5f), pal::kLeaf);
    DrawLabel(img, "JUICE", 28, 24, 26, Hex(0x7a2a0a));
    // The straw, bent at the top.
    FillOutlined(img, Shape::Capsule({38, 18}, {40, 6}, 1.3f), Hex(0xf0f0f0), kIconLine, 0.8f);
    // Both straw pieces meet at (40, 6) with the same radius, which closes the bend without a gap.
    FillOutlined(img, Shape::Capsule({40, 6}, {46, 3}, 1.3f), Hex(0xf0f0f0), kIconLine, 0.8f);
    return img;
}

// The carton is built from faces that share corner points. The side faces are the front edges
// shifted by (10, -4), so changing one corner means changing it in the neighbouring polygons too.
Image Milk() {
    Image img = BlankIcon();
    Rgba white = Hex(0xf4f4f0), blue = Hex(0x3a6ab8);
    Shape front = Shape::Rect(16, 24, 24, 34);
    Shape side = Shape::Polygon({{40, 24}, {50, 20}, {50, 54}, {40, 58}});
    Shape roof = Shape::Polygon({{16, 24}, {28, 12}, {40, 24}});
    Shape roofSide = Shape::Polygon({{28, 12}, {38, 8}, {50, 20}, {40, 24}});
    Shape fin = Shape::Polygon({{27, 12}, {37, 8}, {37, 4}, {27, 8}});
    Shape all = front.Union(side).Union(roof).Union(roofSide).Union(fin);
    // The joined silhouette, grown by 1.5 px, is painted dark first. The faces then cover its
    // inside and leave only the rim, so there is one outer outline and no dark lines between
    // faces.
    Fill(img, all.Expanded(1.5f), kIconLine);
    Fill(img, front, Linear({16, 0}, {40, 0}, white, Shade(white, 0.88f)));
    Fill(img, side, Shade(white, 0.72f));
    Fill(img, roof, Tint(blue, 0.1f));
    Fill(img, roofSide, Shade(blue, 0.75f));
    Fill(img, fin, Shade(white, 0.85f));
    Fill(img, Shape::Rect(16, 44, 24, 14), blue);
    // The blue band continues round the corner with the same slant as the side face: it falls from
    // y 44 to 40 over 10 px, just as the top edge goes from 24 to 20.
    Fill(img, Shape::Polygon({{40, 44}, {50, 40}, {50, 54}, {40, 58}}), Shade(blue, 0.7f));
    DrawLabel(img, "MILK", 28, 30, 23, blue);
    return img;
}

// Plain bottle that the callers finish by painting on the returned image. The anchor (32, 59) is
// fixed here, so bottles of different sizes line up, and details added later can count on x 32 as
// the middle.
Image Bottle(float w, float h, Rgba glass, Rgba liquid, float level, Rgba cap, Rgba label) {
    Image img = BlankIcon();
    DrawBottle(img, 32, 59, w, h, glass, liquid, level, cap, label);
    return img;
}

Image BigWaterBottle() {
    // With width 30 around x 32 the bottle spans 17 to 47, so rings from 18 to 46 stay 1 px inside
    // its sides. They lie at y 46, 50 and 54.
    Image img = Bottle(30, 54, Hex(0xb0d8ec, 0.45f), Hex(0x5aa8e0), 0.85f, Hex(0x2a6ab0),
                       Hex(0x2a6ab0, 0.9f));
    // Moulded grip rings of a big plastic bottle.
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(18, 46.0f + i * 4, 28, 1), Hex(0xffffff, 0.35f));
    return img;
}

Image JuiceBottle() {
    Image img =
        Bottle(24, 50, Hex(0xf0e8d0, 0.5f), Hex(0xf0901a), 0.85f, Hex(0x3a8a3a), Hex(0xf8f0d8));
    // Painted after the bottle so that the fruit sits on top of the label.
    FillOutlined(img, Shape::Circle({32, 44}, 5), Dome({30, 42}, 6, Hex(0xf08a1a), 0.5f),
                 Hex(0x7a3a0a), 0.7f);
    return img;
}

Image SodaBottle() {
    Image img =
        Bottle(28, 54, Hex(0xd0e0e0, 0.45f), Hex(0x3a1a10), 0.85f, Hex(0xc8302a), Hex(0xc8302a));
    DrawLabel(img, "COLA", 32, 35, 26, Hex(0xf8f8f8));
    return img;
}

Image Canteen() {
    Image img = BlankIcon();
    V2 c{32, 36};
    FillOutlined(img, Shape::Circle(c, 20), Dome(c + V2{-4, -4}, 22, Hex(0x5a6a3a), 0.4f),
                 kIconLine, 1.6f);
    Stroke(img, Shape::Circle(c, 16), 1.2f, Hex(0x3a4a2a));
    // The neck ends at y 18 while the round body starts at y 16. The 2 px overlap, with the neck
    // painted last, hides the seam.
    FillOutlined(img, Shape::Rect(27, 8, 10, 10, 2), pal::kMetal, kIconLine, 1.2f);
    Fill(img, Shape::Capsule({12, 20}, {20, 10}, 1.4f), Hex(0x3a3020));
    return img;
}

Image FuelCanister() {
    Image img = BlankIcon();
    // A plastic can with a moulded handle and a yellow pour spout.
    Rgba red = Hex(0xc8302a);
    Shape body = Shape::RoundRect({28, 40}, {20, 17}, 6);
    // The hole is cut from the handle before the handle joins the body. Subtracting after the
    // union could also cut the body. The hole ends at y 23, exactly where the body begins.
    Shape handle =
        Shape::RoundRect({22, 19}, {12, 6}, 4).Subtract(Shape::RoundRect({22, 20}, {8, 3}, 2));
    // Filling the union gives can and handle one shared outline and one continuous shading.
    FillOutlined(img, body.Union(handle), Dome({20, 30}, 30, red, 0.4f), kIconLine, 1.6f);
    Fill(img, Shape::RoundRect({28, 42}, {14, 10}, 3), Shade(red, 0.85f));
    DrawLabel(img, "GAS", 28, 38, 26, Hex(0xf8e8c0));
    FillOutlined(img, Shape::Capsule({42, 26}, {56, 10}, 3),
                 Linear({42, 0}, {56, 0}, Hex(0xf8d040), Hex(0xc89a10)), kIconLine, 1.3f);
    // The dark collar comes after the spout because it covers the spout's lower end at (42, 26).
    FillOutlined(img, Shape::Rect(38, 24, 9, 6, 2), Hex(0x2a2a2e), kIconLine, 1);
    return img;
}

Image Jerrycan() {
    Image img = BlankIcon();
    Rgba olive = Hex(0x55603a);
    Shape body = Shape::RoundRect({30, 38}, {20, 20}, 3);
    FillOutlined(img, body, Dome({24, 30}, 30, olive, 0.35f), kIconLine, 1.6f);
    // The stamped X that stiffens the flat sides.
    Fill(img, Shape::Capsule({16, 26}, {44, 52}, 2.2f), Shade(olive, 0.72f));
    Fill(img, Shape::Capsule({16, 52}, {44, 26}, 2.2f), Shade(olive, 0.72f));
    // A thin light line, shifted 1 px right and up from the first bar, makes the stamping look
    // raised. It is painted after both bars and so runs unbroken across the crossing.
    Fill(img, Shape::Capsule({17, 25}, {45, 51}, 0.7f), Tint(olive, 0.25f));
    // Three handle bars at x 14, 22 and 30. They reach down to y 20, 2 px into the body that
    // starts at y 18, so no gap shows.
    for (int i = 0; i < 3; ++i)
        FillOutlined(img, Shape::Rect(14.0f + i * 8, 12, 5, 8, 1.5f), Shade(olive, 0.85f),
                     kIconLine, 1.1f);
    // The pivot (44, 15) is the cap's own centre, so the turn tilts it without moving it.
    FillOutlined(img, Shape::Rect(40, 10, 8, 10, 1.5f).Rotated({44, 15}, 30), pal::kMetalDark,
                 kIconLine, 1.2f);
    return img;
}
}  // namespace

void DrawDrinkIcons(SpriteSet& set) {
    AddIcon(set, "icon_drink_soda_can", CanIcon(Hex(0x2a72c8), "COLA", Hex(0xf8f8f8), 24, 42),
            "Can of soda");
    AddIcon(set, "icon_drink_juice_box", JuiceBox(), "Juice box with a straw");
    AddIcon(set, "icon_drink_energy_drink", EnergyDrink(), "Energy drink (tall black can)");
    AddIcon(set, "icon_drink_milk", Milk(), "Carton of milk");
    // Same glass, water and cap colours as BigWaterBottle, but narrower and without grip rings.
    // Change the colours in both places to keep the two a matching pair.
    AddIcon(set, "icon_container_water_bottle",
            Bottle(22, 50, Hex(0xb0d8ec, 0.45f), Hex(0x5aa8e0), 0.85f, Hex(0x2a6ab0),
                   Hex(0x2a6ab0, 0.9f)),
            "Bottle of water, 0.5 L");
    AddIcon(set, "icon_container_water_bottle_big", BigWaterBottle(), "Big bottle of water, 1.5 L");
    AddIcon(set, "icon_container_canteen", Canteen(), "Canteen");
    AddIcon(set, "icon_container_juice_bottle", JuiceBottle(), "Bottle of orange juice");
    AddIcon(set, "icon_container_soda_bottle", SodaBottle(), "Big bottle of soda");
    AddIcon(set, "icon_container_glass_bottle",
            Bottle(20, 50, Hex(0x5a8a4a, 0.8f), Hex(0x3a5a2a), 0.8f, Hex(0xc8a040), Hex(0xe8dcc0)),
            "Glass bottle");
    AddIcon(set, "icon_container_fuel_canister", FuelCanister(), "Fuel canister (red plastic)");
    AddIcon(set, "icon_container_jerrycan", Jerrycan(), "Jerrycan (steel, 20 L)");
}

}  // namespace dw::art
