// Icons for vests and body armour (the armour slot) and for bags and
// backpacks, from a small sling bag up to a big military pack.
#include "IconKit.h"

namespace dw::art {

namespace {
// Draws worn gear as icons: the vests share this outline, and four of the bags share the Backpack
// drawing. The outline mirrors around x 32, from x 14 to 50, with a neck notch down to y 18; the
// shoulder guards are joined into the same shape, so a single outline runs around everything.
// Pouch and Webbing add details on top of a finished garment, and the builders layer back to
// front. DrawVestAndBagIcons registers the results, and the sling and duffel bags are drawn from
// scratch.
Shape VestShape(bool shoulders) {
    Shape s = Shape::Polygon(
        {{20, 8}, {27, 8}, {32, 18}, {37, 8}, {44, 8}, {50, 20}, {50, 56}, {14, 56}, {14, 20}});
    if (shoulders)
        s = s.Union(Shape::Polygon({{14, 20}, {6, 24}, {8, 36}, {14, 34}}))
                .Union(Shape::Polygon({{50, 20}, {58, 24}, {56, 36}, {50, 34}}));
    return s;
}

void Pouch(Image& img, float x, float y, float w, float h, Rgba col) {
    FillOutlined(img, Shape::Rect(x, y, w, h, 1.5f), Fabric(Shade(col, 0.88f), {x, y}, 43),
                 kIconLine, 0.9f);
    // The flap starts 1 px above the pouch and is 0.5 px wider per side, so it overhangs and must
    // be drawn second.
    FillOutlined(img, Shape::Rect(x - 0.5f, y - 1, w + 1, 4, 1), Shade(col, 0.75f), kIconLine,
                 0.7f);
}

/// Rows of webbing loops that pouches hang on.
void Webbing(Image& img, const Shape& within, float x0, float x1, float y0, float y1, Rgba col) {
    // Rows are 5 px apart and y1 is not included: 22 to 34 gives rows at 22, 27 and 32. The
    // intersection trims each row to the garment's outline.
    for (float y = y0; y < y1; y += 5)
        Fill(img, within.Intersect(Shape::Rect(x0, y, x1 - x0, 1.6f)), Shade(col, 0.65f));
}

Image SafetyVest() {
    Image img = BlankIcon();
    Rgba orange = Hex(0xf07a1a);
    // The cut runs to y 58, past the hem at 56, so the front is open at the bottom. The tape is
    // clipped against this cut shape, so it parts at the opening too.
    Shape vest = VestShape(false).Subtract(Shape::Rect(30, 18, 4, 40));  // open front
    FillOutlined(img, vest, Dome({24, 20}, 40, orange, 0.3f), kIconLine, 1.6f);
    for (float y : {34.0f, 46.0f}) {
        Fill(img, vest.Intersect(Shape::Rect(0, y - 2.5f, 64, 5)), Hex(0xd8dce0));
        Fill(img, vest.Intersect(Shape::Rect(0, y - 0.5f, 64, 1)), Hex(0xf8f8f8));
    }
    // The upright strips end at y 30, just above the first band, which starts at 31.5.
    Fill(img, vest.Intersect(Shape::Polygon({{20, 8}, {24, 8}, {26, 30}, {22, 30}})),
         Hex(0xd8dce0));
    Fill(img, vest.Intersect(Shape::Polygon({{40, 8}, {44, 8}, {42, 30}, {38, 30}})),
         Hex(0xd8dce0));
    return img;
}

Image HuntingVest() {
    Image img = BlankIcon();
    Rgba canvas = Hex(0x7a6a48);
    FillOutlined(img, VestShape(false), Fabric(canvas, {24, 20}, 41), kIconLine, 1.6f);
    Fill(img, Shape::Rect(31.2f, 18, 1.6f, 38), pal::kSteel);
    Pouch(img, 17, 40, 12, 12, canvas);
    Pouch(img, 35, 40, 12, 12, canvas);
    // A row of shell loops across the chest.
    for (int i = 0; i < 4; ++i) {
        // Shells are 2.6 px wide at a step of 3.2, which leaves a 0.6 px gap between them.
        FillOutlined(img, Shape::Rect(35.0f + i * 3.2f, 24, 2.6f, 9, 0.8f), Hex(0xb8302a),
                     kIconLine, 0.5f);
        Fill(img, Shape::Rect(35.0f + i * 3.2f, 30, 2.6f, 3), pal::kBrass);
    }
    // Drawn after the shells so that the strip seems to hold them. It covers y 28 to 31, which
    // leaves the lower 2 px of the brass ends in view.
    Fill(img, Shape::Rect(34, 28, 14, 3), Shade(canvas, 0.8f));
    return img;
}

Image PoliceVest() {
    Image img = BlankIcon();
    Rgba navy = Hex(0x222a3e);
    FillOutlined(img, VestShape(false), Fabric(navy, {24, 20}, 44), kIconLine, 1.6f);
    FillOutlined(img, Shape::RoundRect({32, 38}, {14, 14}, 4),
                 Fabric(Shade(navy, 0.9f), {26, 28}, 45), kIconLine, 1.1f);
    Fill(img, Shape::Rect(16, 30, 32, 9), Hex(0xe8e8e8));
    // Taking half the text width from 32 centres the word on the strip. A longer word needs a
    // wider strip, as nothing here clips it.
    DrawPixelText(img, "POLICE", 32 - PixelTextWidth("POLICE", 1) / 2, 32, 1, navy);
    FillOutlined(img, Shape::Polygon({{22, 18}, {27, 18}, {28, 22}, {24.5f, 25}, {21, 22}}),
                 pal::kBrass, kIconLine, 0.8f);
    return img;
}

Image TacticalVest() {
    Image img = BlankIcon();
    Rgba olive = Hex(0x55603a);
    Shape vest = VestShape(false);
    FillOutlined(img, vest, Fabric(olive, {24, 20}, 46), kIconLine, 1.6f);
    Webbing(img, vest, 14, 50, 22, 34, olive);
    // Three magazine pouches across the front.
    for (int i = 0; i < 3; ++i)
        Pouch(img, 16.5f + i * 11, 36, 9, 16, olive);
    return img;
}

Image HeavyArmour() {
    Image img = BlankIcon();
    Rgba base = Hex(0x3a3e34);
    FillOutlined(img, VestShape(true), Fabric(base, {24, 20}, 41), kIconLine, 1.6f);
    // The plate spans x 19 to 45, and the three grooves drawn on it stop 1 px short of either
    // side.
    FillOutlined(img, Shape::RoundRect({32, 36}, {13, 14}, 4),
                 Fabric(Shade(base, 0.85f), {26, 28}, 42), kIconLine, 1.1f);
    for (int i = 0; i < 3; ++i)
        Fill(img, Shape::Rect(20, 28.0f + i * 6, 24, 1.5f), Shade(base, 0.6f));
    DrawPixelText(img, "III", 27, 47, 1.6f, Hex(0xd8d0b0));
    return img;
}

Image Backpack(const Paint& body, Rgba col, float scale) {
    Image img = BlankIcon();
    // These are half sizes: at scale 1.0 the pack is 36 x 44 px around (32, 34). Handle, pocket
    // and flap are placed from them, so they follow the scale.
    float w = 18 * scale, h = 22 * scale;
    V2 c{32, 34};
    // The handle comes first so that the body hides its lower ends and leaves a loop at the top.
    Stroke(img, Shape::Arc({32, c.y - h + 2}, 8, 2.5f, 180, 360), 3, kIconLine);
    FillOutlined(img, Shape::RoundRect(c, {w, h}, 7 * scale), body, kIconLine, 1.6f);
    // The pocket reuses the body paint and is told apart by its outline, while col is needed for
    // the darker seam and flap.
    FillOutlined(img, Shape::RoundRect({c.x, c.y + h * 0.45f}, {w * 0.7f, h * 0.35f}, 4), body,
                 kIconLine, 1.2f);
    Fill(img, Shape::Rect(c.x - w * 0.7f, c.y + h * 0.15f, w * 1.4f, 1.5f), Shade(col, 0.5f));
    FillOutlined(img, Shape::Rect(c.x - w + 2, c.y - h + 6, w * 2 - 4, h * 0.3f, 3),
                 Shade(col, 0.85f), kIconLine, 1.0f);
    return img;
}

Image SchoolBackpack() {
    Rgba red = Hex(0xb83a3a);
    Image img = Backpack(Fabric(red, {24, 22}, 102), red, 0.75f);
    FillOutlined(img, Shape::Circle({40, 41}, 3), Hex(0xf0c830), kIconLine,
                 0.8f);  // a key ring charm
    // The cord ends at y 38, the top of the charm's circle (centre 41, radius 3), so the two move
    // together.
    Fill(img, Shape::Capsule({38, 36}, {40, 38}, 0.6f), pal::kSteel);
    return img;
}

Image AssaultPack() {
    Rgba coyote = Hex(0x9a8058);
    Image img = Backpack(Fabric(coyote, {24, 22}, 103), coyote, 0.9f);
    // Repeats the pack's outline by hand for clipping: scale 0.9 gives half sizes of 16.2 and
    // 19.8, rounded down here to stay inside. A new scale above needs new numbers here.
    Shape body = Shape::RoundRect({32, 34}, {16, 19}, 6);
    Webbing(img, body, 16, 48, 24, 50, coyote);
    FillOutlined(img, Shape::Rect(27, 30, 10, 7, 1), Hex(0x5a6a3a), kIconLine, 0.8f);  // patch
    return img;
}

Image HikingBackpack() {
    Rgba green = Hex(0x4a5a3a);
    Image img = BlankIcon();
    // A bedroll strapped on top and a frame bar at the sides.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Rect(32 + side * 19.0f - 1.5f, 12, 3, 46, 1), pal::kMetal,
                     kIconLine, 1);
    // The pack is drawn 4 px lower to make room for the bedroll, and over the bars, whose outer
    // parts stay visible at its sides.
    img.Draw(Backpack(Fabric(green, {24, 22}, 104), green, 1.0f), 0, 4);
    FillOutlined(img, Shape::RoundRect({32, 12}, {20, 6}, 6),
                 Rounded({0, 6}, {0, 18}, Hex(0x3a6a9a)), kIconLine, 1.3f);
    for (int side = -1; side <= 1; side += 2)
        Fill(img, Shape::Rect(32 + side * 10.0f - 1, 6, 2, 12), Hex(0x2a2a2e));
    return img;
}

Image MilitaryBackpack() {
    Rgba col = Hex(0x5d6a3c);
    Image img = Backpack(Camo(col, Shade(col, 0.7f), Hex(0x6a5a3a), 101), col, 1.15f);
    // The side pockets reach from 19 to 27 px off the centre, while the pack's half width is 20.7.
    // They overlap its edge a little and stick out about 6 px.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::RoundRect({32 + side * 23.0f, 38}, {4, 12.65f}, 2),
                     Shade(col, 0.8f), kIconLine, 1);
    return img;
}

Image SlingBag() {
    Image img = BlankIcon();
    Rgba grey = Hex(0x4a4e56);
    // A long strap crossing the icon and a small pouch-shaped bag.
    Fill(img, Shape::Capsule({8, 8}, {40, 40}, 2.4f), kIconLine);
    // The same line again but thinner, which leaves 0.8 px of the dark one on either side as an
    // outline.
    Fill(img, Shape::Capsule({8, 8}, {40, 40}, 1.6f), Hex(0x2a2a2e));
    // Turning the bag around its own centre tilts it without moving it. It is drawn after the
    // strap and hides the strap's lower end.
    Shape bag = Shape::RoundRect({36, 42}, {20, 13}, 9).Rotated({36, 42}, -20);
    FillOutlined(img, bag, Fabric(grey, {28, 34}, 105), kIconLine, 1.6f);
    Stroke(img, Shape::Arc({36, 44}, 17, 0.1f, 200, 330), 1.2f, pal::kSteel);
    FillOutlined(img, Shape::Rect(24, 30, 4, 4, 1), pal::kSteel, kIconLine, 0.7f);
    return img;
}

Image DuffelBag() {
    Image img = BlankIcon();
    Rgba navy = Hex(0x34466a);
    Shape body = Shape::RoundRect({32, 40}, {27, 14}, 12);
    // The handle's ends lie near y 28, below the bag's top edge at 26, so the body drawn
    // afterwards covers them.
    Stroke(img, Shape::Arc({32, 30}, 12, 3, 190, 350), 4, kIconLine);
    Fill(img, Shape::Arc({32, 30}, 12, 2.5f, 190, 350), Hex(0x2a2a2e));
    FillOutlined(img, body, Fabric(navy, {24, 32}, 106), kIconLine, 1.6f);
    // The end caps are centred at x 9 and x 55 with a half width of 4, so their outer edges meet
    // the ends of the bag at 5 and 59.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Ellipse({32 + side * 23.0f, 40}, 4, 13), Shade(navy, 0.75f),
                     kIconLine, 1.1f);
    Fill(img, Shape::Rect(10, 28, 44, 1.5f), pal::kSteel);  // the zip along the top
    Fill(img, Shape::Rect(18, 38, 28, 3), Hex(0xe8e0d0));
    return img;
}
}  // namespace

// Each builder returns its own image, so the order here affects only the order in which the icons
// are added, not how they look.
void DrawVestAndBagIcons(SpriteSet& set) {
    AddIcon(set, "icon_clothes_safety_vest", SafetyVest(), "Safety vest (hi-vis orange)");
    AddIcon(set, "icon_clothes_hunting_vest", HuntingVest(), "Hunting vest with shell loops");
    AddIcon(set, "icon_clothes_police_vest", PoliceVest(), "Police vest (body armour)");
    AddIcon(set, "icon_clothes_tactical_vest", TacticalVest(), "Tactical vest with pouches");
    AddIcon(set, "icon_clothes_heavy_armour", HeavyArmour(),
            "Heavy body armour with shoulder guards");
    AddIcon(set, "icon_clothes_sling_bag", SlingBag(), "Sling bag");
    AddIcon(set, "icon_clothes_school_backpack", SchoolBackpack(), "School backpack (small)");
    AddIcon(set, "icon_clothes_duffel_bag", DuffelBag(), "Duffel bag");
    AddIcon(set, "icon_clothes_assault_pack", AssaultPack(), "Assault pack with webbing");
    AddIcon(set, "icon_clothes_hiking_backpack", HikingBackpack(),
            "Hiking backpack with a bedroll");
    AddIcon(set, "icon_clothes_big_military_backpack", MilitaryBackpack(), "Big military backpack");
}

}  // namespace dw::art
