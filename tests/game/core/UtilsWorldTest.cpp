/*
 * Exercises the Utils helpers that work on a live scene: ray queries, alpha changes, and
 * coroutines that wait or fade sound and images over scaled time. The fixture makes separate
 * objects for the coroutine host, the audio source and the image, and Run drives engine frames so
 * that waits and playback advance. Coroutines are started on the host, so they outlive a fade
 * target that is destroyed. Several checks come straight after StartCoroutine, because a fade
 * takes its first step before any frame runs.
 */
#include "game/core/UtilsWorld.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// An empty component that gives the tests something to start coroutines on.
struct Host : Component {};

class UtilsWorldTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        host = scene->CreateGameObject("Host")->AddComponent<Host>();
        source = scene->CreateGameObject("Source")->AddComponent<AudioSource>();
        source->SetClip(&clip);
        source->loop = true;
        image = scene->CreateGameObject("Image")->AddComponent<Image>();
    }
    /// Runs frames of `dt` scaled seconds until `seconds` have passed.
    void Run(float seconds, float dt = 0.001f) {
        // The margin absorbs the rounding that builds up in t. Without it a sum ending slightly
        // below `seconds` would run one frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += dt)
            engine.Frame(dt);
    }
    // Passed to the source by address, so the clip has to live as long as the source may play it.
    AudioClip clip{"Loop", "", 10.0f};
    Host* host = nullptr;
    AudioSource* source = nullptr;
    Image* image = nullptr;
};

TEST_F(UtilsWorldTest, RaysFindTheFirstColliderInTheMaskOrNothing) {
    PhysicsWorld& physics = scene->physics();
    int walls = physics.layers().NameToLayer("Walls");
    GameObject* wall = scene->CreateGameObject("Wall");
    wall->layer = walls;
    wall->transform.SetPosition({6, 2});
    // The box is 1 wide and centred on x = 6, so its left face is at 5.5, where the rays below
    // should hit.
    wall->AddComponent<BoxCollider2D>(Vec2{1, 2});
    engine.Frame(0.02f);  // one physics step puts the collider in the world
    LayerMask wallMask = LayerMask::FromLayer(walls);
    LayerMask otherMask = ~wallMask;

    // The second point only sets the direction. The ray starts at (0, 2), passes (1, 2) and goes
    // on for up to 20 units. The next check cuts the reach to 5, short of the face at 5.5.
    Vec2 hit = Utils::GetRayCollisionPoint(physics, {0, 2}, {1, 2}, 20, wallMask);
    EXPECT_NEAR(hit.x, 5.5f, 1e-3f);
    EXPECT_NEAR(hit.y, 2.0f, 1e-3f);
    // Nothing in reach, another layer, or no direction: (0, 0).
    EXPECT_EQ(Utils::GetRayCollisionPoint(physics, {0, 2}, {1, 2}, 5, wallMask), Vec2(0, 0));
    EXPECT_EQ(Utils::GetRayCollisionPoint(physics, {0, 2}, {1, 2}, 20, otherMask), Vec2(0, 0));
    EXPECT_EQ(Utils::GetRayCollisionPoint(physics, {0, 2}, {0, 2}, 20, wallMask), Vec2(0, 0));

    // The auto-length ray reaches exactly its target.
    EXPECT_FALSE(Utils::IsRayCollidedAutoLength(physics, {0, 2}, {5.4f, 2}, wallMask));
    // The target at 5.6 lies just inside the wall and the one at 5.4 just before it, so the two
    // checks bracket the face.
    EXPECT_TRUE(Utils::IsRayCollidedAutoLength(physics, {0, 2}, {5.6f, 2}, wallMask));
    EXPECT_FALSE(Utils::IsRayCollidedAutoLength(physics, {0, 2}, {9, 2}, otherMask));
    EXPECT_FALSE(Utils::IsRayCollidedAutoLength(physics, {0, 2}, {0, 2}, wallMask));
}

TEST_F(UtilsWorldTest, AlphaChangesKeepTheColour) {
    auto* sprite = scene->CreateGameObject("Sprite")->AddComponent<SpriteRenderer>();
    sprite->color = Color(0.2f, 0.4f, 0.6f, 1.0f);
    Utils::ChangeAlpha(*sprite, 0.35f);
    EXPECT_EQ(sprite->color, Color(0.2f, 0.4f, 0.6f, 0.35f));
    image->color = Color(0.5f, 0.5f, 0.5f, 1.0f);
    Utils::ChangeAlpha(*image, 0.6f);
    EXPECT_EQ(image->color, Color(0.5f, 0.5f, 0.5f, 0.6f));
    Utils::ChangeAlphaWithNullCheck(sprite, 1.0f, engine.log());
    EXPECT_EQ(sprite->color.a, 1.0f);
}

TEST_F(UtilsWorldTest, ChangeAlpha32TruncatesChannelsToBytes) {
    // 0.5 × 255 = 127.5 truncates to 127; out-of-range channels clamp before converting.
    image->color = Color(0.5f, 1.7f, -0.3f, 1.0f);
    // The alpha is given as a byte: 51 / 255 = 0.2.
    Utils::ChangeAlpha32(*image, 51);
    EXPECT_FLOAT_EQ(image->color.r, 127.0f / 255.0f);
    EXPECT_FLOAT_EQ(image->color.g, 1.0f);
    EXPECT_FLOAT_EQ(image->color.b, 0.0f);
    EXPECT_FLOAT_EQ(image->color.a, 0.2f);
}

TEST_F(UtilsWorldTest, AMissingSpriteRendererIsLoggedAndSkipped) {
    Utils::ChangeAlphaWithNullCheck(nullptr, 0.5f, engine.log());
    EXPECT_TRUE(engine.log().Contains("sprite renderer is missing when ChangeAlphaWithNullCheck"));
}

// The fade lowers the volume by 1/30 per step, so 0.6 s means waits of 0.02 s. After 0.3 s about
// 15 waits have passed and the volume is near a half; the tolerance leaves room for a step more or
// less.
TEST_F(UtilsWorldTest, SoundFadeOutStopsAfterThirtyWaitsOfItsTime) {
    source->Play();
    host->StartCoroutine(Utils::TurnOffSoundInterpolated(source, 0.6f));
    EXPECT_FLOAT_EQ(source->volume, 1.0f - 1.0f / 30);  // volume 1, then the first step
    Run(0.3f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume, 0.5f, 0.05f);
    // Brings the total to 0.62 s, just past the length of the fade.
    Run(0.32f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(source->volume, 0.0f, 1e-5f);  // whatever 30 subtractions reach
}

TEST_F(UtilsWorldTest, SoundFadeInRestartsAPlayingSourceAtZero) {
    source->Play();
    source->volume = 0.8f;
    // Moves the play position off zero, so that the time check below can tell a restart from
    // playback that simply went on.
    Run(0.1f);
    host->StartCoroutine(Utils::TurnOnSoundInterpolated(source, 0.3f));
    // The old volume of 0.8 is dropped: the fade starts from 0 and has already taken one step of
    // 1/30.
    EXPECT_FLOAT_EQ(source->volume, 1.0f / 30);
    EXPECT_NEAR(source->time(), 0.0f, 1e-6f);  // played from the start again
    Run(0.4f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->volume, 1.0f, 1e-5f);
}

// The alpha moves in steps of 1/60. The end values are compared exactly, unlike the sound volumes,
// so summed steps that end merely close to 1 or 0 would fail here.
TEST_F(UtilsWorldTest, ImageFadesEndOnExactlyOneAndZero) {
    host->StartCoroutine(Utils::FadeImageIn(image, 0.6f));
    EXPECT_FLOAT_EQ(image->color.a, 1.0f / 60);
    Run(0.3f);
    EXPECT_LT(image->color.a, 1.0f);
    Run(0.4f);
    EXPECT_EQ(image->color.a, 1.0f);
    host->StartCoroutine(Utils::FadeImageOut(image, 0.6f));
    Run(0.7f);
    EXPECT_EQ(image->color.a, 0.0f);
}

// Both coroutines are still waiting when their targets go. They have to notice the loss when they
// resume, and end without touching the destroyed component. Running 1.2 s takes them past their
// full length of 1 s.
TEST_F(UtilsWorldTest, FadesEndQuietlyWhenTheirTargetIsDestroyed) {
    source->Play();
    CoroutineId sound = host->StartCoroutine(Utils::TurnOffSoundInterpolated(source, 1.0f));
    CoroutineId fade = host->StartCoroutine(Utils::FadeImageIn(image, 1.0f));
    scene->Destroy(&source->gameObject());
    scene->Destroy(&image->gameObject());
    Run(1.2f);
    EXPECT_FALSE(engine.scheduler().IsRunning(sound));
    EXPECT_FALSE(engine.scheduler().IsRunning(fade));
}

TEST_F(UtilsWorldTest, WaitTakesItsScaledSeconds) {
    bool done = false;
    // The flag is a parameter because a coroutine copies its parameters into its own frame, while
    // captures would stay in the lambda object.
    auto task = [](bool* flag) -> Task {
        co_await Utils::Wait(0.5f);
        *flag = true;
    };
    host->StartCoroutine(task(&done));
    // Stops at 0.45 s, before the wait of 0.5 s is over; the next run reaches 0.55 s.
    Run(0.45f);
    EXPECT_FALSE(done);
    Run(0.1f);
    EXPECT_TRUE(done);
}

}  // namespace
}  // namespace dw
