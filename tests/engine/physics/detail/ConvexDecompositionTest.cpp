/*
 * Feeds outlines to DecomposeOutline and checks the convex pieces or the error that come back.
 * Usable outlines are judged by properties rather than exact pieces: each piece must pass
 * StrictlyConvex and the size limit, and the pieces' areas, summed with Area, must equal the
 * outline's. Unusable ones must give a reason and no pieces.
 */
#include "engine/physics/detail/ConvexDecomposition.h"

#include <cmath>

#include <gtest/gtest.h>

namespace dw::detail {
namespace {

// Shoelace formula: the cross products of neighbouring points add up to twice the signed area.
// Counter-clockwise counts as positive, so a piece wound the other way would lower the total.
float Area(const std::vector<Vec2>& p) {
    float twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

// Requires a left turn at each corner. A zero cross product fails too, so collinear points,
// repeated points and clockwise winding are all rejected. Adding n before subtracting 1 keeps the
// unsigned index from wrapping at i = 0.
bool StrictlyConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        Vec2 a = p[(i + n - 1) % n], b = p[i], c = p[(i + 1) % n];
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

std::vector<Vec2> RegularPolygon(int n, float r) {
    std::vector<Vec2> p;
    for (int i = 0; i < n; ++i)
        p.push_back(Vec2{r, 0}.Rotated(360.0f * i / n));
    return p;
}

TEST(ConvexDecompositionTest, PiecesAreConvexSmallAndCoverTheOutline) {
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        float area;
        std::size_t minPieces;
    };
    // Three teeth of 1 x 1 on a base of 5 x 1.
    const std::vector<Vec2> comb = {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1},
                                    {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Areas by hand: the comb is a base of 5 plus three teeth of 1, and the 12 points on a unit
    // circle enclose 12 / 2 * sin 30 = 3. That last shape must be split solely because it exceeds
    // 8 points.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3, 2},
        {"comb", comb, 8, 3},
        {"convex but 12 points", RegularPolygon(12, 1), 3.0f, 2},
    };
    for (const Case& c : cases) {
        Decomposition d = DecomposeOutline(c.outline, 8);
        ASSERT_EQ(d.error, OutlineError::None) << c.what;
        EXPECT_GE(d.pieces.size(), c.minPieces) << c.what;
        float total = 0;
        for (const auto& piece : d.pieces) {
            EXPECT_LE(piece.size(), 8u) << c.what;
            EXPECT_TRUE(StrictlyConvex(piece)) << c.what;
            total += Area(piece);
        }
        EXPECT_NEAR(total, c.area, 1e-4f) << c.what;
    }
    EXPECT_EQ(DecomposeOutline({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 8).pieces.size(),
              2u)
        << "the L is two pieces, not four triangles";
}

TEST(ConvexDecompositionTest, DuplicateAndCollinearPointsAreDropped) {
    Decomposition d =
        DecomposeOutline({{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}}, 8);
    ASSERT_EQ(d.pieces.size(), 1u);
    // Of seven points four remain: 0.5 lies on an edge, (1, 0) occurs twice, and the last point
    // repeats the first.
    EXPECT_EQ(d.pieces[0].size(), 4u);
}

TEST(ConvexDecompositionTest, UnusableOutlinesAreRefusedWithAReason) {
    struct Case {
        std::vector<Vec2> outline;
        OutlineError error;
    };
    // In the fourth row two points are 1e-7 apart and count as one, which leaves too few. The last
    // row is a bow tie whose edges cross at (1, 1).
    const Case cases[] = {
        {{}, OutlineError::TooFewPoints},
        {{{0, 0}, {1, 1}}, OutlineError::TooFewPoints},
        {{{0, 0}, {1, 1}, {2, 2}}, OutlineError::TooFewPoints},  // all on one line
        {{{0, 0}, {1, 0}, {1, 0.0000001f}}, OutlineError::TooFewPoints},
        {{{0, 0}, {2, 2}, {2, 0}, {0, 2}}, OutlineError::SelfIntersecting},
    };
    for (const Case& c : cases) {
        Decomposition d = DecomposeOutline(c.outline, 8);
        EXPECT_EQ(d.error, c.error) << Describe(d.error);
        EXPECT_TRUE(d.pieces.empty());
    }
}

}  // namespace
}  // namespace dw::detail
