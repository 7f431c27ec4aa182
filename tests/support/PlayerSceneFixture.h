#pragma once
// A game scene holding only the player and a game controller that knows it:
// for rules of the controller that look at where the player is.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/PlayerContent.h"

namespace dw::test {

class PlayerSceneFixture : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        engine.scenes().Register(1, "Game", [this](Scene& built, SceneSteps&) {
            player = BuildPlayer(built, playerContent).player;
            controller = built.CreateGameObject("GameController")->AddComponent<GameController>();
            controller->player = player;
        });
        engine.scenes().LoadScene(1);
        engine.Frame(0.0f);
        scene = engine.activeScene();
    }
    void TearDown() override {
        engine.scenes().UnloadAll();
        ResetGameStatics();
    }

    Engine engine;
    PlayerContent playerContent;
    Scene* scene = nullptr;
    Player* player = nullptr;
    GameController* controller = nullptr;
};

}  // namespace dw::test
