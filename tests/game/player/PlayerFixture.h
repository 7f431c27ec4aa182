#pragma once
// A scene with the real player tree (no animators or sounds needed), its HUD
// message line and stick, and helpers to hold keys and run frames at a frame
// rate. The game's statics go back to their defaults afterwards.
#include <gtest/gtest.h>

#include "../../support/SceneFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/ui/GameHud.h"

namespace dw::test {

class PlayerFixture : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        ResetGameStatics();
        GameController::statics.PCController = true;
        engine.eventSystem().SetScreen({1280, 720});
        PlayerParts parts = BuildPlayer(*scene, content);
        player = parts.player;
        hud = CreateGameHud(*scene);
        BuildPlayerControls(*hud, *player);
        engine.Frame(0.0f);
    }
    void TearDown() override {
        SceneFixture::TearDown();
        ResetGameStatics();
        Player::PlayerWeight = 80.0f;
    }
    void Hold(Key key, bool down = true) { engine.input().SetKey(key, down); }
    /// Runs `seconds` of frames at `fps`.
    void Run(float seconds, float fps = 60.0f) {
        const int frames = static_cast<int>(seconds * fps + 0.5f);
        for (int i = 0; i < frames; ++i)
            engine.Frame(1.0f / fps);
    }
    Vec2 position() const { return player->transform().position(); }

    PlayerContent content;
    Player* player = nullptr;
    GameHud* hud = nullptr;
};

}  // namespace dw::test
