/*
 * Checks how a stat turns its base value and modifiers into one number, and how worn clothes
 * supply those modifiers. The first tests work on single stats: the order of the modifier types,
 * the rounding, and when a value is computed again. The last one wears garments through the
 * inventory fixture and has UpdateStats fill a PlayerStats from them.
 */
#include "game/items/CharacterStat.h"

#include <gtest/gtest.h>

#include "InventoryFixture.h"

namespace dw {
namespace {

TEST(CharacterStatTest, AppliesFlatThenSummedPercentAddThenEachPercentMult) {
    CharacterStat stat(10.0f);
    // Added out of order on purpose: the stat sorts by type.
    stat.AddModifier({0.5f, StatModType::PercentMult});
    stat.AddModifier({0.1f, StatModType::PercentAdd});
    stat.AddModifier({5.0f, StatModType::Flat});
    stat.AddModifier({0.2f, StatModType::PercentAdd});
    // The two PercentAdd shares are summed before they multiply: 15 x (1 + 0.1 + 0.2) = 19.5, and
    // then 19.5 x 1.5 = 29.25.
    EXPECT_FLOAT_EQ(stat.Value(), 29.25f);  // (10 + 5) x 1.3 x 1.5
    EXPECT_FLOAT_EQ(stat.FinalValue, 29.25f);
}

// 10 x 1.1 x 1.1 = 12.1; adding the two shares first would give 12.
TEST(CharacterStatTest, PercentMultModifiersCompound) {
    CharacterStat stat(10.0f);
    stat.AddModifier({0.1f, StatModType::PercentMult});
    stat.AddModifier({0.1f, StatModType::PercentMult});
    EXPECT_FLOAT_EQ(stat.Value(), 12.1f);
}

// In thousandths, 62.5 goes to the even 62 and 187.5 to the even 188. The negative case mirrors
// the positive one, and 1.23456 is no tie.
TEST(CharacterStatTest, RoundsToThreeDecimalsWithTiesToEven) {
    struct Case {
        float base;
        float expected;
    };
    // 0.0625 and 0.1875 are exact binary midpoints at three decimals.
    for (Case c : {Case{0.0625f, 0.062f}, Case{0.1875f, 0.188f}, Case{1.23456f, 1.235f},
                   Case{-0.0625f, -0.062f}}) {
        CharacterStat stat(c.base);
        EXPECT_FLOAT_EQ(stat.Value(), c.expected) << c.base;
    }
}

// After Reset the value reads 0 although the base is still 7. Adding 1 then gives 8 and not 11, so
// the earlier 3 is gone. Assigning the base also triggers a new computation.
TEST(CharacterStatTest, ResetReadsZeroUntilSomethingChanges) {
    CharacterStat fresh(7.0f);
    EXPECT_FLOAT_EQ(fresh.Value(), 7.0f);  // a new stat is dirty and reads its base

    CharacterStat stat(7.0f);
    stat.AddModifier({3.0f, StatModType::Flat});
    EXPECT_FLOAT_EQ(stat.Value(), 10.0f);
    stat.Reset();
    EXPECT_FLOAT_EQ(stat.Value(), 0.0f);
    stat.AddModifier({1.0f, StatModType::Flat});
    EXPECT_FLOAT_EQ(stat.Value(), 8.0f);

    stat.Reset();
    EXPECT_FLOAT_EQ(stat.Value(), 0.0f);
    stat.BaseValue = 2.0f;
    EXPECT_FLOAT_EQ(stat.Value(), 2.0f);
}

TEST(CharacterStatTest, CompareModifierOrderFollowsTypeNumbers) {
    StatModifier flat(1.0f, StatModType::Flat), add(1.0f, StatModType::PercentAdd);
    EXPECT_EQ(CharacterStat::CompareModifierOrder(flat, add), -1);
    EXPECT_EQ(CharacterStat::CompareModifierOrder(add, flat), 1);
    EXPECT_EQ(CharacterStat::CompareModifierOrder(add, add), 0);
}

using PlayerStatsTest = test::InventoryTest;

TEST_F(PlayerStatsTest, WornItemsFeedTheStatsAndSpeedOnlyWithTheHeavyClothesFlag) {
    auto armour = test::MakeGarment("helmet", EquipmentType::Helmet, 0, 0.0f);
    armour->DefenseBonus = 12.0f;
    armour->TemperatureBonus = 3.0f;
    armour->SpeedBonus = -0.1f;
    Wear(std::move(armour));
    auto coat = test::MakeGarment("coat", EquipmentType::Coat, 2, 2.0f);
    coat->TemperatureBonus = 8.0f;
    coat->Durability = 0.0f;  // broken clothes give nothing
    Wear(std::move(coat));

    PlayerStats stats;
    stats.SpeedBonus.BaseValue = 1.0f;
    // With the flag off the helmet's speed penalty is left out altogether, and the broken coat's 8
    // is missing from the temperature.
    slots.UpdateStats(stats, false);
    EXPECT_FLOAT_EQ(stats.DefenceBonus.Value(), 12.0f);
    EXPECT_FLOAT_EQ(stats.TemperatureBonus.Value(), 3.0f);
    EXPECT_TRUE(stats.SpeedBonus.modifiers().empty());

    // A second pass over the same stats: the speed becomes 1 - 0.1 = 0.9, and defence still has a
    // single modifier, whose source is the worn helmet.
    slots.UpdateStats(stats, true);
    EXPECT_FLOAT_EQ(stats.SpeedBonus.Value(), 0.9f);
    EXPECT_EQ(stats.DefenceBonus.modifiers().size(), 1u);  // rebuilt, not accumulated
    EXPECT_EQ(stats.DefenceBonus.modifiers()[0].Source, slots.equipmentSlots[1]->item());
}

}  // namespace
}  // namespace dw
