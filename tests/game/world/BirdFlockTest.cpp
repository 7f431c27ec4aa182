// Birds: a sitting flock takes off when the player comes within its radius (not
// before), every bird flying away from the player, and once its flight time is
// over sits again farther away, in its old formation, ready to be startled
// again (it used to vanish, emptying the fields); a shot sends up only the flocks within its reach;
// flying off draws nothing from the game's shared random generator.
#include "game/world/BirdFlock.h"

#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "support/PlayerSceneFixture.h"

namespace dw::test {
namespace {

// A player scene to which each test adds its own flocks. The frame run in SetUp has zero length,
// so no simulated time has passed when a test begins.
class BirdFlockTest : public PlayerSceneFixture {
protected:
    void SetUp() override {
        PlayerSceneFixture::SetUp();
        engine.Frame(0.0f);
        ASSERT_EQ(GameController::instance, controller);
    }
    // The birds are children set 0.3 apart, which for the default three gives local x of -0.3, 0
    // and 0.3. They exist before the BirdFlock component is added. The radius of 4 and the flight
    // time of 2 seconds are what the distances and waits in the tests are chosen around.
    BirdFlock* FlockAt(Vec2 at, int birds = 3) {
        GameObject* root = scene->CreateGameObject("bird_flock");
        root->transform.SetPosition(at);
        for (int i = 0; i < birds; ++i) {
            GameObject* bird = scene->CreateGameObject("Bird", root);
            bird->transform.localPosition = {0.3f * static_cast<float>(i - 1), 0.0f};
            bird->AddComponent<SpriteRenderer>()->SetStatic(true);
        }
        auto* flock = root->AddComponent<BirdFlock>();
        flock->StartleRadius = 4.0f;
        flock->FlyTime = 2.0f;
        return flock;
    }
    void PlayerAt(Vec2 at) { player->transform().SetPosition(at); }
    void Seconds(float s) {
        for (float t = 0; t < s; t += 0.02f)
            engine.Frame(0.02f);
    }
};

TEST_F(BirdFlockTest, TakesOffWhenThePlayerComesWithinItsRadiusAndSettlesFartherAway) {
    PlayerAt({0, 0});
    // Held through an ObjectRef so that the check after the flight can tell a destroyed flock from
    // a living one.
    ObjectRef<BirdFlock> flock = FlockAt({10, 0});
    Seconds(0.5f);
    EXPECT_FALSE(flock->IsFlying()) << "the player is 10 units away";
    EXPECT_EQ(CountBirdFlocks(*scene), 1);

    // The flock sits at x 10, so the player is now 3.5 units away, inside the radius of 4.
    PlayerAt({6.5f, 0});
    Seconds(0.1f);
    ASSERT_TRUE(flock->IsFlying());
    EXPECT_EQ(CountBirdFlocks(*scene), 0) << "a flock in the air no longer sits in the world";
    const Vec2 before = flock->gameObject().children().front()->transform.position();
    Seconds(0.5f);
    for (GameObject* bird : flock->gameObject().children()) {
        EXPECT_GT(bird->transform.position().x, 10.0f) << "every bird flies away from the player";
        EXPECT_FALSE(bird->GetComponent<SpriteRenderer>()->isStatic());
    }
    EXPECT_GT((flock->gameObject().children().front()->transform.position() - before).Length(),
              1.0f);
    // Together with the 0.1 and 0.5 seconds already run this makes about 2.6, past the flight time
    // of 2, so the flock has landed.
    Seconds(2.0f);
    ASSERT_TRUE(flock) << "a flock comes down again instead of vanishing";
    EXPECT_FALSE(flock->IsFlying());
    EXPECT_EQ(CountBirdFlocks(*scene), 1);
    const Vec2 landed = flock->transform().position();
    EXPECT_GT(landed.x, 10.0f + flock->StartleRadius)
        << "away from the player, beyond the reach that startled it";
    // Landing has to undo what flight changed: local positions return to -0.3, 0 and 0.3, the
    // sprites are static again and the scale is back to 1.
    for (std::size_t i = 0; i < flock->gameObject().children().size(); ++i) {
        const GameObject* bird = flock->gameObject().children()[i];
        EXPECT_NEAR(bird->transform.localPosition.x, 0.3f * (static_cast<float>(i) - 1.0f), 1e-4f)
            << "sitting in the formation it took off from";
        EXPECT_TRUE(bird->GetComponent<SpriteRenderer>()->isStatic());
        EXPECT_FLOAT_EQ(bird->transform.localScale.x, 1.0f);
    }

    // One unit from the new resting place, well within the radius.
    PlayerAt(landed - Vec2{1.0f, 0.0f});
    Seconds(0.1f);
    EXPECT_TRUE(flock->IsFlying()) << "a settled flock is startled again";
}

TEST_F(BirdFlockTest, AShotSendsUpOnlyTheFlocksWithinItsReach) {
    // The player stands far beyond the startle radius, so a flock can only be sent up by the shot.
    // With a reach of 25 from the origin, the flock at 5 is inside and the one at 40 outside.
    PlayerAt({-100, 0});
    BirdFlock* near = FlockAt({5, 0});
    BirdFlock* far = FlockAt({40, 0});
    StartleBirdsNear(*scene, {0, 0}, 25.0f);
    EXPECT_TRUE(near->IsFlying());
    EXPECT_FALSE(far->IsFlying());
}

TEST_F(BirdFlockTest, FlyingOffDrawsNothingFromTheSharedGenerator) {
    PlayerAt({-100, 0});
    BirdFlock* flock = FlockAt({5, 0});
    // The copy keeps the generator's state from before the take-off. If TakeOff drew even one
    // number, the engine's next roll would come from a later state than the copy's. No frame runs
    // in between, so nothing else can advance it.
    Random copy = engine.random();
    flock->TakeOff({0, 0});
    EXPECT_EQ(engine.random().Range(0, 1000000), copy.Range(0, 1000000))
        << "a flock near the start would otherwise change every later roll of a seeded game";
}

}  // namespace
}  // namespace dw::test
