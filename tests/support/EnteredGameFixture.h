#pragma once
// A new game run in the test process up to the moment the player stands in
// the world: for tests of what the player does there through the HUD and the
// game's panels.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/ResetGameStatics.h"
#include "game/world/WorldGenRun.h"
#include "support/CheckoutFolders.h"

namespace dw::test {

class EnteredGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        GameOptions options = CheckoutGameOptions();
        options.newGame = true;
        options.worldSize = 0;
        ASSERT_TRUE(RegisterGameScenes(engine, options));
        StartGame(engine, options);
        // The smallest world grows in a few hundred frames.
        for (int i = 0; i < 3000 && !WorldEntered(); ++i)
            Frames(1);
        ASSERT_TRUE(WorldEntered());
        game = GameController::instance;
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(game->player);
    }
    void TearDown() override { ResetGameStatics(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            engine.Frame(1.0f / 60.0f);
    }

    Engine engine;
    GameController* game = nullptr;
};

}  // namespace dw::test
