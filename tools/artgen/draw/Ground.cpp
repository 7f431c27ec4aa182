// Seamless 2 m ground tiles (64 px) in several variants each: grass, dirt,
// sand, snow, asphalt, concrete, pavement and the indoor floors.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// Paints the ground textures and hands them to a sprite set. Each surface function computes its
// tile pixel by pixel, turning noise into a brightness or colour, and some then stamp small shapes
// such as blades, pebbles or cracks on top. The seeds passed by DrawGround fix the result, so
// equal arguments repeat the same picture. Surfaces with mixable variants also pass a family
// number, which drives what neighbouring variants must share at their edges.
constexpr int kTile = 64;
const char* kPage = "ground";

// The gaps of 100 leave room for the offsets added below: dirt uses 9100, 9101 and 9107, and
// gravel 9150, 9151 and 9157. An offset that reached the next family would make two surfaces draw
// on the same numbers.
constexpr unsigned kGrassFamily = 9000, kDirtFamily = 9100, kSandFamily = 9200, kSnowFamily = 9300,
                   kAsphaltFamily = 9400;

/// Scatters details: those near the edges come from the family's shared set
/// (identical in every variant), the rest from the variant's own seed.
template <typename Fn>
void Scatter(unsigned seed, unsigned family, int count, float margin, Fn draw) {
    // The shared stream starts from the family alone and the variant seed never reaches it, so its
    // points, branches and draws repeat in each variant. Drawing from it depending on own would
    // shift the edge details of that variant.
    Rng shared(family), own(seed);
    for (int i = 0; i < count; ++i) {
        V2 p{shared.Range(0, kTile), shared.Range(0, kTile)};
        if (!Inside(p, kTile, margin))
            draw(p, shared);
        else
            shared.Range(0, 1);
        V2 q{own.Range(0, kTile), own.Range(0, kTile)};
        if (Inside(q, kTile, margin)) draw(q, own);
    }
}

Image Grass(unsigned seed, int dirt, int flowers) {
    Image img = TileFromField(kTile, [&](int x, int y) {
        float n = VariantNoise(x, y, kTile, 4, seed, kGrassFamily);
        float m = VariantNoise(x, y, kTile, 16, seed + 9, kGrassFamily + 9, 2);
        Rgba c = Mix(pal::kGrassDark, pal::kGrassLight, std::clamp(n * 1.3f - 0.15f, 0.0f, 1.0f));
        c = Shade(c, 0.92f + m * 0.16f);
        if (dirt > 0) {
            // Bare patches stay off the edges so the tile still meets plain grass.
            float d = TileNoise(x, y, kTile, 3, seed + 50, 4) * BorderWeight(x, y, kTile, 18);
            // Gives the patches a narrow rim: d of 0.5 or less leaves grass, 0.56 gives t 0.48,
            // and 0.625 or more is full dirt.
            float t = std::clamp((d - 0.5f) * 8, 0.0f, 1.0f);
            c = Mix(c, Shade(pal::kDirt, 0.9f + m * 0.2f), t);
        }
        return c;
    });
    // Blades and flowers share this stream, and a light blade takes one draw more than a dark one.
    // Changing the blade count or the draws per blade therefore moves the flowers too.
    Rng rng(seed);
    for (int i = 0; i < 150; ++i) {
        V2 p{rng.Range(0, kTile), rng.Range(0, kTile)};
        V2 tip = p + V2{rng.Range(-2.5f, 2.5f), rng.Range(-4.5f, -2)};
        Rgba c = rng.Chance(0.5f) ? Shade(pal::kGrassLight, rng.Range(1.0f, 1.2f))
                                  : Shade(pal::kGrassDark, 0.8f);
        FillWrapped(img, Shape::Capsule(p, tip, 0.45f), WithAlpha(c, 0.8f));
    }
    const Rgba petals[] = {Hex(0xf2efe4), Hex(0xe8c640), Hex(0xb486d0), Hex(0xe07a5f)};
    for (int i = 0; i < flowers; ++i) {
        V2 p{rng.Range(4, kTile - 4), rng.Range(4, kTile - 4)};
        Rgba c = petals[rng.Int(0, 4)];
        FillWrapped(img, Shape::Circle(p + V2{0.6f, 0.8f}, 1.6f), Hex(0x1b2a12, 0.35f));
        FillWrapped(img, Shape::Circle(p, 1.4f), c);
        FillWrapped(img, Shape::Circle(p, 0.5f), Hex(0xf4d35e));
    }
    return img;
}

Image Dirt(unsigned seed, unsigned family, Rgba base, int pebbles) {
    Image img = TileFromField(kTile, [&](int x, int y) {
        float n = VariantNoise(x, y, kTile, 4, seed, family);
        float m = VariantNoise(x, y, kTile, 16, seed + 7, family + 7, 2);
        return Shade(base, 0.8f + n * 0.35f + (m - 0.5f) * 0.12f);
    });
    // Margin 3 keeps a variant's own pebbles off the edge: the largest radius is 1.8 and the
    // shadow adds 0.7, which makes 2.5. Bigger pebbles need a bigger margin, or variants would
    // stop matching there.
    Scatter(seed, family + 1, pebbles, 3, [&](V2 p, Rng& rng) {
        float r = rng.Range(0.7f, 1.8f);
        FillWrapped(img, Shape::Circle(p + V2{0.5f, 0.7f}, r), Hex(0x1a1410, 0.35f));
        FillWrapped(img, Shape::Circle(p, r), Dome(p, r, Shade(base, rng.Range(0.7f, 1.25f))));
    });
    return img;
}

Image Sand(unsigned seed) {
    return TileFromField(kTile, [&](int x, int y) {
        float n = VariantNoise(x, y, kTile, 4, seed, kSandFamily);
        // w shifts the ripple phase by up to 9 radians, about 1.4 waves. The 8 in the sine below
        // is waves per tile, 8 px each; it must stay a whole number, or the ripple would jump
        // where two tiles meet.
        float w = VariantNoise(x, y, kTile, 2, seed + 3, kSandFamily + 3, 2);
        // Wind ripples: a wave along y whose phase wanders with noise.
        float ripple =
            std::sin((y / static_cast<float>(kTile)) * 6.2831853f * 8 + w * 9) * 0.5f + 0.5f;
        float grain = Hash01(x, y, seed) * 0.06f;
        return Shade(pal::kSand, 0.86f + n * 0.16f + ripple * 0.06f + grain);
    });
}

Image Snow(unsigned seed) {
    Image img = TileFromField(kTile, [&](int x, int y) {
        float n = VariantNoise(x, y, kTile, 4, seed, kSnowFamily);
        float m = VariantNoise(x, y, kTile, 8, seed + 1, kSnowFamily + 1, 2);
        return Mix(Hex(0xc9d6e6), pal::kSnow,
                   std::clamp(0.4f + n * 0.7f + (m - 0.5f) * 0.2f, 0.0f, 1.0f));
    });
    Rng rng(seed);
    for (int i = 0; i < 10; ++i)
        FillWrapped(img, Shape::Circle({rng.Range(0, kTile), rng.Range(0, kTile)}, 0.6f),
                    Hex(0xffffff, 0.9f));
    return img;
}

Image Asphalt(unsigned seed, bool cracks) {
    Image img = TileFromField(kTile, [&](int x, int y) {
        float n = VariantNoise(x, y, kTile, 4, seed, kAsphaltFamily);
        float speck = Hash01(x, y, seed + 5);
        float k = 0.88f + n * 0.2f + (speck > 0.93f ? 0.18f : 0) - (speck < 0.05f ? 0.1f : 0);
        return Shade(pal::kAsphalt, k);
    });
    if (cracks) {
        Rng rng(seed);
        // The crack is a walk of nine joined strokes from near the middle. At up to 5 px per axis
        // and step it can drift 45 px and leave the tile, so its strokes go through FillWrapped.
        V2 p{rng.Range(18, 46), rng.Range(18, 46)};
        for (int i = 0; i < 9; ++i) {
            V2 q = p + V2{rng.Range(-5, 5), rng.Range(-5, 5)};
            FillWrapped(img, Shape::Capsule(p, q, 0.5f), Hex(0x141418, 0.8f));
            p = q;
        }
    }
    return img;
}

Image Concrete(unsigned seed) {
    Image img = TileFromField(kTile, [&](int x, int y) {
        float n = TileNoise(x, y, kTile, 4, seed);
        float stain = TileNoise(x, y, kTile, 2, seed + 4, 3);
        Rgba c = Shade(pal::kConcrete, 0.9f + n * 0.14f + Hash01(x, y, seed) * 0.04f);
        if (stain > 0.62f) c = Shade(c, 0.9f);
        // Expansion joints on the tile edges form a slab grid.
        if (x == 0 || y == 0) c = Shade(c, 0.7f);
        if (x == 1 || y == 1) c = Shade(c, 1.08f);
        return c;
    });
    return img;
}

Image Pavement(unsigned seed, Rgba base) {
    return TileFromField(kTile, [&](int x, int y) {
        int cell = 16, bx = x / cell, by = y / cell;
        float jitter = Hash01(bx, by, seed) * 0.14f;
        int lx = x % cell, ly = y % cell;
        float n = TileNoise(x, y, kTile, 8, seed + 2, 2);
        Rgba c = Shade(base, 0.88f + jitter + n * 0.08f);
        // The order decides the corners: joints win over both bevels, and the light bevel wins
        // over the dark one, so (1, 15) is light.
        if (lx == 0 || ly == 0)
            c = Shade(base, 0.6f);
        else if (lx == 1 || ly == 1)
            c = Shade(c, 1.08f);
        else if (lx == cell - 1 || ly == cell - 1)
            c = Shade(c, 0.88f);
        return c;
    });
}

Image FloorTiles(unsigned seed, Rgba a, Rgba b) {
    return TileFromField(kTile, [&](int x, int y) {
        int cell = 16, bx = x / cell, by = y / cell;
        int lx = x % cell, ly = y % cell;
        // Four cells per side is an even number, so the checker continues across the seam: cell 3
        // and the next tile's cell 0 differ in parity. An odd number would put two equal cells
        // side by side.
        Rgba c = ((bx + by) & 1) ? a : b;
        c = Shade(
            c, 0.95f + Hash01(bx, by, seed) * 0.08f + TileNoise(x, y, kTile, 8, seed, 2) * 0.05f);
        if (lx == 0 || ly == 0)
            c = Hex(0x8a857a);
        else if (lx < 3 && ly < 3)
            c = Tint(c, 0.15f);
        return c;
    });
}

Image WoodFloor(unsigned seed, Rgba base) {
    return TileFromField(kTile, [&](int x, int y) {
        int plank = 8, row = y / plank, ly = y % plank;
        // Staggered plank joints; lengths divide the tile so it wraps.
        int offset = static_cast<int>(Hash01(row, 0, seed) * 4) * 16;
        // Each row has two joints. Offset 16 puts them at x 16 and 48, offset 0 at x 0 and 32;
        // offsets 48 and 32 repeat those places with other tones.
        int joint = (x + offset) % 32;
        float tone = 0.85f + Hash01(row, (x + offset) / 32, seed + 1) * 0.25f;
        float grain = Fbm(x / 12.0f, y / 1.5f, seed + row, 3, 0);
        grain = TileNoise(x, y * 6, kTile, 8, seed + row, 2) * 0.5f + grain * 0.5f;
        Rgba c = Shade(base, tone * (0.9f + grain * 0.2f));
        if (ly == 0) c = Shade(base, 0.5f);
        if (ly == 1) c = Shade(c, 1.1f);
        if (joint == 0) c = Shade(base, 0.55f);
        return c;
    });
}

Image Carpet(unsigned seed, Rgba base, Rgba pattern) {
    return TileFromField(kTile, [&](int x, int y) {
        float fuzz = Hash01(x, y, seed) * 0.08f;
        float n = TileNoise(x, y, kTile, 4, seed, 2);
        Rgba c = Shade(base, 0.9f + fuzz + n * 0.08f);
        // A small diamond repeat woven in.
        int dx = std::abs((x % 16) - 8), dy = std::abs((y % 16) - 8);
        // Sums 5 and 6 make a diamond ring around (8, 8): x 13, y 8 gives 5 + 0. It spans 2 to 14
        // in its cell, so repeats don't touch.
        if (dx + dy == 5 || dx + dy == 6) c = Mix(c, pattern, 0.55f);
        return c;
    });
}

void AddTile(SpriteSet& set, const std::string& name, Image img, const std::string& meaning) {
    set.Add(kPage, name, std::move(img), meaning + " (seamless 2 m tile)");
}
}  // namespace

// Each surface has its own run of seeds, such as 10 to 12 for grass and 40 to 42 for dirt.
// Changing one repaints that tile; for plain grass the reskin loop at the end needs the same
// change.
void DrawGround(SpriteSet& set) {
    for (int i = 0; i < 3; ++i)
        AddTile(set, "grass_" + std::to_string(i), Grass(10 + i, 0, 0), "Grass");
    for (int i = 0; i < 2; ++i)
        AddTile(set, "grass_flowers_" + std::to_string(i), Grass(20 + i, 0, 9 + 4 * i),
                "Grass with wild flowers");
    for (int i = 0; i < 2; ++i)
        AddTile(set, "grass_dirt_" + std::to_string(i), Grass(30 + i, 1, 0),
                "Grass with bare dirt patches");
    for (int i = 0; i < 3; ++i)
        AddTile(set, "dirt_" + std::to_string(i), Dirt(40 + i, kDirtFamily, pal::kDirt, 24),
                "Dirt");
    for (int i = 0; i < 3; ++i)
        AddTile(set, "sand_" + std::to_string(i), Sand(50 + i), "Desert sand");
    for (int i = 0; i < 3; ++i)
        AddTile(set, "snow_" + std::to_string(i), Snow(60 + i), "Snow");
    for (int i = 0; i < 3; ++i)
        AddTile(set, "asphalt_" + std::to_string(i), Asphalt(70 + i, i == 2),
                "Asphalt (variant 2 cracked)");
    for (int i = 0; i < 2; ++i)
        AddTile(set, "concrete_" + std::to_string(i), Concrete(80 + i), "Concrete slab");
    AddTile(set, "gravel_0", Dirt(85, kDirtFamily + 50, Hex(0x8e8a82), 90), "Gravel");
    AddTile(set, "pavement_0", Pavement(90, Hex(0xa8a39a)), "Pavement slabs");
    AddTile(set, "pavement_1", Pavement(91, Hex(0xb39a86)), "Pavement, reddish paving");
    AddTile(set, "floor_tile_0", FloorTiles(100, Hex(0xe2ddd0), Hex(0xcfc8b8)),
            "Ceramic floor, light");
    AddTile(set, "floor_tile_1", FloorTiles(101, Hex(0xd9d9d6), Hex(0x4d5560)),
            "Ceramic floor, checker");
    AddTile(set, "wood_floor_0", WoodFloor(110, pal::kWoodLight), "Wooden floor, light planks");
    AddTile(set, "wood_floor_1", WoodFloor(111, pal::kWood), "Wooden floor, dark planks");
    AddTile(set, "carpet_red", Carpet(120, Hex(0x7d2f2c), Hex(0xc8a04a)), "Carpet, red");
    AddTile(set, "carpet_blue", Carpet(121, Hex(0x34466a), Hex(0xa0b0c8)), "Carpet, blue");
    AddTile(set, "carpet_green", Carpet(122, Hex(0x45573a), Hex(0xb8a878)), "Carpet, green");
    // Sand and snow variants of the default ground for the desert and winter scenarios.
    for (int i = 0; i < 3; ++i) {
        // Paints Grass again with the seeds of grass_0 to grass_2, so the reskin starts from the
        // same picture as the plain tile of that number.
        AddTile(set, "grass_" + std::to_string(i) + "_sand",
                Reskinned(Grass(10 + i, 0, 0), Reskin::Sand, 7 + i, true),
                "Grass reskin for the desert");
        AddTile(set, "grass_" + std::to_string(i) + "_snow",
                Reskinned(Grass(10 + i, 0, 0), Reskin::Snow, 7 + i, true),
                "Grass reskin for winter");
    }
}

}  // namespace dw::art
