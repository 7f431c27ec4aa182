#include "game/ui/GamepadFocus.h"

#include <gtest/gtest.h>

#include <string>

#include "../../engine/ui/UiTestFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GamepadNavigator.h"
#include "game/player/GamepadActions.h"
#include "game/player/KeyBindings.h"
#include "game/ui/ScreenStack.h"

namespace dw {
namespace {

/// Reads the pad for the world as the player does, once a frame.
class WorldPad : public Component {
public:
    KeyBindings keys;
    int acted = 0;
    int reloaded = 0;
    void Update() override {
        const Input& input = engine().input();
        const bool taken = input.GetGamepadButtonDown(kInterfaceConfirmButton) &&
                           InterfaceTakesGamepadConfirm(scene());
        const bool backTaken =
            input.GetGamepadButtonDown(kInterfaceBackButton) && InterfaceTakesGamepadBack(scene());
        keys.Dispatch(input, false, taken, backTaken);
    }
    const char* TypeName() const override { return "WorldPad"; }
};

class GamepadFocusTest : public test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // One world reader runs before the navigator and one after it.
        before = scene->CreateGameObject("Before")->AddComponent<WorldPad>();
        navigator = CreateGamepadNavigator(*scene, "ui_slot_highlight");
        // The stack sits between the two readers, as in the game scene.
        screens = scene->CreateGameObject("Screens")->AddComponent<ScreenStack>();
        after = scene->CreateGameObject("After")->AddComponent<WorldPad>();
        for (WorldPad* pad : {before, after}) {
            pad->keys.Bind(PlayerAction::VehicleOrDoor, [pad] { ++pad->acted; });
            pad->keys.Bind(PlayerAction::Reload, [pad] { ++pad->reloaded; });
        }
        hudButton = Place(*root, "Hud", {1100, 300});
        windowCanvas = CreateCanvas(*scene, "Window");
        windowCanvas->sortOrder = 10;
        closeButton = Place(windowCanvas->gameObject(), "Close", {600, 300});
        closeButton->onClick.AddListener([this] { CloseWindow(); });
        windowCanvas->gameObject().SetActive(false);
    }
    Button* Place(GameObject& parent, const char* name, Vec2 at) {
        Button* b = CreateButton(parent, name, name);
        b->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {100, 40}, at);
        b->onClick.AddListener([this, name] { pressed += name; });
        return b;
    }
    void OpenWindow() {
        windowCanvas->gameObject().SetActive(true);
        screens->Opened(this, [this] { CloseWindow(); });
    }
    void CloseWindow() {
        windowCanvas->gameObject().SetActive(false);
        screens->Closed(this);
    }
    void Press(GamepadButton button) {
        Input& input = engine.input();
        input.SetGamepadButton(button, true);
        engine.Frame(0.02f);
        input.SetGamepadButton(button, false);
        engine.Frame(0.02f);
    }

    WorldPad* before = nullptr;
    WorldPad* after = nullptr;
    GamepadNavigator* navigator = nullptr;
    ScreenStack* screens = nullptr;
    Canvas* windowCanvas = nullptr;
    Button* hudButton = nullptr;
    Button* closeButton = nullptr;
    std::string pressed;
};

TEST_F(GamepadFocusTest, ConfirmActsInTheWorldOnlyWhenNoWindowOrFocusHasIt) {
    struct Case {
        const char* what;
        bool windowOpen;
        bool focusFirst;  // the d-pad chooses a button before the press
        const char* pressed;
        int acted;
    };
    const Case cases[] = {
        {"nothing open", false, false, "", 1},
        {"a HUD button focused", false, true, "Hud", 0},
        {"a window open, nothing focused yet", true, false, "", 0},
        {"the window's close button focused", true, true, "Close", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pressed.clear();
        before->acted = after->acted = 0;
        navigator->Focus(nullptr);
        if (c.windowOpen) OpenWindow();
        if (c.focusFirst) Press(GamepadButton::DpadDown);
        Press(kInterfaceConfirmButton);
        EXPECT_EQ(pressed, c.pressed);
        EXPECT_EQ(before->acted, c.acted);
        EXPECT_EQ(after->acted, c.acted);
        // The close button shut its window with the press; the next one is the world's.
        if (c.windowOpen && c.focusFirst) {
            EXPECT_TRUE(screens->empty());
            Press(kInterfaceConfirmButton);
            EXPECT_EQ(after->acted, 1);
        }
        CloseWindow();
    }
}

TEST_F(GamepadFocusTest, BackClosesAnOpenWindowWithoutReloadingAndReloadsOtherwise) {
    // The reload shares the pad's back button; a press that closes a window
    // is the window's alone, wherever the world's readers run in the frame.
    Press(kInterfaceBackButton);
    EXPECT_EQ(before->reloaded, 1);
    EXPECT_EQ(after->reloaded, 1);

    OpenWindow();
    OpenWindow();  // the same window again: still one entry to close
    Press(kInterfaceBackButton);
    EXPECT_TRUE(screens->empty());
    EXPECT_FALSE(windowCanvas->gameObject().activeSelf());
    EXPECT_EQ(before->reloaded, 1);
    EXPECT_EQ(after->reloaded, 1);

    Press(kInterfaceBackButton);
    EXPECT_EQ(before->reloaded, 2);
    EXPECT_EQ(after->reloaded, 2);
}

}  // namespace
}  // namespace dw
