// The vehicles' arithmetic: crash damage at the speeds that matter, steering
// dead below its threshold, the worn engine's stall chance and the state
// panel's rounding.
#include "game/vehicles/VehicleRules.h"

#include <gtest/gtest.h>

namespace dw::test {
namespace {

TEST(VehicleRulesTest, CrashDamageToPartsAndPlayer) {
    struct Case {
        float speed, parts, player;
    };
    // |speed³| / 500 on every part; the player is hurt only above speed 12.
    const Case cases[] = {{10, 2, 0},   {-10, 2, 0},   {12, 3.456f, 0},
                          {20, 16, 80}, {-20, 16, 80}, {0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(CrashPartDamage(c.speed, 1, 1), c.parts, 1e-3) << c.speed;
        EXPECT_NEAR(CrashPlayerDamage(c.speed), c.player, 1e-3) << c.speed;
    }
    // The difficulty and the perk scale the vehicle's share; a heavy body
    // feels a zombie less (per tonne).
    EXPECT_NEAR(CrashPartDamage(10, 1.35f, 0.75f), 2 * 1.35f * 0.75f, 1e-4);
    EXPECT_NEAR(ZombieHitPartDamage(20, 2000, 1, 1), 8, 1e-4);
}

TEST(VehicleRulesTest, SteeringNeedsSpeedAndSwapsWhenReversing) {
    EXPECT_EQ(SteeringAngle(1.15f, 1), 0);
    EXPECT_EQ(SteeringAngle(-1.15f, -1), 0);
    EXPECT_EQ(SteeringAngle(5, 1), -2.5f);
    EXPECT_EQ(SteeringAngle(5, -1), 2.5f);
    EXPECT_EQ(SteeringAngle(-5, 1), 2.5f);
    EXPECT_EQ(SteeringAngle(5, 0), 0);
}

TEST(VehicleRulesTest, OnlyAWornSlowEngineStalls) {
    EXPECT_NEAR(StallChance(5, 0, 1), 0.015f, 1e-6);
    EXPECT_NEAR(StallChance(5, 0, 0.5f), 0.0075f, 1e-6);
    EXPECT_EQ(StallChance(35, 0, 1), 0);
    EXPECT_EQ(StallChance(5, 15, 1), 0);
    // A broken engine is stopped by the tick, not stalled by chance.
    EXPECT_EQ(StallChance(0, 0, 1), 0);
}

TEST(VehicleRulesTest, TopSpeedAndThrottleShare) {
    // Perfect parts, level 1: the authored top speed.
    EXPECT_NEAR(ActualMaxSpeed(50, 1, 1, 4, 1), 50, 1e-4);
    // Level 4 adds 2; broken parts work at a quarter.
    EXPECT_NEAR(ActualMaxSpeed(50, 4, 0.25f, 1, 1), 52 * 0.25f, 1e-4);
    EXPECT_NEAR(AccelerationShare(0.01f, 1), 0.0101f, 1e-6);
}

TEST(VehicleRulesTest, PanelRoundsTiesToEven) {
    const std::pair<float, const char*> cases[] = {{73.5f, "74%"}, {72.5f, "72%"}, {0.5f, "0%"},
                                                   {100, "100%"},  {0, "0%"},      {49.6f, "50%"}};
    for (const auto& [durability, shown] : cases)
        EXPECT_EQ(DurabilityLabel(durability), shown);
}

TEST(VehicleRulesTest, NeedlesSpanTheirDials) {
    EXPECT_EQ(SpeedometerAngle(0), 180);
    EXPECT_EQ(SpeedometerAngle(7), -127.5f);
    EXPECT_EQ(SpeedometerAngle(-30), -127.5f);
    EXPECT_EQ(FuelGaugeAngle(0), 142);
    EXPECT_EQ(FuelGaugeAngle(60), 38);
    EXPECT_EQ(FuelGaugeAngle(75), 38);
}

}  // namespace
}  // namespace dw::test
