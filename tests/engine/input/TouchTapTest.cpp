/*
 * Checks that a tap whose down and up arrive between two frames is neither lost nor counted twice.
 * The first test drives Input alone and ends the frame by hand; the second sends such a pair
 * through whole engine frames to a Button.
 */
#include <gtest/gtest.h>

#include "../ui/UiTestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"

namespace dw::test {
namespace {

TEST(TouchInput, DownAndUpInOneFrameKeepBothEvents) {
    Input input;
    input.TouchDown(3, {10, 20});
    input.TouchUp(3, {12, 20});
    ASSERT_EQ(input.touchCount(), 1);
    const Touch& t = input.touches()[0];
    EXPECT_TRUE(t.began);
    EXPECT_TRUE(t.ended);
    EXPECT_EQ(t.phase, TouchPhase::Ended);
    input.EndFrame();
    EXPECT_EQ(input.touchCount(), 0);

    // With no up yet, the touch outlives EndFrame and only drops its began flag; the later up
    // marks that same entry as ended.
    input.TouchDown(4, {0, 0});
    input.EndFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_FALSE(input.touches()[0].began) << "only the frame it went down";
    input.TouchUp(4, {0, 0});
    EXPECT_TRUE(input.touches()[0].ended);
}

class TapTest : public UiTest {};

TEST_F(TapTest, ATapWithinOneFrameIsAPress) {
    Button* button = CreateButton(*root, "Button", "Go");
    button->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {200, 80}, {100, 100});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    engine.input().TouchDown(1, {200, 140});
    engine.input().TouchUp(1, {200, 140});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1);
    engine.Frame(1.0f / 60);
    EXPECT_EQ(clicks, 1) << "one tap, one click";
}

}  // namespace
}  // namespace dw::test
