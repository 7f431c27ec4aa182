// The forest of BM_ForestStep (bench/PhysicsBench.cpp) on Box2D alone, as a
// program without our engine would build it: the same trees from the same
// draws, grouped as fixtures on one static body per 32 m chunk, the same 100
// walkers setting their velocity each step, the same step, and the walkers'
// positions read back after it. The ratio of the two is our layer's cost.
#include <cmath>
#include <cstdint>
#include <map>
#include <vector>

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "engine/core/GridCell.h"
#include "engine/core/Random.h"
#include "engine/core/Vec2.h"

namespace {

constexpr int kTrees = 7500;
constexpr int kWalkers = 100;
constexpr float kWorldSize = 400.0f;
constexpr float kChunkSize = 32.0f;
constexpr float kStep = 0.02f;

// Bodies live inside world and are freed with it, so the pointers in walkers must not outlast this
// struct. Entry i of walkers, headings and positions belongs to the same walker.
struct RawForest {
    RawForest() : world(b2Vec2(0.0f, -9.81f)) {
        // Separate statements fix the draw order as x, y, radius. With seed 42 that order must
        // stay in step with Forest in PhysicsBench.cpp, or the two forests differ.
        dw::Random random(42);
        std::map<std::int64_t, b2Body*> chunks;
        for (int i = 0; i < kTrees; ++i) {
            float x = random.Range(0.0f, kWorldSize);
            float y = random.Range(0.0f, kWorldSize);
            float radius = random.Range(0.2f, 0.6f);
            const int cx = dw::GridCell(x, kChunkSize), cy = dw::GridCell(y, kChunkSize);
            // Packs both cell numbers into one key, cx in the upper 32 bits. Going through
            // uint32_t keeps a negative cy from sign-extending over cx. Cell (3, 5) gives 3 * 2^32
            // + 5.
            const std::int64_t key =
                (static_cast<std::int64_t>(cx) << 32) | static_cast<std::uint32_t>(cy);
            // A new key yields a null pointer. Because chunk is a reference, the assignment below
            // stores the new body in the map for later trees.
            b2Body*& chunk = chunks[key];
            b2Vec2 origin(static_cast<float>(cx) * kChunkSize, static_cast<float>(cy) * kChunkSize);
            if (!chunk) {
                b2BodyDef def;
                def.type = b2_staticBody;
                def.position = origin;
                chunk = world.CreateBody(&def);
            }
            b2CircleShape circle;
            // Fixture shapes are placed relative to their body. A tree at x = 100 in cell 3 has
            // origin 96 and local x 4.
            circle.m_p = b2Vec2(x, y) - origin;
            circle.m_radius = radius;
            b2FixtureDef fixture;
            // Pointing at a stack object is fine here because CreateFixture clones the shape.
            fixture.shape = &circle;
            fixture.friction = 0.0f;
            fixture.density = 1.0f;
            chunk->CreateFixture(&fixture);
        }
        for (int i = 0; i < kWalkers; ++i) {
            float x = random.Range(150.0f, 250.0f);
            float y = random.Range(150.0f, 250.0f);
            b2BodyDef def;
            def.type = b2_dynamicBody;
            def.position.Set(x, y);
            def.fixedRotation = true;
            def.angularDamping = 0.05f;
            // Cancels the world's gravity for walkers, which move only by the velocity set in Step
            // and by contacts.
            def.gravityScale = 0.0f;
            b2Body* body = world.CreateBody(&def);
            b2CircleShape circle;
            circle.m_radius = 0.25f;
            b2FixtureDef fixture;
            fixture.shape = &circle;
            fixture.friction = 0.0f;
            fixture.density = 1.0f;
            body->CreateFixture(&fixture);
            b2MassData mass;
            body->GetMassData(&mass);
            // Rescales the walker to mass 1. The inertia must be scaled first, while mass.mass
            // still holds the value computed from density. This has to follow CreateFixture, which
            // recomputes the body's mass.
            mass.I *= 1.0f / mass.mass;
            mass.mass = 1.0f;
            body->SetMassData(&mass);
            walkers.push_back(body);
            headings.push_back(dw::Vec2{1.0f, 0.0f}.Rotated(random.Range(0.0f, 360.0f)));
        }
        positions.resize(walkers.size());
        world.Step(kStep, 8, 3);
    }

    void Step() {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            // At 1.5 degrees a step a heading closes its circle in 240 steps, which is 4.8 s of
            // simulated time.
            headings[i] = headings[i].Rotated(1.5f);
            dw::Vec2 v = headings[i] * 2.0f;
            walkers[i]->SetLinearVelocity(b2Vec2(v.x, v.y));
        }
        world.Step(kStep, 8, 3);
        for (std::size_t i = 0; i < walkers.size(); ++i)
            positions[i] = walkers[i]->GetPosition();
    }

    b2World world;
    std::vector<b2Body*> walkers;
    std::vector<dw::Vec2> headings;
    std::vector<b2Vec2> positions;
};

void BM_ForestStepRawBox2D(benchmark::State& state) {
    RawForest forest;
    for (auto _ : state)
        forest.Step();
    state.counters["box2d_bodies"] = forest.world.GetBodyCount();
}
BENCHMARK(BM_ForestStepRawBox2D)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
