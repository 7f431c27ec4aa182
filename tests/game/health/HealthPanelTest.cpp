// The health system over game time: bleeding, infection, regeneration, the
// hour count of effects, whole-body damage and healing, the hit-point bar,
// death and the body weight.
#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFactory.h"
#include "game/health/HealingScrollPanel.h"
#include "game/player/Player.h"

namespace dw::test {
namespace {

// Hit points a part regains in a minute while both regeneration factors are 1. Expected values
// subtract it from the damage, since both act in the same minute; over 60 minutes it adds up to
// 1.65.
constexpr float kRegenPerMinute = 0.0275f;

// A cut costs 0.7 a minute, so the net loss is 0.6725 and an hour takes the arm from 100 to 59.65.
// The arm starts full, so the figure holds only if regeneration does not run ahead of the damage:
// at the maximum the first 0.0275 would be lost, which is more than the tolerance allows.
TEST_F(HealthTest, BleedingDrainsItsPartEveryMinuteAndSoilsTheCoveringGarment) {
    ClothesItem& coat = WearCoatOn();
    Attach(Arm(), "cut");
    Minutes(60);
    EXPECT_NEAR(Arm().BodyPartHP, 100.0f - 60 * (0.7f - kRegenPerMinute), 1e-3f);
    EXPECT_NEAR(coat.Dirtyness, 60 * 0.2f, 1e-3f);
    EXPECT_FLOAT_EQ(Leg().BodyPartHP, 100.0f);
    EXPECT_TRUE(panel->IsBleeding());
}

// 0.7 / 1.5 is about 0.4667 a minute; less the regeneration, ten minutes take the arm from 50 to
// about 45.61.
TEST_F(HealthTest, ThePerkForLessBleedingTakesAThirdOffIt) {
    perks.BleedingDamage /= 1.5f;
    Attach(Arm(), "cut");
    // Starting at half leaves room both ways, so neither the maximum nor zero can clip the result.
    Arm().BodyPartHP = 50.0f;
    Minutes(10);
    EXPECT_NEAR(Arm().BodyPartHP, 50.0f - 10 * (0.7f / 1.5f - kRegenPerMinute), 1e-3f);
}

TEST_F(HealthTest, ABandageStopsTheBleedingAndThePartRegeneratesAgain) {
    Give(*bandage, 2, kHand0);
    Give(*scissors, 1, kHand1);
    HealthEffectPanel& cut = Attach(Arm(), "cut");
    Minutes(30);
    // Taken before the treatment, so the second half hour is measured from here: 30 minutes of
    // regeneration alone add 0.825.
    const float bled = Arm().BodyPartHP;

    // No health window is built here, so the treatment panel and the health panel are pointed at
    // each other by hand.
    HealingScrollPanel* healing = Make("Healing")->AddComponent<HealingScrollPanel>();
    healing->healthPanel = panel;
    panel->HealingScrollBar = healing;
    // This call fills TreatingItemsBars from the effect's treatments, so it has to come before the
    // first option is used below.
    healing->TreatingButtonClick(cut.healthEffect.ItemsToTreat, &cut);
    ASSERT_TRUE(healing->HealFromButtonFinnaly(*healing->TreatingItemsBars[0]));

    EXPECT_FALSE(panel->IsBleeding());
    Minutes(30);
    EXPECT_NEAR(Arm().BodyPartHP, bled + 30 * kRegenPerMinute, 1e-3f);
}

TEST_F(HealthTest, AnInfectedEffectHurtsEveryPartEachMinute) {
    // Blocks new infections, so the count stays at the two set by hand. It also shows that the
    // perk does not stop an infection that is already there from hurting.
    perks.CanGetInfection = false;
    Attach(Arm(), "bruise").IsInfected = true;
    Attach(Leg(), "bruise").IsInfected = true;
    // Half-full parts have room to regenerate; a full one would hit its maximum and blur the sum.
    for (auto& part : panel->bodyParts)
        part->BodyPartHP = 50.0f;
    // Two infected effects cost 0.24 a minute and regeneration gives back 0.0275, so ten minutes
    // leave 47.875 on every part, including those that carry no effect.
    Minutes(10);
    // 0.12 per infected effect, less the minute's regeneration.
    for (auto& part : panel->bodyParts)
        EXPECT_NEAR(part->BodyPartHP, 50.0f - 10 * (0.24f - kRegenPerMinute), 1e-3f) << part->name;
}

TEST_F(HealthTest, InfectionStartsByChanceUnlessThePerkOrAStrongImmunityPreventsIt) {
    HealthEffectPanel& bruise = Attach(Arm(), "bruise");
    // The highest count the byte can hold, to keep the bruise from healing before the infection
    // has had its chance.
    bruise.healthEffect.HoursToRecover = 255;
    // The start of an infection is random, so the run is long: at 9 chances in ten thousand a
    // minute, 20000 minutes would bring about 18 hits.
    Minutes(20000);
    EXPECT_TRUE(bruise.IsInfected);

    struct Case {
        const char* what;
        bool canGetInfection;
        float immunity;
    };
    // Each case leaves the other safeguard off: the perk is tried with an immunity of 1, and the
    // immunity of 9.5 with infection allowed.
    for (const Case c : {Case{"the perk", false, 1.0f}, Case{"immunity above 9", true, 9.5f}}) {
        SCOPED_TRACE(c.what);
        // The bruise above is infected by now, so each case starts on a new body.
        FreshBody();
        perks.CanGetInfection = c.canGetInfection;
        GameController::statics.PlayerImunityStrengthDifficultyMod = c.immunity;
        HealthEffectPanel& other = Attach(Arm(), "bruise");
        Minutes(20000);
        EXPECT_FALSE(other.IsInfected);
    }
}

// The quotient is cut down, not rounded to the nearest: 9 / 2 = 4.5 gives 4. At exactly 9 one
// chance is left, and 9 / 9.5 falls below one and gives 0, so only an immunity above 9 rules
// infection out.
TEST(InfectionThreshold, IsNineOutOfTenThousandDividedByTheImmunityRoundedDown) {
    EXPECT_EQ(InfectionThreshold(1.0f), 9);
    EXPECT_EQ(InfectionThreshold(2.0f), 4);
    EXPECT_EQ(InfectionThreshold(0.5f), 18);
    EXPECT_EQ(InfectionThreshold(9.0f), 1);
    EXPECT_EQ(InfectionThreshold(9.5f), 0);
}

// The two factors multiply. From 50, an hour gives 51.65 at 1 x 1, 53.3 at 2 x 1, 50.825 at 1 x
// 0.5, and no change when the debug factor is 0.
TEST_F(HealthTest, EveryPartRegeneratesWithTheDebugAndDifficultyFactors) {
    struct Case {
        float debugMod, difficultyMod;
    };
    for (const Case c : {Case{1, 1}, Case{2, 1}, Case{1, 0.5f}, Case{0, 1}}) {
        SCOPED_TRACE(testing::Message() << c.debugMod << " x " << c.difficultyMod);
        GameController::statics.HpRegenSpeedMod = c.debugMod;
        GameController::statics.HpRegenSpeedDifficultyMod = c.difficultyMod;
        Arm().BodyPartHP = 50.0f;
        // A single minute at the normal rate would already pass 500, so this part tests the upper
        // limit.
        Rest().BodyPartHP = 499.99f;
        Minutes(60);
        EXPECT_NEAR(Arm().BodyPartHP, 50.0f + 60 * kRegenPerMinute * c.debugMod * c.difficultyMod,
                    1e-3f);
        // Never above the maximum.
        EXPECT_LE(Rest().BodyPartHP, 500.0f);
    }
}

// The laceration and the cut on the arm run out in the same tick, so removing one while the list
// is walked must not skip the other.
TEST_F(HealthTest, EffectsCountTheirHoursDownAndEndTogetherInTheSameHour) {
    HealthEffectPanel& arm = Attach(Arm(), "bruise");
    Attach(Arm(), "laceration").healthEffect.HoursToRecover = 1;
    Attach(Arm(), "cut").healthEffect.HoursToRecover = 1;
    Attach(Leg(), "cut").healthEffect.HoursToRecover = 2;
    ASSERT_EQ(arm.healthEffect.HoursToRecover, 4);

    panel->HealthBigTick();
    EXPECT_EQ(Effects(Arm()), std::vector<std::string>{"bruise"});
    EXPECT_EQ(arm.healthEffect.HoursToRecover, 3);
    EXPECT_EQ(arm.HoursText(), "Hours to recover:3");
    EXPECT_EQ(Effects(Leg()), std::vector<std::string>{"cut"});

    panel->HealthBigTick();
    EXPECT_TRUE(Effects(Leg()).empty());
    // The bruise began at 4 hours, so the third tick leaves 1 and the fourth ends it.
    panel->HealthBigTick();
    panel->HealthBigTick();
    EXPECT_TRUE(Effects(Arm()).empty());
    EXPECT_EQ(panel->EffectCount(), 0);
}

TEST_F(HealthTest, ADrawnDurationStaysWithinOneTo255Hours) {
    struct Case {
        std::uint8_t hours, range;
        int least, most;
    };
    // The draw runs from hours - range up to, but not including, hours + range, then is held
    // within 1 to 255. So 1 +- 3 yields at most 3, 2 +- 5 at most 6, and 250 +- 10 runs from 240
    // to 255. Bounds computed in a byte would wrap: 250 + 10 would become 4.
    for (const Case c : {Case{1, 3, 1, 3}, Case{2, 5, 1, 6}, Case{250, 10, 240, 255}}) {
        SCOPED_TRACE(testing::Message() << int(c.hours) << " +- " << int(c.range));
        // A copy, so changing the hours and the range leaves the catalogue's bruise as it was.
        HealthEffect effect = *content.FindEffect("bruise");
        effect.HoursToRecover = c.hours;
        effect.timeRange = c.range;
        for (int i = 0; i < 200; ++i) {
            HealthEffectPanel* drawn = Arm().SetEffect(effect, nullptr);
            EXPECT_GE(drawn->healthEffect.HoursToRecover, c.least);
            EXPECT_LE(drawn->healthEffect.HoursToRecover, c.most);
            drawn->TimeTreat();
        }
    }
    // A single hour left ends at the next hour, never wrapping to 255.
    Attach(Arm(), "bruise").healthEffect.HoursToRecover = 0;
    panel->HealthBigTick();
    EXPECT_TRUE(Effects(Arm()).empty());
}

TEST_F(HealthTest, WholeBodyDamageAndHealingFollowTheirOwnShares) {
    // Balanced damage is a percentage of each part's maximum: 10 costs the arm 10 of 100 and the
    // large part 50 of 500.
    panel->GetBalancedOverallDamage(10);
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 90.0f);
    EXPECT_FLOAT_EQ(Rest().BodyPartHP, 450.0f);

    FreshBody();
    // Split damage is divided evenly among the four parts whatever their size: 40 / 4 = 10 each.
    panel->GetSplittedOverallDamage(40);
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 90.0f);
    EXPECT_FLOAT_EQ(Rest().BodyPartHP, 490.0f);

    // One amount walks the parts: a nearly full part uses it up, a deep deficit does not.
    FreshBody();
    Arm().BodyPartHP = 96;
    Chest().BodyPartHP = 70;
    Leg().BodyPartHP = 70;
    // The arm lacks 4, so 6 of the 10 are left. The chest lacks 30 and takes those 6 without
    // reducing the amount, so the leg gets 6 as well.
    panel->Heal(10);
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 100.0f);
    EXPECT_FLOAT_EQ(Chest().BodyPartHP, 76.0f);
    EXPECT_FLOAT_EQ(Leg().BodyPartHP, 76.0f);

    // Here each part gets the full 20, up to its maximum: the chest goes from 76 to 96 and the
    // full part stays at 500.
    panel->OverallHeal(20);
    EXPECT_FLOAT_EQ(Chest().BodyPartHP, 96.0f);
    EXPECT_FLOAT_EQ(Rest().BodyPartHP, 500.0f);
}

TEST_F(HealthTest, TheBarShowsTheSumLess499WithTheBloodVignetteBelow255AndDeathAtZero) {
    Image* vignette = CreateImage(*Make("Overlay"), "BloodVignette", "ui_vignette");
    panel->BloodVignette = vignette;
    struct Case {
        float restHp;  // the other three parts stay at 100
        float bar;
        bool vignette;
        std::uint8_t alpha;
        bool dead;
    };
    // The bar is the sum of all parts less 499, and the vignette's alpha is 255 less the bar: 300
    // + 300 - 499 = 101 gives 154. At 199 the sum is exactly 499, the bar reads 0 and the player
    // dies.
    const Case cases[] = {
        {500, 301, false, 0, false},  // 800 in all
        {300, 101, true, 154, false},
        {200, 1, true, 254, false},
        {199, 0, true, 255, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restHp);
        Rest().BodyPartHP = c.restHp;
        // The hit points were assigned directly, so the bar, the vignette and the death check are
        // brought up to date by this call.
        Rest().UpdateVisuals();
        EXPECT_FLOAT_EQ(needs.HpSlider.value, c.bar);
        EXPECT_EQ(vignette->gameObject().activeSelf(), c.vignette);
        if (c.vignette) EXPECT_FLOAT_EQ(vignette->color.a, c.alpha / 255.0f);
        EXPECT_EQ(panel->dead, c.dead);
    }
    // Death comes once.
    panel->GetOverallDamage(50);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, GodModeKeepsThePlayerAliveAtZeroHitPoints) {
    Rest().BodyPartHP = 0;
    // Set before the update, because the update is what decides on death: 300 points in all are
    // well under the 499 that the bar starts from.
    GameController::statics.GodMode = true;
    Rest().UpdateVisuals();
    EXPECT_FALSE(panel->dead);
    GameController::statics.GodMode = false;
    // With god mode off again, the next damage carries out the death that was held back, and it is
    // counted once.
    panel->GetOverallDamage(100);
    EXPECT_TRUE(panel->dead);
    EXPECT_EQ(deaths, 1);
}

TEST_F(HealthTest, TheBodyWeightDriftsWithHungerAndStaysWithin50To150Kg) {
    struct Case {
        float hunger, weight, expected;
    };
    // One update moves the weight by 0.01 kg: up at a hunger value of 2200, down at 200, and not
    // at all at 1000. The limits hold even without drift, so 20 kg is raised to 50.
    for (const Case c : {Case{2200, 80, 80.01f}, Case{1000, 80, 80}, Case{200, 80, 79.99f},
                         Case{2200, 150, 150}, Case{200, 50, 50}, Case{1000, 20, 50}}) {
        SCOPED_TRACE(testing::Message() << c.hunger << " " << c.weight);
        needs.HungerSlider.value = c.hunger;
        Player::PlayerWeight = c.weight;
        panel->UpdateHealthSystem();
        EXPECT_NEAR(Player::PlayerWeight, c.expected, 1e-4f);
    }
    // The weight is static and outlives the test, so it is put back for those that follow.
    Player::PlayerWeight = 80.0f;
}

TEST_F(HealthTest, OnlyHeavyBleedingWithAMarkLeavesBloodAndNotWhileDriving) {
    int traces = 0;
    bool driving = false;
    // Both hooks refer to locals of this test, so they may only be called while its body runs.
    panel->dropBloodTrace = [&] { ++traces; };
    panel->playerInVehicle = [&] { return driving; };
    struct Case {
        const char* effect;
        bool onMark, inVehicle;
        int traces;
    };
    // Five minutes leave five traces, one a minute, and only for the two heavier wounds. The last
    // two cases take away one condition each: the mark, then being on foot.
    for (const Case c : {Case{"cut", true, false, 0}, Case{"laceration", true, false, 0},
                         Case{"deep", true, false, 5}, Case{"gaping", true, false, 5},
                         Case{"deep", false, false, 0}, Case{"deep", true, true, 0}}) {
        SCOPED_TRACE(testing::Message() << c.effect << (c.onMark ? " on a mark" : "")
                                        << (c.inVehicle ? " driving" : ""));
        FreshBody();
        traces = 0;
        driving = c.inVehicle;
        // Every marked case uses a heavy mark, even the light cut, so the difference in traces
        // comes from the effect and not from the kind of mark.
        Arm().SetEffect(*content.FindEffect(c.effect),
                        c.onMark ? &Arm().HeavyWounds()[0] : nullptr);
        Minutes(5);
        EXPECT_EQ(traces, c.traces);
    }
}

}  // namespace
}  // namespace dw::test
