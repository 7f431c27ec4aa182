// Building pieces seen from above: walls about 0.3 m thick in four materials,
// doors (closed, open, locked), windows (intact, broken, boarded), fences and gates.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// Paints the building sprites at 32 px to the metre and registers them on one page. DrawBuildings
// walks small tables of wall materials, door leaves and fence kinds, calls a drawing function for
// each entry and hands the finished image to the SpriteSet. Walls are computed pixel by pixel
// through WallTexel, while doors, windows, fences and gates are stacks of shapes in which later
// fills cover earlier ones. No state is kept between calls, and the noise comes from fixed seeds.
// Open doors and gates need a taller canvas than closed ones, so they get their own pivots.
constexpr int kThick = 10;  // wall thickness, 0.31 m
const char* kPage = "buildings";

enum class Wall { Brick, Plaster, Wood, Concrete };

// The result depends on nothing but the arguments, so pieces sharing a material and seed show the
// same pattern at the same u and v. Coordinates are in pixels and start at 0.
Rgba WallTexel(Wall m, int u, int v, unsigned seed) {
    // u runs along the wall, v across it.
    float n = Hash01(u / 2, v / 2, seed) * 0.08f;
    switch (m) {
        case Wall::Brick: {
            // Courses are 5 px deep and bricks 12 px long, with odd courses shifted by half a
            // brick. For u = 6, v = 7 the course is 1 and off is 6, so (6 + 6) % 12 is 0 and the
            // pixel becomes mortar.
            int course = v / 5, off = (course & 1) * 6;
            int bu = (u + off) / 12;
            Rgba c = Shade(pal::kBrick, 0.85f + Hash01(bu, course, seed) * 0.25f + n);
            if ((u + off) % 12 == 0 || v % 5 == 0) c = Hex(0xb7ab98);
            return c;
        }
        case Wall::Plaster:
            return Shade(pal::kPlaster, 0.92f + n + Hash01(u / 6, v / 3, seed + 1) * 0.05f);
        case Wall::Wood: {
            // A wall 10 px thick gives boards 0 to 3. The last one is just row 9, which is itself
            // a dark seam.
            int board = v / 3;
            // Dividing u by 6 stretches the grain along the board, and adding the board number to
            // the seed keeps neighbouring boards from sharing one pattern.
            float grain = ValueNoise(u / 6.0f, board * 3.0f, seed + board, 0);
            Rgba c = Shade(pal::kWood, 0.82f + grain * 0.25f + n);
            if (v % 3 == 0) c = Shade(pal::kWood, 0.6f);
            return c;
        }
        case Wall::Concrete: {
            Rgba c = Shade(pal::kConcrete, 0.88f + n + Hash01(u / 3, v / 3, seed + 2) * 0.06f);
            // The joint falls at u = 0 and u = 32. Both wall lengths are multiples of 32, so the
            // joints stay 1 m apart when pieces are laid end to end.
            if (u % 32 == 0) c = Shade(pal::kConcrete, 0.7f);
            return c;
        }
    }
    // Reached only for a value outside the four enumerators, since each case returns. A new
    // material needs its own case or it comes out as a default colour.
    return {};
}

// The length is in pixels: 64 for 2 m, 32 for 1 m. The two short ends get no outline, so pieces
// can butt together without a dark line across the wall.
Image WallPiece(Wall m, int length, bool vertical, unsigned seed) {
    int w = vertical ? kThick : length, h = vertical ? length : kThick;
    Image img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Swapping the axes turns the pattern with the wall. It also puts v = 0 on the left
            // side of a vertical piece and on the top of a horizontal one, so a single set of edge
            // rules serves both.
            int u = vertical ? y : x, v = vertical ? x : y;
            Rgba c = WallTexel(m, u, v, seed);
            // The wall top is lit on its upper/left face and dark on the other.
            if (v == 0) c = Tint(c, 0.25f);
            if (v >= kThick - 2) c = Shade(c, 0.72f);
            // Comes after the tint and shade so that the outline darkens the lit or shadowed
            // colour. Row 9 gets both the 0.72 shade and the outline.
            if (v == 0 || v == kThick - 1) c = Mix(c, pal::kOutline, 0.55f);
            img.At(x, y) = c;
        }
    return img;
}

// Unlike WallPiece this outlines all four sides, because the square has no open end. The texture
// is not turned: x is taken as the direction along the wall.
Image WallCorner(Wall m, unsigned seed) {
    Image img(kThick, kThick);
    for (int y = 0; y < kThick; ++y)
        for (int x = 0; x < kThick; ++x) {
            Rgba c = WallTexel(m, x, y, seed);
            if (x == 0 || y == 0) c = Mix(c, pal::kOutline, 0.5f);
            // Runs second so the shadowed right and bottom edges win where they meet the lit ones,
            // as at pixel (9, 0).
            if (x == kThick - 1 || y == kThick - 1) c = Mix(Shade(c, 0.72f), pal::kOutline, 0.55f);
            img.At(x, y) = c;
        }
    return img;
}

// The jambs take 3 px at each end, leaving 26 px for the leaf. The leaf covers y 3 to 7 of the 10
// px thickness, so it sits centred in the wall.
Image DoorClosed(Rgba leaf, bool locked) {
    Image img(32, kThick);
    Fill(img, Shape::Rect(0, 0, 3, kThick), pal::kWoodDark);
    Fill(img, Shape::Rect(29, 0, 3, kThick), pal::kWoodDark);
    FillOutlined(
        img, Shape::Rect(3, 3, 26, 4),
        Grain(Linear({0, 3}, {0, 7}, Tint(leaf, 0.2f), Shade(leaf, 0.7f)), 3, 0.15f, 5, 3, 1),
        pal::kOutline, 1);
    Fill(img, Shape::Circle({25, 5}, 1.1f), pal::kBrass);
    if (locked) {
        // The plate spans x 13 to 19 and y 2 to 8, which puts its middle at (16, 5), the point the
        // small light circle uses. Move the two together.
        FillOutlined(img, Shape::Rect(13, 2, 6, 6, 1), Hex(0xb03a2e), pal::kOutline, 0.8f);
        Fill(img, Shape::Circle({16, 5}, 1), Hex(0xffd9a0));
    }
    return img;
}

Image DoorOpen(Rgba leaf) {
    // Frame in the wall line along the bottom; the leaf swung 90° against the left jamb.
    Image img(32, 32);
    // The jambs start at y = 22 because the wall line is the last 10 rows of the 32 px canvas.
    Fill(img, Shape::Rect(0, 22, 3, kThick), pal::kWoodDark);
    Fill(img, Shape::Rect(29, 22, 3, kThick), pal::kWoodDark);
    // A faint trace of the path the leaf swings through, a quarter circle around (3, 27). That
    // point is on the left jamb's inner edge, halfway through the wall: 22 + 5.
    Stroke(img, Shape::Arc({3, 27}, 24, 0.8f, 270, 360), 0.8f, Hex(0xffffff, 0.18f));
    // The leaf now stands upright, so its light-to-dark gradient runs in x where DoorClosed runs
    // it in y.
    FillOutlined(
        img, Shape::Rect(3, 1, 4, 25),
        Grain(Linear({3, 0}, {7, 0}, Tint(leaf, 0.2f), Shade(leaf, 0.7f)), 3, 0.15f, 6, 1, 3),
        pal::kOutline, 1);
    // Comes last because the shadow pass is given just the image and has to find the whole door in
    // it.
    CastShadow(img, 1.5f, 1, 0.4f);
    return img;
}

// The two flags are independent: broken picks what fills the opening, boarded adds planks over it.
// The seed affects nothing but the shards.
Image Window(bool broken, bool boarded, unsigned seed) {
    Image img(32, kThick);
    Fill(img, Shape::Rect(0, 0, 32, kThick), Hex(0xd8d2c4));
    // The half-pixel inset runs the outline through the centres of the border pixels.
    Stroke(img, Shape::Rect(0.5f, 0.5f, 31, kThick - 1), 1, pal::kOutline);
    Shape glass = Shape::Rect(3, 3.5f, 26, 3);
    if (!broken) {
        Fill(img, glass, Linear({3, 0}, {29, 0}, Hex(0x9cc4d8), Hex(0x5b8198)));
        Fill(img, Shape::Rect(6, 4, 6, 1), Hex(0xffffff, 0.7f));
        Fill(img, Shape::Rect(15.5f, 3, 1, 4), Hex(0xd8d2c4));
    } else {
        Fill(img, glass, Hex(0x1e2328));
        Rng rng(seed);
        // Shards hang from the top edge of the opening at y = 3.5. The longest reaches 3.5 + 3 =
        // 6.5, exactly the lower edge of the glass. Random calls inside braces run left to right,
        // so width is drawn before depth.
        for (int i = 0; i < 4; ++i) {
            float x = rng.Range(4, 26);
            Fill(img,
                 Shape::Polygon(
                     {{x, 3.5f}, {x + rng.Range(2, 4), 3.5f}, {x + 1, 3.5f + rng.Range(1.5f, 3)}}),
                 Hex(0x8fb4c8, 0.85f));
        }
    }
    if (boarded) {
        // The planks leave a gap around x 14 to 17 where the glass still shows, and their opposite
        // tilts make them look nailed on by hand.
        FillOutlined(img, Shape::Rect(4, 1, 10, 8, 0.5f).Rotated({9, 5}, 8), pal::kWoodLight,
                     pal::kOutline, 0.8f);
        FillOutlined(img, Shape::Rect(17, 1, 11, 8, 0.5f).Rotated({22, 5}, -6), pal::kWood,
                     pal::kOutline, 0.8f);
    }
    return img;
}

enum class Fence { Wood, Chain, Metal };

void FencePost(Image& img, V2 c, Fence kind) {
    Rgba col = kind == Fence::Wood ? pal::kWoodDark : pal::kMetalDark;
    // For chain and metal the corner radius equals the 2.2 extent, which rounds the post fully;
    // wood keeps nearly square corners.
    FillOutlined(img, Shape::RoundRect(c, {2.2f, 2.2f}, kind == Fence::Wood ? 0.5f : 2.2f),
                 Dome(c, 3, col, 0.5f), pal::kOutline, 1);
}

// Painted lying flat first in both cases; the vertical version is that finished strip turned by 90
// degrees.
Image FenceStraight(Fence kind, bool vertical) {
    Image img(64, 8);
    if (kind == Fence::Wood) {
        for (int i = 0; i < 8; ++i)
            FillOutlined(
                img, Shape::Rect(i * 8.0f + 0.5f, 1.5f, 7, 4.5f, 0.6f),
                Grain(Dome({i * 8.0f + 4, 4}, 5, Shade(pal::kWoodLight, 0.9f + (i % 3) * 0.05f)), 2,
                      0.2f, i, 2, 1),
                pal::kOutline, 0.8f);
    } else if (kind == Fence::Chain) {
        Fill(img, Shape::Rect(0, 3, 64, 2), Hex(0x9aa2aa, 0.55f));
        // Adding 0.f turns the integer x into a float, since braces do not allow the narrowing
        // conversion.
        for (int x = 0; x < 64; x += 3)
            Fill(img, Shape::Capsule({x + 0.f, 2.5f}, {x + 1.5f, 5.5f}, 0.35f),
                 Hex(0xc0c6cc, 0.9f));
        Fill(img, Shape::Rect(0, 2, 64, 0.8f), pal::kMetal);
    } else {
        Fill(img, Shape::Rect(0, 3, 64, 2), pal::kMetalDark);
        for (int x = 2; x < 64; x += 5)
            FillOutlined(img, Shape::Circle({x + 0.f, 4}, 1.2f), pal::kMetal, pal::kOutline, 0.7f);
    }
    FencePost(img, {4, 4}, kind);
    // Posts at 4 and 36 are 32 px apart, and the next tile's first post lands at 64 + 4 = 68, so a
    // row of tiles keeps even 1 m spacing.
    FencePost(img, {36, 4}, kind);
    CastShadow(img, 2.0f, 1, 0.45f);
    if (!vertical) return img;
    Image v(8, 64);
    // (4, 32) is the middle of the 8 by 64 canvas.
    v.DrawTransformed(img, 4, 32, 90);
    return v;
}

Image FenceCorner(Fence kind) {
    Image img(8, 8);
    FencePost(img, {4, 4}, kind);
    return img;
}

Image Gate(Fence kind, bool open) {
    // A 2 m gate leaf; open, it stands swung back against the left post.
    Image leaf(60, 8);
    Rgba col = kind == Fence::Wood ? pal::kWoodLight : pal::kMetal;
    FillOutlined(leaf, Shape::Rect(1, 2, 58, 4, 1), Dome({30, 4}, 30, col, 0.3f), pal::kOutline, 1);
    for (int x = 8; x < 58; x += 10)
        Fill(leaf, Shape::Rect(x, 2, 1.2f, 4), Shade(col, 0.6f));
    // The open canvas is square to hold the 60 px leaf standing up from the fence line, which is
    // the bottom 8 rows.
    Image img(64, open ? 64 : 8);
    if (open) {
        img.DrawTransformed(leaf, 6, 34, 90);
        // Posts are drawn after the leaf in both branches so that they cover its ends.
        FencePost(img, {4, 60}, kind);
        FencePost(img, {60, 60}, kind);
    } else {
        img.Draw(leaf, 2, 0);
        FencePost(img, {4, 4}, kind);
        FencePost(img, {60, 4}, kind);
    }
    CastShadow(img, 2.0f, 1, 0.45f);
    return img;
}
}  // namespace

void DrawBuildings(SpriteSet& set) {
    struct {
        Wall m;
        const char* name;
    } walls[] = {{Wall::Brick, "brick"},
                 {Wall::Plaster, "plaster"},
                 {Wall::Wood, "wood"},
                 {Wall::Concrete, "concrete"}};
    // The seed moves on once per material, from 300 for brick to 303 for concrete, so the five
    // pieces of one material share a texture and differ from the other materials.
    unsigned seed = 300;
    for (auto& w : walls) {
        std::string b = std::string("wall_") + w.name;
        set.Add(kPage, b + "_h", WallPiece(w.m, 64, false, seed),
                std::string(w.name) + " wall, 2 m horizontal, 0.3 m thick");
        set.Add(kPage, b + "_h_short", WallPiece(w.m, 32, false, seed),
                std::string(w.name) + " wall, 1 m horizontal");
        set.Add(kPage, b + "_v", WallPiece(w.m, 64, true, seed),
                std::string(w.name) + " wall, 2 m vertical");
        set.Add(kPage, b + "_v_short", WallPiece(w.m, 32, true, seed),
                std::string(w.name) + " wall, 1 m vertical");
        set.Add(kPage, b + "_corner", WallCorner(w.m, seed),
                std::string(w.name) + " wall corner or junction post");
        ++seed;
    }
    struct {
        Rgba leaf;
        const char* name;
    } doors[] = {{pal::kWood, "wood"}, {pal::kMetal, "metal"}, {Hex(0x5a6e7e), "blue"}};
    for (auto& d : doors) {
        std::string b = std::string("door_") + d.name;
        set.Add(kPage, b + "_closed", DoorClosed(d.leaf, false),
                std::string(d.name) + " door, closed, 1 m in a horizontal wall");
        set.Add(kPage, b + "_locked", DoorClosed(d.leaf, true),
                std::string(d.name) + " door, closed with a red lock plate");
        Sprite& s =
            set.Add(kPage, b + "_open", DoorOpen(d.leaf),
                    std::string(d.name) + " door swung open; the wall line is the bottom 10 px");
        // The pivot's y counts up from the bottom: 5 of 32 px is the middle of the 10 px wall
        // line, not the middle of the canvas.
        s.pivot = {0.5f, 5.0f / 32};
    }
    set.Add(kPage, "window_intact", Window(false, false, 1),
            "Window in a horizontal wall, 1 m, glass intact");
    set.Add(kPage, "window_broken", Window(true, false, 2), "Window with broken glass");
    // Passes broken as true too, so the gap between the planks shows dark opening and shards.
    set.Add(kPage, "window_boarded", Window(true, true, 3), "Broken window boarded up with planks");
    struct {
        Fence k;
        const char* name;
    } fences[] = {{Fence::Wood, "wood"}, {Fence::Chain, "chain"}, {Fence::Metal, "metal"}};
    for (auto& f : fences) {
        std::string b = std::string("fence_") + f.name;
        set.Add(kPage, b + "_h", FenceStraight(f.k, false),
                std::string(f.name) + " fence, 2 m horizontal");
        set.Add(kPage, b + "_v", FenceStraight(f.k, true),
                std::string(f.name) + " fence, 2 m vertical");
        set.Add(kPage, b + "_corner", FenceCorner(f.k), std::string(f.name) + " fence corner post");
        set.Add(kPage, "gate_" + std::string(f.name) + "_closed", Gate(f.k, false),
                std::string(f.name) + " gate, closed, 2 m");
        Sprite& g =
            set.Add(kPage, "gate_" + std::string(f.name) + "_open", Gate(f.k, true),
                    std::string(f.name) + " gate swung open; the fence line is the bottom 8 px");
        // 4 of 64 px from the bottom is pixel row 60, the line on which Gate centres the posts.
        g.pivot = {0.5f, 4.0f / 64};
    }
}

}  // namespace dw::art
