/*
 * Checks the Utils number helpers against fixed results: percentages, range mapping,
 * interpolation, angles, rounding and random draws. The random tests use seeded generators, so a
 * run repeats exactly. One of them gives two generators the same seed and lets one follow the
 * helpers by hand, which shows the draws they make and in what order.
 */
#include "game/core/Utils.h"

#include <gtest/gtest.h>

namespace dw {
namespace {

TEST(UtilsTest, PercentAndRangeArithmetic) {
    struct Case {
        float got, want;
    };
    // Map scales linearly from the first range to the second. For -30 in 0..60 onto 10..20 that is
    // 10 + (-30 / 60) × 10 = 5, below the target range.
    for (Case c :
         {Case{Utils::ConvertPersentToValue(200, 15), 30},
          Case{Utils::ConvertValueToPersent(30, 200), 15}, Case{Utils::Map(30, 0, 60, 0, 1), 0.5f},
          Case{Utils::Map(90, 0, 60, 0, 1), 1.5f},  // no clamping
          Case{Utils::Map(-30, 0, 60, 10, 20), 5.0f},
          Case{Utils::DistanceSqr({1, 2}, {4, 6}), 25.0f}})
        EXPECT_FLOAT_EQ(c.got, c.want);
}

TEST(UtilsTest, LerpClampsItsFactor) {
    Vec2 a{1, 1}, b{3, 5};
    EXPECT_EQ(Utils::LerpVectors(a, b, 2.0f), b);
    EXPECT_EQ(Utils::LerpVectors(a, b, -1.0f), a);
    EXPECT_EQ(Utils::LerpVectors(a, b, 0.5f), Vec2(2, 3));
    EXPECT_EQ(Utils::VectorsAverage(a, b), Vec2(2, 3));
}

TEST(UtilsTest, DegreesAndVectors) {
    Vec2 up = Utils::ConvertDegreesIntoVect(90);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Utils::ConvertVectorIntoDegrees({-1, 0}), 180.0f);
    EXPECT_FLOAT_EQ(Utils::ConvertVectorIntoDegrees({0, -1}), -90.0f);
}

// A tie goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4; 1.25 is no tie at 0 digits.
TEST(UtilsTest, RoundVectorTiesToEven) {
    EXPECT_EQ(Utils::RoundVector({2.5f, 3.5f}, 0), Vec2(2, 4));
    EXPECT_EQ(Utils::RoundVector({-2.5f, 1.25f}, 0), Vec2(-2, 1));
    Vec2 r = Utils::RoundVector({1.2345f, -7.891f}, 2);
    EXPECT_FLOAT_EQ(r.x, 1.23f);
    EXPECT_FLOAT_EQ(r.y, -7.89f);
}

TEST(UtilsTest, RandomChecksAtTheirBounds) {
    Random rng(3);
    for (int i = 0; i < 2000; ++i) {
        EXPECT_TRUE(Utils::RandomCheck(rng, 10000));
        EXPECT_TRUE(Utils::RandomCheck(rng, static_cast<std::int16_t>(12000)));
        EXPECT_FALSE(Utils::RandomCheck(rng, 0));
        EXPECT_FALSE(Utils::RandomCheck(rng, -5));
        EXPECT_FALSE(Utils::RandomCheckOutOf1(rng, 0.0f));
    }
}

TEST(UtilsTest, RandomHelpersConsumeTheListedDrawsInOrder) {
    Random a(11), b(11);
    Vec2i v = Utils::RandomVector(a, 0, 100);
    int x = b.Range(0, 100);
    int y = b.Range(0, 100);
    EXPECT_EQ(v, Vec2i(x, y));
    Utils::RandomBool(a);
    b.Range(0, 2);
    Utils::RandomCheck(a, 5.0f);
    b.Range(0.0f, 10000.0f);
    // Equal next values show that the helpers above used neither more nor fewer draws than those
    // mirrored on b.
    EXPECT_EQ(a.NextU32(), b.NextU32());
}

TEST(UtilsTest, ByteArrayNeverReachesUpperBound) {
    Random rng(5);
    auto values = Utils::GenerateArrayOfRandomValuesByte(rng, 400, 0, 3);
    ASSERT_EQ(values.size(), 400u);
    for (auto v : values)
        EXPECT_LT(v, 3);
    // A negative count gives an empty array.
    EXPECT_TRUE(Utils::GenerateArrayOfRandomValuesByte(rng, -1, 0, 3).empty());
}

}  // namespace
}  // namespace dw
