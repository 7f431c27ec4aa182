/*
 * Runs the title screen on a real engine, from the continue button's state through starting a new
 * game to quitting. A start takes two presses, the new-game button and then the start button,
 * after which the load proceeds frame by frame until the active scene changes. The menu and its
 * cover go with their scene, so the title pointer has to be looked up again after a round in the
 * game.
 */
#include "game/ui/MenuScreen.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/Manager.h"
#include "game/core/ResetGameStatics.h"
#include "game/ui/LoadingScreen.h"
#include "game/world/MapController.h"
#include "support/CheckoutFolders.h"

namespace dw {
namespace {

class MenuScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        RegisterGameScenes(engine, test::CheckoutGameOptions());
        StartGame(engine, {});
        engine.Frame(0.02f);
        title = engine.activeScene()->FindObjectOfType<MenuScreen>();
        ASSERT_NE(title, nullptr);
    }
    void TearDown() override { ResetGameStatics(); }
    Engine engine;
    MenuScreen* title = nullptr;
};

TEST_F(MenuScreenTest, ContinueIsOffWithoutASaveAndNewGameLoadsBehindTheProgressCover) {
    engine.Frame(0.02f);  // the manager's start decides the continue button
    EXPECT_FALSE(title->ContinueButton->interactable());
    EXPECT_TRUE(title->NewGameButton->interactable());

    title->NewGameButton->Press();
    title->StartButton->Press();
    // A reference that turns false once its object is destroyed; a raw pointer would dangle after
    // the scene switch.
    ObjectRef<LoadingScreen> cover = title->loadingScreen;
    ASSERT_TRUE(cover);
    EXPECT_TRUE(cover->gameObject().activeSelf());
    EXPECT_EQ(cover->ProgressText->text, "Loading... 0%");
    // Below the range of the fill, so an initial 0 passes the first comparison; the check after
    // the loop then proves that the bar moved.
    float last = -1;
    // The bound makes a load that does not finish fail the checks below instead of hanging the
    // run.
    for (int frame = 0; frame < 10 && engine.activeScene()->buildIndex() == Manager::kMenuScene;
         ++frame) {
        engine.Frame(0.02f);
        if (cover) {  // the menu (and the cover) last until the switch
            EXPECT_GE(cover->ProgressFill->fillAmount, last);
            last = cover->ProgressFill->fillAmount;
        }
    }
    EXPECT_GT(last, 0.0f);
    EXPECT_EQ(engine.activeScene()->buildIndex(), Manager::kGameScene);
    engine.Frame(0.02f);
    EXPECT_NE(GameController::instance, nullptr);
}

TEST_F(MenuScreenTest, ASecondNewGameInOneRunSetsTheCityCountsAgain) {
    // Growing the world spends the count of later cities; the next new game
    // must start from the menu's choice again, not from what the last one left.
    engine.Frame(0.02f);  // the menu's start
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        title->NewGameButton->Press();
        title->StartButton->Press();
        // The menu's choice is 18 cities in all, split into 6 at the start and 12 later.
        EXPECT_EQ(MapController::statics.StartedLocationsCount, 6);
        EXPECT_EQ(MapController::statics.ProceduralLocationsCount, 12);
        for (int frame = 0;
             frame < 5000 && !(MapController::instance && MapController::instance->AlreadyInit);
             ++frame)
            engine.Frame(0.02f);
        ASSERT_TRUE(MapController::instance && MapController::instance->AlreadyInit);
        EXPECT_LT(MapController::statics.ProceduralLocationsCount, 12);
        // The unmodified copies still hold 6 and 12 although the working count of later cities has
        // been spent.
        EXPECT_EQ(MapController::statics.StartedLocationsCountUnModified, 6);
        EXPECT_EQ(MapController::statics.ProceduralLocationsCountUnModified, 12);
        EXPECT_GT(MapController::statics.TempSitiesList.size(), 6u);

        Manager::instance->CloseGameScene();
        // Cleared because its scene is being closed; null also tells the loop below that the new
        // menu has not been found yet.
        title = nullptr;
        for (int frame = 0; frame < 10 && !title; ++frame) {
            engine.Frame(0.02f);
            if (engine.activeScene()->buildIndex() == Manager::kMenuScene)
                title = engine.activeScene()->FindObjectOfType<MenuScreen>();
        }
        ASSERT_NE(title, nullptr);
        engine.Frame(0.02f);  // the menu's start
    }
}

TEST_F(MenuScreenTest, QuitEndsTheLoopWithoutLoading) {
    title->QuitButton->Press();
    EXPECT_TRUE(engine.quitRequested());
    EXPECT_TRUE(GameController::statics.SafetyBlockerActive);
    EXPECT_FALSE(engine.scenes().IsLoading());
}

}  // namespace
}  // namespace dw
