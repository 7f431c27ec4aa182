/*
 * Checks the player's walking speed at two levels. A table of cases passes through the free
 * functions JoystickMagnitudeMod and PlayerStepSpeed, while a fixture test holds a key and
 * measures how far the body really moves. Between them, the helpers for direction, facing and
 * training weight are probed at their limits.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerFixture.h"
#include "game/items/CharacterStat.h"
#include "game/player/PlayerMovement.h"

namespace dw::test {
namespace {

// Rows of the table fill this by position, so a new or moved field shifts the meaning of the
// values in the rows below.
struct SpeedCase {
    std::string name;
    bool sprinting = false;
    bool overloaded = false;
    float endurance = 100.0f;
    float speedBonus = 0.0f;
    int athletics = 1;
    float load = 1.0f;
    float terrain = 1.0f;
    /// Units per second the body moves.
    float expected = 0.0f;
};

class PlayerSpeed : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(PlayerSpeed, FollowsTheFormula) {
    const SpeedCase& c = GetParam();
    PlayerSpeedInputs in;
    in.speedBonus = c.speedBonus;
    in.athleticsLevel = c.athletics;
    in.SpeedModFromWeightToCarry = c.load;
    in.SpeedMod = c.terrain;
    // Sprint, overload and endurance reach the speed only through this factor. With Athletics 8
    // and a bonus of 0.001, sprinting gives 50 × 0.02 × 1.1 × 1.4 = 1.54.
    in.magnitudeMod = JoystickMagnitudeMod(c.overloaded, c.sprinting, c.endurance);
    EXPECT_NEAR(PlayerStepSpeed(in), c.expected, 1e-5f);
}

// (42 + Athletics) × 0.02 is the walk; sprinting adds 40 %; SpeedBonus counts
// on the scale where 0.001 is +10 %.
INSTANTIATE_TEST_SUITE_P(
    Table, PlayerSpeed,
    ::testing::Values(
        SpeedCase{"Walk", false, false, 100, 0, 1, 1, 1, 0.86f},
        SpeedCase{"Sprint", true, false, 100, 0, 1, 1, 1, 1.204f},
        SpeedCase{"SprintWhenExhaustedIsAWalk", true, false, 1, 0, 1, 1, 1, 0.86f},
        SpeedCase{"SprintOverloadedIsAWalk", true, true, 100, 0, 1, 1, 1, 0.86f},
        SpeedCase{"OverloadedByFiftyKgCannotMove", false, true, 100, 0, 1, 0, 1, 0},
        SpeedCase{"HalfLoadFactor", false, false, 100, 0, 1, 0.5f, 1, 0.43f},
        SpeedCase{"InABush", false, false, 100, 0, 1, 1, 0.5f, 0.43f},
        SpeedCase{"SpeedBonusTenPercent", false, false, 100, 0.001f, 1, 1, 1, 0.946f},
        SpeedCase{"SpeedBonusMinusTenPercent", false, false, 100, -0.001f, 1, 1, 1, 0.774f},
        SpeedCase{"AthleticsLevel8", false, false, 100, 0, 8, 1, 1, 1.0f},
        SpeedCase{"AthleticsLevel8SprintWithBonus", true, false, 100, 0.001f, 8, 1, 1, 1.54f}),
    [](const ::testing::TestParamInfo<SpeedCase>& info) { return info.param.name; });

TEST(PlayerMovement, DiagonalInputIsNoFasterAndAnimatesSidewaysOnTheKeyboard) {
    const Vec2 dir = MoveDirection({1, 1});
    EXPECT_NEAR(dir.Length(), 1.0f, 1e-6f);
    EXPECT_EQ(MoveDirection({0.000005f, 0}), Vec2{}) << "a trace of input is none";
    EXPECT_EQ(BodyFacing({1, 1}, true), (Vec2{1, 0})) << "keyboard: horizontal wins";
    EXPECT_EQ(BodyFacing({0, -1}, true), (Vec2{0, -1}));
    EXPECT_EQ(BodyFacing({0.6f, 0.8f}, false), (Vec2{0.6f, 0.8f}))
        << "the stick animates as it points";
}

TEST(PlayerMovement, OnlyBodiesBetweenSixtyAndHundredTwentyKgTrainByWalking) {
    EXPECT_FALSE(GainsFromWalking(60.0f));
    // Both limits are excluded, so exactly 60 and exactly 120 give no gain.
    EXPECT_TRUE(GainsFromWalking(60.01f));
    EXPECT_TRUE(GainsFromWalking(119.9f));
    EXPECT_FALSE(GainsFromWalking(120.0f));
}

// Through the component: the game controller's SpeedBonus stat and a wired
// Athletics level reach the body's velocity.
class PlayerSpeedWiring : public PlayerFixture {};

TEST_F(PlayerSpeedWiring, StatAndSkillReachTheBody) {
    PlayerStats stats;
    stats.SpeedBonus.AddModifier(StatModifier(0.001f, StatModType::Flat));
    player->stats = &stats;
    player->skills.athleticsLevel = [] { return 8; };
    Hold(Key::D);
    // The first second sets the body moving, so the measured one holds no start-up and should
    // cover 50 × 0.02 × 1.1 = 1.1 units.
    Run(1.0f);
    const Vec2 start = position();
    Run(1.0f);
    EXPECT_NEAR(position().x - start.x, (42.0f + 8.0f) * 0.02f * 1.1f, 0.02f);
    EXPECT_NEAR(position().y, start.y, 1e-4f);
    // The stats live on this function's stack and the player outlives them, so the pointer is
    // cleared before they go.
    player->stats = nullptr;
}

}  // namespace
}  // namespace dw::test
