/*
 * Drives the in-game menu inside a real game scene. The fixture starts a new game on its own
 * engine and finds the menu; the tests then act through the Escape key, button presses and direct
 * calls, and run frames where an effect needs them. The menu, its settings and the debug window
 * all answer to Escape, and saving and leaving go through Manager.
 */
#include "game/ui/InGameMenu.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/Manager.h"
#include "game/core/ResetGameStatics.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/player/Player.h"
#include "game/ui/DebugMenu.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/SettingsScreen.h"
#include "support/CheckoutFolders.h"

namespace dw {
namespace {

class InGameMenuTest : public ::testing::Test {
protected:
    // Statics outlive a test while the engine is built anew for each one, so they are cleared
    // before the scene is created and again at the end. A failed ASSERT here keeps the test body
    // from running with a null menu.
    void SetUp() override {
        ResetGameStatics();
        GameOptions options = test::CheckoutGameOptions();
        options.newGame = true;
        ASSERT_TRUE(RegisterGameScenes(engine, options));
        StartGame(engine, options);
        Frames(8);
        menu = engine.activeScene()->FindObjectOfType<InGameMenu>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(GameController::instance, nullptr);
    }
    void TearDown() override { ResetGameStatics(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    // Holds the key for one frame and releases it for another, so that two taps in a row count as
    // two separate presses.
    void Tap(Key key) {
        engine.input().SetKey(key, true);
        Frames(1);
        engine.input().SetKey(key, false);
        Frames(1);
    }
    Engine engine;
    InGameMenu* menu = nullptr;
};

TEST_F(InGameMenuTest, EscapeOpensTheMenuStoppingTimeAndClosesWindowsBeforeIt) {
    Tap(Key::Escape);
    EXPECT_TRUE(menu->isOpen());
    EXPECT_EQ(engine.time().timeScale, 0.0f);

    // The settings take the menu's place; Escape gives it back, then closes it.
    menu->SettingsButton->Press();
    ASSERT_TRUE(menu->settings);
    EXPECT_TRUE(menu->settings->isOpen());
    EXPECT_FALSE(menu->isOpen());
    Tap(Key::Escape);
    EXPECT_FALSE(menu->settings->isOpen());
    EXPECT_TRUE(menu->isOpen());
    Tap(Key::Escape);
    EXPECT_FALSE(menu->isOpen());
    EXPECT_EQ(engine.time().timeScale, 1.0f);

    // With another window open, Escape only closes that window.
    DebugMenu* debug = DebugMenu::instance;
    ASSERT_NE(debug, nullptr);
    debug->Open();
    Frames(1);
    Tap(Key::Escape);
    EXPECT_FALSE(debug->isOpen());
    EXPECT_FALSE(menu->isOpen());
}

TEST_F(InGameMenuTest, TheWorldStaysDimmedBehindTheSettingsAndKeysReachedFromTheMenu) {
    ASSERT_TRUE(menu->window);
    GameObject* menuShade = menu->window->FindChild("Shade");
    ASSERT_NE(menuShade, nullptr);
    Tap(Key::Escape);
    ASSERT_TRUE(menu->isOpen());
    SettingsScreen* settings = menu->settings.Get();
    ASSERT_NE(settings, nullptr);
    // The two shades belong to different windows, so either one counts; the settings' shade may be
    // null and is tested first.
    auto dimmed = [&] {
        return menuShade->activeInHierarchy() ||
               (settings->shade && settings->shade->activeInHierarchy());
    };
    EXPECT_TRUE(dimmed());

    menu->SettingsButton->Press();
    ASSERT_TRUE(settings->isOpen());
    EXPECT_TRUE(dimmed());
    settings->OpenKeys();
    EXPECT_TRUE(dimmed());
    settings->CloseKeys();
    EXPECT_TRUE(dimmed());
    Tap(Key::Escape);
    ASSERT_TRUE(menu->isOpen());
    // Back in the menu, the menu's own shade must do the dimming alone, or the world would be
    // darkened twice.
    EXPECT_FALSE(settings->shade && settings->shade->activeInHierarchy());
    Tap(Key::Escape);
    ASSERT_FALSE(menu->isOpen());
    EXPECT_FALSE(dimmed());
}

TEST_F(InGameMenuTest, SaveCallsTheManagerAndMainMenuLeavesThroughIt) {
    int saves = 0;
    // Stands in for the real save: it counts calls and starts no write, so the test decides
    // through ReportSave when and how a save ends.
    Manager::instance->saveGame = [&] {
        if (saves == 0)  // the button's save: no second one meanwhile
            EXPECT_FALSE(menu->SaveAndQuitButton->interactable());
        ++saves;
    };
    menu->Open();
    menu->SaveAndQuitButton->Press();
    EXPECT_EQ(saves, 1);
    // The write is in the background: the button waits for how it ends.
    Frames(2);
    EXPECT_FALSE(menu->SaveAndQuitButton->interactable());
    EXPECT_EQ(menu->SaveStatus->text, "Saving...");
    Manager::instance->ReportSave({true, ""});
    Frames(1);
    EXPECT_TRUE(menu->SaveAndQuitButton->interactable());
    EXPECT_EQ(menu->SaveStatus->text, "Game saved");
    // A refused save says why and gives the button back.
    menu->SaveAndQuitButton->Press();
    Manager::instance->ReportSave({false, "The player has died"});
    Frames(1);
    EXPECT_TRUE(menu->SaveAndQuitButton->interactable());
    EXPECT_EQ(menu->SaveStatus->text, "The player has died");
    menu->MainMenuButton->Press();
    // One save from each of the two button presses and one from leaving: 1 + 1 + 1 = 3.
    EXPECT_EQ(saves, 3);  // leaving saves
    Frames(2);
    EXPECT_EQ(engine.activeScene()->buildIndex(), Manager::kMenuScene);
    // Opening the menu had stopped time at 0; leaving must restore 1, or the next scene would
    // start frozen.
    EXPECT_EQ(engine.time().timeScale, 1.0f);
}

TEST_F(InGameMenuTest, TheDebugScalesShowOnThePanelAndResetToOne) {
    DebugMenu::SetVirtualTimeScale(50);
    DebugMenu::SetInVisibilityForAI(true);
    GameController::statics.GodMode = true;
    DebugMenu* debug = DebugMenu::instance;
    ASSERT_NE(debug, nullptr);
    EXPECT_EQ(debug->VirtTimeCounter->text, "X50");
    EXPECT_FALSE(GameController::instance->player->IsPlayerVisibleForAI);
    DebugMenu::ResetAllDebugSettings(engine);
    EXPECT_EQ(GameController::statics.TimeMod, 1.0f);
    EXPECT_EQ(debug->VirtTimeCounter->text, "X1");
    EXPECT_FALSE(GameController::statics.GodMode);
    // Visibility is switched back by its own call; the reset above is checked for the time scale
    // and god mode.
    DebugMenu::SetInVisibilityForAI(false);
    EXPECT_TRUE(GameController::instance->player->IsPlayerVisibleForAI);
}

}  // namespace
}  // namespace dw
