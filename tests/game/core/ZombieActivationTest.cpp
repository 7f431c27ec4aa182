// The world tick's walk over the zombies: near ones active, far ones inactive
// objects with their wander stopped, a farther reach while riding, and
// destroyed zombies dropped from the list.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieKinds.h"
#include "game/world/SpawnerMarkers.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"
#include "support/PlayerSceneFixture.h"

namespace dw::test {
namespace {

class ZombieActivationTest : public PlayerSceneFixture {
protected:
    /// A zombie whose squared distance from the player at the origin is `d2`.
    ZombieAI* ZombieAt(float d2) {
        // Places the zombie on the x axis at the root of d2, because the limits under test are
        // squared distances: 260 is about 16.1 units away.
        GameObject* root = scene->CreateGameObject("Zombie");
        root->transform.SetPosition({std::sqrt(d2), 0.0f});
        auto* zombie = root->AddComponent<ZombieAI>();
        // The zombie gets the controller's list before Init and before any frame runs; the tests
        // later expect to find it in AllAI.
        zombie->world = &controller->zombies;
        zombie->Init(10.0f, 10.0f);
        return zombie;
    }
};

// The squared limit is 260 on foot and 520 when riding. The distances sit at 259, 260 and 519 so
// that each limit is tested close to its edge.
TEST_F(ZombieActivationTest, OnlyZombiesNearThePlayerStayActive) {
    ZombieAI* near = ZombieAt(259.0f);
    ZombieAI* edge = ZombieAt(260.0f);
    ZombieAI* far = ZombieAt(519.0f);
    ZombieAI* gone = ZombieAt(10.0f);
    scene->Destroy(&gone->gameObject());
    engine.Frame(0.0f);
    // Destroying the object does not shorten the list. The entry stays until
    // RecalculateZombieState drops it, so the count is still 4 here and 3 below.
    ASSERT_EQ(controller->zombies.AllAI.size(), 4u);
    far->StartPathfingCouroutine(5.0f, true);  // waiting to wander

    controller->RecalculateZombieState();
    EXPECT_EQ(controller->zombies.AllAI.size(), 3u) << "the destroyed zombie is dropped";
    EXPECT_TRUE(near->gameObject().activeSelf());
    EXPECT_FALSE(edge->gameObject().activeSelf()) << "exactly 260 is too far on foot";
    EXPECT_FALSE(far->gameObject().activeSelf());
    EXPECT_FALSE(far->IsPathfindingCoroutineStarted) << "its wander stopped";

    // Nobody has moved, so the wider reach alone must wake both zombies.
    player->IsUsingVehicle = true;
    controller->RecalculateZombieState();
    EXPECT_TRUE(edge->gameObject().activeSelf());
    EXPECT_TRUE(far->gameObject().activeSelf()) << "riding reaches 520";
    EXPECT_TRUE(far->IsPathfindingCoroutineStarted) << "woken zombies wander again at once";
}

TEST_F(ZombieActivationTest, MarkersRollOnceInANewGameAndLeave) {
    // The item catalogue comes before the zombie kinds, which take a pointer to it. Both are
    // locals, and the controller keeps the address of the kinds, so they must stay alive while
    // markers spawn.
    LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
    const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
    ContentErrors errors;
    ItemCatalogue items = ItemCatalogue::Load(source, errors);
    ZombieKinds kinds = ZombieKinds::Load(source, engine, &items, errors);
    ASSERT_TRUE(errors.empty());
    controller->AllAITypes = &kinds;
    GameObject* hidden = scene->CreateGameObject("ClosedInterior");
    hidden->SetActive(false);
    // The parent is set before the position, so the position is applied with the marker already
    // under its parent.
    auto marker = [&](Vec2 at, std::vector<std::string> names, std::int16_t chance,
                      GameObject* parent = nullptr) {
        GameObject* go = scene->CreateGameObject("Spawner");
        if (parent) go->SetParent(parent);
        go->transform.SetPosition(at);
        auto* m = go->AddComponent<AIGeneration>();
        m->ObjToSp = std::move(names);
        m->chance = chance;
    };
    // A chance of 10000 is certain and 0 cannot succeed, which keeps the outcome free of luck.
    marker({2, 0}, {"walker"}, 10000);
    marker({40, 0}, {"runner"}, 10000);  // far from the player: asleep at once
    marker({3, 0}, {"walker"}, 0);
    marker({1, 1}, {"fat"}, 10000, hidden);
    marker({0, 2}, {"nobody"}, 10000);
    // Three of the five markers yield a zombie.
    EXPECT_EQ(controller->SpawnZombiesAtMarkers(), 3);
    engine.Frame(0.02f);
    // The marker with chance 0 is gone too: a marker has one roll, whether or not it spawns
    // anything.
    EXPECT_TRUE(scene->FindObjectsOfType<AIGeneration>().empty());
    ASSERT_EQ(controller->zombies.AllAI.size(), 3u);
    int awake = 0;
    for (const auto& z : controller->zombies.AllAI)
        if (z && z->gameObject().activeSelf()) ++awake;
    // The runner at 40 units has a squared distance of 1600, far beyond 260, so it is inactive at
    // once and the other two are awake.
    EXPECT_EQ(awake, 2);

    // A difficulty without zombies rolls none.
    GameController::statics.ZombieSpawnRateDifficultyMod = 0.0f;
    // The same chance of 10000 that spawned above now gives nothing, so a rate modifier of 0
    // overrides even a certain marker.
    marker({2, 2}, {"walker"}, 10000);
    EXPECT_EQ(controller->SpawnZombiesAtMarkers(), 0);
}

}  // namespace
}  // namespace dw::test
