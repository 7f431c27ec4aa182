/*
 * Drives UpdateNeedsMinute one game minute at a time from hand-set bars, body temperature, weight
 * and modifiers. Results come back in three ways: needs, body and weight are changed in place,
 * damage and healing arrive as calls on RecordingBody, and the rest is in the returned outcome.
 * Cases build their own objects, so nothing carries over from one to the next. Where a threshold
 * matters, the start values lie just either side of it, counting what the minute itself takes away
 * first.
 */
#include "game/player/NeedsMinute.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/core/DailyTemperature.h"
#include "game/core/GameStatics.h"

namespace dw {
namespace {

/// Records what the needs asked of the health system.
struct RecordingBody : NeedsBody {
    // Kept in call order, so a test can compare the whole list, with hunger damage ahead of thirst
    // damage.
    std::vector<float> damage, balanced, healed;
    void OverallDamage(float d) override { damage.push_back(d); }
    void BalancedOverallDamage(float p) override { balanced.push_back(p); }
    void OverallHeal(float v) override { healed.push_back(v); }
};

/// Bars wide enough that an hour never clamps, starting where nothing triggers.
PlayerNeeds RoomyNeeds() {
    PlayerNeeds needs;
    // The third number is the starting value, which is why the tests take the cost as 5000 minus
    // what is left. The dearest hour below costs 648.
    StatBarRange wide{0, 100000, 5000};
    needs.Reset({{0, 301, 301}, wide, wide, {0, 1000, 500}, {0, 100, 100}});
    return needs;
}

// At 20 °C the body neither freezes nor overheats, so temperature adds nothing to the costs. Tests
// change just the fields they are about.
NeedsMinuteInput Comfortable() {
    NeedsMinuteInput in;
    in.worldTemperature = 20.0f;
    return in;
}

TEST(NeedsMinuteTest, AnHourCostsTheScaledRates) {
    struct Case {
        const char* what;
        bool moving, sleeping;
        float joystick, hungerDifficulty, thirstDifficulty, hungerScenario, thirstScenario;
        float hunger, thirst;  // spent in 60 minutes
    };
    // A plain minute costs 2.6 hunger and 2.7 thirst, times the difficulty. The scenario factor
    // counts while moving: the hard standing row sets it to 3 and still expects 2.6 * 2 = 5.2.
    // Sleep halves the cost, 2.7 * 1.5 * 0.5 = 2.025, and sprinting multiplies it by the
    // joystick's 1.4. Walking in the desert takes 2.7 * 2 * 2 = 10.8 thirst.
    const Case cases[] = {
        {"standing", false, false, 1.0f, 1, 1, 1, 1, 60 * 2.6f, 60 * 2.7f},
        {"standing, hard", false, false, 1.0f, 2, 1.5f, 3, 3, 60 * 5.2f, 60 * 4.05f},
        {"asleep, hard", false, true, 1.0f, 2, 1.5f, 1, 1, 60 * 2.6f, 60 * 2.025f},
        {"sprinting", true, false, 1.4f, 1, 1, 1, 1, 60 * 2.6f * 1.4f, 60 * 2.7f * 1.4f},
        {"walking, desert", true, false, 1.0f, 1.5f, 2, 0.5f, 2, 60 * 1.95f, 60 * 10.8f},
    };
    for (const Case& c : cases) {
        GameStatics mods;
        mods.HungerDifficultyMod = c.hungerDifficulty;
        mods.ThirstDifficultyMod = c.thirstDifficulty;
        mods.HungerScenarioMod = c.hungerScenario;
        mods.ThirstScenarioMod = c.thirstScenario;
        PlayerNeeds needs = RoomyNeeds();
        BodyTemperature body;
        float weight = 80.0f;
        RecordingBody health;
        NeedsMinuteInput in = Comfortable();
        in.moving = c.moving;
        in.sleeping = c.sleeping;
        in.joystickMod = c.joystick;
        for (int minute = 0; minute < 60; ++minute)
            UpdateNeedsMinute(needs, body, weight, in, mods, health);
        // The tolerance allows for the rounding of sixty float subtractions.
        EXPECT_NEAR(5000 - needs.HungerSlider.value, c.hunger, 0.05f) << c.what;
        EXPECT_NEAR(5000 - needs.ThirstSlider.value, c.thirst, 0.05f) << c.what;
        // Weight falls by 0.0015 a minute on the move and 0.0002 otherwise, asleep or awake: 0.09
        // against 0.012 in the hour.
        EXPECT_NEAR(weight, 80.0f - 60 * (c.moving ? 0.0015f : 0.0002f), 1e-3f) << c.what;
    }
}

TEST(NeedsMinuteTest, FreezingOrOverheatingMakesHungerOrThirstRunFaster) {
    PlayerNeeds needs = RoomyNeeds();
    BodyTemperature body;
    // Both states are set at once so that one minute checks both: freezing drives hunger and
    // overheating drives thirst. Progress of 0.5 gives a factor of 1.25. It has to be the progress
    // from before the minute, because the mild 20 °C also lowers it during this call.
    body.IsOverFreezing = true;
    body.FreezingProgress = 0.5f;
    body.IsOverHeating = true;
    body.StivingProgress = 0.5f;
    float weight = 80.0f;
    RecordingBody health;
    UpdateNeedsMinute(needs, body, weight, Comfortable(), GameStatics{}, health);
    EXPECT_FLOAT_EQ(5000 - needs.HungerSlider.value, 2.6f * 1.25f);
    EXPECT_FLOAT_EQ(5000 - needs.ThirstSlider.value, 2.7f * 1.25f);
}

TEST(NeedsMinuteTest, RegenerationNeedsAllThreeAboveTheirThresholds) {
    struct Case {
        float hunger, thirst, tiredness;
        bool heals;
    };
    // Hunger and thirst are spent first (−2.6, −2.7); tiredness only after.
    const Case cases[] = {
        {2000, 2000, 900, true},  {1252, 2000, 900, false}, {2000, 1002, 900, false},
        {2000, 2000, 255, false}, {1253, 1003, 256, true},
    };
    // The failing rows end the spending at 1249.4 hunger or 999.3 thirst, the last row at 1250.4
    // and 1000.3, so the limits lie between those pairs. Tiredness is compared before its own
    // loss: 255 is not enough, 256 is.
    for (const Case& c : cases) {
        PlayerNeeds needs = RoomyNeeds();
        needs.HungerSlider.Set(c.hunger);
        needs.ThirstSlider.Set(c.thirst);
        needs.TirednessSlider.Set(c.tiredness);
        BodyTemperature body;
        float weight = 80.0f;
        RecordingBody health;
        GameStatics mods;
        // The two regeneration factors, 2 and 0.5, cancel out, which leaves the base 0.0275 as the
        // expected healing.
        mods.HpRegenSpeedMod = 2.0f;
        mods.HpRegenSpeedDifficultyMod = 0.5f;
        UpdateNeedsMinute(needs, body, weight, Comfortable(), mods, health);
        if (c.heals) {
            ASSERT_EQ(health.healed.size(), 1u) << c.hunger << " " << c.thirst;
            EXPECT_FLOAT_EQ(health.healed[0], 0.0275f);
        } else {
            EXPECT_TRUE(health.healed.empty()) << c.hunger << " " << c.thirst << " " << c.tiredness;
        }
    }
}

TEST(NeedsMinuteTest, StarvationThirstAndAThinBodyHurtEveryMinute) {
    struct Case {
        float hunger, thirst, weight;
        std::vector<float> damage;
    };
    // An empty hunger bar costs 0.1 and an empty thirst bar 0.15, as two separate calls when both
    // are empty. A weight of 54.9 costs 0.1 even with filled bars, while 56 costs nothing.
    const Case cases[] = {
        {0, 2000, 80, {0.1f}},     {2000, 0, 80, {0.15f}},
        {0, 0, 80, {0.1f, 0.15f}}, {2000, 2000, 54.9f, {0.1f}},  // fed, but too thin
        {2000, 2000, 56, {}},
    };
    for (const Case& c : cases) {
        PlayerNeeds needs = RoomyNeeds();
        needs.HungerSlider.Set(c.hunger);
        needs.ThirstSlider.Set(c.thirst);
        BodyTemperature body;
        float weight = c.weight;
        RecordingBody health;
        UpdateNeedsMinute(needs, body, weight, Comfortable(), GameStatics{}, health);
        EXPECT_EQ(health.damage, c.damage) << c.hunger << " " << c.thirst << " " << c.weight;
    }
}

TEST(NeedsMinuteTest, TheBarsWarnBelowTheirThresholds) {
    PlayerNeeds needs = RoomyNeeds();
    // Each start is chosen so that the flag depends on what one minute takes. Hunger is under its
    // limit after the first minute; thirst and tiredness need a second one, which brings them to
    // 282.6 and 199.
    needs.HungerSlider.Set(352);
    needs.ThirstSlider.Set(288);
    needs.TirednessSlider.Set(201);
    BodyTemperature body;
    float weight = 80.0f;
    RecordingBody health;
    UpdateNeedsMinute(needs, body, weight, Comfortable(), GameStatics{}, health);
    EXPECT_TRUE(needs.HungerSlider.LowVal);      // 349.4
    EXPECT_FALSE(needs.ThirstSlider.LowVal);     // 285.3
    EXPECT_FALSE(needs.TirednessSlider.LowVal);  // 200
    UpdateNeedsMinute(needs, body, weight, Comfortable(), GameStatics{}, health);
    EXPECT_TRUE(needs.ThirstSlider.LowVal);
    EXPECT_TRUE(needs.TirednessSlider.LowVal);
}

// The felt temperature comes from the day's curve and the shelter; the
// clothes' bonus widens the comfortable range.
TEST(NeedsMinuteTest, ColdDependsOnClothesAndShelter) {
    // If the bonus lowers the cold limit degree for degree, the rows place the bare limit between
    // 7 and 9 °C: at -3 °C a bonus of 10 is too little and 12 is enough, and at 6 °C a bonus of 3
    // is enough.
    struct Case {
        const char* what;
        ShelterState shelter;
        bool electricity;
        float clothesBonus;
        bool freezes;
    };
    // Outdoors at 0 °C with a 3 m/s wind: −3 °C felt.
    const Case cases[] = {
        {"outdoors, no clothes", {}, true, 0, true},
        {"outdoors, warm clothes", {}, true, 12, false},
        {"outdoors, light clothes", {}, true, 10, true},
        {"house with power (18 °C)", {true, false, false, false}, true, 0, false},
        {"house without power (6 °C)", {true, false, false, false}, false, 0, true},
        {"house without power, clothes", {true, false, false, false}, false, 3, false},
        {"car, engine off (6 °C)", {false, true, false, false}, true, 0, true},
        {"car, engine running", {false, true, true, false}, false, 0, false},
    };
    for (const Case& c : cases) {
        NeedsMinuteInput in;
        in.worldTemperature =
            CalculateWorldTemperature(0.0f, c.shelter, c.electricity, Scenario::Normal, 3.0f)
                .celsius;
        in.temperatureBonus = c.clothesBonus;
        PlayerNeeds needs = RoomyNeeds();
        BodyTemperature body;
        float weight = 80.0f;
        RecordingBody health;
        // Overwritten every minute, so the checks below see the tenth minute's outcome, while body
        // has gathered all ten.
        NeedsMinuteOutcome out;
        for (int minute = 0; minute < 10; ++minute)
            out = UpdateNeedsMinute(needs, body, weight, in, GameStatics{}, health);
        // Ten cold minutes at 0.01 each make 0.1.
        EXPECT_NEAR(body.FreezingProgress, c.freezes ? 0.1f : 0.0f, 1e-5f) << c.what;
        EXPECT_EQ(body.IsOverFreezing, c.freezes) << c.what;
        EXPECT_FLOAT_EQ(out.coldVignette, body.FreezingProgress) << c.what;
        // The gain of one minute, 0.005, and not the sum over ten.
        EXPECT_NEAR(out.hardinessProgress, c.freezes ? 0.005f : 0.0f, 1e-6f) << c.what;
        // Visible breath depends on the air alone: it shows outdoors at -3 °C even in clothes warm
        // enough to prevent freezing.
        EXPECT_EQ(out.breathing, in.worldTemperature < 0.0f) << c.what;
    }
}

TEST(NeedsMinuteTest, HardinessSlowsFreezingAndSpeedsRecovery) {
    struct Case {
        float hardiness, start;
        bool cold;
        float speedMod, after;
    };
    // Without hardiness a cold minute adds 0.01; 50 halves that, and at 100 and beyond a floor of
    // 0.0001 remains, so freezing never stops entirely. In the warm, recovery is 0.005 a minute
    // without hardiness and 0.02 at 100. The speed factor scales both directions: with 2, cold
    // adds 0.02 and warmth takes 0.01. The last row lands on zero.
    const Case cases[] = {
        {0, 0.5f, true, 1, 0.51f},     {50, 0.5f, true, 1, 0.505f}, {100, 0.5f, true, 1, 0.5001f},
        {150, 0.5f, true, 1, 0.5001f}, {0, 0.5f, true, 2, 0.52f},   {100, 0.5f, false, 1, 0.48f},
        {0, 0.5f, false, 2, 0.49f},    {0, 0.005f, false, 1, 0.0f},
    };
    for (const Case& c : cases) {
        NeedsMinuteInput in;
        in.worldTemperature = c.cold ? -10.0f : 20.0f;
        in.temperatureDurability = c.hardiness;
        GameStatics mods;
        mods.ChangingPlayerTemperatureSpeedModifier = c.speedMod;
        PlayerNeeds needs = RoomyNeeds();
        BodyTemperature body;
        body.FreezingProgress = c.start;
        float weight = 80.0f;
        RecordingBody health;
        UpdateNeedsMinute(needs, body, weight, in, mods, health);
        EXPECT_NEAR(body.FreezingProgress, c.after, 1e-6f) << c.hardiness << " " << c.cold;
    }
}

TEST(NeedsMinuteTest, DeepColdAndHeatHurtTheWholeBody) {
    // The two cold rows start 0.01 apart, either side of the point where damage sets in. Cold
    // costs 0.5 and heat 0.15. The empty vector is spelled out because the braced list needs
    // tuples of one type.
    for (auto [temperature, start, expected] : {std::tuple{-20.0f, 0.97f, std::vector<float>{0.5f}},
                                                std::tuple{60.0f, 0.97f, std::vector<float>{0.15f}},
                                                std::tuple{-20.0f, 0.96f, std::vector<float>{}}}) {
        NeedsMinuteInput in;
        in.worldTemperature = temperature;
        PlayerNeeds needs = RoomyNeeds();
        BodyTemperature body;
        // Only the progress that fits the temperature is raised, so the damage recorded has a
        // single source.
        body.FreezingProgress = temperature < 0 ? start : 0.0f;
        body.StivingProgress = temperature > 0 ? start : 0.0f;
        float weight = 80.0f;
        RecordingBody health;
        const NeedsMinuteOutcome out =
            UpdateNeedsMinute(needs, body, weight, in, GameStatics{}, health);
        EXPECT_EQ(health.balanced, expected) << temperature << " from " << start;
        if (temperature > 0) EXPECT_FLOAT_EQ(out.hotVignette, body.StivingProgress);
    }
}

TEST(NeedsMinuteTest, SleepRecoversTirednessAndWakesWhenRestedOrHurt) {
    struct Case {
        const char* what;
        float tiredness, hpDifference;
        SleepingQuality quality;
        float skills, after;
        bool wakes;
    };
    // A minute of medium sleep restores 2.1, good sleep 1.15 times that and very bad sleep 0.7
    // times; skills multiply on top, so the perk row gains 2.1 * 1.15 * 1.2 = 2.898. The rested
    // row would reach 1001.1 and stops at the bar's 1000, which wakes the sleeper. A loss of 1.5
    // health wakes at 300 but not at 200, and a loss of 1.0 does not wake at all.
    const Case cases[] = {
        {"medium", 500, 0, SleepingQuality::Medium, 1, 502.1f, false},
        {"good, with the perk", 500, 0, SleepingQuality::Good, 1.2f, 500 + 2.1f * 1.15f * 1.2f,
         false},
        {"very bad", 500, 0, SleepingQuality::VeryBad, 1, 500 + 2.1f * 0.7f, false},
        {"rested", 999, 0, SleepingQuality::Medium, 1, 1000, true},
        {"hurt, rested enough", 300, -1.5f, SleepingQuality::Medium, 1, 302.1f, true},
        {"hurt, too tired to wake", 200, -1.5f, SleepingQuality::Medium, 1, 202.1f, false},
        {"scratched", 300, -1.0f, SleepingQuality::Medium, 1, 302.1f, false},
    };
    for (const Case& c : cases) {
        PlayerNeeds needs = RoomyNeeds();
        needs.TirednessSlider.Set(c.tiredness);
        BodyTemperature body;
        float weight = 80.0f;
        RecordingBody health;
        NeedsMinuteInput in = Comfortable();
        in.sleeping = true;
        in.hpDifference = c.hpDifference;
        in.sleepRecoveryModFromQuality = SleepRecoveryModFor(c.quality);
        in.sleepRecoveryModFromSkills = c.skills;
        const NeedsMinuteOutcome out =
            UpdateNeedsMinute(needs, body, weight, in, GameStatics{}, health);
        EXPECT_NEAR(needs.TirednessSlider.value, c.after, 1e-3f) << c.what;
        EXPECT_EQ(out.wake, c.wakes) << c.what;
        EXPECT_FALSE(out.fallAsleep) << c.what;
    }
}

TEST(NeedsMinuteTest, AnExhaustedPlayerFallsAsleepWhereTheyAre) {
    for (auto [inVehicle, quality] :
         {std::pair{false, SleepingQuality::VeryBad}, std::pair{true, SleepingQuality::Medium}}) {
        PlayerNeeds needs = RoomyNeeds();
        // An awake minute takes 1: the first leaves 0.5 and the player stays up, the second
        // empties the bar and brings sleep. Starting at 1.5 shows that the bar must actually reach
        // zero.
        needs.TirednessSlider.Set(1.5f);
        BodyTemperature body;
        float weight = 80.0f;
        RecordingBody health;
        NeedsMinuteInput in = Comfortable();
        in.usingVehicle = inVehicle;
        NeedsMinuteOutcome out = UpdateNeedsMinute(needs, body, weight, in, GameStatics{}, health);
        EXPECT_FALSE(out.fallAsleep);
        // The vignette follows the tiredness left after the minute, 0.5, and not the 1.5 it began
        // with.
        EXPECT_EQ(out.sleepVignette, SleepVignetteAlpha(0.5f));
        out = UpdateNeedsMinute(needs, body, weight, in, GameStatics{}, health);
        EXPECT_TRUE(out.fallAsleep);
        // The place sets the quality: a vehicle gives medium sleep, anywhere else very bad sleep.
        EXPECT_EQ(out.fallAsleepQuality, quality);
        EXPECT_EQ(out.sleepVignette, 255);
    }
}

TEST(NeedsMinuteTest, TheSleepVignetteHidesOnceRested) {
    PlayerNeeds needs = RoomyNeeds();
    // The first minute leaves 255 and the vignette stays hidden, the second leaves 254 and it
    // shows. Both calls share needs, so their order matters.
    needs.TirednessSlider.Set(256);
    BodyTemperature body;
    float weight = 80.0f;
    RecordingBody health;
    EXPECT_EQ(
        UpdateNeedsMinute(needs, body, weight, Comfortable(), GameStatics{}, health).sleepVignette,
        0);  // 255 left: not below
    EXPECT_EQ(
        UpdateNeedsMinute(needs, body, weight, Comfortable(), GameStatics{}, health).sleepVignette,
        SleepVignetteAlpha(254));
}

}  // namespace
}  // namespace dw
