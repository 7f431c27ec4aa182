/*
 * Drives the manager through the menu, the loading of the game scene, the way back and quitting,
 * by running engine frames by hand. Scene changes and component starts need frames to take effect,
 * so each check depends on how many have run. Choices and flags live in static state that outlasts
 * the scenes, which is why it is reset around each test. The last test uses a real save file in a
 * temporary folder.
 */
#include "game/core/Manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/ResetGameStatics.h"
#include "support/CheckoutFolders.h"

namespace dw {
namespace {

class ManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        RegisterGameScenes(engine, test::CheckoutGameOptions());
        StartGame(engine, {});
        // Two frames are needed: the first builds the menu, and its manager starts in the second.
        Frames(2);
    }
    void TearDown() override { ResetGameStatics(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0f / 60.0f);
    }
    Engine engine;
};

TEST_F(ManagerTest, TheMenuHasAManagerAndNoContinueWithoutASave) {
    ASSERT_NE(Manager::instance, nullptr);
    EXPECT_FALSE(Manager::instance->IsInGame);
    EXPECT_EQ(engine.activeScene()->buildIndex(), Manager::kMenuScene);
    bool continueShown = true;
    Manager::instance->onContinueButton = [&](bool interactable) { continueShown = interactable; };
    Manager::instance->UpdateContinueButton();
    EXPECT_FALSE(continueShown);
    // Replacing the check makes a save appear to exist without any file on disk.
    Manager::instance->saveExists = [] { return true; };
    Manager::instance->UpdateContinueButton();
    EXPECT_TRUE(continueShown);
}

TEST_F(ManagerTest, NewGameLoadsTheGameSceneAsynchronouslyThenLeavingReturnsToTheMenu) {
    GameController::statics.ScenarioNumber = Scenario::Winter;  // a menu choice
    Manager::instance->CreateNewGameScene();
    // The handle is kept in a local so that its progress can still be read after the game scene
    // has replaced the menu.
    auto loading = Manager::instance->loading();
    ASSERT_NE(loading, nullptr);
    EXPECT_FALSE(loading->isDone);
    Frames(1);
    EXPECT_GT(loading->progress, 0.0f);  // one build step per frame
    EXPECT_LT(loading->progress, 1.0f);
    Frames(4);
    EXPECT_TRUE(loading->isDone);
    EXPECT_FLOAT_EQ(loading->progress, 1.0f);
    ASSERT_NE(GameController::instance, nullptr);
    ASSERT_NE(Manager::instance, nullptr);
    EXPECT_TRUE(Manager::instance->IsInGame);

    GameController::instance->StopTime();  // an open in-game menu
    // Time is stopped and the speed raised on purpose, so the checks for 1 after leaving prove
    // that both are restored and do not leak into the menu.
    GameController::statics.TimeMod = 50;
    Manager::instance->CloseGameScene();
    // The block is set at once, before any frame has run, while the scene change itself waits for
    // the next one.
    EXPECT_TRUE(GameController::statics.SafetyBlockerActive);
    Frames(1);
    EXPECT_EQ(engine.activeScene()->buildIndex(), Manager::kMenuScene);
    EXPECT_EQ(GameController::instance, nullptr);
    EXPECT_EQ(engine.time().timeScale, 1.0f);
    EXPECT_EQ(GameController::statics.TimeMod, 1.0f);

    // A new game clears the block again; the menu's choices survived the scenes.
    Frames(1);
    Manager::instance->OpenGameScene();
    Frames(5);
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_FALSE(GameController::statics.SafetyBlockerActive);
    EXPECT_EQ(GameController::statics.ScenarioNumber, Scenario::Winter);
}

TEST_F(ManagerTest, QuittingOnlyBlocksAndAsksTheLoopToEnd) {
    Manager::instance->QuitApplication();
    EXPECT_TRUE(GameController::statics.SafetyBlockerActive);
    EXPECT_TRUE(engine.quitRequested());
}

TEST_F(ManagerTest, TheManagerAppliesTheTargetFrameRate) {
    GameController::statics.TargetFPS = 120;
    Manager::instance->OpenGameScene();
    Frames(5);
    EXPECT_EQ(engine.targetFrameRate(), 120);
}

// With a save folder: the save decides Continue and a new game drops it.
TEST(ManagerSaveTest, ContinueFollowsTheSaveFileAndANewGameDeletesIt) {
    namespace fs = std::filesystem;
    // The process ID in the folder name keeps test runs at the same time from sharing a save.
    fs::path dir = fs::temp_directory_path() / ("dw_manager_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The stream is a temporary, so the file is written and closed by the end of this statement,
    // before the menu looks for it.
    std::ofstream(dir / "Save") << "{}";
    ResetGameStatics();
    Engine engine;
    GameOptions options = test::CheckoutGameOptions();
    options.dataDir = dir.string();
    RegisterGameScenes(engine, options);
    StartGame(engine, options);
    bool continueShown = false;
    engine.Frame(0.02f);  // the menu is built; its manager starts next frame
    // The manager has not started yet, so it is looked up in the scene and not through the static
    // instance. The callback must be in place before the next frame, when the start reports the
    // button's state.
    auto* menu = engine.activeScene()->FindObjectOfType<Manager>();
    ASSERT_NE(menu, nullptr);
    menu->onContinueButton = [&](bool interactable) { continueShown = interactable; };
    engine.Frame(0.02f);
    EXPECT_TRUE(continueShown);

    Manager::instance->CreateNewGameScene();
    // The save is gone as soon as the new game is requested, before its scene has loaded.
    EXPECT_FALSE(fs::exists(dir / "Save"));
    for (int i = 0; i < 6; ++i)
        engine.Frame(0.02f);
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_FALSE(GameController::statics.NeedToLoadGame);
    fs::remove_all(dir);
    ResetGameStatics();
}

}  // namespace
}  // namespace dw
