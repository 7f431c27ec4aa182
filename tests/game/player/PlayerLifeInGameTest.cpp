/*
 * Plays sleeping, dying and leaving in a new game with the whole scene running. The fixture starts
 * the run, waits until the world is entered and only then fetches the game and player pointers the
 * tests use. Saves go to a folder of the test's own, which a second Storage object reads to see
 * whether a save is there. Where a test only needs to know that the game asks for a save, it puts
 * a counter in place of the manager's save function.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/GameRun.h"
#include "game/core/Manager.h"
#include "game/core/ResetGameStatics.h"
#include "game/health/HealthPanel.h"
#include "game/player/Player.h"
#include "game/ui/DeathScreen.h"
#include "game/ui/SleepPanel.h"
#include "platform/storage/Storage.h"
#include "support/CheckoutFolders.h"

namespace dw::test {
namespace {

constexpr const char* kSave = "Save";

// A new game in the real scene, its saves in a folder of the test's own.
class PlayerLifeInGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Comes before the run starts, so that nothing left in the statics by an earlier test
        // shapes this one.
        ResetGameStatics();
        folder = std::filesystem::path(::testing::TempDir()) / "player_life";
        GameOptions options = CheckoutGameOptions();
        options.seed = 7;
        options.newGame = true;
        options.echoLog = false;
        options.dataDir = folder.string();
        EngineConfig config;
        config.seed = options.seed;
        engine = std::make_unique<Engine>(config);
        ASSERT_EQ(StartGameRun(*engine, options), GameStart::kStarted);
        // The loop gives up after 20000 frames, and the ASSERT below then reports that the world
        // was not entered.
        for (int i = 0; i < 20000 && !WorldEntered(); ++i)
            Frames(1);
        ASSERT_TRUE(WorldEntered());
        game = GameController::instance;
        player = game->player.Get();
        ASSERT_NE(player, nullptr);
        // Opens the same folder that the options gave the game, so both work on the same save.
        storage = std::make_unique<Storage>(folder, engine->log());
    }
    void TearDown() override {
        // The engine goes before its folder, so the game is no longer running when the files are
        // removed.
        engine.reset();
        std::filesystem::remove_all(folder);
        ResetGameStatics();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine->Frame(1.0f / 60);
    }
    /// Frames until `done` or the limit; true when it came.
    template <typename F>
    bool FramesUntil(F done, int limit) {
        // The condition is tested before each frame, so no frame runs if it already holds; the
        // last test covers the frame at the limit.
        for (int i = 0; i < limit && !done(); ++i)
            Frames(1);
        return done();
    }
    /// Every body part loses all its hit points (the bar follows at once).
    void Starve() {
        HealthPanel* health = game->healthPanel.Get();
        ASSERT_NE(health, nullptr);
        health->GetOverallDamage(10000.0f);
        // Called by hand so that the loss takes effect without waiting for a frame.
        health->UpdateHPInSlider();
    }
    // Counts days in as well, so a difference stays right across midnight: day 1 at 2:05 is 26 x
    // 60 + 5 = 1565.
    int MinutesOfGame() const { return (game->Days * 24 + game->Hours) * 60 + game->Minutes; }

    std::filesystem::path folder;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<Storage> storage;
    GameController* game = nullptr;
    Player* player = nullptr;
};

TEST_F(PlayerLifeInGameTest, SleepingFadesInRunsTheClockFastAndWakesRested) {
    // The bar is full at 1000 and a full bar means rested, so 40 are missing.
    player->needs.TirednessSlider.Set(960);
    player->StartSleeping(SleepingQuality::Good);
    EXPECT_TRUE(player->IsSleepingBlockActive) << "input is blocked at once";
    EXPECT_FALSE(player->IsSleeping) << "the black closes in first";
    SleepPanel* sleep = game->sleepPanel.Get();
    ASSERT_NE(sleep, nullptr);
    EXPECT_TRUE(sleep->maskShown());

    // At most three seconds of frames for the fade; the player falls asleep only after it.
    ASSERT_TRUE(FramesUntil([&] { return player->IsSleeping; }, 3 * 60));
    EXPECT_FLOAT_EQ(GameController::statics.TimeMod, 50.0f);
    EXPECT_TRUE(sleep->panelShown());
    EXPECT_EQ(sleep->QualityText->text, "Good");
    EXPECT_EQ(sleep->EstimateText->text, "Estimated daytime: ~" + std::to_string(game->Hours));

    // 40 tiredness at 2.1 × 1.15 a minute: 17 minutes, a third of a second asleep.
    const int asleepAt = MinutesOfGame();
    ASSERT_TRUE(FramesUntil([&] { return !player->IsSleeping; }, 2 * 60));
    // 40 / 2.415 is about 16.6 minutes, so at least 16 must have passed on the clock.
    EXPECT_GE(MinutesOfGame() - asleepAt, 16);
    EXPECT_FLOAT_EQ(player->needs.TirednessSlider.value, 1000.0f);
    EXPECT_FLOAT_EQ(GameController::statics.TimeMod, 1.0f);
    EXPECT_FALSE(sleep->panelShown());
    EXPECT_TRUE(player->IsSleepingBlockActive) << "until the black has lifted";

    // Waking and taking control again are two moments: the block and the mask stay until the
    // second fade is over.
    ASSERT_TRUE(FramesUntil([&] { return !player->IsSleepingBlockActive; }, 3 * 60));
    EXPECT_FALSE(sleep->maskShown());
}

TEST_F(PlayerLifeInGameTest, DeathDeletesTheSaveShowsTheRunAndLeavingWritesNothing) {
    // A save has to exist first, or its absence after the death would prove nothing.
    ASSERT_TRUE(storage->WriteText(kSave, "{}").ok);
    int saves = 0;
    Manager* manager = game->manager.Get();
    ASSERT_NE(manager, nullptr);
    // Stands in for the game's own saving, so the count shows if leaving asks for a save after the
    // death.
    manager->saveGame = [&] { ++saves; };
    game->statistics.ZombiesKilled = 3;
    game->statistics.KmRun = 1.23456f;

    Starve();
    // No frame has run since the damage, so death must follow from the health update itself.
    ASSERT_TRUE(player->IsDead) << "the health system's check";
    EXPECT_FALSE(storage->Exists(kSave));
    EXPECT_TRUE(GameController::statics.SafetyBlockerActive);
    EXPECT_FLOAT_EQ(engine->time().timeScale, 0.0f);
    EXPECT_FLOAT_EQ(engine->audio().listenerVolume(), 0.0f);
    DeathScreen* screen = game->deathScreen.Get();
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(screen->isShown());
    EXPECT_EQ(screen->lines[0]->text, "Days survived: 1");
    EXPECT_EQ(screen->lines[1]->text, "Monsters killed: 3");
    // 1.23456 is shown rounded to four decimals.
    EXPECT_EQ(screen->lines[5]->text, "Km run (best): 1.2346km");

    screen->MenuButton->onClick.Invoke();
    EXPECT_EQ(saves, 0) << "a dead run is not written back";
    EXPECT_FALSE(storage->Exists(kSave));
    // The change to the menu scene is given two frames to happen.
    Frames(2);
    EXPECT_EQ(engine->activeScene()->buildIndex(), Manager::kMenuScene);
}

TEST_F(PlayerLifeInGameTest, WithoutASaveDeathStillEndsTheRunAndGodModeKeepsItGoing) {
    GameController::statics.GodMode = true;
    Starve();
    // Two seconds of frames, so that a delayed death would show as well.
    Frames(2 * 60);
    EXPECT_FALSE(player->IsDead);

    GameController::statics.GodMode = false;
    // The same damage again with the mode off, which shows that the mode alone had kept the player
    // alive.
    Starve();
    ASSERT_TRUE(player->IsDead);
    // This run never wrote a save, so death has nothing to delete and must still reach the death
    // screen.
    EXPECT_FALSE(storage->Exists(kSave));
    EXPECT_TRUE(game->deathScreen->isShown());
}

TEST_F(PlayerLifeInGameTest, LeavingALiveRunSavesIt) {
    int saves = 0;
    game->manager->saveGame = [&] { ++saves; };
    // The player is alive here, so closing the scene must save exactly once, unlike leaving after
    // a death.
    game->manager->CloseGameScene();
    EXPECT_EQ(saves, 1);
}

}  // namespace
}  // namespace dw::test
