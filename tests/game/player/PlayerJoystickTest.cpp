/*
 * Checks the floating stick in two layers. The table feeds plain deflections, measured in stick
 * radii, to the rule that turns them into an input length and a sprint flag. The fixture tests
 * then send one finger through the engine's input and follow it to the stick's background and
 * handle, the player's sprinting and the player's movement. Each finger call runs one frame, so
 * its effect can be checked straight after it.
 */
#include <gtest/gtest.h>

#include <string>

#include "PlayerFixture.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "game/player/JoystickRules.h"
#include "game/player/PlayerJoystick.h"

namespace dw::test {
namespace {

// The name becomes part of the test's name, where GoogleTest accepts only letters, digits and
// underscores.
struct DeflectionCase {
    std::string name;
    float radii;
    float inputLength;
    bool sprinting;
};

class JoystickDeflection : public ::testing::TestWithParam<DeflectionCase> {};

TEST_P(JoystickDeflection, GivesInputAndSprint) {
    const DeflectionCase& c = GetParam();
    // Along a diagonal, so the length (not one axis) is what counts.
    const Vec2 deflection = Vec2{0.6f, -0.8f} * c.radii;
    const JoystickReading r = ReadJoystickDeflection(deflection);
    EXPECT_NEAR(r.input.Length(), c.inputLength, 1e-4f);
    EXPECT_EQ(r.sprinting, c.sprinting);
    // Without input there is no direction, and the division would be by zero.
    if (c.inputLength > 0) {
        EXPECT_NEAR(r.input.x / r.input.Length(), 0.6f, 1e-4f) << "keeps the direction";
    }
}

// The rows sit on both sides of each limit. Up to 0.15 gives nothing, then the input equals the
// deflection up to 1, stays at 1 up to and including 3.5, and jumps to 1.6 with sprinting beyond
// that.
INSTANTIATE_TEST_SUITE_P(
    Table, JoystickDeflection,
    ::testing::Values(DeflectionCase{"DeadZoneEdgeIsNothing", 0.15f, 0.0f, false},
                      DeflectionCase{"JustOutOfTheDeadZoneCreeps", 0.16f, 0.16f, false},
                      DeflectionCase{"HalfRadiusSlowWalk", 0.5f, 0.5f, false},
                      DeflectionCase{"OneRadiusIsASlowWalkAtFullInput", 1.0f, 1.0f, false},
                      DeflectionCase{"TwoRadiiRuns", 2.0f, 1.0f, false},
                      DeflectionCase{"ThreeAndAHalfRadiiStillRuns", 3.5f, 1.0f, false},
                      DeflectionCase{"JustBeyondSprints", 3.51f, 1.6f, true},
                      DeflectionCase{"FarBeyondSprints", 9.0f, 1.6f, true}),
    [](const ::testing::TestParamInfo<DeflectionCase>& info) { return info.param.name; });

class FloatingStickTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // Must come after the base SetUp, which turns the keyboard scheme on.
        GameController::statics.PCController = false;
    }
    /// A finger through the input model, one frame.
    void Finger(Vec2 at, bool down) {
        Input& input = engine.input();
        const bool known = input.touchCount() > 0;
        if (down && !known)
            input.TouchDown(7, at);
        else if (down)
            input.TouchMove(7, at);
        else
            input.TouchUp(7, at);
        engine.Frame(1.0f / 60);
    }
};

TEST_F(FloatingStickTest, AppearsUnderTheThumbAndSprintsBeyondThreeAndAHalfRadii) {
    PlayerJoystick* stick = player->joystick.Get();
    ASSERT_NE(stick, nullptr);
    RectTransform* background = stick->Background.Get();
    // Taken before the first touch, to compare with the place the stick returns to.
    const Vec2 rest = background->screenRect().Center();
    const Vec2 thumb{420, 300};
    Finger(thumb, true);
    EXPECT_NEAR(background->screenRect().Center().x, thumb.x, 0.5f);
    EXPECT_NEAR(background->screenRect().Center().y, thumb.y, 0.5f);

    // One radius is 65 pixels here, so the finger moves 130.
    Finger(thumb + Vec2{65 * 2.0f, 0}, true);  // two radii right: running
    EXPECT_NEAR(stick->input.x, 1.0f, 1e-4f);
    EXPECT_FALSE(player->IsSprinting);
    // The handle stops at 1.6 radii, 1.6 x 65 = 104, though the finger is 130 away.
    EXPECT_NEAR(stick->Handle->anchoredPosition.x, 104.0f, 1e-3f);

    // Screen y grows downwards, so a negative offset is up, while the stick's input counts up as
    // positive.
    Finger(thumb + Vec2{0, -65 * 4.0f}, true);  // four radii up: sprinting
    EXPECT_NEAR(stick->input.y, 1.6f, 1e-4f);
    EXPECT_TRUE(player->IsSprinting);
    EXPECT_FLOAT_EQ(player->MaxZombSeeModFromSpeed, 1.4f);
    // The 1.6 of a sprint stays in the stick's input; the direction is cut back to length 1.
    EXPECT_NEAR(player->moveDir.y, 1.0f, 1e-5f) << "the body gets a unit direction";

    Finger(thumb + Vec2{0, -65 * 4.0f}, false);
    EXPECT_EQ(stick->input, Vec2{});
    EXPECT_FALSE(player->IsSprinting);
    EXPECT_EQ(stick->Handle->anchoredPosition, Vec2{});
    EXPECT_NEAR(background->screenRect().Center().x, rest.x, 0.5f) << "back at rest";
}

TEST_F(FloatingStickTest, TheRightHalfIsNotTheStick) {
    // The screen is 1280 wide, so x = 1000 lies in the right half. The second call drags it 200
    // pixels, enough to sprint on the left.
    Finger({1000, 300}, true);
    Finger({1000, 100}, true);
    EXPECT_EQ(player->joystick->input, Vec2{});
}

TEST_F(FloatingStickTest, TheStickWalksThePlayer) {
    const Vec2 start = position();
    Finger({300, 400}, true);
    // The finger stays down after this call, so the stick keeps its deflection through the whole
    // second of frames.
    Finger({300 + 65 * 2.0f, 400}, true);
    Run(1.0f);
    EXPECT_GT(position().x - start.x, 0.8f);
    EXPECT_TRUE(player->IsMoving);
}

}  // namespace
}  // namespace dw::test
