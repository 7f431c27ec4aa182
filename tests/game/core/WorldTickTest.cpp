/*
 * Checks what happens in one game minute: the countdown that says when a tick is due, the changes
 * to sun and rain per tick, the night hours, and the ordered list of work. PlanWorldTick gets the
 * time as it stands before the minute advances, so the hour and day rows are set at minute 59.
 * Expected plans are joined from shared lists of names and compared as whole sequences, which
 * makes the order of the work part of each check.
 */
#include "game/core/WorldTick.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dw {
namespace {

// Counts from 1 and returns the step on which the tick fires, or -1 if none does within the limit.
// The countdown runs on this function's own copy of tickTime, so the caller's value stays as it
// was.
int StepsToTick(float tickTime, float timeMod) {
    for (int steps = 1; steps < 100000; ++steps)
        if (AdvanceTickCountdown(tickTime, 0.02f, timeMod)) return steps;
    return -1;
}

TEST(WorldTickTest, CountdownLastsJustOverOneOverTimeModInPhysicsSteps) {
    // A tick is due on the first step whose durations add up to more than 1 / TimeMod
    // (in 32-bit floats, as the countdown is kept).
    struct Case {
        float timeMod;
        int steps;
    };
    // At TimeMod 1, 50 steps of 0.02 add up to about 1 and the 51st fires. At TimeMod 2 rounding
    // already takes the countdown below zero on step 25. At TimeMod 50 the first step leaves
    // exactly zero, which is not enough, so the second fires.
    for (Case c : {Case{1.0f, 51}, Case{2.0f, 25}, Case{0.5f, 101}, Case{50.0f, 2}}) {
        float tickTime = 1.0f / c.timeMod;
        EXPECT_EQ(StepsToTick(tickTime, c.timeMod), c.steps) << "TimeMod " << c.timeMod;
    }
}

TEST(WorldTickTest, CountdownFiresAtOnceFromZeroAndDiscardsTheOvershoot) {
    float tickTime = 0.0f;
    EXPECT_TRUE(AdvanceTickCountdown(tickTime, 0.02f, 1.0f));
    EXPECT_FLOAT_EQ(tickTime, 1.0f);
    // A long step overshooting by far still leaves a full minute to the next tick.
    tickTime = 0.01f;
    // 0.01 - 0.5 leaves -0.49, yet the countdown restarts at the full 1 / 2 = 0.5 instead of
    // carrying the debt over. One long step therefore yields one tick, not several.
    EXPECT_TRUE(AdvanceTickCountdown(tickTime, 0.5f, 2.0f));
    EXPECT_FLOAT_EQ(tickTime, 0.5f);
    // Exactly zero left is not yet below zero.
    tickTime = 0.5f;
    EXPECT_FALSE(AdvanceTickCountdown(tickTime, 0.5f, 1.0f));
}

TEST(WorldTickTest, SunBrightensByDayAndDarkensToTheNightFloor) {
    struct Case {
        float intensity;
        int hour;
        float floor;
        float expected;
    };
    // Hours 3 and 15 still brighten while 2 and 16 darken, so these rows fix both edges of the
    // day. A step is 0.002775 downwards. The floor is tested before the step is taken: 0.101 is
    // above 0.1, so it drops to 0.098225.
    for (Case c :
         {Case{1.0f, 3, 0.1f, 1.00275f},                               // morning: brighter
          Case{1.0f, 15, 0.1f, 1.00275f}, Case{1.2f, 10, 0.1f, 1.2f},  // at the cap: no change
          Case{1.25f, 9, 0.1f, 1.25f},      // above the cap: no change, not darker
          Case{1.0f, 16, 0.1f, 0.997225f},  // evening: darker
          Case{1.0f, 2, 0.1f, 0.997225f}, Case{0.1f, 23, 0.1f, 0.1f},  // at the floor: no change
          Case{0.101f, 23, 0.1f, 0.098225f}})  // may overshoot the floor once
        EXPECT_FLOAT_EQ(AdvanceSunIntensity(c.intensity, c.hour, c.floor), c.expected)
            << "hour " << c.hour << " intensity " << c.intensity;
}

// The level rises by 0.01 when below its target and falls by 0.01 otherwise. Being on the target
// counts as otherwise, so with target 0 it swings between 0 and -0.01 and does not settle.
TEST(WorldTickTest, RainLevelAlwaysMovesAndSwingsAroundItsTarget) {
    EXPECT_FLOAT_EQ(AdvanceRainIntensity(0.0f, 0.5f), 0.01f);
    EXPECT_FLOAT_EQ(AdvanceRainIntensity(0.5f, 0.5f), 0.49f);
    EXPECT_FLOAT_EQ(AdvanceRainIntensity(0.0f, 0.0f), -0.01f);
    EXPECT_FLOAT_EQ(AdvanceRainIntensity(-0.01f, 0.0f), 0.0f);
}

TEST(WorldTickTest, NightIsFrom23To3) {
    for (int h = 0; h < 24; ++h)
        EXPECT_EQ(IsNightHour(h), h <= 3 || h >= 23) << h;
}

// Names make a failed comparison readable, since the test output then lists the work as text.
std::vector<std::string> Names(const TickPlan& plan) {
    std::vector<std::string> out;
    for (TickWork w : plan)
        out.push_back(TickWorkName(w));
    return out;
}

using Works = std::vector<std::string>;

// Sun has to stay first: the darkness row drops it by skipping the first element.
const Works kMinuteHead = {
    "Sun",          "RainLevel",      "Music",      "Vehicles",       "PlayerMinute",
    "ClockDisplay", "ClothesWetness", "PowerItems", "HealthSmallTick"};
// In the desert DustAudio goes between UpdateRain and RainAudio, so that row spells out its whole
// tail instead of using this list.
const Works kMinuteTail = {"UpdateRain", "RainAudio", "WindAudio", "RandomWorldSound",
                           "AdvanceMinute"};
// Kept apart from kHourTail because the noon work, night temperatures and air drop, comes between
// the two.
const Works kHour = {"HourChange", "WeatherCountdown"};
const Works kHourTail = {"MapSigns", "DayNightIcon", "FoodTick", "HealthBigTick",
                         "HourlyExperience"};

// Appends the parts in the order given, so the argument order is the expected order of work.
Works Join(std::initializer_list<Works> parts) {
    Works out;
    for (const Works& p : parts)
        out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST(WorldTickTest, PlanOfEachMinuteHourAndDay) {
    // The two refreshes are planned while the player is awake. Minutes 0, 15 and 30 add the
    // interactables and minutes 10 and 25 the zombies; a sleeping player gets none of these, even
    // at minute 15.
    const Works awake = {"TooltipRefresh", "NearObjectsRefresh"};
    const Works objects = {"TooltipRefresh", "NearObjectsRefresh", "RecalcInteractables"};
    const Works zombies = {"TooltipRefresh", "NearObjectsRefresh", "RecalcZombies"};
    const Works day = {"DayChange",      "SurvivalCounters",
                       "Achievements",   "AfternoonTemperatureKey",
                       "DayCounterText", "DailyExperience"};
    struct Case {
        const char* what;
        TickContext context;
        Works expected;
    };
    // Sets only the clock and leaves the other fields at their defaults. The contexts below each
    // change one more field, so a differing plan can be put down to that field.
    auto at = [](int days, int hours, int minutes) {
        TickContext c;
        c.days = days;
        c.hours = hours;
        c.minutes = minutes;
        return c;
    };
    TickContext sleeping = at(1, 9, 15);
    sleeping.playerSleeping = true;
    TickContext desert = at(1, 9, 7);
    desert.scenario = Scenario::Desert;
    TickContext darkness = at(1, 9, 7);
    darkness.scenario = Scenario::Darkness;
    TickContext sleepingAtHour = at(1, 9, 59);
    sleepingAtHour.playerSleeping = true;
    // With the power already off, midnight must not plan PowerCut again, while the rest of the
    // day's work stays.
    TickContext noPower = at(4, 23, 59);
    noPower.electricityPresent = false;
    TickContext noAirDrops = at(3, 11, 59);
    noAirDrops.airDropEnabled = false;
    // Same noon as the air drop row, so only the interval of 0 can be what removes the drop.
    TickContext neverAirDrops = at(3, 11, 59);
    neverAirDrops.airDropInterval = 0;

    // Times are one minute early: 11:59 plans the work of noon, 17:59 that of 18:00 and 23:59 that
    // of midnight. At midnight the hour's work comes first and the day's work follows it.
    const Case cases[] = {
        {"minute 7: neither", at(1, 9, 7), Join({kMinuteHead, awake, kMinuteTail})},
        {"minute 15: objects only", at(1, 9, 15), Join({kMinuteHead, objects, kMinuteTail})},
        {"minute 30: objects only", at(1, 9, 30), Join({kMinuteHead, objects, kMinuteTail})},
        {"minute 0: objects", at(1, 9, 0), Join({kMinuteHead, objects, kMinuteTail})},
        {"minute 10: zombies", at(1, 9, 10), Join({kMinuteHead, zombies, kMinuteTail})},
        {"minute 25: zombies", at(1, 9, 25), Join({kMinuteHead, zombies, kMinuteTail})},
        {"asleep: no panels, no activation", sleeping, Join({kMinuteHead, kMinuteTail})},
        {"desert: dust audio before rain audio", desert,
         Join({kMinuteHead,
               awake,
               {"UpdateRain", "DustAudio", "RainAudio", "WindAudio", "RandomWorldSound",
                "AdvanceMinute"}})},
        {"darkness: no sun", darkness,
         Join({Works(kMinuteHead.begin() + 1, kMinuteHead.end()), awake, kMinuteTail})},
        {"hour change", at(1, 9, 59), Join({kMinuteHead, awake, kMinuteTail, kHour, kHourTail})},
        {"asleep at the hour: estimate", sleepingAtHour,
         Join({kMinuteHead, kMinuteTail, kHour, kHourTail, {"SleepEstimate"}})},
        {"noon of day 1: night keys, no air drop", at(1, 11, 59),
         Join({kMinuteHead, awake, kMinuteTail, kHour, {"NightTemperatureKeys"}, kHourTail})},
        {"noon of day 3: air drop", at(3, 11, 59),
         Join({kMinuteHead,
               awake,
               kMinuteTail,
               kHour,
               {"NightTemperatureKeys", "AirDrop"},
               kHourTail})},
        {"noon of day 3, air drops off", noAirDrops,
         Join({kMinuteHead, awake, kMinuteTail, kHour, {"NightTemperatureKeys"}, kHourTail})},
        {"an interval of 0 never drops", neverAirDrops,
         Join({kMinuteHead, awake, kMinuteTail, kHour, {"NightTemperatureKeys"}, kHourTail})},
        {"18:00: ads load", at(2, 17, 59),
         Join({kMinuteHead, awake, kMinuteTail, kHour, kHourTail, {"LoadAds"}})},
        {"first midnight: power cut", at(1, 23, 59),
         Join({kMinuteHead,
               awake,
               kMinuteTail,
               kHour,
               kHourTail,
               day,
               {"PowerCut", "InterstitialAd"}})},
        {"later midnight without power", noPower,
         Join({kMinuteHead, awake, kMinuteTail, kHour, kHourTail, day, {"InterstitialAd"}})},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Names(PlanWorldTick(c.context)), c.expected) << c.what;
}

}  // namespace
}  // namespace dw
