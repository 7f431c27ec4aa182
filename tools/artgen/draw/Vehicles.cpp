// Vehicles from above, facing up: sedan, hatchback, pickup and van in several
// colours, each with a wrecked variant, headlights and tail lights drawn in;
// a police sedan with its light bar and an army truck under a canvas cover.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// Builds top-down vehicle sprites and adds them to one page of the set. DrawVehicles walks a table
// of kinds and colours and calls Car for each colour, then once more for a wreck. Car asks ShapeOf
// for the proportions, sizes the image from them and paints from the wheels up, with extra steps
// for some kinds and for wrecks. BodyPaint supplies the shaded and, for wrecks, rusted body
// colour. A seed counter feeds the noise, so the pictures depend on the order of the table.
const char* kPage = "vehicles";

// A new kind needs its own case in ShapeOf, since the fallback there has zero width and length,
// and Car and BodyPaint divide or scale by these.
enum class Kind { Sedan, Hatchback, Pickup, Van, Police, Truck };

// The fractions must not decrease from glassFront to glassRear, because Car uses neighbouring
// pairs as the ends of the windshield, roof and rear window. Equal roof1 and glassRear mean there
// is no rear window.
struct CarShape {
    Kind kind;
    float w, l;                                 // body size in px
    float glassFront, roof0, roof1, glassRear;  // fractions of the length from the front
};

// The sizes work out at roughly 30 to 32 px per metre of the dimensions written in DrawVehicles,
// for example 160 px for the 5 m van, so change both together.
CarShape ShapeOf(Kind k) {
    switch (k) {
        case Kind::Sedan:
            return {k, 60, 142, 0.30f, 0.40f, 0.68f, 0.78f};
        case Kind::Hatchback:
            return {k, 58, 124, 0.30f, 0.41f, 0.80f, 0.90f};
        case Kind::Pickup:
            return {k, 62, 150, 0.27f, 0.36f, 0.52f, 0.56f};
        case Kind::Van:
            return {k, 66, 160, 0.14f, 0.22f, 0.98f, 0.98f};
        case Kind::Police:
            return {k, 60, 142, 0.30f, 0.40f, 0.68f, 0.78f};
        case Kind::Truck:
            return {k, 76, 214, 0.12f, 0.19f, 0.30f, 0.30f};
    }
    return {};
}

Paint BodyPaint(Rgba colour, V2 c, float w, float l, unsigned seed, bool wreck) {
    // The lambda captures by value because the returned paint is used after this function has
    // ended.
    return [=](V2 p) {
        // Flanks curve away from the light: darker toward both sides, lighter on the left.
        float u = (p.x - c.x) / (w / 2);
        // Here u runs from -1 at the left side to 1 at the right. At mid length k is 0.91 on the
        // left side, 1.05 on the centre line and 0.75 on the right side.
        float k = 1.0f - 0.22f * u * u - 0.08f * u + 0.05f * (1 - std::abs((p.y - c.y) / (l / 2)));
        Rgba col = Shade(colour, k);
        if (wreck) {
            // Rust appears only where the noise passes 0.52 and thickens with it: 0.6 gives a mix
            // of 0.4, and from 0.7 up it stays at 0.9, so a little paint still shows.
            float n = Fbm(p.x / 7, p.y / 7, seed, 4, 0);
            if (n > 0.52f)
                col = Mix(col, Shade(pal::kRust, 0.8f + n * 0.3f),
                          std::clamp((n - 0.52f) * 5, 0.0f, 0.9f));
            // This dulls the whole wreck, rusted or not, by mixing in 30 percent of a drab
            // grey-brown.
            col = Mix(col, Hex(0x6a6258), 0.3f);
        }
        return col;
    };
}

Image Car(Kind kind, Rgba colour, bool wreck, unsigned seed) {
    CarShape s = ShapeOf(kind);
    // The extra size leaves 10 px at either side and 8 px at front and back for the parts outside
    // the body. A sedan gets an 80 x 158 image.
    Image img(static_cast<int>(s.w + 20), static_cast<int>(s.l + 16));
    V2 c{img.width() / 2.0f, img.height() / 2.0f};
    float top = c.y - s.l / 2, left = c.x - s.w / 2;
    // Turns a fraction of the length into an image row. For a sedan top is 8, so 0.30 gives 8 +
    // 42.6 = 50.6.
    auto Y = [&](float f) { return top + f * s.l; };

    // Wheels peek out at the sides.
    float axles[2] = {kind == Kind::Van ? 0.17f : 0.19f, kind == Kind::Van ? 0.84f : 0.8f};
    for (float a : axles)
        for (int side = -1; side <= 1; side += 2) {
            // The wheel centre lies 3 px inside the body's side. The body is painted later and
            // hides the rest, so 2.5 px of a normal wheel shows.
            V2 wc{c.x + side * (s.w / 2 - 3), Y(a)};
            // Only the right rear wheel of a wreck is flat. It is narrower, so 1.5 px of it shows.
            bool flat = wreck && side == 1 && a > 0.5f;
            FillOutlined(img, Shape::RoundRect(wc, {flat ? 4.5f : 5.5f, 11}, 3), Hex(0x1e1e22),
                         pal::kOutline, 1);
            Fill(img, Shape::Rect(wc.x - 4, wc.y - 9, 8, 1.2f), Hex(0x3a3a40));
            Fill(img, Shape::Rect(wc.x - 4, wc.y + 7, 8, 1.2f), Hex(0x3a3a40));
        }

    float radius = kind == Kind::Van || kind == Kind::Truck ? 8 : 12;
    Shape body = Shape::RoundRect(c, {s.w / 2, s.l / 2}, radius);
    FillOutlined(img, body, BodyPaint(colour, c, s.w, s.l, seed, wreck), pal::kOutline, 1.6f);
    // Bumpers.
    Fill(img, Shape::RoundRect({c.x, top + 2}, {s.w / 2 - 6, 2.5f}, 2), Hex(0x2c2c30));
    Fill(img, Shape::RoundRect({c.x, top + s.l - 2}, {s.w / 2 - 6, 2.5f}, 2), Hex(0x2c2c30));

    // Lights: warm headlights at the front corners, red tail lights at the back.
    for (int side = -1; side <= 1; side += 2) {
        // The lamps overlap the bumper strips, so they come after them.
        V2 hl{c.x + side * (s.w / 2 - 9), top + 5};
        FillOutlined(img, Shape::Ellipse(hl, 6, 3), Radial(hl, 6, Hex(0xfffbe8), pal::kWarmLight),
                     pal::kOutline, 1);
        V2 tl{c.x + side * (s.w / 2 - 8), top + s.l - 4.5f};
        FillOutlined(img, Shape::RoundRect(tl, {5.5f, 2}, 1.5f), Hex(0xc2261f), pal::kOutline, 1);
    }
    // Hood creases.
    Fill(img, Shape::Capsule({c.x - 10, top + 12}, {c.x - 8, Y(s.glassFront) - 4}, 0.6f),
         WithAlpha(pal::kOutline, 0.25f));
    Fill(img, Shape::Capsule({c.x + 10, top + 12}, {c.x + 8, Y(s.glassFront) - 4}, 0.6f),
         WithAlpha(pal::kOutline, 0.25f));

    Rgba glassTop = wreck ? Hex(0x20262c) : Hex(0x8fb2c6),
         glassLow = wreck ? Hex(0x111418) : pal::kGlassDark;
    // Windshield: a trapezoid from the hood line to the roof.
    float inset = 7;
    // The glass is 3 px narrower per side at the hood than at the roof. On a sedan it goes from x
    // 20 to 60 at the front to x 17 to 63 at the roof.
    Shape windshield = Shape::Polygon({{left + inset + 3, Y(s.glassFront)},
                                       {left + s.w - inset - 3, Y(s.glassFront)},
                                       {left + s.w - inset, Y(s.roof0)},
                                       {left + inset, Y(s.roof0)}});
    FillOutlined(img, windshield, Linear({0, Y(s.glassFront)}, {0, Y(s.roof0)}, glassTop, glassLow),
                 pal::kOutline, 1);
    if (!wreck) {
        Fill(img,
             Shape::Capsule({left + inset + 8, Y(s.roof0) - 3},
                            {left + inset + 16, Y(s.glassFront) + 2}, 1.2f),
             Hex(0xffffff, 0.35f));
    } else {
        V2 hit{c.x + 6, (Y(s.glassFront) + Y(s.roof0)) / 2};
        for (int i = 0; i < 7; ++i) {
            // Seven cracks 0.9 radians apart reach 5.4, and the gap left to a full turn is about
            // 0.88, so they look evenly spread around the hit.
            float a = i * 0.9f;
            Fill(img, Shape::Capsule(hit, hit + V2{std::cos(a), std::sin(a)} * 10, 0.4f),
                 Hex(0xd8e4ea, 0.7f));
        }
    }
    // Side windows along the cabin.
    for (int side = -1; side <= 1; side += 2) {
        float x = c.x + side * (s.w / 2 - 4);
        // The strip lies between 2.5 and 5.5 px inside the body's side, just outside the roof
        // panel, which is inset by 7.
        Fill(img, Shape::Rect(x - 1.5f, Y(s.roof0), 3, Y(s.roof1) - Y(s.roof0), 1), glassLow);
        // Mirrors.
        FillOutlined(img, Shape::Ellipse({c.x + side * (s.w / 2 + 2), Y(s.glassFront) + 2}, 3, 2),
                     Shade(colour, 0.7f), pal::kOutline, 0.8f);
    }
    // Roof panel, lighter: it faces the sky.
    Shape roof = Shape::RoundRect({c.x, (Y(s.roof0) + Y(s.roof1)) / 2},
                                  {s.w / 2 - inset, (Y(s.roof1) - Y(s.roof0)) / 2}, 5);
    // The roof has its own paint and covers BodyPaint here, so the rust pattern does not show on
    // it. A wreck also loses the lighter tint.
    Fill(img, roof,
         Grain(Dome({c.x - 5, Y(s.roof0) + 10}, s.w, Tint(colour, wreck ? 0.0f : 0.08f), 0.2f), 6,
               0.04f, seed));
    Stroke(img, roof, 0.8f, WithAlpha(pal::kOutline, 0.45f));
    if (kind == Kind::Van) {
        // Seven ribs, from 0.32 to 0.92 of the length. The next step would be 1.02, well past the
        // limit, so float rounding cannot change the count.
        for (float f = 0.32f; f < 0.95f; f += 0.1f)
            Fill(img, Shape::Rect(left + inset + 2, Y(f), s.w - 2 * inset - 4, 1.2f),
                 WithAlpha(pal::kOutline, 0.2f));
    }
    // The truck has equal roof1 and glassRear, as the van does, so neither gets a pane of zero
    // height. The gradient is the windshield's reversed, which puts the dark end against the roof
    // again.
    if (kind != Kind::Van && s.glassRear > s.roof1) {
        Shape rear = Shape::Polygon({{left + inset, Y(s.roof1)},
                                     {left + s.w - inset, Y(s.roof1)},
                                     {left + s.w - inset - 3, Y(s.glassRear)},
                                     {left + inset + 3, Y(s.glassRear)}});
        FillOutlined(img, rear, Linear({0, Y(s.roof1)}, {0, Y(s.glassRear)}, glassLow, glassTop),
                     pal::kOutline, 1);
    }
    if (kind == Kind::Pickup) {
        // The open bed with its ribbed floor.
        Shape bed = Shape::Rect(left + 6, Y(0.6f), s.w - 12, Y(0.95f) - Y(0.6f), 2);
        FillOutlined(img, bed, Shade(colour, 0.45f), pal::kOutline, 1.2f);
        for (float x = left + 11; x < left + s.w - 8; x += 7)
            Fill(img, Shape::Rect(x, Y(0.62f), 2, Y(0.93f) - Y(0.62f)), Shade(colour, 0.6f));
    }
    if (kind == Kind::Police) {
        // Dark doors along both flanks and the light bar across the roof, red and blue.
        for (int side = -1; side <= 1; side += 2)
            Fill(img,
                 Shape::Rect(c.x + side * (s.w / 2 - 5) - 3, Y(0.36f), 6, Y(0.66f) - Y(0.36f), 2),
                 Hex(0x1d1f26));
        V2 bar{c.x, Y(0.5f)};
        FillOutlined(img, Shape::RoundRect(bar, {s.w / 2 - 10, 3.5f}, 2), Hex(0x2a2b30),
                     pal::kOutline, 1);
        // Each lamp is 16 px wide and centred 10 px from the middle, so 4 px of the dark bar shows
        // between red and blue and 2 px at the ends.
        Fill(img, Shape::RoundRect({bar.x - 10, bar.y}, {8, 2.5f}, 1.5f), Hex(0xd8302a));
        Fill(img, Shape::RoundRect({bar.x + 10, bar.y}, {8, 2.5f}, 1.5f), Hex(0x2a62d8));
    }
    if (kind == Kind::Truck) {
        // The cargo bed under a canvas cover held by hoops.
        Shape cover = Shape::RoundRect({c.x, (Y(0.34f) + Y(0.97f)) / 2},
                                       {s.w / 2 - 3, (Y(0.97f) - Y(0.34f)) / 2}, 6);
        FillOutlined(img, cover,
                     Grain(Dome({c.x - 8, Y(0.4f)}, s.w, Hex(0x6b6a45), 0.25f), 5, 0.06f, seed + 3),
                     pal::kOutline, 1.4f);
        for (float f = 0.42f; f < 0.95f; f += 0.11f)
            Fill(img, Shape::Rect(left + 5, Y(f), s.w - 10, 1.6f), WithAlpha(pal::kOutline, 0.35f));
    }
    // The scorch marks come after the roof, glass and other parts so that they can stain whatever
    // lies beneath them.
    if (wreck) {
        Fill(img, Blob({c.x - 8, Y(0.15f)}, 12, 0.4f, seed + 1), Hex(0x1a1612, 0.55f), 3);
        Fill(img, Blob({c.x + 10, Y(0.7f)}, 9, 0.4f, seed + 2), Hex(0x1a1612, 0.4f), 3);
    }
    // The shadow step takes the whole image, so it stays last. A part drawn after it would not be
    // there when it runs.
    CastShadow(img, 4, 3, 0.5f);
    return img;
}
}  // namespace

void DrawVehicles(SpriteSet& set) {
    // The colour list must not be empty, because the first entry is also the wreck's colour.
    struct Entry {
        Kind kind;
        const char* name;
        const char* meaning;
        std::vector<std::pair<const char*, Rgba>> colours;
    };
    std::vector<Entry> cars = {
        {Kind::Sedan,
         "sedan",
         "Sedan, 2 x 4.5 m",
         {{"red", Hex(0xa3322c)},
          {"blue", Hex(0x2f5788)},
          {"white", Hex(0xd9d8d2)},
          {"black", Hex(0x2a2b30)},
          {"grey", Hex(0x8a8e94)}}},
        {Kind::Hatchback,
         "hatchback",
         "Hatchback, 1.9 x 3.9 m",
         {{"yellow", Hex(0xd1a53a)},
          {"green", Hex(0x4d7048)},
          {"grey", Hex(0x8a8e94)},
          {"red", Hex(0xa3322c)}}},
        {Kind::Pickup,
         "pickup",
         "Pickup truck, 2 x 4.7 m",
         {{"blue", Hex(0x2f5788)},
          {"white", Hex(0xd9d8d2)},
          {"brown", Hex(0x7a5236)},
          {"black", Hex(0x2a2b30)}}},
        {Kind::Van,
         "van",
         "Van, 2.1 x 5 m",
         {{"white", Hex(0xd9d8d2)}, {"grey", Hex(0x8a8e94)}, {"blue", Hex(0x2f5788)}}},
        {Kind::Police, "police", "Police sedan, 2 x 4.5 m", {{"white", Hex(0xe4e4e0)}}},
        {Kind::Truck, "truck", "Army truck, 2.4 x 6.7 m", {{"olive", Hex(0x55603a)}}},
    };
    // One seed per picture: the sedans use 800 to 804 and their wreck 805, then the hatchbacks go
    // on from 806. Adding a colour in the middle shifts the seeds, and so the noise, of everything
    // after it.
    unsigned seed = 800;
    for (const Entry& e : cars) {
        for (const auto& [cname, col] : e.colours)
            set.Add(kPage, std::string("car_") + e.name + "_" + cname,
                    Car(e.kind, col, false, seed++),
                    std::string(e.meaning) + ", " + cname + ", facing up");
        set.Add(kPage, std::string("car_") + e.name + "_wreck",
                Car(e.kind, e.colours[0].second, true, seed++),
                std::string(e.meaning) + ", rusted wreck with broken glass");
    }
    // Headlight glow for the vehicle's lights (draw unlit, additive, in front of the car).
    Image beam(64, 96);
    // The beam is 12 px wide at the lamp end and 64 px at the far end, where its alpha has faded
    // from 0.55 to zero.
    Fill(beam, Shape::Polygon({{26, 96}, {38, 96}, {64, 0}, {0, 0}}),
         Linear({0, 96}, {0, 0}, Hex(0xfff2c0, 0.55f), Hex(0xfff2c0, 0.0f)), 8);
    Sprite& b = set.Add(kPage, "car_headlight_beam", std::move(beam),
                        "Headlight beam, base at the bottom centre (additive)");
    // Puts the pivot at the narrow end, so the beam can be placed at the lamp and turned around
    // it.
    b.pivot = {0.5f, 0.0f};
}

}  // namespace dw::art
