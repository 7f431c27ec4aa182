/*
 * Drives one slot widget with simulated touches and engine frames and counts what its two
 * callbacks report. The fixture builds an empty scene with a canvas and the widget, bound to a
 * slot the test can fill; Touch presses or releases at the widget's centre and runs a 20 ms frame.
 * The tests tell a tap from a held press, cut a press short by hiding the screen, and check when a
 * display slot is visible.
 */
#include "game/items/SlotWidget.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/items/ItemSlot.h"

namespace dw {
namespace {

class SlotWidgetTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.scenes().Register(0, "Slots", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        engine.eventSystem().SetScreen({1280, 720});
        Canvas* canvas = CreateCanvas(*scene, "Canvas");
        widget = CreateSlotWidget(canvas->gameObject(), "Slot", {100, 100}, {80, 80}, &slot);
        widget->onClick = [this](BaseItemSlot&, PointerEventData&) { ++clicks; };
        widget->onLongPress = [this](BaseItemSlot&, PointerEventData&) { ++longPresses; };
        // Runs a frame with the new widget in place before Centre() reads its rectangle.
        engine.Frame(0.02f);
    }
    Vec2 Centre() const {
        return widget->gameObject().GetComponent<RectTransform>()->screenRect().Center();
    }
    void Touch(bool down) {
        if (down)
            engine.input().TouchDown(0, Centre());
        else
            engine.input().TouchUp(0, Centre());
        engine.Frame(0.02f);
    }

    Engine engine;
    Scene* scene = nullptr;
    BaseItemSlot slot;
    SlotWidget* widget = nullptr;
    int clicks = 0, longPresses = 0;
};

TEST_F(SlotWidgetTest, ATapClicksAndAHeldTouchIsALongPressNotAClick) {
    Touch(true);
    Touch(false);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(longPresses, 0);

    Touch(true);
    for (int i = 0; i < 30; ++i)
        engine.Frame(0.02f);  // 0.6 s held still
    // The release after a long press must not add a click: clicks stays at the 1 from the first
    // tap.
    Touch(false);
    EXPECT_EQ(longPresses, 1);
    EXPECT_EQ(clicks, 1);
}

TEST_F(SlotWidgetTest, APressCutShortByClosingTheScreenIsNoLongPressOnReopening) {
    slot.SetItem(std::make_unique<Item>());
    widget->Refresh();
    GameObject& screen = *widget->gameObject().parent();
    Touch(true);
    screen.SetActive(false);  // closed by a key while the finger is down
    Touch(false);
    screen.SetActive(true);
    // Forty frames are 0.8 s, longer than the 0.6 s that gave a long press above, so a press left
    // over from before the closing would fire here.
    for (int i = 0; i < 40; ++i)
        engine.Frame(0.02f);
    EXPECT_EQ(longPresses, 0);
    EXPECT_EQ(clicks, 0);
}

TEST_F(SlotWidgetTest, ADisplaySlotHidesWhileEmpty) {
    slot.Interactable = false;
    // Visibility is settled in Refresh, so it is called after each change to the slot.
    widget->Refresh();
    EXPECT_FALSE(widget->gameObject().activeSelf());
    auto item = std::make_unique<Item>();
    item->ItemIcon = "icon_food_apple";
    slot.SetItem(std::move(item));
    widget->Refresh();
    EXPECT_TRUE(widget->gameObject().activeSelf());
    EXPECT_EQ(widget->icon->sprite, "icon_food_apple");
}

}  // namespace
}  // namespace dw
