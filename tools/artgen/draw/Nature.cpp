// Trees (oak, pine, birch, dead; 3 to 6 m across with a dark shadow), bushes
// with the frames of their rustle, rocks, grass tufts, flowers, stumps, logs
// and a small bird sitting and flapping, all from directly above.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// Paints each sprite in code from blobs, capsules and polygons and files the results in a
// SpriteSet under one page name. DrawNature is the way in: it calls one painter per sprite and
// passes sizes, colours and a seed that picks the variation. Oaks, birches and bushes share
// Canopy, while dead trees grow through the recursive Branch. Trees leave their painters without a
// shadow, because AddTree first derives the desert and winter versions from the bare picture.
// Bushes, rocks, tufts, stumps and logs add their shadow as the last step of their own painter.
const char* kPage = "nature";

/// A leafy canopy built from rings of lit clumps, outer and darker first,
/// outlined as one mass.
Image Canopy(int size, float radius, Rgba leaf, Rgba dark, int clumps, unsigned seed,
             float clumpScale) {
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    Rng rng(seed);
    struct Ring {
        float share, dist, tone;
    };
    // Each row gives a ring's share of the clumps, its distance as a fraction of the radius, and
    // its lightness. Rings are painted in this order, so the light inner clumps end up on top.
    const Ring rings[] = {{0.5f, 0.62f, 0.0f}, {0.35f, 0.34f, 0.55f}, {0.15f, 0.1f, 1.0f}};
    int index = 0;
    for (const Ring& ring : rings) {
        // The share is cut down to a whole number, so fewer clumps than asked for can appear: an
        // oak's 22 become 11, 7 and 3. The minimum of one keeps the centre covered when the count
        // is small.
        int n = std::max(1, static_cast<int>(clumps * ring.share));
        float rot = rng.Range(0, 6.283f);
        // The index runs on across the rings, so every clump gets its own outline and grain seed.
        // Restarting it per ring would repeat the same shapes further in.
        for (int i = 0; i < n; ++i, ++index) {
            // Clumps are spaced evenly and then nudged by up to 0.25 radians. With 11 in a ring
            // the step is about 0.57, so even two neighbours nudged towards each other stay in
            // order.
            float ang = rot + i * 6.283f / n + rng.Range(-0.25f, 0.25f);
            float dist = radius * ring.dist * rng.Range(0.85f, 1.1f);
            V2 p = c + V2{std::cos(ang) * dist, std::sin(ang) * dist};
            float r = radius * clumpScale * rng.Range(0.85f, 1.15f);
            Shape clump = Blob(p, r, 0.2f, seed + 13 + index, 6);
            // The random part is at most 0.2, so the rings never swap brightness: the outer one
            // mixes at 0 to 0.2, the middle at 0.44 to 0.64 and the inner at 0.8 to 1.
            Rgba tone = Mix(dark, leaf, ring.tone * 0.8f + rng.Range(0, 0.2f));
            // A slightly larger dark copy goes down first and leaves a thin rim round the clump,
            // which separates it from those already painted beneath.
            Fill(img, clump.Expanded(0.8f), WithAlpha(Shade(dark, 0.5f), 0.8f));
            Fill(img, clump, Grain(Dome(p, r, tone, 0.5f), 1.6f, 0.16f, seed + index));
        }
    }
    // The number of specks grows with the crown's area, so large and small trees look equally
    // dense.
    for (int i = 0; i < radius * radius * 0.06f; ++i) {
        // The square root spreads the specks evenly over the disc. A plain random distance would
        // crowd them at the centre.
        float ang = rng.Range(0, 6.283f), dist = std::sqrt(rng.Range(0, 1)) * radius * 0.8f;
        V2 p = c + V2{std::cos(ang) * dist, std::sin(ang) * dist};
        bool lit = Dot(p - c, kLightDir) > 0;
        Fill(img, Shape::Circle(p, rng.Range(0.6f, 1.2f)),
             WithAlpha(lit ? Tint(leaf, 0.2f) : Shade(dark, 0.6f), 0.45f));
    }
    AddOutline(img, pal::kOutline, 1.3f);
    return img;
}

Image Oak(unsigned seed, int size) {
    // Clump centres lie at most 0.68 of the radius out and clumps measure at most 0.41 of it,
    // about 1.1 together. At size 176 that is 77 of the 88 pixels to the edge, which leaves room
    // for uneven edges and the outline.
    return Canopy(size, size * 0.4f, pal::kLeaf, pal::kLeafDark, 22, seed, 0.36f);
}

Image Birch(unsigned seed, int size) {
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    // White trunk and limbs peek through a light, airy canopy.
    Rng rng(seed);
    // The crown is painted on its own image so that holes can be cut in it without cutting the
    // limbs.
    Image crown = Canopy(size, size * 0.36f, Hex(0x8fb04e), Hex(0x4e7a35), 16, seed, 0.26f);
    for (int i = 0; i < 9; ++i) {
        float ang = rng.Range(0, 6.283f);
        // The holes sit 0.17 of the size from the centre and the limbs reach 0.24, so a limb that
        // runs under a hole shows through it.
        Erase(crown,
              Shape::Circle(c + V2{std::cos(ang), std::sin(ang)} * (size * 0.17f), size * 0.035f),
              0.0f);
    }
    for (int i = 0; i < 5; ++i) {
        // 1.256 radians is a fifth of a turn, so the five limbs point all round before the random
        // nudge.
        float ang = i * 1.256f + rng.Range(-0.3f, 0.3f);
        FillOutlined(img,
                     Shape::Capsule(c, c + V2{std::cos(ang), std::sin(ang)} * (size * 0.24f), 1.4f),
                     Hex(0xe6e2d8), pal::kOutline, 0.9f);
    }
    img.Draw(crown, 0, 0);
    // The trunk top is painted after the crown, so it stays visible whatever the clumps cover.
    FillOutlined(img, Shape::Circle(c, 3), Hex(0xeeeae0), pal::kOutline, 1);
    return img;
}

Image Pine(unsigned seed, int size) {
    // Tiers of needle stars, smaller and lighter toward the top.
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    Rng rng(seed);
    int tiers = 4;
    for (int t = 0; t < tiers; ++t) {
        // Each tier loses 22% of the lowest tier's radius and two spikes. At size 128 the radii
        // are about 54, 42, 30 and 18 pixels, with 14, 12, 10 and 8 spikes.
        float r = size * 0.42f * (1 - t * 0.22f);
        int spikes = 14 - t * 2;
        std::vector<V2> pts;
        float rot = rng.Range(0, 1);
        // Two points make one spike: even ones are tips, odd ones the notches at 0.72 of the
        // radius. For 14 spikes, 28 steps of pi / 14 close the star exactly.
        for (int i = 0; i < spikes * 2; ++i) {
            float ang = (i + rot) * 3.14159f / spikes;
            float rr = (i % 2 ? r * 0.72f : r) * rng.Range(0.9f, 1.05f);
            pts.push_back(c + V2{std::cos(ang) * rr, std::sin(ang) * rr});
        }
        Shape star = Shape::Polygon(pts);
        // The cast to float matters: whole-number division would give 0 for the first three tiers
        // and lose the gradual lightening.
        Rgba tone = Mix(Shade(pal::kPine, 0.7f), Tint(pal::kPine, 0.15f), t / float(tiers - 1));
        // The outline is painted per tier, so each star keeps a dark edge against the wider one
        // below it.
        Fill(img, star.Expanded(1.4f), pal::kOutline);
        Fill(img, star, Grain(Dome(c, r, tone, 0.45f), 1.4f, 0.2f, seed + t, 1, 1));
        // Needle strokes radiating outward.
        for (int i = 0; i < spikes * 3; ++i) {
            float ang = rng.Range(0, 6.283f), d0 = r * rng.Range(0.2f, 0.5f),
                  d1 = r * rng.Range(0.6f, 0.9f);
            V2 dir{std::cos(ang), std::sin(ang)};
            Fill(img, Shape::Capsule(c + dir * d0, c + dir * d1, 0.45f),
                 WithAlpha(Dot(dir, kLightDir) > 0 ? Tint(tone, 0.25f) : Shade(tone, 0.6f), 0.7f));
        }
    }
    Fill(img, Shape::Circle(c, 2), Shade(pal::kWoodDark, 0.8f));
    return img;
}

void Branch(Image& img, V2 a, float ang, float len, float w, int depth, Rng& rng) {
    // Draws one segment, then starts two or three shorter, thinner ones at its far end until depth
    // reaches 0. Starting at depth 3, one limb becomes 15 to 40 segments. The generator is passed
    // by reference, so all branches draw from one running sequence.
    V2 b = a + V2{std::cos(ang), std::sin(ang)} * len;
    FillOutlined(img, Shape::Capsule(a, b, w), Linear(a, b, Hex(0x6a5746), Hex(0x8a7a68)),
                 pal::kOutline, 0.9f);
    if (depth == 0) return;
    int kids = 2 + (rng.Chance(0.4f) ? 1 : 0);
    for (int i = 0; i < kids; ++i)
        Branch(img, b, ang + rng.Range(-0.7f, 0.7f), len * rng.Range(0.5f, 0.7f),
               std::max(0.6f, w * 0.65f), depth - 1, rng);
}

Image DeadTree(unsigned seed, int size) {
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    Rng rng(seed);
    int limbs = 5 + rng.Int(0, 3);
    for (int i = 0; i < limbs; ++i) {
        // The limbs share the full turn evenly, and the nudge keeps them from looking like spokes.
        float ang = i * 6.283f / limbs + rng.Range(-0.3f, 0.3f);
        Branch(img, c, ang, size * rng.Range(0.16f, 0.22f), 2.6f, 3, rng);
    }
    // This disc hides the point where all the limbs start, so it has to come after them.
    FillOutlined(img, Shape::Circle(c, 4.5f), Dome(c, 4.5f, Hex(0x6a5746)), pal::kOutline, 1);
    Stroke(img, Shape::Circle(c, 2.5f), 0.7f, Hex(0x4a3a2e));
    return img;
}

Image Bush(unsigned seed, Rgba leaf, Rgba dark, bool berries, int size) {
    // Few but relatively large clumps give a compact bush: 9 become 4, 3 and 1.
    Image img = Canopy(size, size * 0.38f, leaf, dark, 9, seed, 0.42f);
    if (berries) {
        Rng rng(seed + 5);
        V2 c{size / 2.0f, size / 2.0f};
        for (int i = 0; i < 12; ++i) {
            // The distance is deliberately free of a square root here, so berries gather towards
            // the middle; at 0.3 of the size they also stay inside the crown's 0.38.
            float ang = rng.Range(0, 6.283f), d = rng.Range(0, size * 0.3f);
            V2 p = c + V2{std::cos(ang) * d, std::sin(ang) * d};
            FillOutlined(img, Shape::Circle(p, 1.3f), Dome(p, 1.3f, Hex(0xb3262f), 0.7f),
                         pal::kOutline, 0.6f);
        }
    }
    // The shadow becomes part of the bush picture, so the rustle frames turn and scale it together
    // with the crown.
    AddDropShadow(img, 2, 3, 2, 0.5f);
    return img;
}

/// A bush shaken by something pushing through it: the crown turned a few
/// degrees and pressed or swollen a little.
Image Rustled(const Image& bush, float degrees, float scale) {
    // The frame keeps the bush's canvas size and centre, so it can replace the resting picture
    // without a jump.
    Image out(bush.width(), bush.height());
    out.DrawTransformed(bush, bush.width() / 2.0f, bush.height() / 2.0f, degrees, scale);
    return out;
}

/// A small brown bird seen from above, head up; `wings` 0 folded (sitting),
/// 1 raised, 2 spread wide, 3 swept down.
Image Bird(int wings) {
    constexpr int kSize = 24;
    Image img(kSize, kSize);
    const V2 c{kSize / 2.0f, kSize / 2.0f + 1.0f};
    const Rgba feather = Hex(0x7a5a3e), dark = Hex(0x4a3626), belly = Hex(0xb89a74);
    // The value of wings indexes both tables below, so it must lie between 0 and 3. Entry 0 only
    // fills the slot of the folded pose.
    if (wings > 0) {
        // Each wing a swept blade from the shoulder: span and sweep by the beat.
        const float span[] = {0, 7.5f, 10.5f, 8.0f};
        // Negative values move the wing tip up towards the head. In the spread pose the tips lie
        // 10.5 pixels from the centre, at x 1.5 and 22.5 on the 24 pixel canvas.
        const float sweep[] = {0, -3.5f, 0.5f, 3.5f};
        for (float side : {-1.0f, 1.0f}) {
            const V2 shoulder = c + V2{side * 1.5f, -1.5f};
            const V2 tip = c + V2{side * span[wings], sweep[wings]};
            const V2 trail = c + V2{side * (span[wings] * 0.55f), sweep[wings] + 3.0f};
            FillOutlined(img, Shape::Polygon({shoulder, tip, trail, c + V2{side * 1.0f, 1.5f}}),
                         Mix(dark, feather, 0.6f), pal::kOutline, 0.8f);
        }
    }
    // Tail, body and head.
    FillOutlined(img,
                 Shape::Polygon(
                     {c + V2{-1.6f, 3}, c + V2{1.6f, 3}, c + V2{2.2f, 7.5f}, c + V2{-2.2f, 7.5f}}),
                 dark, pal::kOutline, 0.8f);
    // The body covers the wing roots and the start of the tail, so both have to be painted
    // earlier.
    FillOutlined(img, Shape::Ellipse(c, 2.8f, 4.2f), Dome(c, 3.5f, feather, 0.45f), pal::kOutline,
                 0.9f);
    // Folded wings lie on the back and are painted over the body, whereas open wings go beneath
    // it.
    if (wings == 0)
        for (float side : {-1.0f, 1.0f})
            Fill(img, Shape::Ellipse(c + V2{side * 1.6f, 0.8f}, 1.1f, 3.2f),
                 Mix(dark, feather, 0.5f));
    const V2 head = c + V2{0, -4.2f};
    FillOutlined(img, Shape::Circle(head, 2.1f), Dome(head, 2.1f, belly, 0.4f), pal::kOutline,
                 0.8f);
    Fill(img,
         Shape::Polygon({head + V2{-0.7f, -1.6f}, head + V2{0.7f, -1.6f}, head + V2{0, -3.2f}}),
         Hex(0xd8a03a));
    // Only the sitting bird touches the ground, so the flying frames carry no shadow.
    if (wings == 0) AddDropShadow(img, 1, 2, 1, 0.45f);
    return img;
}

Image Rock(unsigned seed, int size, Rgba base) {
    Image img(size, size);
    V2 c{size / 2.0f, size / 2.0f};
    Shape s = Blob(c, size * 0.38f, 0.22f, seed, 5);
    // The dome's centre is shifted up and left, on the same side as the pale patch added below.
    FillOutlined(img, s, Grain(Dome(c + V2{-1, -1}, size * 0.4f, base, 0.6f), 2.5f, 0.18f, seed),
                 pal::kOutline, 1.2f);
    Rng rng(seed);
    for (int i = 0; i < 2; ++i) {
        // Cracks begin in the left half and run right. Their length is in pixels and does not grow
        // with the rock.
        V2 a = c + V2{rng.Range(-size * 0.2f, 0), rng.Range(-size * 0.2f, size * 0.2f)};
        Fill(img, Shape::Capsule(a, a + V2{rng.Range(3, 7), rng.Range(-3, 3)}, 0.5f),
             WithAlpha(pal::kOutline, 0.5f));
    }
    Fill(img, Blob(c + V2{-size * 0.12f, -size * 0.14f}, size * 0.1f, 0.3f, seed + 2, 4),
         WithAlpha(Tint(base, 0.35f), 0.5f), 2);
    CastShadow(img, 2.5f, 2, 0.5f);
    return img;
}

Image Tuft(unsigned seed, Rgba c) {
    Image img(24, 24);
    Rng rng(seed);
    V2 base{12, 13};
    for (int i = 0; i < 14; ++i) {
        float ang = rng.Range(0, 6.283f), len = rng.Range(4, 9);
        V2 tip = base + V2{std::cos(ang) * len, std::sin(ang) * len};
        Fill(img, Shape::Capsule(base, tip, 0.8f), Shade(c, rng.Range(0.7f, 1.2f)));
    }
    // The outline goes on before the shadow so that it follows the blades alone.
    AddOutline(img, WithAlpha(pal::kOutline, 0.7f), 0.8f);
    CastShadow(img, 1.5f, 1, 0.4f);
    return img;
}

Image Flowers(unsigned seed, Rgba petal) {
    Image img(24, 24);
    Rng rng(seed);
    for (int i = 0; i < 5; ++i) {
        // Flower centres keep 6 pixels from the edge, and petals reach 2.8 pixels out, so no bloom
        // is cut off.
        V2 p{rng.Range(6, 18), rng.Range(6, 18)};
        Fill(img, Shape::Capsule(p, p + V2{rng.Range(-3, 3), 3}, 0.6f), pal::kGrassDark);
        for (int k = 0; k < 5; ++k) {
            float a = k * 1.2566f;
            V2 q = p + V2{std::cos(a), std::sin(a)} * 1.6f;
            Fill(img, Shape::Circle(q, 1.2f), petal);
        }
        Fill(img, Shape::Circle(p, 0.8f), Hex(0xf0c23a));
    }
    AddOutline(img, WithAlpha(pal::kOutline, 0.6f), 0.7f);
    return img;
}

Image Stump(unsigned seed) {
    Image img(40, 40);
    V2 c{20, 20};
    for (int i = 0; i < 5; ++i) {
        float a = i * 1.2566f + 0.3f;
        // Roots start at the centre, and the 10 pixel disc painted next leaves only their outer
        // ends showing.
        FillOutlined(img, Shape::Capsule(c, c + V2{std::cos(a), std::sin(a)} * 14, 2.6f),
                     Hex(0x5e4330), pal::kOutline, 1);
    }
    FillOutlined(img, Shape::Circle(c, 10), Hex(0x6b4a32), pal::kOutline, 1.3f);
    Fill(img, Shape::Circle(c, 8.5f), Hex(0xc49a66));
    // Growth rings appear at radii 2, 4 and 6, set slightly off centre so that the cut looks
    // natural.
    for (float r = 2; r < 8; r += 2)
        Stroke(img, Shape::Circle(c + V2{0.5f, 0.3f}, r), 0.6f, Hex(0x9a7248));
    Fill(img, Shape::Capsule(c, c + V2{6, -4}, 0.5f), Hex(0x6b4a32, 0.7f));
    CastShadow(img, 2, 2, 0.5f);
    (void)seed;
    return img;
}

Image Log(unsigned seed) {
    Image img(96, 32);
    Shape body = Shape::RoundRect({48, 16}, {40, 8}, 7);
    FillOutlined(
        img, body,
        Grain(Linear({0, 8}, {0, 24}, Hex(0x7a5a3e), Hex(0x4a3424)), 3, 0.25f, seed, 4, 0.6f),
        pal::kOutline, 1.2f);
    // The bark marks start at x 16 and repeat every 14 pixels. The last ends near 78, short of the
    // cut face that begins at 82.
    for (int i = 0; i < 5; ++i)
        Fill(img, Shape::Capsule({16.0f + i * 14, 11}, {22.0f + i * 14, 12}, 0.5f),
             Hex(0x3a281c, 0.7f));
    FillOutlined(img, Shape::Ellipse({86, 16}, 4, 8), Hex(0xc49a66), pal::kOutline, 1);
    Stroke(img, Shape::Ellipse({86, 16}, 2, 4.5f), 0.6f, Hex(0x9a7248));
    Fill(img, Shape::Circle({30, 20}, 3), WithAlpha(pal::kGrassDark, 0.8f));
    CastShadow(img, 2.5f, 2, 0.5f);
    return img;
}

void AddTree(SpriteSet& set, const std::string& name, const Image& img, const std::string& meaning,
             unsigned seed) {
    // The reskin goes on before the shadow so the shadow stays dark.
    auto shadowed = [&](Image i) {
        // The lambda takes its image by value, so the caller's picture stays bare for the next
        // reskin. Offsets follow the size: a 176 pixel oak gets 8.8 across and 14 down.
        AddDropShadow(i, i.width() * 0.05f, i.width() * 0.08f, 4, 0.55f);
        return i;
    };
    set.Add(kPage, name, shadowed(img), meaning);
    set.Add(kPage, name + "_sand", shadowed(Reskinned(img, Reskin::Sand, seed, false)),
            meaning + ", desert reskin");
    set.Add(kPage, name + "_snow", shadowed(Reskinned(img, Reskin::Snow, seed, false)),
            meaning + ", winter reskin");
}
}  // namespace

void DrawNature(SpriteSet& set) {
    // Canvas sizes follow about 32 pixels to the metre, so 5.5 m gives 176. The last number seeds
    // only the reskins and is separate from the painter's own seed.
    AddTree(set, "tree_oak_0", Oak(700, 176), "Oak tree, 5.5 m crown", 1);
    AddTree(set, "tree_oak_1", Oak(701, 144), "Oak tree, 4.5 m crown", 2);
    AddTree(set, "tree_oak_2", Oak(702, 192), "Oak tree, 6 m crown", 3);
    AddTree(set, "tree_pine_0", Pine(710, 128), "Pine tree, 4 m", 4);
    AddTree(set, "tree_pine_1", Pine(711, 160), "Pine tree, 5 m", 5);
    AddTree(set, "tree_birch_0", Birch(720, 128), "Birch tree, 4 m, white limbs", 6);
    AddTree(set, "tree_birch_1", Birch(721, 112), "Birch tree, 3.5 m", 7);
    AddTree(set, "tree_dead_0", DeadTree(730, 128), "Dead leafless tree, 4 m", 8);
    AddTree(set, "tree_dead_1", DeadTree(731, 104), "Dead leafless tree, 3 m", 9);
    const struct {
        const char* name;
        Image img;
        const char* meaning;
    } bushes[] = {
        {"bush_0", Bush(740, pal::kLeaf, pal::kLeafDark, false, 48), "Round green bush, 1.5 m"},
        {"bush_1", Bush(741, Hex(0x6a8d3e), Hex(0x35552a), true, 48), "Berry bush, 1.5 m"},
        {"bush_2", Bush(742, Hex(0x9a9050), Hex(0x5e5a34), false, 40), "Dry shrub, 1.2 m"},
        {"bush_3", Bush(743, Hex(0x3f6a42), Hex(0x24422c), false, 64),
         "Dense dark hedge bush, 2 m"},
    };
    // The rustle: a shove one way, the swing back, a small settle.
    const float turns[] = {7.0f, -6.0f, 2.5f};
    // Turns and scales are read by the same index: frame 0 turns 7 degrees and shrinks to 0.94.
    const float scales[] = {0.94f, 1.03f, 0.98f};
    for (const auto& bush : bushes) {
        set.Add(kPage, bush.name, bush.img, bush.meaning);
        for (int i = 0; i < 3; ++i)
            set.Add(kPage, std::string(bush.name) + "_rustle_" + std::to_string(i),
                    Rustled(bush.img, turns[i], scales[i]),
                    "Rustle frame " + std::to_string(i) + " of " + bush.name);
    }
    set.Add(kPage, "bird_sit", Bird(0), "Small brown bird sitting, wings folded, 0.75 m");
    // Frame numbers start at 0 but wing poses in flight start at 1, hence the shift by one.
    for (int i = 0; i < 3; ++i)
        set.Add(kPage, "bird_fly_" + std::to_string(i), Bird(i + 1),
                "Bird flapping, frame " + std::to_string(i) + " (wings raised, spread, down)");
    set.Add(kPage, "rock_0", Rock(750, 32, Hex(0x8f8c86)), "Rock, 1 m");
    set.Add(kPage, "rock_1", Rock(751, 48, Hex(0x857d74)), "Boulder, 1.5 m");
    set.Add(kPage, "rock_2", Rock(752, 20, Hex(0x9a968e)), "Small stone");
    set.Add(kPage, "rock_3", Rock(753, 64, Hex(0x7d7a74)), "Large boulder, 2 m");
    for (int i = 0; i < 3; ++i)
        set.Add(kPage, "grass_tuft_" + std::to_string(i),
                Tuft(760 + i, i == 2 ? Hex(0xa09a50) : pal::kGrassLight),
                i == 2 ? "Dry grass tuft" : "Grass tuft");
    set.Add(kPage, "flowers_0", Flowers(770, Hex(0xf2efe4)), "White wild flowers");
    set.Add(kPage, "flowers_1", Flowers(771, Hex(0xb486d0)), "Purple wild flowers");
    set.Add(kPage, "flowers_2", Flowers(772, Hex(0xe07a5f)), "Red wild flowers");
    set.Add(kPage, "stump", Stump(780), "Tree stump with roots");
    set.Add(kPage, "log", Log(781), "Fallen log, 3 m, lying left-right");
}

}  // namespace dw::art
