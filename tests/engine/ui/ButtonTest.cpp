/*
 * Moves a simulated pointer over one button and checks its state, the look of its image and the
 * number of clicks raised. The fixture builds the button on the shared UI root and counts clicks
 * through a listener, so each test starts from zero. Most checks follow directly on a pointer or
 * property change, with no engine frame between, so state and tint have to be up to date at once.
 */
#include "engine/ui/Button.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/CanvasGroup.h"

namespace dw::test {
namespace {

class ButtonTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        button = CreateButton(*root, "Button", "Go");
        // Covers x 100 to 200 and y 100 to 140, so its centre is (150, 120) and the point (600,
        // 600) used below is well off it.
        button->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {100, 40},
                                                                         {100, 100});
        button->onClick.AddListener([this] { ++clicks; });
        image = button->gameObject().GetComponent<Image>();
    }
    Vec2 centre() const { return CentreOf(button); }

    Button* button = nullptr;
    Image* image = nullptr;
    int clicks = 0;
};

TEST_F(ButtonTest, StatesFollowThePointerAndTintTheTarget) {
    using S = Selectable::State;
    EXPECT_EQ(button->currentState(), S::Normal);
    Pointer(centre(), false);
    EXPECT_EQ(button->currentState(), S::Highlighted);
    EXPECT_EQ(image->tint, button->colors.highlighted);
    Pointer(centre(), true);
    EXPECT_EQ(button->currentState(), S::Pressed);
    EXPECT_EQ(image->tint, button->colors.pressed);
    Pointer({600, 600}, true);
    EXPECT_EQ(button->currentState(), S::Normal) << "held but dragged off";
    Pointer(centre(), true);
    EXPECT_EQ(button->currentState(), S::Pressed) << "back over it while held";
    Pointer(centre(), false);
    EXPECT_EQ(button->currentState(), S::Highlighted);
    Pointer({600, 600}, false);
    EXPECT_EQ(button->currentState(), S::Normal);
    EXPECT_EQ(image->tint, button->colors.normal);
    // Leaving and coming back while held does not cancel the press: the release over the button
    // makes the one click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ClickRaisesOnClickOnlyWhileInteractable) {
    Click(centre());
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled);
    EXPECT_EQ(image->tint, button->colors.disabled);
    Click(centre());
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(true);
    CanvasGroup* group = root->AddComponent<CanvasGroup>();
    // The group sits on the root, so the button is disabled through its parent while its own flag
    // stays on.
    group->SetInteractable(false);
    EXPECT_EQ(button->currentState(), Selectable::State::Disabled)
        << "a locked group disables what it holds";
    Click(centre());
    EXPECT_EQ(clicks, 1);

    group->SetInteractable(true);
    Click(centre());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TheLabelDoesNotStealTheClick) {
    // The icon is drawn over the button and takes the hit, but has no click handler of its own.
    Image* icon = CreateImage(button->gameObject(), "Icon");
    icon->rectTransform()->StretchToParent();  // a raycast target over the whole button
    Click(centre());
    EXPECT_EQ(clicks, 1) << "the click bubbles from the child to the button";
}

TEST_F(ButtonTest, SpriteSwapShowsTheStateSprite) {
    button->transition = Selectable::Transition::SpriteSwap;
    button->sprites.pressed = "button_down";
    image->sprite = "button_up";
    Pointer(centre(), true);
    // The swap shows in activeSprite; the image's own sprite stays set and is what the state falls
    // back to.
    EXPECT_EQ(image->activeSprite(), "button_down");
    Pointer(centre(), false);
    EXPECT_EQ(image->activeSprite(), "button_up") << "no highlighted sprite: its own sprite";
}

TEST_F(ButtonTest, ClosingThePanelClearsHoverAndPress) {
    Pointer(centre(), true);
    // The pointer is never released or moved away, so the return to Normal comes from the
    // deactivation alone.
    button->gameObject().SetActive(false);
    button->gameObject().SetActive(true);
    EXPECT_EQ(button->currentState(), Selectable::State::Normal);
}

}  // namespace
}  // namespace dw::test
