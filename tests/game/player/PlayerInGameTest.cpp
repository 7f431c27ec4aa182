/*
 * Starts a new game in a whole engine and runs it frame by frame until the world is entered. Sound
 * must be off while the world grows and on afterwards, and the player must be indoors, known to
 * the game and the map, and able to walk by key. The collected game figures are compared with the
 * live player at the end.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/core/GameRun.h"
#include "game/core/ResetGameStatics.h"
#include "game/player/Player.h"
#include "game/world/MapController.h"
#include "game/world/WorldGenRun.h"
#include "support/CheckoutFolders.h"

namespace dw::test {
namespace {

// The real game scene: the player replaces the stand-in, the world is silent
// while it grows, and the player starts indoors and walks on the keyboard.
TEST(PlayerInGameTest, ANewGameStartsIndoorsSilentUntilEnteredAndWalks) {
    GameOptions options = CheckoutGameOptions();
    // A fixed seed, given to the engine as well below, so that runs do not differ by their random
    // numbers.
    options.seed = 7;
    options.newGame = true;
    options.echoLog = false;
    options.keyboardScheme = true;
    EngineConfig config;
    config.seed = options.seed;
    Engine engine(config);
    ASSERT_EQ(StartGameRun(engine, options), GameStart::kStarted);

    for (int i = 0; i < 30; ++i)
        engine.Frame(1.0f / 60);
    ASSERT_NE(GameController::instance, nullptr);
    EXPECT_FLOAT_EQ(engine.audio().listenerVolume(), 0.0f) << "silent while the roads grow";

    // The limit turns a world that never finishes into a failed ASSERT instead of an endless loop.
    for (int i = 0; i < 20000 && !WorldEntered(); ++i)
        engine.Frame(1.0f / 60);
    ASSERT_TRUE(WorldEntered());
    Player* player = GameController::instance->player.Get();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->gameObject().tag, "Player");
    EXPECT_EQ(MapController::instance->player.Get(), &player->gameObject());
    EXPECT_FLOAT_EQ(engine.audio().listenerVolume(), 1.0f);
    EXPECT_TRUE(player->IsInsideHouse);
    ASSERT_TRUE(player->cam);
    EXPECT_FLOAT_EQ(player->cam->orthographicSize, Player::ZOOMED_CAMERA_SIZE);
    EXPECT_GE(Player::Age, 22);
    EXPECT_LE(Player::Age, 34);

    const Vec2 start = player->transform().position();
    // S walks down, so y falls. Half a second of frames has to cover more than 0.3.
    engine.input().SetKey(Key::S, true);
    for (int i = 0; i < 30; ++i)
        engine.Frame(1.0f / 60);
    engine.input().SetKey(Key::S, false);
    const Vec2 walked = player->transform().position();
    EXPECT_LT(walked.y, start.y - 0.3f);

    // No frame runs between reading the position and collecting the figures, so both must give the
    // same y.
    GameFigures figures = CollectGameFigures();
    EXPECT_FLOAT_EQ(figures.world.player.y, walked.y) << "the live position";
    EXPECT_TRUE(figures.hasPlayer);
    EXPECT_FLOAT_EQ(figures.endurance, 100.0f);

    // The run chose the keyboard and a character: leave the defaults to the next test.
    ResetGameStatics();
    Player::Age = 25;
}

}  // namespace
}  // namespace dw::test
