/*
 * Drives an Animator through whole engine frames and checks the state it reaches and the sprite
 * its SpriteRenderer shows. The fixture registers sprites under two prefixes and builds one object
 * whose animator runs the shared walker controller. A test then sets parameters, steps frames and
 * reads the state back; nothing moves between states until a frame runs, except through Play. The
 * last test needs no engine and checks Finalize alone.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/render/RenderSystem.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// One definition for every walker: idle, a walk cycle, a one-pass attack that
// returns to idle, and death from any state.
std::shared_ptr<const AnimatorController> WalkerController(Log& log) {
    // Each state is a name and a clip of frames, rate and loop flag. No default state is named, so
    // the first one added, Idle, is where an animator starts.
    auto c = std::make_shared<AnimatorController>();
    c->name = "walker";
    c->AddParameter("IsMoving", AnimatorParamType::Bool);
    c->AddParameter("Speed", AnimatorParamType::Float);
    c->AddParameter("Weapon", AnimatorParamType::Int);
    c->AddParameter("Attack", AnimatorParamType::Trigger);
    c->AddParameter("Die", AnimatorParamType::Trigger);
    c->AddState({"Idle", {{"idle_0"}, 1.0f, true}});
    c->AddState({"Walk", {{"walk_0", "walk_1", "walk_2", "walk_3"}, 8.0f, true}});
    c->AddState({"Run", {{"walk_0", "walk_1", "walk_2", "walk_3"}, 16.0f, true}});
    c->AddState({"Attack", {{"attack_0", "attack_1"}, 10.0f, false}});
    // Aim carries an empty clip, for the case where a state has nothing to show.
    c->AddState({"Aim", {}});
    c->AddState({"Dead", {{"dead_0"}, 1.0f, false}});
    c->AddTransition("Idle", "Walk", {{"IsMoving", ConditionMode::If}});
    c->AddTransition("Walk", "Idle", {{"IsMoving", ConditionMode::IfNot}});
    // The two thresholds leave a gap: between 1.5 and 2 a walker stays in whichever of Walk and
    // Run it is already in, so a speed hovering near one limit does not make it flicker.
    c->AddTransition("Walk", "Run", {{"Speed", ConditionMode::Greater, 2.0f}});
    c->AddTransition("Run", "Walk", {{"Speed", ConditionMode::Less, 1.5f}});
    c->AddTransition("Idle", "Attack", {{"Attack", ConditionMode::If}});
    c->AddTransition("Idle", "Aim", {{"Weapon", ConditionMode::Equals, 2.0f}});
    c->AddTransition("Aim", "Idle", {{"Weapon", ConditionMode::NotEqual, 2.0f}});
    // Pushed by hand to fill the exit-time fields. With no conditions, the exit time alone
    // decides: 1.0 means one full pass of the clip, which for two frames at 10 fps is 0.2 s.
    c->transitions.push_back({"Attack", "Idle", {}, true, 1.0f});
    c->AddAnyStateTransition("Dead", {{"Die", ConditionMode::If}});
    // Finalize comes last because it checks the names used above against the states and
    // parameters, and SetController refuses a controller that has not been through it. EXPECT is
    // used because an ASSERT cannot return from a function that has a result.
    EXPECT_TRUE(c->Finalize(log, "test"));
    return c;
}

class AnimatorTest : public test::SceneFixture {
protected:
    // The base SetUp has to run before anything here uses the engine.
    void SetUp() override {
        SceneFixture::SetUp();
        TextureId page = engine.render().textures().AddImage("walker.png", 64, 64);
        for (const char* name :
             {"idle_0", "walk_0", "walk_1", "walk_2", "walk_3", "attack_0", "attack_1", "dead_0"})
            for (const char* prefix : {"zombie_", "soldier_"}) {
                // Eight frame names under two prefixes make sixteen sprites. They share one page
                // and size, as the tests tell them apart by name only.
                Sprite s;
                s.name = std::string(prefix) + name;
                s.texture = page;
                s.w = s.h = 8;
                engine.render().sprites().Add(s, 64, 64);
            }
        GameObject* go = Make("Zombie");
        renderer = go->AddComponent<SpriteRenderer>();
        animator = go->AddComponent<Animator>();
        // The prefix is put in front of the clip's frame names, so frame "idle_0" looks up
        // "zombie_idle_0".
        animator->SetSpritePrefix("zombie_");
        animator->SetController(WalkerController(engine.log()));
    }
    // Gives a readable name even without a sprite, so a failed comparison prints "(none)" instead
    // of dereferencing null.
    std::string Shown() const { return renderer->sprite ? renderer->sprite->name : "(none)"; }

    // Filled by SetUp, which gtest runs on a new fixture object before each test, so no animator
    // state carries over.
    SpriteRenderer* renderer = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateWithDefaultParameters) {
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    // The state is known as soon as the controller is set; the sprite is checked after a frame has
    // run.
    Frames(1);
    EXPECT_EQ(Shown(), "zombie_idle_0");
}

TEST_F(AnimatorTest, BoolTransitionsBothWays) {
    animator->SetBool("IsMoving", true);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    // The frame that takes the transition also shows the new state's first sprite.
    EXPECT_EQ(Shown(), "zombie_walk_0");
    animator->SetBool("IsMoving", false);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, FloatThresholdsAreStrict) {
    animator->SetBool("IsMoving", true);
    Frames(1);
    // Table: Speed, the state after a frame (Walk->Run above 2, Run->Walk below 1.5).
    struct Case {
        float speed;
        const char* state;
    };
    // The rows build on one another, so their order matters. 2.0 is not above 2 and stays in Walk,
    // 2.01 enters Run, 1.5 is not below 1.5 and stays in Run, and 1.49 returns to Walk.
    for (Case c :
         {Case{2.0f, "Walk"}, Case{2.01f, "Run"}, Case{1.5f, "Run"}, Case{1.49f, "Walk"}}) {
        animator->SetFloat("Speed", c.speed);
        Frames(1);
        EXPECT_EQ(animator->currentStateName(), c.state) << "speed " << c.speed;
    }
}

TEST_F(AnimatorTest, IntEqualsAndNotEqual) {
    animator->SetInteger("Weapon", 1);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    animator->SetInteger("Weapon", 2);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Aim");
    EXPECT_EQ(renderer->sprite->name,
              "zombie_idle_0");  // a state without a clip leaves the sprite alone
    animator->SetInteger("Weapon", 0);
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, AnyStateTriggerFiresOnceAndIsConsumed) {
    animator->SetBool("IsMoving", true);
    Frames(1);
    animator->SetTrigger("Die");
    // GetBool on a trigger tells whether it is still waiting to be used.
    EXPECT_TRUE(animator->GetBool("Die"));
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Dead");
    EXPECT_FALSE(animator->GetBool("Die"));  // consumed by the transition
    EXPECT_EQ(Shown(), "zombie_dead_0");
    // A frame of the fixture lasts 0.1 s and the time in a state starts at zero on entry, so three
    // frames give 0.3. A re-entry through the any-state transition would have set it back.
    Frames(3);
    EXPECT_NEAR(animator->stateTime(), 0.3f, 1e-4f);  // no re-entry into Dead
    animator->SetTrigger("Die");
    Frames(1);
    EXPECT_NEAR(animator->stateTime(), 0.4f, 1e-4f);
    EXPECT_TRUE(animator->GetBool("Die"));  // nothing consumed it
}

TEST_F(AnimatorTest, TriggerWaitsForAStateThatUsesItAndResetClearsIt) {
    animator->SetBool("IsMoving", true);
    Frames(1);
    animator->SetTrigger("Attack");  // Walk has no Attack transition
    // A trigger no transition can use stays set across frames instead of expiring.
    Frames(2);
    EXPECT_EQ(animator->currentStateName(), "Walk");
    animator->SetBool("IsMoving", false);
    Frames(1);  // back to Idle
    Frames(1);  // Idle takes the waiting trigger
    EXPECT_EQ(animator->currentStateName(), "Attack");
    EXPECT_FALSE(animator->GetBool("Attack"));

    // Play jumps to the state at once, without a transition. The trigger is then set and cleared
    // before any frame runs, so the next frame finds nothing to act on.
    animator->Play("Idle");
    animator->SetTrigger("Attack");
    animator->ResetTrigger("Attack");
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, FramesStepAtTheClipRateAndLoop) {
    animator->SetBool("IsMoving", true);
    Frames(1);  // enters Walk at 8 fps
    std::vector<std::string> shown;
    // One step of 0.125 s is exactly one clip frame at 8 fps. The sprite is read before each step,
    // so the list starts with the first frame of the Walk just entered and wraps after the fourth.
    for (int i = 0; i < 6; ++i) {
        shown.push_back(Shown());
        engine.Frame(0.125f);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"zombie_walk_0", "zombie_walk_1", "zombie_walk_2",
                                               "zombie_walk_3", "zombie_walk_0", "zombie_walk_1"}));
    // The six steps above add up to 0.75 s, which is clip frame 6, and 6 modulo 4 is 2. A speed of
    // zero then holds that sprite however many frames pass.
    animator->speed = 0.0f;
    Frames(5);
    EXPECT_EQ(Shown(), "zombie_walk_2");
}

TEST_F(AnimatorTest, AClipRateBeyondAnyFrameCountStillShowsOneOfItsFrames) {
    // Rates come from data: a frame index past what an int holds still lands on a
    // frame, looping or not.
    for (bool loop : {true, false}) {
        auto c = std::make_shared<AnimatorController>();
        // After 0.1 s this rate gives a frame index near 1e29, while an int ends near 2.1e9. The
        // index has to be wrapped or limited before it is converted, as converting such a float to
        // int is undefined.
        c->AddState({"Spin", {{"walk_0", "walk_1", "walk_2"}, 1e30f, loop}});
        ASSERT_TRUE(c->Finalize(engine.log(), "test"));
        animator->SetController(c);
        Frames(2);
        EXPECT_GE(animator->currentFrame(), 0) << "loop " << loop;
        EXPECT_LT(animator->currentFrame(), 3) << "loop " << loop;
        if (!loop) {
            // A clip that does not loop is long past its end and rests on the last of its three
            // frames.
            EXPECT_EQ(animator->currentFrame(), 2);
        }
    }
}

TEST_F(AnimatorTest, ExitTimeLeavesAtTheEndOfAOnePassClip) {
    animator->SetTrigger("Attack");
    // This frame only enters Attack, with its time at zero, so its 0.05 s does not count towards
    // the clip. The next 0.1 s reaches the second frame at 10 fps, and the exit comes once the
    // time adds up to 0.2 s.
    engine.Frame(0.05f);
    ASSERT_EQ(animator->currentStateName(), "Attack");
    engine.Frame(0.1f);
    EXPECT_EQ(Shown(), "zombie_attack_1");
    engine.Frame(0.05f);  // 0.15 s of 0.2
    EXPECT_EQ(animator->currentStateName(), "Attack");
    engine.Frame(0.05f);
    EXPECT_EQ(animator->currentStateName(), "Idle");
}

TEST_F(AnimatorTest, OneControllerServesManySpriteSets) {
    GameObject* other = Make("Soldier");
    auto* otherRenderer = other->AddComponent<SpriteRenderer>();
    auto* otherAnimator = other->AddComponent<Animator>();
    otherAnimator->SetSpritePrefix("soldier_");
    // The pointer comes back raw, so it is wrapped with a deleter that does nothing; a normal one
    // would free the controller twice. The new pointer owns nothing, so the first animator must
    // keep the definition alive while the second uses it.
    otherAnimator->SetController(std::shared_ptr<const AnimatorController>(
        animator->controller(), [](const AnimatorController*) {}));  // the same definition
    otherAnimator->SetBool("IsMoving", true);
    Frames(1);
    EXPECT_EQ(otherRenderer->sprite->name, "soldier_walk_0");
    EXPECT_EQ(Shown(), "zombie_idle_0");  // parameters are per animator
}

TEST_F(AnimatorTest, UnknownOrMistypedParametersAreLoggedOnceAndIgnored) {
    // Set twice on purpose: a mistake repeated every frame must not fill the log.
    animator->SetBool("IsRunning", true);
    animator->SetBool("IsRunning", true);
    EXPECT_FALSE(animator->GetBool("IsRunning"));
    animator->SetFloat("IsMoving", 1.0f);  // a bool, not a float
    animator->SetTrigger("Speed");
    EXPECT_EQ(LogCount("'IsRunning' does not exist"), 1);
    EXPECT_EQ(LogCount("'IsMoving' is a bool, not a float"), 1);
    EXPECT_EQ(LogCount("'Speed' is a float, not a trigger"), 1);
    // The mistyped SetFloat must not have written through to the bool, or the next frame would
    // enter Walk.
    EXPECT_FALSE(animator->GetBool("IsMoving"));
    Frames(1);
    EXPECT_EQ(animator->currentStateName(), "Idle");

    // Without a controller there are no parameters or states to find; the calls must still return
    // normally, and the state name stays empty.
    auto* bare = Make("Bare")->AddComponent<Animator>();  // no controller at all
    bare->SetTrigger("Die");
    bare->Play("Walk");
    Frames(1);
    EXPECT_EQ(bare->currentStateName(), "");
}

TEST_F(AnimatorTest, UnfinalisedControllerIsRefused) {
    auto raw = std::make_shared<AnimatorController>();
    raw->AddState({"Idle", {}});
    animator->SetController(raw);
    // SetUp had already given this animator a working controller. A refusal leaves it with none,
    // not with the earlier one.
    EXPECT_EQ(animator->controller(), nullptr);
    EXPECT_TRUE(engine.log().Contains("not finalised"));
}

TEST_F(AnimatorTest, FacingTurnsTheSpriteUpTowardsTheDirection) {
    auto c = std::make_shared<AnimatorController>();
    c->AddParameter("X", AnimatorParamType::Float);
    c->AddParameter("Y", AnimatorParamType::Float);
    c->AddState({"Idle", {}});
    c->facingX = "X";
    c->facingY = "Y";
    ASSERT_TRUE(c->Finalize(engine.log(), "test"));
    animator->SetController(c);
    struct Case {
        Vec2 dir;
        float degrees;
    };
    // Zero degrees means facing up, and the angle is measured from there. The last row has no
    // direction and must keep the 90 degrees of the row before it, so it has to stay last. Only
    // the size of the angle is compared, so a half turn may come back as 180 or -180.
    for (Case k : {Case{{0, 1}, 0}, Case{{1, 0}, -90}, Case{{0, -1}, 180}, Case{{-1, 0}, 90},
                   Case{{0, 0}, 90}}) {
        animator->SetFloat("X", k.dir.x);
        animator->SetFloat("Y", k.dir.y);
        Frames(1);
        EXPECT_NEAR(std::abs(animator->transform().localRotation), std::abs(k.degrees), 1e-3f)
            << k.dir.x << "," << k.dir.y;
    }
}

// Finalize must go on after the first mistake: five different ones are planted and each has to be
// logged in a single call. They are an unknown target, an unknown source, a missing parameter, a
// bool test on a float and a number test on a trigger.
TEST(AnimatorControllerTest, FinalizeReportsBrokenReferences) {
    Log log;
    AnimatorController c;
    c.name = "broken";
    c.AddParameter("Die", AnimatorParamType::Trigger);
    c.AddParameter("Speed", AnimatorParamType::Float);
    c.AddState({"Idle", {}});
    c.AddTransition("Idle", "Nowhere", {});
    c.AddTransition("Limbo", "Idle", {});
    c.AddAnyStateTransition("Idle", {{"Missing", ConditionMode::If}});
    c.AddAnyStateTransition("Idle", {{"Speed", ConditionMode::If}});
    c.AddAnyStateTransition("Idle", {{"Die", ConditionMode::Equals, 1}});
    EXPECT_FALSE(c.Finalize(log, "walker.json"));
    EXPECT_FALSE(c.finalized());
    for (const char* fragment :
         {"'Nowhere'", "'Limbo'", "'Missing'", "suit parameter 'Speed'", "suit parameter 'Die'"})
        EXPECT_TRUE(log.Contains(fragment)) << fragment;
    // The second argument of Finalize says where the controller came from and appears in the
    // messages, apart from the controller's own name, "broken".
    EXPECT_TRUE(log.Contains("walker.json"));
}

}  // namespace
}  // namespace dw
