// Interactable scenery: the player's touch rustles a bush (one clip, "IsStarted")
// and leaving ends it; a one-touch object is gone by the end of that frame and
// no longer switched by distance; far objects have their touch area and
// animator off.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/player/Player.h"
#include "game/player/PlayerBuilder.h"
#include "game/world/Interaction.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldTestSupport.h"
#include "support/ContentErrorsText.h"
#include "support/PlayerSceneFixture.h"

namespace dw::test {
namespace {

// Puts scenery built from this JSON into a scene with a live player and controller, and runs real
// frames so that touches come from the physics. The two kinds differ mainly in
// DestroyTimeAfterInteraction, whose 0 makes the birds go at their first touch. A test creates
// scenery, steps the engine, moves the player, steps again and then reads the animator, the audio
// source and the player's SpeedMod. The controller's AllInteractableObjects list is the shared
// state: one-touch objects leave it when touched, and destroyed ones are dropped by
// RecalcInteractableObjectsState.
constexpr const char* kScenery = R"([
    {"name": "bush", "tag": "Bushes", "components": [
        {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true},
        {"type": "AudioSource"},
        {"type": "Animator", "controller": "interactable_scenery"},
        {"type": "Interaction", "Sounds": ["rustle_a", "rustle_b"],
         "RandomCollisionRange": [0.4, 0.6]}]},
    {"name": "birds", "tag": "InteractableObject", "components": [
        {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true},
        {"type": "AudioSource"},
        {"type": "Animator", "controller": "interactable_scenery"},
        {"type": "Interaction", "Sounds": ["rustle_a"], "RandomCollisionRange": [0.4, 0.6],
         "DestroyTimeAfterInteraction": 0}]}
])";

class InteractionTest : public PlayerSceneFixture {
protected:
    void SetUp() override {
        // These names must match the Sounds in kScenery, and the first test checks the playing
        // clip against them.
        engine.audio().clips().Add({"rustle_a", "", 0.7f});
        engine.audio().clips().Add({"rustle_b", "", 0.7f});
        PlayerSceneFixture::SetUp();
        // A frame of zero length runs the start-up without moving time on.
        // GameController::instance has to be set once it is over.
        engine.Frame(0.0f);  // the controller starts
        ASSERT_EQ(GameController::instance, controller);
        // A body that is not simulated takes no part in the physics, so no touch would ever be
        // reported.
        if (auto* body = player->gameObject().GetComponent<Rigidbody2D>()) body->SetSimulated(true);
        ContentErrors errors;
        content =
            LoadWorldContent(TinyWorldWithKinds(kScenery, {"bush", "birds"}), nullptr, errors);
        ASSERT_NE(content, nullptr) << Joined(errors);
    }
    /// Scenery of a kind of kScenery ("bush", or "birds" that go at the first touch).
    Interaction* SceneryAt(Vec2 at, const char* kind = "bush") {
        // The kind must be one of the names handed to LoadWorldContent in SetUp, because the
        // lookup result is used directly.
        GameObject* go = content->FindObjectKind(kind)->prefab.Instantiate(*scene, at);
        return go->GetComponent<Interaction>();
    }
    // Each frame lasts exactly one fixed step, so the physics ticks along with the frames. Setting
    // a position alone reports nothing: a touch or a leave shows only after such steps.
    void Step() {
        for (int i = 0; i < 3; ++i)
            engine.Frame(engine.time().fixedDeltaTime);
    }

    std::unique_ptr<WorldContent> content;
};

TEST_F(InteractionTest, WalkingThroughABushRustlesItOnceAndSlowsThePlayer) {
    Interaction* bush = SceneryAt({5.0f, 0.0f});
    Step();
    ASSERT_EQ(controller->AllInteractableObjects.size(), 1u);
    EXPECT_FALSE(bush->anim->GetBool("IsStarted"));

    player->transform().SetPosition({5.0f, 0.0f});
    Step();
    EXPECT_TRUE(bush->anim->GetBool("IsStarted"));
    ASSERT_TRUE(bush->audioSource->isPlaying());
    const AudioClip* clip = bush->audioSource->clip();
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->name == "rustle_a" || clip->name == "rustle_b");
    // The first contact takes SpeedMod from 1.0 to 0.5; counting the second one as well would give
    // 0.25.
    EXPECT_FLOAT_EQ(player->SpeedMod, 0.5f) << "halved once, though body and reach both touch";

    player->transform().SetPosition({0.0f, 0.0f});
    Step();
    EXPECT_FALSE(bush->anim->GetBool("IsStarted"));
    // Leaving must undo the halving once, although two parts of the player leave: doubling twice
    // would end at 2.0.
    EXPECT_FLOAT_EQ(player->SpeedMod, 1.0f);
}

TEST_F(InteractionTest, NothingHappensUnderTheSafetyBlock) {
    Interaction* bush = SceneryAt({5.0f, 0.0f});
    Step();
    // The block goes up before the player moves, so it is already in force when the touch arrives.
    GameController::statics.SafetyBlockerActive = true;
    player->transform().SetPosition({5.0f, 0.0f});
    Step();
    EXPECT_FALSE(bush->anim->GetBool("IsStarted"));
    EXPECT_FALSE(bush->audioSource->isPlaying());
    EXPECT_FLOAT_EQ(player->SpeedMod, 1.0f);
}

TEST_F(InteractionTest, AOneTouchObjectGoesAtTheEndOfItsFrameAndLeavesTheRegistry) {
    Interaction* birds = SceneryAt({5.0f, 0.0f}, "birds");
    // The reference turns false once its object is destroyed, while the plain pointer must not be
    // used after that frame.
    ObjectRef<Interaction> ref = birds;
    Step();
    // Called directly instead of through a touch, so that the list can be checked before the frame
    // that destroys the object.
    birds->StartInteraction();
    EXPECT_TRUE(controller->AllInteractableObjects.empty());
    engine.Frame(0.0f);
    EXPECT_FALSE(ref) << "destroyed at the end of the frame of its touch";
    controller->RecalcInteractableObjectsState();
    EXPECT_FALSE(engine.log().Contains("Interactable object is null"))
        << "not visited, so no missing-object warning";
}

TEST_F(InteractionTest, OnlyObjectsNearThePlayerAreTouchableAndAnimated) {
    // The limit of 280 applies to the squared distance, hence the roots: with the player at the
    // origin, 279 lies just inside (about 16.70 units) and 281 just outside (about 16.76).
    Interaction* near = SceneryAt({std::sqrt(279.0f), 0.0f});
    Interaction* edge = SceneryAt({std::sqrt(281.0f), 0.0f});
    Interaction* gone = SceneryAt({1.0f, 0.0f});
    scene->Destroy(&gone->gameObject());
    Step();
    // Destruction alone does not shorten the list: the third entry stays until the next
    // recalculation passes over it.
    ASSERT_EQ(controller->AllInteractableObjects.size(), 3u);

    controller->RecalcInteractableObjectsState();
    EXPECT_EQ(controller->AllInteractableObjects.size(), 2u) << "the destroyed one is dropped";
    EXPECT_TRUE(near->coll->enabled());
    EXPECT_TRUE(near->anim->enabled());
    EXPECT_FALSE(edge->coll->enabled()) << "beyond 280 is too far";
    EXPECT_FALSE(edge->anim->enabled());

    // The player now stands on the far object, and the recalculation has to switch on again what
    // it had switched off.
    player->transform().SetPosition({std::sqrt(281.0f), 0.0f});
    controller->RecalcInteractableObjectsState();
    EXPECT_TRUE(edge->coll->enabled());
}

TEST_F(InteractionTest, TheTouchRadiusIsDrawnOnceTheWorldIsEntered) {
    Interaction* before = SceneryAt({5.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(before->coll->radius(), 0.4f) << "no draw while the world is generated";
    // Entering the world draws a radius from RandomCollisionRange for the scenery that already
    // exists.
    controller->EnterInteractables();
    const float drawn = before->coll->radius();
    EXPECT_GE(drawn, 0.4f);
    EXPECT_LE(drawn, 0.6f);
    Interaction* later = SceneryAt({6.0f, 0.0f});
    EXPECT_TRUE(later->radiusDrawn()) << "enabled after entry: drawn at once";
    // A second call must skip objects whose radius is drawn; a fresh draw would change the touch
    // area in the middle of play.
    controller->EnterInteractables();
    EXPECT_FLOAT_EQ(before->coll->radius(), drawn) << "drawn only once";
}

}  // namespace
}  // namespace dw::test
