// The UI skin: 9-slice panels and buttons, slot frames, stat bars, the
// joystick, dashboard gauges, vignettes and small helper shapes.
#include <string>

#include "Drawers.h"
#include "Tiles.h"
#include "UiKit.h"

namespace dw::art {

namespace {
// Layers go on back to front: dark edge, gradient body, rim, highlight. At size 48 the body covers
// 1 to 47, and the dark edge, one unit wider, reaches the image border. Keep radius above 1.5 and
// below half of size, or the rim radius or the highlight width turns negative.
Image Panel(int size, Rgba fill, Rgba rim, float radius) {
    Image img(size, size);
    float s = static_cast<float>(size);
    Shape outer = Shape::Rect(1, 1, s - 2, s - 2, radius);
    Fill(img, outer.Expanded(1), Hex(0x000000, 0.55f));
    Fill(img, outer, Linear({0, 0}, {0, s}, Tint(fill, 0.06f), Shade(fill, 0.85f)));
    // The rim lies 1.5 further in than the body and its radius shrinks by the same 1.5, so both
    // curves share their corner centres: with radius 10, 1 + 10 and 2.5 + 8.5 both give 11.
    Stroke(img, Shape::Rect(2.5f, 2.5f, s - 5, s - 5, radius - 1.5f), 1.5f, rim);
    Fill(img, Shape::Rect(radius, 3.5f, s - 2 * radius, 1), WithAlpha(Hex(0xffffff), 0.12f));
    return img;
}

// A pressed button moves body and rim down by 2 and drops both the shadow and the top highlight,
// so it looks pushed in while the image size and slice border stay the same. alpha is multiplied
// into each layer; a layer added without it would stand out on the disabled button.
Image Button(Rgba top, Rgba bottom, Rgba rim, bool pressed, float alpha) {
    Image img(64, 48);
    Shape body = Shape::Rect(2, pressed ? 4 : 2, 60, 42, 9);
    // The shadow ends at y 47 and the raised body at 44, so a strip of it shows below. It has to
    // be drawn before the body, which covers the rest.
    if (!pressed) Fill(img, Shape::Rect(2, 6, 60, 41, 9), Hex(0x000000, 0.6f * alpha));
    Fill(img, body.Expanded(1.2f), WithAlpha(pal::kOutline, alpha));
    Fill(img, body,
         Linear({0, 4}, {0, 46}, WithAlpha(pressed ? Shade(top, 0.85f) : top, alpha),
                WithAlpha(bottom, alpha)));
    Stroke(img, Shape::Rect(3.5f, pressed ? 5.5f : 3.5f, 57, 39, 7.5f), 1.2f,
           WithAlpha(rim, alpha));
    if (!pressed)
        Fill(img, Shape::Rect(10, 5, 44, 1.5f, 0.7f), WithAlpha(Hex(0xffffff), 0.3f * alpha));
    return img;
}

// The four slot states differ only in rim, glow and tint; the geometry is shared, so swapping one
// sprite for another does not shift the frame.
Image Slot(Rgba rim, Rgba glow, float glowAmount, Rgba tint) {
    Image img(64, 64);
    // Drawn first so that the body, which starts 2 units further in, lies over it and the glow
    // reads mainly as a halo around the slot. An amount of 0 skips the layer, and the glow colour
    // is then unused.
    if (glowAmount > 0) Fill(img, Shape::Rect(2, 2, 60, 60, 9), WithAlpha(glow, glowAmount), 5);
    Shape body = Shape::Rect(4, 4, 56, 56, 7);
    Fill(img, body.Expanded(1), Hex(0x000000, 0.6f));
    // The alpha of tint serves as the mixing weight, not as transparency: 0.4 moves the centre
    // colour 40 percent towards the tint, and 0 keeps the plain dark centre.
    Fill(img, body,
         Radial({32, 28}, 44, Mix(Hex(0x2c2b33, 0.85f), tint, tint.a), Hex(0x17161c, 0.92f)));
    Stroke(img, Shape::Rect(5, 5, 54, 54, 6), 1.5f, rim);
    // Inset: a dark line under the top rim, a light one over the bottom.
    Fill(img, Shape::Rect(9, 7.5f, 46, 1), Hex(0x000000, 0.45f));
    Fill(img, Shape::Rect(9, 56, 46, 1), Hex(0xffffff, 0.08f));
    return img;
}

// Shares its 64 by 16 size and the slice border of 6 with BarFill, so the two can be laid over
// each other in the same rectangle.
Image BarBackground() {
    Image img(64, 16);
    Shape s = Shape::Rect(1, 1, 62, 14, 6);
    Fill(img, s.Expanded(1), Hex(0x000000, 0.65f));
    Fill(img, s, Linear({0, 1}, {0, 15}, Hex(0x0e0d12, 0.9f), Hex(0x2a2830, 0.9f)));
    Stroke(img, Shape::Rect(1.5f, 1.5f, 61, 13, 5.5f), 1, Hex(0x8a8478, 0.45f));
    return img;
}

// The body spans 2 to 62 by 2 to 14, one unit inside the body of BarBackground on each side, which
// leaves the background visible as a frame. Change the two rectangles together.
Image BarFill(Rgba c) {
    Image img(64, 16);
    Shape s = Shape::Rect(2, 2, 60, 12, 5);
    Fill(img, s, Linear({0, 2}, {0, 14}, Tint(c, 0.25f), Shade(c, 0.7f)));
    Fill(img, Shape::Rect(6, 3.5f, 52, 2.5f, 1.2f), WithAlpha(Hex(0xffffff), 0.35f));
    return img;
}

// The inner fill is faint in the middle, at 0.4 of its alpha, and grows to full strength at radius
// r. A fill with zero alpha is skipped and leaves the inside open.
Image Ring(int size, float r, float w, Rgba c, Rgba fill) {
    Image img(size, size);
    V2 ctr{size / 2.0f, size / 2.0f};
    if (fill.a > 0)
        Fill(img, Shape::Circle(ctr, r), Radial(ctr, r, WithAlpha(fill, fill.a * 0.4f), fill));
    // The dark stroke is 2 wider than the coloured one and goes under it, so an edge stays visible
    // along the line on light backgrounds.
    Stroke(img, Shape::Circle(ctr, r), w + 2, Hex(0x000000, 0.5f));
    Stroke(img, Shape::Circle(ctr, r), w, c);
    return img;
}

// A standing person seen from the front, white with a darker rim so a tint
// keeps its outline; the character screen lays the worn slots around it.
Image FigureSilhouette() {
    Image img(160, 360);
    const float cx = 80;
    // All parts are joined into one shape before painting, so the gradient runs unbroken from head
    // to feet and the rim follows only the outer contour. Neighbouring parts must overlap to avoid
    // a rim between them: the head ends at y 60 and the neck starts at 54. Left and right parts
    // mirror each other around cx.
    Shape body =
        Shape::Circle({cx, 34}, 26)
            .Union(Shape::Rect(cx - 10, 54, 20, 18, 4))
            .Union(Shape::Polygon({{cx - 42, 76}, {cx + 42, 76}, {cx + 34, 196}, {cx - 34, 196}})
                       .Expanded(6))
            .Union(Shape::Capsule({cx - 50, 84}, {cx - 60, 200}, 11))
            .Union(Shape::Capsule({cx + 50, 84}, {cx + 60, 200}, 11))
            .Union(Shape::Circle({cx - 61, 214}, 12))
            .Union(Shape::Circle({cx + 61, 214}, 12))
            .Union(Shape::Capsule({cx - 20, 196}, {cx - 24, 330}, 15))
            .Union(Shape::Capsule({cx + 20, 196}, {cx + 24, 330}, 15))
            .Union(Shape::RoundRect({cx - 30, 342}, {20, 9}, 7))
            .Union(Shape::RoundRect({cx + 30, 342}, {20, 9}, 7));
    Fill(img, body, Linear({0, 0}, {0, 360}, Hex(0xffffff), Hex(0xd8d8d8)));
    Stroke(img, body, 3, Hex(0x9a9a9a));
    return img;
}

Image JoystickBase() {
    Image img(192, 192);
    V2 c{96, 96};
    Fill(img, Shape::Circle(c, 90), Radial(c, 90, Hex(0x101014, 0.15f), Hex(0x101014, 0.55f)));
    Stroke(img, Shape::Circle(c, 89), 3, Hex(0xe8dcc4, 0.55f));
    Stroke(img, Shape::Circle(c, 60), 1.2f, Hex(0xe8dcc4, 0.2f));
    // Four arrowheads, a quarter turn apart, sit between the inner ring at 60 and the rim at 89.
    // For i = 0 dir points right: the tip is at (176, 96) and the base corners at (167, 103) and
    // (167, 89). side is dir turned by 90 degrees and gives the base its width.
    for (int i = 0; i < 4; ++i) {
        float a = i * 1.5708f;
        V2 dir{std::cos(a), std::sin(a)};
        V2 tip = c + dir * 80, side{-dir.y, dir.x};
        Fill(img, Shape::Polygon({tip, tip - dir * 9 + side * 7, tip - dir * 9 - side * 7}),
             Hex(0xe8dcc4, 0.55f));
    }
    return img;
}

Image JoystickKnob() {
    Image img(96, 96);
    V2 c{48, 48};
    // The shadow is slightly larger than the knob and 3 lower, so it shows mostly at the bottom;
    // it ends at y 91 before softening, inside the 96 image.
    Fill(img, Shape::Circle(c + V2{0, 3}, 40), Hex(0x000000, 0.4f), 4);
    FillOutlined(img, Shape::Circle(c, 38), Dome(c, 38, Hex(0xb8ad98), 0.45f), Hex(0x2a2630, 0.8f),
                 2);
    Stroke(img, Shape::Circle(c, 30), 1.5f, Hex(0xffffff, 0.25f));
    Fill(img, Shape::Ellipse(c + V2{-10, -14}, 12, 7), Hex(0xffffff, 0.25f), 4);
    return img;
}

// a0 and a1 are degrees with y pointing down: 180 is left, 270 up, 360 right. An a1 above 360 lets
// the sweep run on past the right side without wrapping. ticks counts the intervals, so ticks + 1
// marks are drawn, and it must be above 0 because the angle is divided by it.
Image Gauge(int size, float a0, float a1, int ticks, Rgba arc) {
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    float r = size / 2.0f - 4;
    Fill(img, Shape::Circle(c, r), Radial(c, r, Hex(0x24232a, 0.9f), Hex(0x101014, 0.95f)));
    Stroke(img, Shape::Circle(c, r), 3, Hex(0x8a8478));
    for (int i = 0; i <= ticks; ++i) {
        // The product with the float difference comes before the division, so no integer division
        // cuts off the fraction. The fuel dial, 218 to 322 with 4 ticks, gets marks at 218, 244,
        // 270, 296 and 322.
        float a = (a0 + (a1 - a0) * i / ticks) * 0.0174533f;
        V2 d{std::cos(a), std::sin(a)};
        // Even marks are long, so ticks has to be even for the last mark to be a long one too.
        bool major = i % 2 == 0;
        Fill(img,
             Shape::Capsule(c + d * (r - (major ? 14 : 9)), c + d * (r - 5), major ? 1.6f : 1.0f),
             Hex(0xe8dcc4));
    }
    // Covers the last 30 degrees of the sweep, inside the inner ends of the tick marks at r - 14.
    // Arc takes degrees, unlike the cosine and sine above.
    Fill(img, Shape::Arc(c, r - 20, 3, a1 - 30, a1), arc);
    Fill(img, Shape::Circle(c, 6), Hex(0x3a3a40));
    return img;
}

// The hub is painted last to hide the seam at y 64, where blade and tail meet. Its centre is also
// the turning point, so moving it means changing the pivot set in DrawUi.
Image Needle() {
    Image img(16, 80);
    Fill(img, Shape::Polygon({{8, 2}, {10.5f, 64}, {5.5f, 64}}), Hex(0xe84a2a));
    Fill(img, Shape::Rect(6, 64, 4, 12, 2), Hex(0x3a3a40));
    FillOutlined(img, Shape::Circle({8, 64}, 5), Hex(0x5a5a60), pal::kOutline, 1);
    return img;
}

Image Vignette() {
    Image img(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) {
            // Adding 0.5 samples the pixel centre, which keeps the image symmetric: x = 0 gives
            // -0.996 and x = 255 gives 0.996.
            float dx = (x + 0.5f) / 128 - 1, dy = (y + 0.5f) / 128 - 1;
            float d = std::sqrt(dx * dx + dy * dy);
            // Fully clear up to a distance of 0.45, then rising to full. The middle of an edge, at
            // about 0.996, gives a = 0.575 and an alpha of 0.61 after smoothing; a corner, at
            // about 1.41, would pass 1 and is clamped.
            float a = std::clamp((d - 0.45f) / 0.95f, 0.0f, 1.0f);
            img.At(x, y) = {1, 1, 1, a * a * (3 - 2 * a)};
        }
    return img;
}

Image Wound(int severity) {
    Image img(32, 32);
    V2 c{16, 16};
    // A bruise has no cuts, only a soft patch, so it leaves before the blood and cut drawing
    // below.
    if (severity == 0) {
        Fill(img, Blob(c, 10, 0.25f, 5), Radial(c, 11, Hex(0x6a3a7a, 0.85f), Hex(0x8a5a6a, 0.2f)),
             3);
        return img;
    }
    // Cuts grow longer and thicker with severity, from a length value of 7 at severity 1 to 16 at
    // severity 4.
    float len = 4.0f + severity * 3;
    Fill(img, Blob(c, 4 + severity * 2.2f, 0.35f, 6 + severity), WithAlpha(pal::kBlood, 0.55f), 2);
    // At most three cuts are drawn, so severity 4 has the same number as 3. At severity 1 the only
    // cut is moved by (-4, -2) and runs from (5, 16.8) up to (19, 11.2).
    for (int i = 0; i < std::min(severity, 3); ++i) {
        V2 o{(i - 1) * 4.0f, (i - 1) * 2.0f};
        FillOutlined(img,
                     Shape::Capsule(c + o - V2{len, -len * 0.4f}, c + o + V2{len, -len * 0.4f},
                                    1.2f + severity * 0.2f),
                     pal::kBloodBright, pal::kBloodDry, 0.8f);
    }
    if (severity == 4) Stroke(img, Shape::Circle(c, 13), 1.6f, Hex(0x1a0a0a, 0.8f));
    return img;
}
}  // namespace

void DrawUi(SpriteSet& set) {
    // The border of 14 takes in the whole rounded corner, which ends at 11, so stretching the
    // middle leaves the corners undistorted. Raising the radius past 13 needs a wider border as
    // well.
    AddUiSliced(set, "ui_panel", Panel(48, Hex(0x1c1b22, 0.88f), Hex(0x8a8478, 0.7f), 10), 14,
                "Dark translucent panel with a light rim");
    AddUiSliced(set, "ui_panel_light", Panel(48, Hex(0x35333c, 0.94f), Hex(0xb8ae98, 0.8f), 10), 14,
                "Lighter panel (tooltips, pop-ups)");
    AddUiSliced(set, "ui_panel_header", Panel(48, Hex(0x5a4632, 0.95f), Hex(0xd8b888, 0.8f), 10),
                14, "Warm panel for titles and headers");
    AddUiSliced(set, "ui_button_normal",
                Button(Hex(0x6e5c46), Hex(0x45382b), Hex(0xd8b888, 0.6f), false, 1), 16,
                "Button, normal");
    AddUiSliced(set, "ui_button_hover",
                Button(Hex(0x8a7254), Hex(0x5a4834), Hex(0xf0d0a0, 0.8f), false, 1), 16,
                "Button, hovered");
    AddUiSliced(set, "ui_button_pressed",
                Button(Hex(0x4a3c2e), Hex(0x3a2e22), Hex(0xd8b888, 0.4f), true, 1), 16,
                "Button, pressed");
    AddUiSliced(set, "ui_button_disabled",
                Button(Hex(0x4a4a4c), Hex(0x333335), Hex(0x8a8a8a, 0.4f), false, 0.7f), 16,
                "Button, disabled");
    AddUiSliced(set, "ui_button_red",
                Button(Hex(0x8a3a30), Hex(0x5a2420), Hex(0xf0a090, 0.6f), false, 1), 16,
                "Button for dangerous actions");
    AddUiSliced(set, "ui_button_green",
                Button(Hex(0x4a6a3a), Hex(0x2e4a24), Hex(0xb0e090, 0.6f), false, 1), 16,
                "Button for confirming");
    AddUiSliced(set, "ui_slot_empty", Slot(Hex(0x8a8478, 0.55f), {}, 0, Hex(0, 0)), 12,
                "Inventory slot, empty");
    AddUiSliced(set, "ui_slot_highlight",
                Slot(Hex(0xf0c870), Hex(0xf0c060), 0.35f, Hex(0x5a4a30, 0.4f)), 12,
                "Inventory slot, highlighted (hover, drop target)");
    AddUiSliced(set, "ui_slot_selected",
                Slot(Hex(0x8ad0f0), Hex(0x6ab0e0), 0.3f, Hex(0x2a4a5a, 0.4f)), 12,
                "Inventory slot, selected (active weapon)");
    AddUiSliced(set, "ui_slot_error",
                Slot(Hex(0xe84a3a), Hex(0xe03020), 0.45f, Hex(0x6a1a14, 0.5f)), 12,
                "Inventory slot, error (no free space)");
    AddUiSliced(set, "ui_bar_bg", BarBackground(), 6, "Stat bar background");
    // id completes the sprite name and m the description. The white entry has no colour of its
    // own, so that one can be tinted for other stats.
    const struct {
        const char* id;
        Rgba c;
        const char* m;
    } fills[] = {
        {"health", Hex(0xc8302a), "health"},       {"hunger", Hex(0xe0862a), "hunger"},
        {"thirst", Hex(0x3a8ad8), "thirst"},       {"tiredness", Hex(0x8a5ac8), "tiredness"},
        {"endurance", Hex(0xa8c83a), "endurance"}, {"white", Hex(0xe8e8e8), "any (tint it)"},
        {"xp", Hex(0xe8c048), "experience"},       {"liquid", Hex(0x5ab0e0), "liquid fullness"}};
    for (const auto& f : fills)
        AddUiSliced(set, std::string("ui_bar_fill_") + f.id, BarFill(f.c), 6,
                    std::string("Stat bar fill, ") + f.m);
    AddUi(set, "ui_joystick_base", JoystickBase(), "Joystick background");
    AddUi(set, "ui_joystick_knob", JoystickKnob(), "Joystick knob (handle)");
    AddUi(set, "ui_joystick_ring_large", Ring(128, 58, 2.5f, Hex(0xe8dcc4, 0.35f), {}),
          "Joystick large sub-handle ring");
    AddUi(set, "ui_joystick_ring_small",
          Ring(64, 26, 2, Hex(0xe8dcc4, 0.45f), Hex(0xe8dcc4, 0.12f)),
          "Joystick small sub-handle ring");
    AddUi(set, "ui_circle", Ring(64, 30, 0.1f, Hex(0xffffff, 0), Hex(0xffffff)),
          "Filled circle (radial fills, dots)");
    AddUi(set, "ui_ring", Ring(64, 28, 4, Hex(0xffffff), {}), "Ring outline (map circle mark)");
    {
        Image w(8, 8, Hex(0xffffff));
        AddUi(set, "ui_white", std::move(w), "Plain white (tint it for flat fills)");
    }
    AddUi(set, "ui_vignette", Vignette(),
          "Radial vignette, clear centre (tint for blood, cold, heat, exhaustion, sleep)");
    AddUi(set, "ui_dash_speedometer", Gauge(192, 180, 412.5f, 14, Hex(0xc8302a)),
          "Speedometer dial (needle turns 180 to -127.5 degrees)");
    AddUi(set, "ui_dash_fuel", Gauge(128, 218, 322, 4, Hex(0xc8302a)), "Fuel gauge dial");
    {
        // AddUi returns the stored sprite, and the pivot is set on it at once. The pivot is a
        // fraction counted from the bottom: the hub at y 64 of 80 is 16 above the lower edge,
        // hence 16 / 80, and x 8 of 16 gives 0.5.
        Sprite& s = AddUi(set, "ui_dash_needle", Needle(), "Gauge needle, pivot at its hub");
        s.pivot = {0.5f, 16.0f / 80};
    }
    AddUi(set, "ui_figure_silhouette", FigureSilhouette(),
          "A standing person from the front (tint it): the character screen's figure");
    // The order must match the severity argument of Wound, because the loop index is used for
    // both.
    const char* wounds[] = {"bruise", "light", "medium", "heavy", "deadly"};
    for (int i = 0; i < 5; ++i)
        AddUi(set, std::string("ui_wound_") + wounds[i], Wound(i),
              std::string("Wound mark on the body figure: ") + wounds[i]);
    DrawUiIcons(set);
}

}  // namespace dw::art
