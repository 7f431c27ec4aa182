/*
 * Feeds pointer lists to a joystick of radius 65 and checks the direction it reports. Each
 * ProcessPointers call is one step with the pointers present at that time, and a finger that is
 * gone from the list counts as released. Raw deflection may exceed 1, while the direction is
 * limited to length 1.
 */
#include "engine/ui/Joystick.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"

namespace dw::test {
namespace {

class JoystickTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Radius 65 around (200, 500).
        stick = CreateJoystick(*root, "Joystick", 65);
        stick->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {130, 130},
                                                                        {135, 435});
    }
    // Has to match the rect in SetUp: 135 + 65 and 435 + 65.
    static constexpr Vec2 kCentre{200, 500};
    Joystick* stick = nullptr;
};

TEST_F(JoystickTest, DirectionFollowsTheFingerWithYUp) {
    struct Case {
        Vec2 offset;  // screen pixels from the centre (y down)
        Vec2 direction;
    };
    // Inside the rim the result is offset / 65 with y negated: (-40, 40) has length 56.6, so it is
    // not clamped and gives -40 / 65 = -0.6154 on both axes.
    const Case cases[] = {
        {{32.5f, 0}, {0.5f, 0}},          // half way right
        {{0, -65}, {0, 1}},               // up on screen is +y
        {{-5, 5}, {0, 0}},                // inside the dead zone
        {{60, -60}, {0.7071f, 0.7071f}},  // in the corner, beyond the rim: clamped to length 1
        {{-40, 40}, {-0.6154f, -0.6154f}},
    };
    for (const Case& c : cases) {
        events().ProcessPointers(*scene, {{3, kCentre + c.offset, true, true, {}}});
        EXPECT_NEAR(stick->Horizontal(), c.direction.x, 1e-3f) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(stick->Vertical(), c.direction.y, 1e-3f) << c.offset.x << "," << c.offset.y;
        // Lifting the finger between cases makes the next one start with a fresh press.
        events().ProcessPointers(*scene, {});
        EXPECT_EQ(stick->direction(), Vec2{}) << "released";
    }
}

TEST_F(JoystickTest, DraggingKeepsTrackingOutsideTheAreaAndReleaseResets) {
    events().ProcessPointers(*scene, {{0, kCentre, true, true, {}}});
    events().ProcessPointers(*scene, {{0, kCentre + Vec2{0, 3.5f * 65}, true, false, {}}});
    EXPECT_NEAR(stick->rawInput().y, -3.5f, 1e-3f) << "raw deflection is not clamped";
    EXPECT_NEAR(stick->Vertical(), -1.0f, 1e-3f);
    EXPECT_NEAR(stick->handle->screenRect().Center().y, 500 + 65, 1e-3f)
        << "the knob stops at the rim";

    // A second finger elsewhere does not take the stick over.
    events().ProcessPointers(
        *scene, {{0, kCentre + Vec2{0, 3.5f * 65}, true, false, {}}, {1, kCentre, true, true, {}}});
    // Had the second finger, pressed at the centre, taken over, this would read 0.
    EXPECT_NEAR(stick->rawInput().y, -3.5f, 1e-3f);

    // The release happens far outside the area and must still reach the stick.
    events().ProcessPointers(*scene, {{0, kCentre + Vec2{0, 3.5f * 65}, false, false, {}}});
    EXPECT_EQ(stick->rawInput(), Vec2{});
    EXPECT_FALSE(stick->isHeld());
    EXPECT_NEAR(stick->handle->screenRect().Center().y, 500, 1e-3f);
}

}  // namespace
}  // namespace dw::test
