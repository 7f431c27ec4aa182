/*
 * Tests the achievement system inside a scene, from a game's running statistics through the stored
 * records to unlocked tiles, labels and notices. The scene's build callback creates the window and
 * the notifier and hands the system a pointer to the fixture's statistics. Tests change those
 * numbers or the stored data, call the system, and read the counts and texts. The stored data is
 * global, so it is emptied around each test.
 */
#include "game/ui/AchievementSystem.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/ui/AchievementScreen.h"
#include "game/ui/Notifier.h"

namespace dw {
namespace {

// A scene with the achievements window, its system counting a game's
// statistics, and the notifier.
class AchievementSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        GameController::saveAchievementData = {};
        AchievementDefinition firstKill{
            .name = "First", .caption = "First", .icon = "ui_icon_shoot"};
        // Three steps that tell the cases apart: one kill, one kill that was also by car, and
        // twenty kills.
        firstKill.records = {{AchievementRecord::MaxZombiesKilled, 1}};
        AchievementDefinition byCar{.name = "ByCar", .caption = "ByCar", .icon = "ui_icon_car"};
        byCar.records = {{AchievementRecord::MaxZombiesKilled, 1},
                         {AchievementRecord::MaxZombiesKilledByCar, 1}};
        AchievementDefinition twenty{
            .name = "Twenty", .caption = "Twenty", .icon = "ui_icon_shoot"};
        twenty.records = {{AchievementRecord::MaxZombiesKilled, 20}};
        content.achievements = {firstKill, byCar, twenty};
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) {
            screen = CreateAchievementScreen(scene, content);
            system = screen->system.Get();
            // Set while the scene is being built, so the system is wired before the first frame
            // runs.
            system->inGame = true;
            system->running = &statistics;
            system->notifier = CreateNotifier(scene);
        });
        engine.scenes().LoadScene(1);
        engine.Frame(0.02f);
    }
    void TearDown() override {
        // Members are destroyed in reverse order, so statistics and content would go before the
        // engine. Unloading first removes the scene objects that were given them.
        engine.scenes().UnloadAll();
        GameController::saveAchievementData = {};
        ResetGameStatics();
    }

    Engine engine;
    AchievementContent content;
    RunStatistics statistics;
    AchievementScreen* screen = nullptr;
    AchievementSystem* system = nullptr;
};

TEST_F(AchievementSystemTest, TheFirstKillWhileDrivingNotifiesTwiceAndOnlyOnce) {
    ASSERT_EQ(system->UnlockedCount(), 0);
    // Labels are found by position: 4 is the most zombies killed and 12 the distance, so
    // reordering the records moves these indices.
    ASSERT_EQ(system->recordTexts[4]->text, "Maximum zombies killed:0");
    statistics.ZombiesKilled = 1;
    statistics.ZombiesKilledByCar = 1;
    system->UpdateAchievementSystem(true);
    EXPECT_EQ(system->UnlockedCount(), 2);
    EXPECT_EQ(system->notifier->count(), 2);
    EXPECT_EQ(system->recordTexts[4]->text, "Maximum zombies killed:1");
    EXPECT_EQ(GameController::saveAchievementData.MaxZombiesKilledByCar, 1);

    // Unlocked tiles stay quiet; a notice goes after its five seconds.
    system->UpdateAchievementSystem(true);
    EXPECT_EQ(system->notifier->count(), 2);
    // Six frames of one second pass the five that a notice lasts.
    for (int i = 0; i < 6; ++i)
        engine.Frame(1.0f);
    EXPECT_EQ(system->notifier->count(), 0);
}

TEST_F(AchievementSystemTest, WithAchievementsOffNothingChanges) {
    GameController::statics.UseAchivementSystem = false;
    // 30 kills would meet two of the three achievements if the system were on.
    statistics.ZombiesKilled = 30;
    system->UpdateAchievementSystem(true);
    EXPECT_EQ(GameController::saveAchievementData.MaxZombiesKilled, 0);
    EXPECT_EQ(system->UnlockedCount(), 0);
    EXPECT_EQ(system->recordTexts[4]->text, "Maximum zombies killed:0");
}

TEST_F(AchievementSystemTest, LoadingTheStoredRecordUnlocksWithoutNotices) {
    // Only kills are stored and none by car, so 25 meets the steps of 1 and 20 but not the one
    // that also needs a car.
    GameController::saveAchievementData.MaxZombiesKilled = 25;
    GameController::saveAchievementData.KmRun = 1.23456f;
    system->LoadAchievementPanel();
    EXPECT_EQ(system->UnlockedCount(), 2);  // the first and the twentieth, not by car
    EXPECT_EQ(system->notifier->count(), 0);
    EXPECT_EQ(system->recordTexts[12]->text, "Km run (best):1.2346km");

    screen->Open();
    EXPECT_EQ(screen->CountText->text, "2 / 3 made");
}

}  // namespace
}  // namespace dw
