// Hits on the body: effective damage, the injury grades, overflow to the
// neighbours, god mode, worn garments, and attaching and restoring effects.
#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"

namespace dw::test {
namespace {

// One hit on the chest and the state it leaves. The defaults mean no protection and normal
// difficulty, and the arm and leg share one expected value because both are direct neighbours of
// the chest.
struct HitCase {
    const char* what;
    float damage;
    float defence = 0.0f;
    float fortitude = 0.0f;
    float difficulty = 1.0f;
    const char* effect = "";  // the injury left on the chest, "" for none
    float chestHp = 100.0f;
    float armAndLegHp = 100.0f;
};

// Each row sends one hit at the chest, whose maximum is 100, so hit points and percent are the
// same number. An 80 hit at 50 defence becomes 40, a medium injury with 60 left. At difficulty 2 a
// hit of 25 becomes 50. The 120 hit has 20 over, and taking it twice leaves each neighbour 100 -
// 40 = 60.
TEST_F(HealthTest, AHitOnThePartIsGradedAgainstItsMaximumAndOverflowsToTheNeighbours) {
    const HitCase cases[] = {
        {"a fifth or less is a bruise", 20, 0, 0, 1, "bruise", 80},
        {"a quarter is light", 25, 0, 0, 1, "cut", 75},
        {"two fifths are medium", 40, 0, 0, 1, "laceration", 60},
        {"four fifths are heavy", 80, 0, 0, 1, "deep", 20},
        {"the whole part is deadly, 20 over goes to each neighbour twice", 120, 0, 0, 1, "gaping",
         0, 60},
        {"half absorbed by the clothes", 80, 50, 0, 1, "laceration", 60},
        {"fortitude comes off every hit", 45, 0, 5, 1, "laceration", 60},
        {"the difficulty scales what is left", 25, 0, 0, 2, "laceration", 50},
        {"full defence absorbs it all", 60, 100, 0, 1, "", 100},
        {"more than full defence does not heal", 60, 150, 0, 1, "", 100},
        {"fortitude above the hit does not heal", 3, 0, 5, 1, "", 100},
    };
    for (const HitCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Heals what the previous row did. It does not touch defence, fortitude or difficulty, so
        // those three are set again for each row.
        FreshBody();
        stats.DefenceBonus.BaseValue = c.defence;
        // The value is copied into the lambda, which stays in the panel after this row is done.
        panel->fortitudeLevel = [f = c.fortitude] { return f; };
        GameController::statics.PlayerDurabilityDifficultyMod = c.difficulty;

        Chest().CalculateBodyPartDamage(c.damage);

        std::vector<std::string> expected;
        if (*c.effect) expected.push_back(c.effect);
        EXPECT_EQ(Effects(Chest()), expected);
        EXPECT_FLOAT_EQ(Chest().BodyPartHP, c.chestHp);
        EXPECT_FLOAT_EQ(Arm().BodyPartHP, c.armAndLegHp);
        EXPECT_FLOAT_EQ(Leg().BodyPartHP, c.armAndLegHp);
        // The reservoir has no neighbours, so no overflow may reach it.
        EXPECT_FLOAT_EQ(Rest().BodyPartHP, 500.0f);
    }
}

// An injury needs a mark of its grade to sit on. With the deadly marks gone the heavy one is used,
// and with both gone no effect is added, but the hit points still fall to 0.
TEST_F(HealthTest, ADeadlyHitFallsBackToAHeavyMarkThenToNoInjury) {
    Arm().DeadlyWound().clear();
    Arm().CalculateBodyPartDamage(150);
    EXPECT_EQ(Effects(Arm()), std::vector<std::string>{"deep"});
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 0.0f);

    Leg().DeadlyWound().clear();
    Leg().HeavyWounds().clear();
    Leg().CalculateBodyPartDamage(150);
    EXPECT_TRUE(Effects(Leg()).empty());
    EXPECT_FLOAT_EQ(Leg().BodyPartHP, 0.0f);
}

// The arm has 10 and takes 30, so 20 goes on to the chest. The chest is already at 0 and absorbs
// none of it, which leaves the leg at 100 - 20 = 80.
TEST_F(HealthTest, OverflowThroughAPartAtZeroReachesItsLivingNeighboursInFull) {
    Chest().BodyPartHP = 0.0f;
    Arm().BodyPartHP = 10.0f;
    Arm().GetBodyPartDamage(30.0f);
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 0.0f);
    EXPECT_FLOAT_EQ(Chest().BodyPartHP, 0.0f);
    // The chest passes the whole 20 on; the arm, still below 0 then, is skipped.
    EXPECT_FLOAT_EQ(Leg().BodyPartHP, 80.0f);
}

TEST_F(HealthTest, GodModeKeepsHitPointsAndWoundsButTheGarmentStillWears) {
    ClothesItem& coat = WearCoatOn();
    GameController::statics.GodMode = true;
    Chest().CalculateBodyPartDamage(90);
    EXPECT_FLOAT_EQ(Chest().BodyPartHP, 100.0f);
    EXPECT_TRUE(Effects(Chest()).empty());
    // The wear is checked as a range, a loss of 3 to 10 from 100, and not as one exact value.
    EXPECT_GE(coat.Durability, 90.0f);
    EXPECT_LE(coat.Durability, 97.0f);
}

TEST_F(HealthTest, EveryHitWearsACoveringGarmentEvenWhenFullyAbsorbed) {
    ClothesItem& coat = WearCoatOn();
    // At 100 defence the arm loses nothing, so the drop in the coat's durability comes from being
    // hit and not from damage getting through.
    stats.DefenceBonus.BaseValue = 100;
    Arm().CalculateBodyPartDamage(40);
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 100.0f);
    EXPECT_LT(coat.Durability, 100.0f);
    // The leg has no covering slot: nothing to wear, nothing breaks.
    stats.DefenceBonus.BaseValue = 0;
    Leg().CalculateBodyPartDamage(40);
    EXPECT_FLOAT_EQ(Leg().BodyPartHP, 60.0f);
}

// A mark belongs to one effect at a time. The second effect on it gets no connected mark, only the
// mark's sprite as its icon, and so must not release the mark when it ends.
TEST_F(HealthTest, AMarkInUseIsNotTakenOverButStillLendsItsSprite) {
    Wound& mark = Arm().LightWounds()[0];
    mark.sprite = "ui_wound_light";
    HealthEffectPanel* first = Arm().SetEffect(*content.FindEffect("cut"), &mark);
    HealthEffectPanel* second = Arm().SetEffect(*content.FindEffect("cut"), &mark);
    EXPECT_EQ(first->healthEffect.ConnectedWound, &mark);
    EXPECT_EQ(second->healthEffect.ConnectedWound, nullptr);
    EXPECT_EQ(second->healthEffect.Icon, "ui_wound_light");

    // Ending the second leaves the first one's mark in use.
    second->TimeTreat();
    EXPECT_TRUE(mark.IsUsedByEffect);
    first->TimeTreat();
    EXPECT_FALSE(mark.IsUsedByEffect);
}

// The two numbers are the mark's grade and its index within that grade. Grade 5 is past the last
// one, index 1 is past the single mark the fixture gives each grade, and -1 lies before the first.
TEST_F(HealthTest, RestoringOnAMarkThatDoesNotExistLogsAndAddsNothing) {
    const HealthEffect& cut = *content.FindEffect("cut");
    EXPECT_EQ(Arm().LoadEffect(cut, 5, 0), nullptr);
    EXPECT_EQ(Arm().LoadEffect(cut, 1, 1), nullptr);
    EXPECT_EQ(Arm().LoadEffect(cut, -1, 0), nullptr);
    EXPECT_TRUE(Effects(Arm()).empty());
    EXPECT_EQ(LogCount("Null wound on loading effects! Aborting operation..."), 3);

    // Grade 3 is the heavy list, although a cut is a light injury: the numbers passed in choose
    // the mark, not the effect's own type.
    HealthEffectPanel* restored = Arm().LoadEffect(cut, 3, 0);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->healthEffect.ConnectedWound, &Arm().HeavyWounds()[0]);
}

TEST_F(HealthTest, ClearingHidesEveryMarkAndEndingAnEffectHidesItsOwn) {
    // The fixture's marks have no picture, so one is attached here to have something to show and
    // hide.
    Image* image = CreateImage(*Make("Figure"), "Mark", "ui_wound_light");
    Arm().LightWounds()[0].Image = image;
    HealthEffectPanel& cut = Attach(Arm(), "cut");
    EXPECT_TRUE(image->gameObject().activeSelf());
    cut.ForceTreat();
    EXPECT_FALSE(image->gameObject().activeSelf());

    // Shown by hand with no effect on the arm, so ClearAllWounds has to hide the mark itself and
    // cannot rely on an effect ending.
    image->gameObject().SetActive(true);
    Arm().ClearAllWounds();
    EXPECT_FALSE(image->gameObject().activeSelf());
}

// Hit points, maximum and multiplier, with the expected green channel as a byte; blue must match
// it.
struct TintCase {
    float hp, maxHp, multiplier;
    std::uint8_t green;
};

// Green and blue are 255 less the missing hit points times the multiplier, cut to a whole byte. At
// 50 of 100 that is 255 - 127.5, giving 127, and at 20 of 100 with multiplier 3 it is 255 - 240 =
// 15. At 0 with multiplier 5 the sum is -245 and is held at 0.
TEST(BodyPartTint, FallsToRedWithTheHitPointsAndNeverWrapsBelowZero) {
    const TintCase cases[] = {
        {100, 100, 2.55f, 255},
        {50, 100, 2.55f, 127},
        {0, 100, 2.55f, 0},
        // A multiplier that overshoots at 0 HP stays full red, not a wrapped light tint.
        {0, 100, 5.0f, 0},
        {20, 100, 3.0f, 15},
    };
    for (const TintCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hp << "/" << c.maxHp << " x" << c.multiplier);
        const Color tint = BodyPartTint(c.hp, c.maxHp, c.multiplier);
        EXPECT_FLOAT_EQ(tint.r, 1.0f);
        EXPECT_FLOAT_EQ(tint.g, c.green / 255.0f);
        EXPECT_FLOAT_EQ(tint.b, c.green / 255.0f);
    }
}

// A whole result drops its decimal, so 100 is not written as 100.0. The share 0.125 of 1000 is
// 0.0125 percent and rounds down to 0%.
TEST(BodyPartPercentText, RoundsToOneDecimal) {
    EXPECT_EQ(BodyPartPercentText(100, 100), "100%");
    EXPECT_EQ(BodyPartPercentText(33.25f, 50), "66.5%");
    EXPECT_EQ(BodyPartPercentText(0.125f, 1000), "0%");
    EXPECT_EQ(BodyPartPercentText(1, 3), "33.3%");
}

}  // namespace
}  // namespace dw::test
