/*
 * Checks how gamepad focus moves between buttons and what a confirm presses. Most tests place
 * buttons at fixed rects, create a navigator for the scene and step it, either by calling Move and
 * Confirm directly or by setting pad buttons on the engine's Input and running frames. Layout has
 * to be settled before the first step, since the expected walk follows from where the buttons lie.
 * The axis test needs no scene and reads a bare Input.
 */
#include "engine/ui/GamepadNavigator.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"

namespace dw {
namespace {

class GamepadNavigatorTest : public test::UiTest {
protected:
    // The listener captures name as a pointer, so the string must outlive the button; the literals
    // passed here do. With the anchor at {0, 0}, r.x and r.y are offsets from the parent's
    // top-left corner.
    Button* At(GameObject& parent, const char* name, Rect r) {
        Button* b = CreateButton(parent, name, name);
        b->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {r.w, r.h}, {r.x, r.y});
        b->onClick.AddListener([this, name] { pressed += name; });
        return b;
    }
    // Names are appended in click order, so comparing the whole string also shows that no other
    // button was pressed.
    std::string pressed;
};

TEST_F(GamepadNavigatorTest, TheDpadWalksTheButtonsAndAPressesTheFocusedOne) {
    Button* left = At(*root, "L", {100, 100, 100, 40});
    Button* right = At(*root, "R", {300, 100, 100, 40});
    // The centre (170, 320) is 180 left of and 200 below the centre of R at (350, 120), so the
    // step down from R must accept a target well off its own column.
    Button* below = At(*root, "B", {120, 300, 100, 40});
    At(*root, "Off", {500, 100, 100, 40})->SetInteractable(false);
    auto* nav = CreateGamepadNavigator(*scene, "ui_slot_highlight");

    EXPECT_TRUE(nav->Move({1, 0}));  // the first press only takes the focus
    EXPECT_EQ(nav->focused(), left);
    nav->Move({1, 0});
    EXPECT_EQ(nav->focused(), right);
    nav->Move({1, 0});  // the disabled one is skipped: the edge keeps the focus
    EXPECT_EQ(nav->focused(), right);
    nav->Move({0, 1});
    EXPECT_EQ(nav->focused(), below);
    EXPECT_TRUE(nav->Confirm());
    EXPECT_EQ(pressed, "B");

    // A window over the screen takes the focus to its own buttons.
    Canvas* window = CreateCanvas(*scene, "Window");
    window->sortOrder = 10;
    Button* ok = At(window->gameObject(), "Ok", {600, 400, 100, 40});
    // Ok lies lower than B (y 400 against 300), so an upward step could not reach it by position.
    // It gets the focus because the window in front is now the one being walked.
    nav->Move({0, -1});
    EXPECT_EQ(nav->focused(), ok);
    window->gameObject().SetActive(false);
    EXPECT_FALSE(nav->Confirm());
}

TEST_F(GamepadNavigatorTest, ThePadDrivesItThroughTheInputModel) {
    At(*root, "Only", {100, 100, 100, 40});
    CreateGamepadNavigator(*scene, "ui_slot_highlight");
    Input& input = engine.input();
    input.SetGamepadButton(GamepadButton::DpadDown, true);
    engine.Frame(0.02f);
    // The first frame only takes the focus, as the first Move does in the test above. A goes down
    // one frame later, when there is a focused button for it to press.
    input.SetGamepadButton(GamepadButton::DpadDown, false);
    input.SetGamepadButton(GamepadButton::A, true);
    engine.Frame(0.02f);
    EXPECT_EQ(pressed, "Only");
}

TEST_F(GamepadNavigatorTest, TheFocusScrollsAListToTheRowItLandsOn) {
    // Twelve 40-high rows in a 160-high window: only four show at a time.
    ScrollView* list = CreateScrollView(*root, "List");
    RectTransform* window = list->gameObject().GetComponent<RectTransform>();
    window->SetFixedSize({0, 0}, {200, 160}, {100, 100});
    std::vector<Button*> rows;
    for (int i = 0; i < 12; ++i) {
        rows.push_back(CreateButton(list->content->gameObject(), "Row" + std::to_string(i), ""));
        rows.back()->gameObject().GetComponent<RectTransform>()->sizeDelta.y = 40;
    }
    // No frame runs in this test, so the rows must be arranged by hand before focus and scrolling
    // can use their positions.
    list->content->gameObject().GetComponent<ListLayout>()->Arrange();
    auto* nav = CreateGamepadNavigator(*scene, "ui_slot_highlight");
    auto shown = [&](Button* b) {
        const Rect r = b->gameObject().GetComponent<RectTransform>()->screenRect();
        const Rect w = window->screenRect();
        return r.y >= w.y - 0.01f && r.y + r.h <= w.y + w.h + 0.01f;
    };

    // The first move only takes the focus, so move i + 1 lands on row i and the loop ends on row
    // 11.
    for (int i = 0; i < 12; ++i) {
        nav->Move({0, 1});
        ASSERT_EQ(nav->focused(), rows[i]);
        EXPECT_TRUE(shown(rows[i])) << "row " << i << " focused out of view";
    }
    // Twelve rows make 480 of content; less the 160 window that leaves 320 of travel, all of it
    // used when row 11 meets the bottom edge.
    EXPECT_NEAR(list->normalizedPosition().y, 1.0f, 1e-4f);
    for (int i = 10; i >= 0; --i) {
        nav->Move({0, -1});
        ASSERT_EQ(nav->focused(), rows[i]);
        EXPECT_TRUE(shown(rows[i])) << "row " << i << " focused out of view";
    }
    EXPECT_NEAR(list->normalizedPosition().y, 0.0f, 1e-4f);
}

TEST(GamepadInputTest, TheLeftStickWalksUnlessAKeyIsHeld) {
    Input input;
    input.SetGamepadAxis(GamepadAxis::LeftX, 0.6f);
    input.SetGamepadAxis(GamepadAxis::LeftY, 0.1f);  // inside the dead zone
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.6f);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Vertical"), 0.0f);
    // The key replaces the stick value: a sum would read -0.4.
    input.SetKey(Key::A, true);
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    // This has to clear the stick axes as well as the key, or the 0.6 would show again.
    input.ReleaseAll();
    EXPECT_FLOAT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

}  // namespace
}  // namespace dw
