/*
 * Checks the range draws of the random generator: integers exclude the upper bound, floats may
 * reach it, and equal seeds repeat the same sequence. The seeds are fixed, so each run sees the
 * same draws.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <set>

namespace dw {
namespace {

TEST(RandomTest, IntegerDrawNeverReturnsUpperBound) {
    Random rng(42);
    std::set<int> seen;
    for (int i = 0; i < 10000; ++i) {
        int v = rng.Range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        seen.insert(v);
    }
    // All of 0, 1 and 2 must turn up, so a draw stuck on part of the range fails too.
    EXPECT_EQ(seen.size(), 3u);
}

TEST(RandomTest, EmptyOrInvertedIntegerRangeGivesMin) {
    Random rng(1);
    EXPECT_EQ(rng.Range(5, 5), 5);
    // The first argument is returned even when it is the larger one.
    EXPECT_EQ(rng.Range(7, 2), 7);
}

TEST(RandomTest, RealDrawStaysInsideInclusiveBounds) {
    Random rng(7);
    for (int i = 0; i < 10000; ++i) {
        float v = rng.Range(-2.0f, 3.0f);
        ASSERT_GE(v, -2.0f);
        ASSERT_LE(v, 3.0f);
    }
}

TEST(RandomTest, SameSeedGivesSameSequence) {
    Random a(123), b(123), c(124);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        // Stored so that each generator draws exactly once per round and the three stay in step.
        int va = a.Range(0, 1000);
        EXPECT_EQ(va, b.Range(0, 1000));
        differs |= va != c.Range(0, 1000);
    }
    // One difference in 100 draws is enough, as two seeds may agree on single values by chance.
    EXPECT_TRUE(differs);
}

TEST(RandomTest, FullIntRangeDoesNotOverflow) {
    Random rng(9);
    for (int i = 0; i < 1000; ++i) {
        // The span is 2^32 - 1 for a 32-bit int, more than an int can hold, so the width must be
        // computed in a wider or unsigned type.
        int v = rng.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        ASSERT_LT(v, std::numeric_limits<int>::max());
    }
}

}  // namespace
}  // namespace dw
