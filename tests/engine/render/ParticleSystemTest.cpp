/*
 * Runs particle systems inside a test scene and checks how they emit, move, age and are drawn.
 * Most tests take a stopped system from AddSystem and set its modules. They then either call Play
 * and advance time with Frames, 0.1 s a frame, or call Emit for particles at once without playing.
 * Results are read from the live particles or, for drawing, from the DrawList that a
 * RenderCollector fills using the scene's camera. Settings come before Play or Emit, because a
 * particle's start values are fixed at its birth.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderCollector.h"
#include "engine/render/RenderSystem.h"
#include "engine/time/Time.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

class ParticleSystemTest : public test::SceneFixture {
protected:
    // A system that does not start by itself, so each test sets it up first.
    ParticleSystem* AddSystem(Vec2 at = {}) {
        auto* ps = Make("Particles", at)->AddComponent<ParticleSystem>();
        // A new system plays at once by default, so it is stopped and cleared here; changing
        // playOnAwake alone would come too late for that first start.
        ps->Stop(true);
        ps->main.playOnAwake = false;
        return ps;
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
    ParticleSystem* ps = AddSystem();
    ps->emission.rateOverTime = 10.0f;
    // Equal minimum and maximum take the randomness out, so exact counts can be expected.
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 0.5f;
    ps->Play();
    // Table: frames of 0.1 s elapsed, particles alive. Each frame's new ones are
    // born at its end; a particle lives 5 frames.
    struct Case {
        int frames;
        int alive;
    };
    int elapsed = 0;
    // Frame counts are totals since Play, so the loop runs just the difference. At a rate of 10
    // each frame adds one particle; from frame 6 on, one dies for each one born and the count
    // stays at 5.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{5, 5}, Case{6, 5}, Case{20, 5}}) {
        Frames(c.frames - elapsed);
        elapsed = c.frames;
        EXPECT_EQ(ps->particleCount(), c.alive) << "after " << c.frames << " frames";
    }
    for (const Particle& p : ps->particles())
        EXPECT_LT(p.age, 0.5f);
}

TEST_F(ParticleSystemTest, ParticlesAdvanceInScaledTime) {
    ParticleSystem* ps = AddSystem();
    ps->emission.rateOverTime = 10.0f;
    ps->Play();
    engine.time().timeScale = 0.0f;
    Frames(10);
    EXPECT_EQ(ps->particleCount(), 0);
    engine.time().timeScale = 2.0f;
    Frames(5);  // 1 s of game time
    // Five frames of 0.1 s at double speed make 1 s, and 10 a second gives 10. Had the paused
    // frames been saved up, there would be more.
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleAndANonLoopingSystemEnds) {
    ParticleSystem* ps = AddSystem();
    ps->main.looping = false;
    ps->main.duration = 1.0f;
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 0.35f;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 20, 1, 0.0f}, {0.5f, 3, 2, 0.2f}};  // 20 at 0; 3 at 0.5 and 0.7
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 20);
    Frames(5);  // t = 0.6: the first burst died at 0.35, the 0.5 one is alive
    EXPECT_EQ(ps->particleCount(), 3);
    Frames(2);  // t = 0.8: the 0.7 burst
    // The burst from 0.5 is 0.3 s old, still under its lifetime of 0.35, so both groups of 3 are
    // alive.
    EXPECT_EQ(ps->particleCount(), 6);
    EXPECT_TRUE(ps->isPlaying());
    // This reaches 1.6 s, while the last burst, from 0.7, is gone by 1.05.
    Frames(8);  // past the duration and every lifetime
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, LoopingSystemRepeatsItsBursts) {
    ParticleSystem* ps = AddSystem();
    ps->main.duration = 0.5f;
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 10.0f;
    ps->emission.rateOverTime = 0.0f;
    ps->emission.bursts = {{0.0f, 4}};
    ps->Play();
    // Four cycles of 4 particles make 16, and the lifetime of 10 s keeps them all. Counting at 1.9
    // s and 2.1 s stays clear of the cycle start at 2.0, where rounding in the summed frame times
    // could tip the result.
    Frames(19);  // 1.9 s: cycles started at 0, 0.5, 1.0, 1.5
    EXPECT_EQ(ps->particleCount(), 16);
    Frames(2);
    EXPECT_EQ(ps->particleCount(), 20);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEmission) {
    ParticleSystem* ps = AddSystem();
    ps->main.maxParticles = 7;
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 100.0f;
    ps->emission.rateOverTime = 100.0f;
    ps->Play();
    // Half a second at 100 a second asks for 50 particles; the cap leaves 7.
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 7);
}

TEST_F(ParticleSystemTest, AHugeRateFillsUpToTheCapInsteadOfEmittingNothing) {
    // Rates come from content files: one far beyond what a frame can hold still
    // fills the system to its cap.
    ParticleSystem* ps = AddSystem();
    ps->main.maxParticles = 50;
    // One frame of 0.1 s then owes 1e29 particles, more than a 64-bit integer can hold, so the
    // number has to be limited before it becomes a count.
    ps->emission.rateOverTime = 1e30f;
    ps->Play();
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 50);
}

TEST_F(ParticleSystemTest, StopEndsEmissionButLetsParticlesLive) {
    ParticleSystem* ps = AddSystem();
    ps->emission.rateOverTime = 10.0f;
    // Lying between two frame times, 0.95 avoids a tie when an age is compared with the lifetime.
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 0.95f;
    ps->Play();
    Frames(5);
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 5);
    // The oldest particle was born at 0.1 s, so at 1.0 s it is 0.9 s old and alive; one frame
    // later it is past 0.95.
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 5);
    Frames(1);
    EXPECT_EQ(ps->particleCount(), 4);  // the oldest reached its lifetime
    Frames(10);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->Play();
    Frames(3);
    EXPECT_EQ(ps->particleCount(), 3);
    ps->Stop(true);
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DisabledEmissionEmitsNothingWhilePlaying) {
    ParticleSystem* ps = AddSystem();
    // The switch covers bursts as well as the rate, and the system still counts as playing.
    ps->emission.enabled = false;
    ps->emission.bursts = {{0.0f, 5}};
    ps->Play();
    Frames(10);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, PlayOnAwakeAndPrewarm) {
    auto* ps = Make("Rain")->AddComponent<ParticleSystem>();  // plays on awake by default
    EXPECT_TRUE(ps->isPlaying());

    ParticleSystem* warm = AddSystem();
    warm->main.prewarm = true;
    warm->main.duration = 2.0f;
    warm->emission.rateOverTime = 30.0f;
    warm->main.startLifetimeMin = warm->main.startLifetimeMax = 1.0f;
    warm->Play();
    // Already at the steady state of rate × lifetime, before any frame.
    EXPECT_NEAR(warm->particleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, ForcesAndSpeedMoveParticles) {
    ParticleSystem* ps = AddSystem({5, 5});
    ps->main.startSpeedMin = ps->main.startSpeedMax = 2.0f;
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 10.0f;
    ps->shape.direction = 0.0f;  // to the right
    ps->forceOverLifetime.force = {0.0f, -10.0f};
    ps->Emit(1);
    Frames(10);  // 1 s in ten steps
    ASSERT_EQ(ps->particleCount(), 1);
    const Particle& p = ps->particles()[0];
    EXPECT_NEAR(p.velocity.x, 2.0f, 1e-4f);
    EXPECT_NEAR(p.velocity.y, -10.0f, 1e-3f);
    EXPECT_NEAR(p.position.x, 7.0f, 1e-3f);
    // With velocity updated before position, the fall is 0.1 * (1 + 2 + ... + 10) * 0.1 * 10 = 5.5
    // units, to y -0.5, against 5 for the exact formula.
    EXPECT_LT(p.position.y, 5.0f - 4.0f);  // semi-implicit steps fall a little more than ½gt²

    // The start direction turns with the object.
    ParticleSystem* turned = AddSystem();
    turned->transform().localRotation = 90.0f;
    turned->main.startSpeedMin = turned->main.startSpeedMax = 1.0f;
    turned->shape.direction = 0.0f;
    turned->Emit(1);
    // Read without running a frame, so this is the velocity given at birth: direction 0 turned by
    // 90 degrees points up.
    EXPECT_NEAR(turned->particles()[0].velocity.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned->particles()[0].velocity.y, 1.0f, 1e-5f);
}

TEST_F(ParticleSystemTest, ShapesPlaceParticlesInside) {
    ParticleSystem* box = AddSystem({10, 0});
    box->shape.type = ParticleShapeType::Box;
    box->shape.boxSize = {4, 2};
    box->main.startSpeedMin = box->main.startSpeedMax = 0.0f;
    box->Emit(200);
    ParticleSystem* circle = AddSystem({-10, 0});
    circle->shape.type = ParticleShapeType::Circle;
    circle->shape.radius = 3.0f;
    circle->main.startSpeedMin = circle->main.startSpeedMax = 0.0f;
    circle->Emit(200);
    float spreadX = 0;
    // With no speed and no frames run, the positions are those at birth, and the limits are half
    // the box size around the object.
    for (const Particle& p : box->particles()) {
        EXPECT_LE(std::abs(p.position.x - 10), 2.0f);
        EXPECT_LE(std::abs(p.position.y), 1.0f);
        spreadX = std::max(spreadX, std::abs(p.position.x - 10));
    }
    EXPECT_GT(spreadX, 1.5f);  // not all bunched at the centre
    for (const Particle& p : circle->particles())
        EXPECT_LE(Vec2::Distance(p.position, {-10, 0}), 3.0f + 1e-4f);
}

TEST_F(ParticleSystemTest, SameSeedSameParticles) {
    // Each run builds its own engine, so the seed is the one thing that differs between runs.
    // Random speed, spread and place on the circle all feed into x, and the system starts by
    // itself.
    auto run = [](std::uint64_t seed) {
        Engine e(EngineConfig{seed});
        e.scenes().Register(0, "T", [](Scene&, SceneSteps&) {});
        e.scenes().LoadScene(0);
        e.Frame(0.0f);
        auto* ps = e.activeScene()->CreateGameObject("P")->AddComponent<ParticleSystem>();
        ps->shape.type = ParticleShapeType::Circle;
        ps->main.startSpeedMin = 0.5f;
        ps->main.startSpeedMax = 3.0f;
        ps->shape.spread = 90.0f;
        ps->emission.rateOverTime = 20.0f;
        for (int i = 0; i < 30; ++i)
            e.Frame(0.1f);
        std::vector<float> xs;
        for (const Particle& p : ps->particles())
            xs.push_back(p.position.x);
        return xs;
    };
    std::vector<float> a = run(42), b = run(42), c = run(43);
    // Two empty lists would compare equal and prove nothing.
    ASSERT_FALSE(a.empty());
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, EffectsDoNotShiftTheGamesRandomSequence) {
    Random::State before = engine.random().GetState();
    ParticleSystem* ps = AddSystem();
    ps->emission.rateOverTime = 50.0f;
    ps->Play();
    Frames(5);
    ASSERT_GT(ps->particleCount(), 0);
    Random::State after = engine.random().GetState();
    // The state is compared word by word: one draw from the game's generator by the effect would
    // change it. The check above makes sure that particles were really emitted.
    EXPECT_TRUE(std::equal(std::begin(before.s), std::end(before.s), std::begin(after.s)));
}

TEST_F(ParticleSystemTest, DrawsColouredSizedQuadsCulledToTheView) {
    auto* cam = Make("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 5.0f;
    ParticleSystem* ps = AddSystem();
    ps->main.startSizeMin = ps->main.startSizeMax = 0.5f;
    ps->main.startLifetimeMin = ps->main.startLifetimeMax = 1.0f;
    ps->main.startSpeedMin = ps->main.startSpeedMax = 0.0f;
    ps->main.startColor = {1, 0.5f, 0, 1};
    // The gradient multiplies the start colour. Halfway from white to clear is 0.5 in each
    // channel, so alpha becomes 0.5 and green 0.5 * 0.5 = 0.25.
    ps->colorOverLifetime = ColorGradient({{0.0f, Color::White()}, {1.0f, Color::Clear()}});
    ps->sizeOverLifetime = Curve({{0, 1, 0, 0}, {1, 3, 0, 0}});
    ps->SetSortingLayer("Effects");
    ps->Emit(1);
    Frames(5);  // half its life
    ParticleSystem* far = AddSystem({100, 0});
    far->Emit(3);

    RenderCollector collector;
    DrawList list;
    collector.Collect(*scene, engine.render(), {100, 100}, list);
    // On a square screen the view is 10 units wide around the origin, so the three particles at x
    // 100 are culled and one quad is left.
    ASSERT_EQ(list.world.size(), 1u);
    const DrawQuad& q = list.world[0];
    EXPECT_NEAR(q.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(q.color.g, 0.25f, 1e-3f);
    EXPECT_NEAR(q.pos[1].x - q.pos[0].x, 0.5f * 2.0f, 1e-3f);  // the curve is at 2 halfway
    EXPECT_EQ(q.texture, kWhiteTexture);
}

TEST_F(ParticleSystemTest, FollowCameraKeepsTheEmitterOverTheView) {
    auto* cam = Make("Camera", {30, -7})->AddComponent<Camera>();
    ParticleSystem* rain = AddSystem();
    rain->shape.followCamera = true;
    rain->shape.type = ParticleShapeType::Box;
    rain->shape.boxSize = {12, 8};
    rain->Play();
    Frames(2);
    EXPECT_EQ(rain->transform().position(), cam->transform().position());
    // The emitter began at the origin, so a particle born before it was moved to the camera would
    // lie about 30 units off and fail.
    for (const Particle& p : rain->particles())
        EXPECT_LE(std::abs(p.position.x - 30), 6.0f);
}

TEST_F(ParticleSystemTest, LocalSpaceParticlesMoveWithTheObject) {
    ParticleSystem* local = AddSystem();
    local->main.simulationSpace = SimulationSpace::Local;
    local->main.startSpeedMin = local->main.startSpeedMax = 0.0f;
    local->Emit(1);
    ParticleSystem* world = AddSystem();
    world->main.startSpeedMin = world->main.startSpeedMax = 0.0f;
    world->Emit(1);
    // Both objects move after their particle was born and no frame follows, so any shift in the
    // drawn quads comes from the transform at drawing time.
    local->transform().localPosition = {3, 0};
    world->transform().localPosition = {3, 0};

    auto* cam = Make("Camera")->AddComponent<Camera>();
    cam->orthographicSize = 10.0f;
    RenderCollector collector;
    DrawList list;
    collector.Collect(*scene, engine.render(), {100, 100}, list);
    ASSERT_EQ(list.world.size(), 2u);
    // The average of two opposite corners is the quad's middle, whatever its size.
    auto centre = [](const DrawQuad& q) { return (q.pos[0] + q.pos[2]) * 0.5f; };
    EXPECT_NEAR(centre(list.world[0]).x, 3.0f, 1e-4f);  // local: follows
    EXPECT_NEAR(centre(list.world[1]).x, 0.0f, 1e-4f);  // world: stays
}

}  // namespace
}  // namespace dw
