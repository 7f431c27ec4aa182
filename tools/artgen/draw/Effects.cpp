// Blood, casings, muzzle flashes, projectiles and particle sprites.
#include "Common.h"
#include "Drawers.h"

namespace dw::art {

namespace {
// Shared by the Add calls below, so these sprites land on the same page as the figures they are
// drawn with.
const char* kPage = "characters";

// The frame is derived from the splat: half of it is size + 8 px, while droplet centres reach at
// most 0.95 * size. Size 14 gives a 44 px image with droplets up to 13.3 px from the centre at 22.
// The same seed and size repeat the same splat.
Image BloodSplat(unsigned seed, float size) {
    int n = static_cast<int>(size * 2 + 16);
    Image img(n, n);
    V2 c{n / 2.0f, n / 2.0f};
    Rng rng(seed);
    Fill(img, Blob(c, size * 0.55f, 0.35f, seed, 9), WithAlpha(pal::kBlood, 0.92f), 1.3f);
    // The brighter inner pool is nudged by up to 2 px so it doesn't sit dead centre. It takes seed
    // + 1 to get a different outline from the main blob.
    Fill(img, Blob(c + V2{rng.Range(-2, 2), rng.Range(-2, 2)}, size * 0.3f, 0.3f, seed + 1, 6),
         WithAlpha(pal::kBloodBright, 0.6f), 2);
    for (int i = 0; i < 14; ++i) {
        float ang = rng.Range(0, 6.283f), dist = rng.Range(size * 0.5f, size * 0.95f);
        V2 p = c + V2{std::cos(ang) * dist, std::sin(ang) * dist};
        // Droplets shrink with distance: the factor is 0.7 at half of size and 0.25 at 0.95 of it.
        // A far droplet could fall to 0.2 px, which is why the circle below is held at 0.8 or
        // more.
        float r = rng.Range(0.8f, 2.6f) * (1.2f - dist / size);
        // The streak starts at 60% of the droplet's distance and ends in it, pointing away from
        // the centre, so the drop looks flung outward.
        Fill(img, Shape::Capsule(c + V2{std::cos(ang), std::sin(ang)} * (dist * 0.6f), p, r * 0.5f),
             WithAlpha(pal::kBlood, 0.8f));
        Fill(img, Shape::Circle(p, std::max(r, 0.8f)), WithAlpha(pal::kBlood, 0.9f));
    }
    // A wet sheen toward the light.
    Fill(img, Blob(c + V2{-size * 0.15f, -size * 0.18f}, size * 0.12f, 0.4f, seed + 2, 5),
         WithAlpha(Hex(0xd85a50), 0.35f), 2);
    return img;
}

Image BloodTrace(unsigned seed) {
    // A long smear left where a car dragged a zombie.
    Image img(48, 128);
    Rng rng(seed);
    // Overlapping stamps 4.2 px apart run from y 10 to 115. They thin from about 9 px to 3.5 px,
    // and where the translucent stamps overlap the colour builds up. The sine makes the trail
    // weave by 4 px, with the seed shifting its phase.
    for (int i = 0; i < 26; ++i) {
        float y = 10 + i * 4.2f, x = 24 + std::sin(i * 0.4f + seed) * 4;
        float w = 9 - i * 0.22f + rng.Range(-1.5f, 1.5f);
        Fill(img, Blob({x, y}, std::max(w, 2.0f), 0.3f, seed + i, 5), WithAlpha(pal::kBlood, 0.55f),
             2);
    }
    // The dark pool marks the thick end at the top. Its seed + 50 lies beyond the seed + 0 to seed
    // + 25 used by the stamps, so it doesn't repeat one of their outlines.
    Fill(img, Blob({24, 14}, 12, 0.35f, seed + 50), WithAlpha(pal::kBloodDry, 0.85f), 1.5f);
    for (int i = 0; i < 5; ++i)
        Fill(img,
             Shape::Capsule({24.0f + rng.Range(-9, 9), rng.Range(20, 60)},
                            {24.0f + rng.Range(-9, 9), rng.Range(70, 120)}, 0.9f),
             WithAlpha(pal::kBloodDry, 0.6f));
    return img;
}

Image Shell(Rgba body, float length, float width) {
    Image img(16, 16);
    V2 c{8, 8};
    Shape s = Shape::RoundRect(c, {width / 2, length / 2}, width / 3);
    // The gradient runs a full width to either side of the centre, but the casing covers only half
    // of that. Only the middle of the range shows, so the edges never reach the full tint or
    // shade.
    FillOutlined(img, s,
                 Linear(c - V2{width, 0}, c + V2{width, 0}, Tint(body, 0.4f), Shade(body, 0.6f)),
                 pal::kOutline, 0.8f);
    // The rim is the last 2 px of the length: for length 7 it covers y 9.5 to 11.5.
    Fill(img, Shape::Rect(c.x - width / 2, c.y + length / 2 - 2, width, 2), Shade(body, 0.7f));
    return img;
}

Image MuzzleFlash(unsigned seed) {
    Image img(32, 48);
    // The base lies 4 px above the bottom edge. DrawEffects derives the sprite's pivot from this,
    // so the two must change together.
    V2 base{16, 44};
    Rng rng(seed);
    // The wide glow goes first, then the star, then the white core, so the brightest part ends up
    // on top.
    Fill(img, Shape::Circle(base + V2{0, -12}, 13), WithAlpha(pal::kFire, 0.35f), 6);
    std::vector<V2> star;
    for (int i = 0; i < 10; ++i) {
        // y grows downward, so -1.5708 points straight up. The points fan from 0.8 rad left of
        // that to 0.64 rad right of it.
        float ang = -1.5708f + (i - 5) * 0.16f;
        // Even points are long and odd ones short, which forms the spikes. The random factor
        // varies their length, and x is squeezed to 0.6 below to keep the flash narrow.
        float r = (i % 2 ? 12 : 34) * rng.Range(0.7f, 1.0f);
        star.push_back(base + V2{std::cos(ang) * r * 0.6f, std::sin(ang) * r});
    }
    // The fan ends on the right, so the right base corner must come before the left one. Swapped,
    // the polygon would cross itself.
    star.push_back(base + V2{4, 0});
    star.push_back(base + V2{-4, 0});
    Fill(img, Shape::Polygon(star),
         Linear(base, base + V2{0, -34}, Hex(0xfff3c4), WithAlpha(pal::kFire, 0.8f)), 1.5f);
    Fill(img, Shape::Ellipse(base + V2{0, -8}, 4, 8), Hex(0xffffff, 0.95f), 2);
    return img;
}

Image SoftDot(int size, Rgba color, float hardness) {
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    // Fading to the same colour with zero alpha changes only the opacity, not the hue. Lower
    // hardness widens the soft edge: size 32 at 0.2 gives 8.68 px, size 8 at 0.8 gives 1.48 px.
    Fill(img, Shape::Circle(c, size / 2.0f - 1), Radial(c, size / 2.0f, color, WithAlpha(color, 0)),
         1 + (1 - hardness) * size * 0.3f);
    return img;
}

Image Puff(unsigned seed, Rgba color) {
    Image img(32, 32);
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // Centres stray at most 5 px and radii stay under 9, so a circle reaches about 14 px from
        // the middle along an axis, inside the 16 px half frame.
        V2 p{16 + rng.Range(-5, 5), 16 + rng.Range(-5, 5)};
        Fill(img, Shape::Circle(p, rng.Range(6, 9)),
             Radial(p, 9, WithAlpha(color, 0.5f), WithAlpha(color, 0)), 4);
    }
    return img;
}
}  // namespace

void DrawEffects(SpriteSet& set) {
    // Sizes cycle through 14, 19 and 24, so variants 0 and 3 are equally large but differ by seed.
    // The seeds start at a new hundred for each family in this function, which keeps their shapes
    // apart.
    for (int i = 0; i < 6; ++i)
        set.Add(kPage, "blood_" + std::to_string(i), BloodSplat(100 + i, 14 + (i % 3) * 5),
                "Blood splat on the ground, variant " + std::to_string(i));
    for (int i = 0; i < 3; ++i)
        set.Add(kPage, "blood_trace_" + std::to_string(i), BloodTrace(200 + i),
                "Blood smear left by a zombie hit by a car (points up)");
    for (int i = 0; i < 3; ++i)
        set.Add(kPage, "blood_drop_" + std::to_string(i), BloodSplat(300 + i, 4 + i),
                "Small blood drops from a bleeding player");
    set.Add(kPage, "bullet_shell", Shell(pal::kBrass, 7, 3), "Spent brass bullet casing");
    set.Add(kPage, "bullet_shell_shotgun", Shell(Hex(0xb0302a), 10, 4.5f),
            "Spent red shotgun shell");
    for (int i = 0; i < 2; ++i) {
        Sprite& s = set.Add(kPage, "muzzle_flash_" + std::to_string(i), MuzzleFlash(400 + i),
                            "Muzzle flash, base at the bottom centre (draw unlit, additive)");
        // Puts the pivot on the flash's base: x 16 of 32, and 4 px up from the bottom of the 48 px
        // frame. Pivot y is thus counted from the bottom, opposite to the drawing coordinates.
        s.pivot = {0.5f, 4.0f / 48};
    }
    {
        Image b(16, 4);
        // Transparent at the left and bright at the right, so the streak trails behind a bullet
        // moving toward +x.
        Fill(b, Shape::Capsule({2, 2}, {14, 2}, 1.2f),
             Linear({2, 2}, {14, 2}, Hex(0xffd27a, 0), Hex(0xfff6d8)));
        set.Add(kPage, "bullet_tracer", std::move(b), "Bullet in flight, pointing right (+x)");
    }
    {
        Image a(32, 8);
        // The shaft goes first so that the head, which begins at x 26 where the shaft's line ends,
        // and the fletching cover its ends.
        FillOutlined(a, Shape::Capsule({4, 4}, {26, 4}, 0.9f), pal::kWoodLight, pal::kOutline,
                     0.8f);
        FillOutlined(a, Shape::Polygon({{26, 1.5f}, {31, 4}, {26, 6.5f}}), pal::kSteel,
                     pal::kOutline, 0.8f);
        FillOutlined(a, Shape::Polygon({{2, 1}, {8, 3}, {8, 5}, {2, 7}}), pal::kFabricRed,
                     pal::kOutline, 0.6f);
        set.Add(kPage, "arrow_flying", std::move(a),
                "Arrow in flight or stuck, pointing right (+x)");
    }
    {
        Image g(64, 48);
        Fill(g, Blob({32, 24}, 20, 0.3f, 17, 8), Hex(0x2a2520, 0.75f), 1.5f);
        Fill(g, Blob({27, 20}, 9, 0.4f, 18, 5),
             Linear({18, 12}, {40, 30}, Hex(0x7a4aa0, 0.4f), Hex(0x3aa0a0, 0.3f)), 2);
        set.Add(kPage, "gasoline_puddle", std::move(g), "Fuel puddle with an oily sheen");
    }
    set.Add(kPage, "particle_soft", SoftDot(32, Hex(0xffffff), 0.2f),
            "Soft round particle (tint it)");
    set.Add(kPage, "particle_spark", SoftDot(8, Hex(0xffe7a0), 0.8f), "Small bright spark");
    set.Add(kPage, "particle_smoke", Puff(500, Hex(0x8a8a8a)), "Smoke puff");
    set.Add(kPage, "particle_dust", Puff(501, Hex(0xc8a878)), "Dust puff (sand storm, car dust)");
    set.Add(kPage, "particle_breath", Puff(503, Hex(0xf2f6fa)), "Cold breath cloud");
    set.Add(kPage, "particle_mist", Puff(502, Hex(0xdde4ea)), "Mist wisp");
    {
        Image r(4, 24);
        // The streak fades in from the top and is brightest at its lower, leading end.
        Fill(r, Shape::Capsule({2, 2}, {2, 22}, 0.8f),
             Linear({2, 2}, {2, 22}, Hex(0xbfd6ea, 0), Hex(0xdcebf7, 0.8f)));
        set.Add(kPage, "particle_rain", std::move(r), "Rain streak, falling down the screen");
    }
    {
        Image s(8, 8);
        Fill(s, Shape::Circle({4, 4}, 2.5f), Hex(0xffffff, 0.95f), 1.5f);
        set.Add(kPage, "particle_snowflake", std::move(s), "Snowflake");
    }
    {
        Image l(16, 4);
        Fill(l, Shape::Capsule({2, 2}, {14, 2}, 0.7f), Hex(0xe8e8e8, 0.6f));
        set.Add(kPage, "particle_wind", std::move(l), "Wind streak, blowing right (+x)");
    }
    {
        Image e(96, 96);
        V2 c{48, 48};
        // The gradient turns fully clear at 46 px, just beyond the circle's 44, so the fireball
        // has almost vanished where the shape ends. The ragged white core goes over it.
        Fill(e, Shape::Circle(c, 44), Radial(c, 46, Hex(0xfff0b0, 0.95f), Hex(0xff5a10, 0.0f)), 8);
        Fill(e, Blob(c, 24, 0.35f, 33), Radial(c, 26, Hex(0xffffff), Hex(0xffa030, 0.7f)), 4);
        set.Add(kPage, "explosion", std::move(e),
                "Explosion flash (bomber), draw unlit and additive");
    }
    {
        Image s(48, 32);
        Fill(s, Shape::Ellipse({24, 16}, 20, 12), Hex(0x000000, 0.5f), 10);
        set.Add(kPage, "shadow_blob", std::move(s), "Soft shadow under a character or item");
    }
    // The marks under the zombie the player aims at: a solid ring for a melee
    // target, a ring with four ticks for a ranged one.
    {
        Image m(64, 64);
        V2 c{32, 32};
        Stroke(m, Shape::Circle(c, 26), 3.5f, Hex(0xff3b2f, 0.9f));
        Stroke(m, Shape::Circle(c, 22), 1.5f, Hex(0xffd0c0, 0.5f));
        set.Add(kPage, "target_ring_melee", std::move(m),
                "Ring under the zombie in melee reach the player hits");
    }
    {
        Image m(64, 64);
        V2 c{32, 32};
        Stroke(m, Shape::Circle(c, 24), 2.5f, Hex(0xffc21a, 0.9f));
        // The ticks run from 18 to 30 px out and so cross the ring at 24 evenly. With their 1.6 px
        // radius they reach 31.6, just inside the 32 px half frame.
        for (V2 d : {V2{0, 1}, V2{1, 0}, V2{0, -1}, V2{-1, 0}})
            Fill(m, Shape::Capsule({c.x + d.x * 18, c.y + d.y * 18}, {c.x + d.x * 30, c.y + d.y * 30},
                                   1.6f),
                 Hex(0xffc21a, 0.95f));
        set.Add(kPage, "target_ring_ranged", std::move(m),
                "Sight mark on the zombie a ranged weapon aims at");
    }
}

}  // namespace dw::art
