// How the batcher splits a quad into triangles: the split decides whether SDL's
// software renderer copies an axis-aligned sprite as a rectangle or rasterises
// two triangles, six times slower.
#include "platform/sdl/QuadBatcher.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace dw {
namespace {

// Screen pixels (y down) of a 10×6 rectangle.
constexpr Vec2 kTL{10, 20}, kTR{20, 20}, kBR{20, 26}, kBL{10, 26};

struct SplitCase {
    std::string name;
    Vec2 corners[4];
};

// The corner indices both triangles share: the diagonal they are split along.
std::pair<Vec2, Vec2> SharedDiagonal(const Vec2 (&p)[4], const std::array<int, 6>& t) {
    std::vector<int> shared;
    for (int i = 0; i < 3; ++i)
        if (std::find(t.begin() + 3, t.end(), t[i]) != t.end()) shared.push_back(t[i]);
    EXPECT_EQ(shared.size(), 2u);
    if (shared.size() != 2) return {};
    return {p[shared[0]], p[shared[1]]};
}

bool Joins(std::pair<Vec2, Vec2> d, Vec2 a, Vec2 b) {
    return (d.first == a && d.second == b) || (d.first == b && d.second == a);
}

class QuadSplitTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(QuadSplitTest, AxisAlignedQuadSplitsTopLeftToBottomRightForTheRectangleCopy) {
    const Vec2(&p)[4] = GetParam().corners;
    ASSERT_TRUE(IsAxisAligned(p));
    EXPECT_TRUE(Joins(SharedDiagonal(p, QuadTriangles(p, true)), kTL, kBR));
    EXPECT_TRUE(Joins(SharedDiagonal(p, QuadTriangles(p, false)), kTR, kBL))
        << "kept off the rectangle path";
}

INSTANTIATE_TEST_SUITE_P(
    CornerOrders, QuadSplitTest,
    ::testing::Values(
        // World quads: counter-clockwise from the bottom-left (y flips on screen).
        SplitCase{"WorldFromBottomLeft", {kBL, kBR, kTR, kTL}},
        // UI quads: clockwise from the top-left (a world quad mirrored in y alike).
        SplitCase{"UiFromTopLeft", {kTL, kTR, kBR, kBL}},
        // A world sprite mirrored in x, or in both, starts at another corner.
        SplitCase{"MirroredInX", {kBR, kBL, kTL, kTR}},
        SplitCase{"MirroredInBoth", {kTR, kTL, kBL, kBR}}),
    [](const auto& info) { return info.param.name; });

TEST(QuadBatcherTest, TurnedQuadKeepsItsFirstDiagonal) {
    const Vec2 diamond[4] = {{15, 30}, {25, 20}, {15, 10}, {5, 20}};
    EXPECT_FALSE(IsAxisAligned(diamond));
    EXPECT_EQ(QuadTriangles(diamond, true), (std::array<int, 6>{0, 1, 2, 0, 2, 3}));
}

TEST(QuadBatcherTest, UntexturedFillsKeepTheirBlendOnlyWhenAlphaBlended) {
    EXPECT_TRUE(RectangleCopyKeeps(nullptr, BlendMode::Alpha));
    EXPECT_FALSE(RectangleCopyKeeps(nullptr, BlendMode::Additive));
    EXPECT_FALSE(RectangleCopyKeeps(nullptr, BlendMode::Multiply));
}

}  // namespace
}  // namespace dw
