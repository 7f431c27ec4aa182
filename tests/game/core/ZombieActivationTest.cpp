// The world tick's walk over the zombies: near ones active, far ones inactive
// objects with their wander stopped, a farther reach while riding, and
// destroyed zombies dropped from the list.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/ZombieAI.h"

namespace dw::test {
namespace {

class ZombieActivationTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) {
            player = BuildPlayer(scene, playerContent).player;
            controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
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
    /// A zombie whose squared distance from the player at the origin is `d2`.
    ZombieAI* ZombieAt(float d2) {
        GameObject* root = scene->CreateGameObject("Zombie");
        root->transform.SetPosition({std::sqrt(d2), 0.0f});
        auto* zombie = root->AddComponent<ZombieAI>();
        zombie->world = &controller->zombies;
        zombie->Init(10.0f, 10.0f);
        return zombie;
    }

    Engine engine;
    PlayerContent playerContent;
    Scene* scene = nullptr;
    Player* player = nullptr;
    GameController* controller = nullptr;
};

TEST_F(ZombieActivationTest, OnlyZombiesNearThePlayerStayActive) {
    ZombieAI* near = ZombieAt(259.0f);
    ZombieAI* edge = ZombieAt(260.0f);
    ZombieAI* far = ZombieAt(519.0f);
    ZombieAI* gone = ZombieAt(10.0f);
    scene->Destroy(&gone->gameObject());
    engine.Frame(0.0f);
    ASSERT_EQ(controller->zombies.AllAI.size(), 4u);
    far->StartPathfingCouroutine(5.0f, true);  // waiting to wander

    controller->RecalculateZombieState();
    EXPECT_EQ(controller->zombies.AllAI.size(), 3u) << "the destroyed zombie is dropped";
    EXPECT_TRUE(near->gameObject().activeSelf());
    EXPECT_FALSE(edge->gameObject().activeSelf()) << "exactly 260 is too far on foot";
    EXPECT_FALSE(far->gameObject().activeSelf());
    EXPECT_FALSE(far->IsPathfindingCoroutineStarted) << "its wander stopped";

    player->IsUsingVehicle = true;
    controller->RecalculateZombieState();
    EXPECT_TRUE(edge->gameObject().activeSelf());
    EXPECT_TRUE(far->gameObject().activeSelf()) << "riding reaches 520";
    EXPECT_TRUE(far->IsPathfindingCoroutineStarted) << "woken zombies wander again at once";
}

}  // namespace
}  // namespace dw::test
