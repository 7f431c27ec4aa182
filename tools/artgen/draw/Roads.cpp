// Road pieces for the 2 m road grid (64 px cells, roads run up the sprite):
// straight, edge, crossing, crossroads, turn, T and end, plus curbs, each with
// desert and winter reskins.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// The road's middle is written as plain 32 in the wheel tracks, dashes and arcs, so changing this
// value alone would pull the markings off centre.
constexpr int kTile = 64;
constexpr float kEdge = 5;  // edge lines sit this far in from the cell sides
const char* kPage = "ground";

// The seed varies the surface from piece to piece, while 9500 and 9503 are the same in each call
// and belong to what the pieces have in common.
Image Tarmac(unsigned seed) {
    return TileFromField(kTile, [&](int x, int y) {
        // All road pieces share their edges, so any piece meets any other cleanly.
        float n = VariantNoise(x, y, kTile, 4, seed, 9500);
        float wear = VariantNoise(x, y, kTile, 2, seed + 3, 9503, 3);
        float speck = Hash01(x, y, seed + 5);
        // Rare bright and dark specks sit on the smooth noise. With n = 0.5, a speck value of 0.96
        // gives 0.86 + 0.09 + 0.16 = 1.11, and 0.02 gives 0.87.
        float k = 0.86f + n * 0.18f + (speck > 0.94f ? 0.16f : 0) - (speck < 0.05f ? 0.08f : 0);
        // Lighter wheel tracks along the lanes.
        float track = std::exp(-std::pow((std::abs(x - 32) - 16) / 5.0f, 2.0f)) * 0.05f;
        // The track term peaks at x = 16 and x = 48, where it adds 0.05, and falls to about 0.018
        // five pixels away. Patches with high wear lose 0.06.
        return Shade(pal::kAsphalt, k + track - (wear > 0.65f ? 0.06f : 0));
    });
}

// Noise against a threshold picks one of two strengths, 0.92 or 0.45 of the colour's alpha, so
// tarmac shows through in patches with hard borders instead of an even fade.
Paint WornPaint(Rgba c, unsigned seed) {
    return [=](V2 p) {
        float n = Fbm(p.x / 3, p.y / 3, seed, 2, 0);
        return WithAlpha(c, c.a * (n > 0.32f ? 0.92f : 0.45f));
    };
}

// From 0 to 64 the dashes start at 10 and 42. The next would start at 74, which is 10 on the
// following piece, so the rhythm holds only while the piece length is a multiple of 32.
void Dashes(Image& img, float x, float y0, float y1, unsigned seed) {
    // 12 px dashes every 32 px, so straight pieces join end to end.
    for (float y = y0 + 10; y < y1; y += 32)
        Fill(img, Shape::Rect(x - 1.2f, y, 2.4f, 12, 0.5f), WornPaint(pal::kLaneWhite, seed));
}

// x is the centre of a 2 px line. With kEdge = 5 the lines cover 4 to 6 on the left and 58 to 60
// on the right, so mirrored pieces still meet.
void EdgeLine(Image& img, float x, float y0, float y1, unsigned seed) {
    Fill(img, Shape::Rect(x - 1, y0, 2, y1 - y0), WornPaint(pal::kLaneWhite, seed));
}

Image Straight(unsigned seed, bool centre, bool edges) {
    Image img = Tarmac(seed);
    if (edges) {
        EdgeLine(img, kEdge, 0, kTile, seed);
        EdgeLine(img, kTile - kEdge, 0, kTile, seed + 1);
    }
    if (centre) Dashes(img, 32, 0, kTile, seed);
    return img;
}

Image Crossing(unsigned seed) {
    Image img = Tarmac(seed);
    EdgeLine(img, kEdge, 0, kTile, seed);
    EdgeLine(img, kTile - kEdge, 0, kTile, seed + 1);
    // Each bar lies across the road from x = 8 to 56, is 5 px deep and repeats every 9 px, from y
    // = 6 to the last one ending at 56. Separate seeds keep the bars from wearing alike.
    for (int i = 0; i < 6; ++i)
        Fill(img, Shape::Rect(kEdge + 3, 6.0f + i * 9, kTile - 2 * kEdge - 6, 5, 0.5f),
             WornPaint(pal::kLaneWhite, seed + i));
    return img;
}

Image Crossroads(unsigned seed) {
    Image img = Tarmac(seed);
    // Stop lines at every mouth and a faded box in the middle.
    Fill(img, Shape::Rect(kEdge + 2, 1, 25, 2), WornPaint(pal::kLaneWhite, seed));
    // Works out to x = 33 to 58, the right half of the bottom mouth, while the top line covers 7
    // to 32. Each stop line covers only the half used by traffic coming in, for driving on the
    // right.
    Fill(img, Shape::Rect(kTile - 1 - 2 - kEdge - 25 + 2, kTile - 3, 25, 2),
         WornPaint(pal::kLaneWhite, seed + 1));
    Fill(img, Shape::Rect(1, 32 + 2, 2, 25), WornPaint(pal::kLaneWhite, seed + 2));
    Fill(img, Shape::Rect(kTile - 3, kEdge + 2, 2, 25), WornPaint(pal::kLaneWhite, seed + 3));
    return img;
}

Image Turn(unsigned seed) {
    // From the bottom edge round to the right edge; the outer corner is open ground.
    Image tar = Tarmac(seed);
    Image img(kTile, kTile);
    V2 o{kTile, kTile};
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            float d = Length(V2{x + 0.5f, y + 0.5f} - o);
            // Distance from the bottom-right corner becomes coverage with a one-pixel soft rim:
            // 63.5 gives 1, 64 gives 0.5 and 64.5 gives 0.
            float cov = std::clamp(kTile + 0.5f - d, 0.0f, 1.0f);
            Rgba c = tar.At(x, y);
            img.At(x, y) = WithAlpha(c, cov);
        }
    // Radii of 59 and 5 around the corner meet the tile sides 5 px in from either end, where the
    // edge lines of a straight piece arrive.
    Fill(img, Shape::Arc(o, kTile - kEdge, 2, 180, 270), WornPaint(pal::kLaneWhite, seed));
    Fill(img, Shape::Arc(o, kEdge, 2, 180, 270), WornPaint(pal::kLaneWhite, seed + 1));
    for (int i = 0; i < 3; ++i) {
        // Three dashes of 16 degrees start at 184, 216 and 248, so the last ends at 264 and none
        // touches the tile sides.
        float a0 = 184 + i * 32;
        Fill(img, Shape::Arc(o, 32, 2.4f, a0, a0 + 16), WornPaint(pal::kLaneWhite, seed + 2));
    }
    return img;
}

// Only the left edge line is drawn, because the right side is the opening. Its stop line has the
// same position as the right one in Crossroads.
Image TJunction(unsigned seed) {
    Image img = Tarmac(seed);
    EdgeLine(img, kEdge, 0, kTile, seed);
    Dashes(img, 32, 0, kTile, seed);
    Fill(img, Shape::Rect(kTile - 3, kEdge + 2, 2, 25), WornPaint(pal::kLaneWhite, seed + 3));
    return img;
}

Image DeadEnd(unsigned seed) {
    // The road comes in from the bottom and stops in a rounded end.
    Image tar = Tarmac(seed);
    Shape cap = Shape::Rect(0, 24, kTile, 40)
                    .Union(Shape::Circle({32, 32}, 32).Intersect(Shape::Rect(0, 0, kTile, 40)));
    Image img(kTile, kTile);
    for (int y = 0; y < kTile; ++y)
        for (int x = 0; x < kTile; ++x) {
            // Distance is negative inside the shape, so a pixel centre on the border gets half
            // coverage and the rounded end has a smooth rim.
            float cov = std::clamp(0.5f - cap.Distance({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
            img.At(x, y) = WithAlpha(tar.At(x, y), cov);
        }
    Stroke(img, Shape::Circle({32, 32}, 32 - kEdge).Intersect(Shape::Rect(0, 0, kTile, 33)), 2,
           WithAlpha(pal::kLaneWhite, 0.85f));
    // The lines start at y = 32, where the arc of radius 27 is widest and reaches x = 5 and x =
    // 59, so curve and lines join.
    EdgeLine(img, kEdge, 32, kTile, seed);
    EdgeLine(img, kTile - kEdge, 32, kTile, seed + 1);
    return img;
}

Image Curb(unsigned seed, bool corner) {
    // Pavement with a raised concrete curb along the left side (facing the road).
    Image img = TileFromField(kTile, [&](int x, int y) {
        // Splits the tile into 16 px slabs: x = 35 is slab 2, pixel 3. The slab index sets the
        // shade, and pixel 0 in either direction is the joint.
        int cell = 16, bx = x / cell, by = y / cell, lx = x % cell, ly = y % cell;
        Rgba c = Shade(Hex(0xa8a39a), 0.9f + Hash01(bx, by, seed) * 0.12f);
        if (lx == 0 || ly == 0) c = Shade(c, 0.7f);
        return c;
    });
    Fill(img, Shape::Rect(0, 0, 7, kTile), Linear({0, 0}, {7, 0}, Hex(0xc9c5bc), Hex(0x8f8b83)));
    for (int y = 0; y < kTile; y += 16)
        Fill(img, Shape::Rect(0, y, 7, 1), Hex(0x6f6b64));
    Fill(img, Shape::Rect(7, 0, 1.5f, kTile), Hex(0x2a2a2e, 0.5f));
    if (corner) {
        // The top curb is painted over the left one, so its shading wins in the 7 x 7 px corner
        // where they cross.
        Fill(img, Shape::Rect(0, 0, kTile, 7),
             Linear({0, 0}, {0, 7}, Hex(0xc9c5bc), Hex(0x8f8b83)));
        for (int x = 0; x < kTile; x += 16)
            Fill(img, Shape::Rect(x, 0, 1, 7), Hex(0x6f6b64));
        Fill(img, Shape::Rect(7, 7, kTile - 7, 1.5f), Hex(0x2a2a2e, 0.5f));
    }
    return img;
}

// The seed here goes to the reskins and is separate from the one that shaped the tarmac.
void AddRoad(SpriteSet& set, const std::string& name, const Image& img, const std::string& meaning,
             unsigned seed) {
    AddTileWithReskins(set, kPage, name, img, meaning, seed);
}
}  // namespace

void DrawRoads(SpriteSet& set) {
    AddRoad(set, "road_straight", Straight(200, true, true),
            "Road running up, centre dashes and edge lines", 1);
    AddRoad(set, "road_straight_1", Straight(201, true, true), "Road running up, second variant",
            2);
    AddRoad(set, "road_edge", Straight(202, false, true), "Road running up, edge lines only", 3);
    AddRoad(set, "road_plain", Straight(203, false, false), "Road surface without markings", 4);
    AddRoad(set, "road_crossing", Crossing(204), "Road running up with a zebra crossing", 5);
    AddRoad(set, "road_cross", Crossroads(205), "Crossroads with stop lines", 6);
    AddRoad(set, "road_turn", Turn(206), "Road turning from the bottom edge to the right edge", 7);
    AddRoad(set, "road_t", TJunction(207), "T junction: road running up, opening to the right", 8);
    AddRoad(set, "road_end", DeadEnd(208), "Road end: comes in from the bottom, closes at the top",
            9);
    // Curbs go straight to the set instead of through AddRoad, so only the base tile is added
    // here.
    set.Add(kPage, "curb", Curb(210, false), "Pavement with the curb on its left edge (2 m tile)");
    set.Add(kPage, "curb_corner", Curb(211, true),
            "Pavement corner, curb on the left and top edges");
}

}  // namespace dw::art
