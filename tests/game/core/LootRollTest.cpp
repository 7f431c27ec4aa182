/*
 * Checks the loot roll at two levels: first the chance computed for one item, then whole rolls
 * over a pool, which share one seeded generator and one statistics counter. Items are made certain
 * or impossible through their spawn chance, so the number of results is known and only durability
 * and amount vary.
 */
#include "game/core/LootRoll.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/core/RunStatistics.h"
#include "game/items/Item.h"

namespace dw::test {
namespace {

// Tier 2 is the base, 307.5; tiers 1 and 3 give 0.75 and 1.25 times that. Searching works in whole
// steps of 20: 19 adds nothing, while 20 and 39 both double the chance.
TEST(LootRollTest, TheChanceScalesByTierSearchingAndTheFactors) {
    Item item;
    item.SpawnChance = 1000;
    struct Case {
        int tier, searching;
        float containerMod, difficulty, expected;
    } cases[] = {
        {2, 0, 1.0f, 1.0f, 307.5f},  {1, 0, 1.0f, 1.0f, 230.625f}, {3, 0, 1.0f, 1.0f, 384.375f},
        {2, 19, 1.0f, 1.0f, 307.5f}, {2, 20, 1.0f, 1.0f, 615.0f},  {2, 39, 1.0f, 1.0f, 615.0f},
        {2, 0, 0.5f, 1.0f, 153.75f}, {2, 0, 1.0f, 0.5f, 153.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier << ", searching " << c.searching);
        LootRollFactors factors;
        factors.searching = c.searching;
        factors.LootSpawnrateDifficultyMod = c.difficulty;
        EXPECT_NEAR(LootChance(item, c.containerMod, c.tier, factors), c.expected, 0.01f);
    }
}

TEST(LootRollTest, RolledItemsAreNewWithDrawnDurabilityAndAmountAndAreCounted) {
    Item sure;
    sure.SpawnChance = 10000;
    sure.SpawnAmount = 2;
    sure.SpawnMaxRandomAmount = 3;
    Item never;
    never.SpawnChance = 0;
    RunStatistics statistics;
    LootRollFactors factors;
    factors.searching = 100;  // the chance passes 10000
    factors.statistics = &statistics;
    Random random(3);
    // `sure` is listed twice and each entry rolls by itself, so every roll gives 2 items and 50
    // rolls count 100.
    const std::vector<const Item*> pool{&never, &sure, &sure};
    for (int i = 0; i < 50; ++i) {
        auto loot = CalculateLoot(pool, 1.0f, 2, 0.4f, false, factors, random);
        ASSERT_EQ(loot.size(), 2u);
        for (const auto& item : loot) {
            EXPECT_NE(item.get(), &sure);
            EXPECT_GE(item->Durability, 20.0f);
            EXPECT_LE(item->Durability, 40.0f);
            // The random extra is 0 to 2, below the maximum of 3, so amounts run from 2 to 4.
            EXPECT_GE(item->Amount, 2);
            EXPECT_LE(item->Amount, 4);
        }
    }
    EXPECT_EQ(statistics.ItemsFound, 100);
    auto single = CalculateLoot(pool, 1.0f, 2, 1.0f, true, factors, random);
    EXPECT_EQ(single.size(), 1u);
    EXPECT_EQ(statistics.ItemsFound, 100) << "a single-spawn roll counts nothing";
}

}  // namespace
}  // namespace dw::test
