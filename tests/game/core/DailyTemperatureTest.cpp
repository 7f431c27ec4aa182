/*
 * Checks the daily temperature from the curve's keys to the degrees a character feels. A night,
 * afternoon, night curve is read by clock time, its keys are redrawn around scenario bases from a
 * seeded generator, and a curve temperature is then adjusted for shelter, electricity, wind and
 * scenario. The tests share no state.
 */
#include "game/core/DailyTemperature.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace dw {
namespace {

// Both night keys hold the same value and all tangents are zero, so the curve is level at its keys
// and joins itself across midnight.
Curve ThreeKeys(float night, float afternoon) {
    return Curve({{0, night, 0, 0}, {14, afternoon, 0, 0}, {24, night, 0, 0}});
}

TEST(DailyTemperatureTest, FlatKeysGiveTheSmoothStep) {
    Curve curve = ThreeKeys(10, 20);
    struct Case {
        int hours, minutes;
        float celsius;
    };
    // Between flat keys the value follows 3s^2 - 2s^3. At 3:30, s = 3.5 / 14 = 0.25, which gives
    // 0.15625 of the 10-degree rise, or 11.5625. 19:00 lies halfway from 14 to 24, so it reads 15.
    for (Case c : {Case{0, 0, 10}, Case{7, 0, 15}, Case{14, 0, 20}, Case{19, 0, 15},
                   Case{3, 30, 10 + 10 * (3 * 0.0625f - 2 * 0.015625f)}})  // s = 0.25
        EXPECT_NEAR(CurveTemperatureAt(curve, c.hours, c.minutes), c.celsius, 1e-4f)
            << c.hours << ":" << c.minutes;
}

TEST(DailyTemperatureTest, RecalculationRedrawsKeysAroundTheScenarioBases) {
    Random rng(7);
    for (int i = 0; i < 200; ++i) {
        // Zero lies outside both expected ranges, 20 to 40 and 8 to 28, so a key left unwritten
        // fails the bounds below.
        Curve curve = ThreeKeys(0, 0);
        ASSERT_TRUE(RecalculateDailyTemperatureForMidday(curve, rng, 30));
        ASSERT_TRUE(RecalculateDailyTemperatureForMidnight(curve, rng, 18));
        const auto& k = curve.Keys();
        ASSERT_EQ(k.size(), 3u);
        EXPECT_EQ(k[1].time, 14.0f);
        EXPECT_GE(k[1].value, 20.0f);
        EXPECT_LE(k[1].value, 40.0f);
        EXPECT_GE(k[0].value, 8.0f);
        EXPECT_LE(k[0].value, 28.0f);
        // One draw for both night keys: the curve is continuous across midnight.
        EXPECT_EQ(k[0].value, k[2].value);
        EXPECT_EQ(k[2].time, 24.0f);
        EXPECT_EQ(k[1].inTangent, 0.0f);
        EXPECT_EQ(k[1].outTangent, 0.0f);
        // At 14:00 the curve returns key 1's new value.
        EXPECT_FLOAT_EQ(CurveTemperatureAt(curve, 14, 0), k[1].value);
    }
}

TEST(DailyTemperatureTest, RecalculationConsumesOneDrawEach) {
    Random a(3), b(3);
    Curve curve = ThreeKeys(0, 0);
    RecalculateDailyTemperatureForMidday(curve, a, 30);
    RecalculateDailyTemperatureForMidnight(curve, a, 18);
    // The second generator has the same seed and repeats the draws in the same order, midday
    // first. If either call drew more than once, the next numbers would differ.
    float midday = 30 + b.Range(-10.0f, 10.0f);
    float night = 18 + b.Range(-10.0f, 10.0f);
    EXPECT_FLOAT_EQ(curve.Keys()[1].value, midday);
    EXPECT_FLOAT_EQ(curve.Keys()[0].value, night);
    EXPECT_EQ(a.NextU32(), b.NextU32());
}

TEST(DailyTemperatureTest, ACurveWithTooFewKeysIsLeftAlone) {
    Random rng(1);
    // With two keys there is no separate afternoon key, so both calls must refuse and change
    // nothing.
    Curve curve({{0, 5, 0, 0}, {24, 5, 0, 0}});
    EXPECT_FALSE(RecalculateDailyTemperatureForMidday(curve, rng, 30));
    EXPECT_FALSE(RecalculateDailyTemperatureForMidnight(curve, rng, 18));
    EXPECT_EQ(curve.KeyCount(), 2);
    EXPECT_FLOAT_EQ(curve.Evaluate(12), 5.0f);
}

TEST(DailyTemperatureTest, ShelterAndWindAtTwentyDegrees) {
    struct Case {
        const char* what;
        ShelterState shelter;
        bool electricity;
        Scenario scenario;
        float celsius;
        bool indicator;
    };
    ShelterState outdoors;
    ShelterState house;
    house.insideHouse = true;
    ShelterState carOff;
    carOff.usingVehicle = true;
    ShelterState carOn = carOff;
    carOn.vehicleEngineRunning = true;
    ShelterState skilled;
    skilled.betterWindDefenceSkill = true;
    for (const Case& c :
         {Case{"outdoors", outdoors, true, Scenario::Normal, 17, false},
          Case{"desert: wind heats", outdoors, true, Scenario::Desert, 23, false},
          Case{"desert, wind-defence skill", skilled, true, Scenario::Desert, 21.5f, false},
          Case{"winter outdoors", outdoors, true, Scenario::Winter, 17, false},
          Case{"house with electricity", house, true, Scenario::Normal, 23, true},
          Case{"house without electricity", house, false, Scenario::Normal, 21, true},
          Case{"vehicle, engine off", carOff, true, Scenario::Normal, 21, true},
          Case{"vehicle, engine running", carOn, false, Scenario::Normal, 23, true}}) {
        // In a wind of 3, outdoors loses 3, the desert gains 3, and the skill halves that gain to
        // 1.5. A powered house or a running engine adds 3, an unpowered shelter 1. The vehicle
        // rows set electricity against the engine to show that the engine decides.
        WorldTemperature t = CalculateWorldTemperature(20, c.shelter, c.electricity, c.scenario, 3);
        EXPECT_FLOAT_EQ(t.celsius, c.celsius) << c.what;
        EXPECT_EQ(t.windDefenceShown, c.indicator) << c.what;
    }
}

}  // namespace
}  // namespace dw
