// Icons for power sources (batteries, a fuel cartridge) and the devices that
// use them, each device twice: off, and on with its light glowing.
#include "IconKit.h"

namespace dw::art {

namespace {
// Paints each icon on a blank canvas in fixed pixel coordinates, back to front, and hands it to
// AddIcon. Device painters take one flag: when it is set they lay a halo behind the lamp and swap
// the lens or globe colours, while the body keeps its shape so that both icons line up. Glow and
// Cartridge are shared helpers that paint into an image the caller has already started.
// DrawPowerIcons registers the power sources one by one and the devices through a table.
const Rgba kWarm = Hex(0xfff2c0);

/// A soft halo behind a light that is switched on.
void Glow(Image& img, V2 c, float r, Rgba col, float strength = 0.6f) {
    // Opacity falls from the given strength at the centre to 0 at the radius, so the disc shows no
    // edge. Call it before painting the lamp, or the halo will veil it.
    Fill(img, Shape::Circle(c, r), Radial(c, r, WithAlpha(col, strength), WithAlpha(col, 0)), 4);
}

Image Battery(const std::string& label, float w, float h, Rgba band) {
    Image img = BlankIcon();
    V2 c{32, 34};
    FillOutlined(img, Shape::RoundRect(c, {w / 2, h / 2}, 3),
                 Linear(c - V2{w / 2, 0}, c + V2{w / 2, 0}, Hex(0x3a3a40), Hex(0x15151a)),
                 kIconLine, 1.5f);
    // The coloured band starts 3 pixels below the top and takes 35% of the height. On the 36 pixel
    // AAA cell it runs from y 19 to 31.6, clear of the label at 38.
    Fill(img, Shape::Rect(c.x - w / 2, c.y - h / 2 + 3, w, h * 0.35f), band);
    // The terminal reaches one pixel into the body, so no gap shows between them.
    FillOutlined(img, Shape::Rect(c.x - 3, c.y - h / 2 - 4, 6, 5, 1), pal::kSteel, kIconLine, 1);
    DrawPixelText(img, label, c.x - PixelTextWidth(label, 1.6f) / 2, c.y + 4, 1.6f, Hex(0xf0f0f0));
    return img;
}

Image Battery9V() {
    Image img = BlankIcon();
    FillOutlined(img, Shape::RoundRect({32, 36}, {13, 18}, 2),
                 Linear({19, 0}, {45, 0}, Hex(0x3a3a40), Hex(0x15151a)), kIconLine, 1.5f);
    Fill(img, Shape::Rect(19, 22, 26, 10), Hex(0xd8a030));
    // The step of 2 visits just -1 and 1, which places the two terminals 6 pixels either side of
    // the middle.
    for (int side = -1; side <= 1; side += 2)
        FillOutlined(img, Shape::Rect(32 + side * 6.0f - 3, 12, 6, 6, 1), pal::kSteel, kIconLine,
                     1);
    DrawPixelText(img, "9V", 26, 40, 2, Hex(0xf0f0f0));
    return img;
}

/// A squat gas cartridge with its valve on top.
void Cartridge(Image& img, V2 c, float w, float h) {
    Rgba blue = Hex(0x2a5aa8);
    // Box and domed shoulder are merged before filling, so one outline runs round both with no
    // seam. With the valve, the whole cartridge spans exactly h, centred on c: for centre 36 and
    // height 40 that is y 16 to 56.
    Shape body = Shape::RoundRect({c.x, c.y + h * 0.1f}, {w / 2, h * 0.4f}, 4)
                     .Union(Shape::Ellipse({c.x, c.y - h * 0.25f}, w / 2, h * 0.22f));
    FillOutlined(img, body,
                 Linear({c.x - w / 2, 0}, {c.x + w / 2, 0}, Tint(blue, 0.3f), Shade(blue, 0.6f)),
                 kIconLine, 1.5f);
    FillOutlined(img, Shape::Rect(c.x - 4, c.y - h * 0.5f, 8, h * 0.16f, 1),
                 Steel({0, c.y - h * 0.5f}, {0, c.y - h * 0.34f}), kIconLine, 1.1f);
    // The label strip is inset one pixel at each side to spare the outline.
    Fill(img, Shape::Rect(c.x - w / 2 + 1, c.y, w - 2, h * 0.22f), Hex(0xe8e0c8));
}

Image FuelCartridge() {
    Image img = BlankIcon();
    Cartridge(img, {32, 36}, 36, 40);
    DrawPixelText(img, "GAS", 32 - PixelTextWidth("GAS", 1) / 2, 37, 1, Hex(0x1e2a4a));
    return img;
}

Image Flashlight(bool on) {
    Image img = BlankIcon();
    // Halo and beam come first, so the torch head covers the beam's narrow end.
    if (on) {
        Glow(img, {44, 18}, 20, kWarm, 0.7f);
        Fill(img, Shape::Polygon({{46, 18}, {64, 0}, {64, 30}}), Hex(0xfff2c0, 0.55f), 4);
    }
    Shape body = Shape::Capsule({12, 50}, {36, 26}, 5).Union(Shape::Circle({42, 20}, 9));
    FillOutlined(img, body, Linear({10, 20}, {40, 50}, Hex(0x5a5e66), Hex(0x1a1c20)), kIconLine,
                 1.5f);
    Fill(img, Shape::Circle({43, 19}, 6),
         on ? Radial({43, 19}, 6, Hex(0xffffff), Hex(0xffe8a0)) : Solid(Hex(0x8aa0b0)));
    // The switch turns about its own centre, (23, 38), to lie along the slanted barrel. It is
    // green when on and red when off.
    FillOutlined(img, Shape::Rect(20, 36, 6, 4, 1).Rotated({23, 38}, -45),
                 on ? Hex(0x4ad04a) : Hex(0xd04a3a), kIconLine, 0.8f);
    return img;
}

Image Headlamp(bool on) {
    Image img = BlankIcon();
    // The elastic band seen as a loop, the lamp on its front.
    Stroke(img, Shape::Ellipse({30, 36}, 24, 14), 6, kIconLine);
    Stroke(img, Shape::Ellipse({30, 36}, 24, 14), 4, Hex(0x3a6aa8));
    // The halo falls between band and lamp in the order, so it lights the band but leaves the lamp
    // crisp.
    if (on) Glow(img, {32, 50}, 16, kWarm, 0.8f);
    FillOutlined(img, Shape::RoundRect({32, 48}, {10, 7}, 3),
                 Dome({28, 44}, 10, Hex(0x3a3c42), 0.5f), kIconLine, 1.4f);
    Fill(img, Shape::Circle({32, 49}, 4.5f),
         on ? Radial({32, 49}, 5, Hex(0xffffff), Hex(0xffe8a0)) : Solid(Hex(0x8aa0b0)));
    FillOutlined(img, Shape::Rect(38, 42, 4, 3, 1), on ? Hex(0x4ad04a) : Hex(0xd04a3a), kIconLine,
                 0.6f);
    return img;
}

Image BatteryLantern(bool on) {
    Image img = BlankIcon();
    if (on) Glow(img, {32, 34}, 28, Hex(0xf8f6e8), 0.6f);
    // A modern camping lantern: handle, cap, a frosted diffuser and a base.
    Stroke(img, Shape::Arc({32, 12}, 8, 2, 180, 360), 2.5f, kIconLine);
    FillOutlined(img, Shape::Rect(18, 10, 28, 7, 3), Hex(0x2a7a4a), kIconLine, 1.3f);
    FillOutlined(img, Shape::Rect(21, 17, 22, 26, 2),
                 on ? Radial({32, 30}, 16, Hex(0xffffff), Hex(0xf0ead0))
                    : Linear({21, 0}, {43, 0}, Hex(0xd8dcd8), Hex(0x8a8e8a)),
                 kIconLine, 1.2f);
    // Six faint ribs, from y 21 to 41, mark the frosted diffuser in both states.
    for (float y = 21; y < 42; y += 4)
        Fill(img, Shape::Rect(21, y, 22, 0.6f), Hex(0x000000, 0.12f));
    FillOutlined(img, Shape::Rect(16, 43, 32, 12, 3), Dome({24, 44}, 20, Hex(0x2a7a4a), 0.4f),
                 kIconLine, 1.3f);
    FillOutlined(img, Shape::Circle({32, 49}, 2.5f), on ? Hex(0x4ad04a) : Hex(0x1e1e22), kIconLine,
                 0.7f);
    return img;
}

Image GasLantern(bool on) {
    Image img = BlankIcon();
    if (on) Glow(img, {32, 26}, 26, Hex(0xffe8a0), 0.65f);
    // A glass globe round a glowing mantle, screwed onto a gas cartridge.
    Stroke(img, Shape::Arc({32, 8}, 7, 2, 180, 360), 2.5f, kIconLine);
    FillOutlined(img, Shape::Ellipse({32, 11}, 12, 4), pal::kMetalDark, kIconLine, 1.2f);
    // The unlit globe is filled at 60% opacity so that it reads as glass, and the lit one runs
    // from pale yellow to orange.
    FillOutlined(
        img, Shape::RoundRect({32, 26}, {11, 12}, 6),
        on ? Radial({32, 26}, 13, Hex(0xfff6d0), Hex(0xf0a030)) : Solid(Hex(0x8aa8b8, 0.6f)),
        kIconLine, 1.2f);
    // The mantle is painted over the globe, since the lit globe's solid fill would hide it.
    Fill(img, Shape::Ellipse({32, 27}, 4, 5), on ? Hex(0xffffff) : Hex(0xe8e0d0));
    Fill(img, Shape::Capsule({25, 20}, {25, 31}, 1), Hex(0xffffff, 0.5f));
    FillOutlined(img, Shape::Rect(26, 38, 12, 4, 1), pal::kMetalDark, kIconLine, 1);
    // Centred at 50 with height 18, the cartridge starts at y 41 and overlaps the collar, which
    // ends at 42, so the two look screwed together.
    Cartridge(img, {32, 50}, 28, 18);
    return img;
}

Image NightVision(bool on) {
    Image img = BlankIcon();
    FillOutlined(img, Shape::RoundRect({32, 26}, {20, 9}, 4),
                 Dome({26, 20}, 24, Hex(0x3a4030), 0.4f), kIconLine, 1.5f);
    // Each tube is finished in one pass, halo first. The tubes sit 22 pixels apart and a halo has
    // radius 12, so the second halo stops short of the first tube.
    for (int side = -1; side <= 1; side += 2) {
        V2 c{32 + side * 11.0f, 38};
        if (on) Glow(img, {c.x, 48}, 12, Hex(0x9af08a), 0.7f);
        FillOutlined(img, Shape::Rect(c.x - 6, 30, 12, 16, 2), Hex(0x2a2e24), kIconLine, 1.3f);
        FillOutlined(img, Shape::Circle({c.x, 48}, 6), pal::kMetalDark, kIconLine, 1.2f);
        Fill(img, Shape::Circle({c.x, 48}, 4),
             on ? Radial({c.x - 1, 47}, 4, Hex(0xe8ffe0), Hex(0x5ae84a))
                : Radial({c.x - 1, 47}, 4, Hex(0x6a8a70), Hex(0x1a2a1e)));
    }
    // The strap is 4 pixels longer than the housing at each end, so it seems to carry on round the
    // head.
    Fill(img, Shape::Rect(8, 20, 48, 3), Hex(0x1a1a1a));
    return img;
}
}  // namespace

void DrawPowerIcons(SpriteSet& set) {
    AddIcon(set, "icon_power_battery_aaa", Battery("AAA", 14, 36, Hex(0x3a8ad0)), "AAA battery");
    AddIcon(set, "icon_power_battery_aa", Battery("AA", 18, 40, Hex(0xd8a030)), "AA battery");
    AddIcon(set, "icon_power_battery_9v", Battery9V(), "9V battery");
    AddIcon(set, "icon_power_fuel_cartridge", FuelCartridge(), "Fuel cartridge (gas canister)");
    const struct {
        const char* id;
        // Every device painter has this same signature, so a new device needs only its function
        // and one row here.
        Image (*draw)(bool);
        const char* meaning;
    } devices[] = {
        {"flashlight", Flashlight, "Flashlight"},
        {"headlamp", Headlamp, "Headlamp"},
        {"battery_lantern", BatteryLantern, "Battery lantern"},
        {"gas_lantern", GasLantern, "Gas lantern"},
        {"night_vision_goggles", NightVision, "Night-vision goggles"},
    };
    // Each painter runs twice, and the lit icon takes the plain name plus "_on", as in
    // icon_power_headlamp and icon_power_headlamp_on.
    for (const auto& d : devices) {
        AddIcon(set, std::string("icon_power_") + d.id, d.draw(false),
                std::string(d.meaning) + ", off");
        AddIcon(set, std::string("icon_power_") + d.id + "_on", d.draw(true),
                std::string(d.meaning) + ", on (glowing)");
    }
}

}  // namespace dw::art
