// Roofs as 2 m tileable pieces, so one set covers every footprint from 1x1 to
// 5x5 cells: gable roofs with clay tiles (ridge left-right), flat gravel roofs
// and corrugated metal roofs, in several colours, each with sand and snow reskins.
#include <string>

#include "Drawers.h"
#include "Tiles.h"

namespace dw::art {

namespace {
// Paints 64 px roof pieces pixel by pixel and registers each one under a name built from roof
// family, colour and position. DrawRoofs drives it all: it casts loop indexes to Row, Col or Edge,
// has Gable, Flat or Corrugated paint the picture, and passes that on through AddPiece. Outer
// borders are painted just on the sides that a position marks as outer, so inner sides meet
// without a line. Pieces of one colour share a seed, which gives them the same pattern at the same
// pixel.
constexpr int kPiece = 64;
const char* kPage = "roofs";

// The order is fixed by DrawRoofs, which casts 0 to 4 to this type and uses the same number to
// index its name table. Index 2 must be both Ridge and "ridge".
enum class Row { N, Upper, Ridge, Lower, S };
enum class Col { W, Mid, E };

// The 64 px piece holds eight courses, an even number, so the half-tile stagger carries on from
// one piece to the one below.
Rgba Shingle(Rgba base, int x, int y, unsigned seed) {
    // Courses 8 px tall, tiles 8 px wide, every other course offset by half a tile.
    int course = y / 8, ly = y % 8;
    // At x = 5, y = 10 the course is 1, so off is 4 and the pixel falls in tile 1 at lx 1. At y =
    // 2 there is no shift and the same x falls in tile 0 at lx 5.
    int off = (course & 1) * 4, tile = (x + off) / 8, lx = (x + off) % 8;
    // Hashing the tile and course, not the pixel, gives a whole tile one tone.
    float tone = 0.88f + Hash01(tile, course, seed) * 0.2f;
    // Each tile is a little curved: darker at its lower lip and its side joint.
    float k = tone * (1.05f - ly * 0.035f);
    if (ly == 7) k *= 0.6f;
    if (lx == 0) k *= 0.75f;
    // The grain is added after the multiplications, so it keeps its strength in the dark joints.
    return Shade(base, k + Hash01(x, y, seed + 3) * 0.04f);
}

// Later steps overwrite earlier ones: tile, slope shade, ridge cap, then the four borders. In a
// corner the W or E border therefore wins over N or S.
Image Gable(Rgba base, Row row, Col col, unsigned seed) {
    Image img(kPiece, kPiece);
    for (int y = 0; y < kPiece; ++y)
        for (int x = 0; x < kPiece; ++x) {
            // The upper slope faces the light; the lower slope is in shade.
            bool upper = row == Row::N || row == Row::Upper || (row == Row::Ridge && y < 32);
            Rgba c = Shingle(base, x, y, seed);
            c = Shade(c, upper ? 1.08f : 0.72f);
            // The cap covers y 29 to 35 and starts again from the base colour, which drops the
            // shingle pattern beneath it.
            if (row == Row::Ridge && std::abs(y - 32) <= 3)
                c = Shade(base, (y < 32 ? 0.95f : 0.7f) * (0.9f + Hash01(x / 6, 0, seed) * 0.15f) *
                                    ((x % 12) == 0 ? 0.7f : 1));
            if (row == Row::N && y < 3)
                c = Mix(Shade(base, 0.5f), pal::kOutline, y == 0 ? 0.8f : 0.3f);
            if (row == Row::S && y >= kPiece - 3)
                c = Mix(Shade(base, 0.4f), pal::kOutline, y == kPiece - 1 ? 0.8f : 0.3f);
            if (col == Col::W && x < 3)
                c = Mix(Shade(base, 0.55f), pal::kOutline, x == 0 ? 0.8f : 0.3f);
            if (col == Col::E && x >= kPiece - 3)
                c = Mix(Shade(base, 0.45f), pal::kOutline, x == kPiece - 1 ? 0.8f : 0.3f);
            img.At(x, y) = c;
        }
    return img;
}

// The order must match the edges table in DrawRoofs. Corners answer true to two of the tests
// below, and C to none.
enum class Edge { NW, N, NE, W, C, E, SW, S, SE };

bool HasTop(Edge e) {
    return e == Edge::NW || e == Edge::N || e == Edge::NE;
}
bool HasBottom(Edge e) {
    return e == Edge::SW || e == Edge::S || e == Edge::SE;
}
bool HasLeft(Edge e) {
    return e == Edge::NW || e == Edge::W || e == Edge::SW;
}
bool HasRight(Edge e) {
    return e == Edge::NE || e == Edge::E || e == Edge::SE;
}

Image Flat(Rgba base, Edge e, unsigned seed, bool vent) {
    // Capturing by reference is fine here because TileFromField runs the function before it
    // returns and does not keep it.
    Image img = TileFromField(kPiece, [&](int x, int y) {
        float n = TileNoise(x, y, kPiece, 4, seed);
        float g = Hash01(x, y, seed + 1);
        Rgba c = Shade(base, 0.85f + n * 0.2f + (g > 0.8f ? 0.1f : 0) - (g < 0.15f ? 0.08f : 0));
        // A raised parapet on the outer edges, with a shadow cast inward.
        int top = HasTop(e) ? y : 99, bottom = HasBottom(e) ? kPiece - 1 - y : 99;
        int left = HasLeft(e) ? x : 99, right = HasRight(e) ? kPiece - 1 - x : 99;
        // 99 means no border on that side, and it exceeds any real distance, at most 63. For NW at
        // (10, 3), top is 3 and left is 10, so d is 3 and the pixel is lit parapet. A centre piece
        // keeps 99 and skips all the border steps.
        int d = std::min({top, bottom, left, right});
        if (d < 5) c = Shade(Hex(0xa9a59c), (top == d || left == d) ? 1.05f : 0.8f);
        if (d == 0) c = pal::kOutline;
        // The shadow is 3 px wide and falls just inside the top and left parapets.
        if (d >= 5 && d < 8 && (top == d || left == d)) c = Shade(c, 0.7f);
        return c;
    });
    if (vent) {
        FillOutlined(img, Shape::Rect(24, 22, 16, 16, 2), Dome({32, 30}, 10, pal::kMetal, 0.5f),
                     pal::kOutline, 1.2f);
        for (int i = 0; i < 3; ++i)
            Fill(img, Shape::Rect(27, 26.0f + i * 4, 10, 1.5f), pal::kMetalDark);
        CastShadow(img, 2, 1, 0.4f);
    }
    return img;
}

Image Corrugated(Rgba base, Edge e, unsigned seed) {
    return TileFromField(kPiece, [&](int x, int y) {
        // Ribs run top to bottom every 8 px; light catches their left flanks.
        float phase = (x % 8) / 8.0f;
        // One full sine wave per 8 px: brightest at x % 8 = 2, darkest at 6. Eight whole ribs fit
        // a piece, so they line up across seams.
        float rib = std::sin(phase * 6.2831853f) * 0.16f;
        float rust = TileNoise(x, y, kPiece, 4, seed, 4);
        Rgba c = Shade(base, 0.95f + rib);
        // Rust fades in above 0.58: noise of 0.68 gives a weight of 0.5. The 0.8 cap lets some
        // paint show, and reusing rib keeps the ribs visible through the rust.
        if (rust > 0.58f)
            c = Mix(c, Shade(pal::kRust, 0.9f + rib), std::clamp((rust - 0.58f) * 5, 0.0f, 0.8f));
        if (y % 32 == 0) c = Shade(c, 0.75f);  // sheet overlaps
        int top = HasTop(e) ? y : 99, bottom = HasBottom(e) ? kPiece - 1 - y : 99;
        int left = HasLeft(e) ? x : 99, right = HasRight(e) ? kPiece - 1 - x : 99;
        int d = std::min({top, bottom, left, right});
        if (d < 3) c = Mix(Shade(base, 0.55f), pal::kOutline, d == 0 ? 0.8f : 0.3f);
        return c;
    });
}

void AddPiece(SpriteSet& set, const std::string& name, const Image& img, const std::string& meaning,
              unsigned seed) {
    AddTileWithReskins(set, kPage, name, img, meaning, seed);
}
}  // namespace

void DrawRoofs(SpriteSet& set) {
    struct {
        Rgba c;
        const char* name;
    } tiled[] = {{Hex(0x9a4132), "red"},
                 {Hex(0x6e4a34), "brown"},
                 {Hex(0x4f5a68), "slate"},
                 {Hex(0x56663f), "green"}};
    const char* rows[] = {"n", "upper", "ridge", "lower", "s"};
    const char* cols[] = {"w", "mid", "e"};
    // The count runs on through all three families: tiled roofs use 600 to 603, flat ones 604 and
    // 605, metal ones 606 to 608. Adding a colour early in the list changes the pattern of every
    // later one.
    unsigned seed = 600;
    for (auto& t : tiled) {
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c) {
                std::string name =
                    std::string("roof_tiled_") + t.name + "_" + rows[r] + "_" + cols[c];
                AddPiece(set, name, Gable(t.c, static_cast<Row>(r), static_cast<Col>(c), seed),
                         std::string("Gable roof, ") + t.name + " tiles, row " + rows[r] +
                             ", column " + cols[c],
                         seed);
            }
        ++seed;
    }
    const char* edges[] = {"nw", "n", "ne", "w", "c", "e", "sw", "s", "se"};
    struct {
        Rgba c;
        const char* name;
    } flats[] = {{Hex(0x8d8a84), "grey"}, {Hex(0x4a4847), "tar"}};
    for (auto& f : flats) {
        for (int i = 0; i < 9; ++i)
            AddPiece(set, std::string("roof_flat_") + f.name + "_" + edges[i],
                     Flat(f.c, static_cast<Edge>(i), seed, false),
                     std::string("Flat gravel roof, ") + f.name + ", piece " + edges[i], seed);
        // It has the same seed as the plain centre piece, so the gravel field under the vent is
        // the same.
        AddPiece(set, std::string("roof_flat_") + f.name + "_c_vent",
                 Flat(f.c, Edge::C, seed, true),
                 std::string("Flat roof centre piece with a vent, ") + f.name, seed);
        ++seed;
    }
    struct {
        Rgba c;
        const char* name;
    } metals[] = {{Hex(0x8b939b), "grey"}, {Hex(0x8e4a36), "rust"}, {Hex(0x4f6a86), "blue"}};
    for (auto& m : metals) {
        for (int i = 0; i < 9; ++i)
            AddPiece(set, std::string("roof_metal_") + m.name + "_" + edges[i],
                     Corrugated(m.c, static_cast<Edge>(i), seed),
                     std::string("Corrugated metal roof, ") + m.name + ", piece " + edges[i], seed);
        ++seed;
    }
}

}  // namespace dw::art
