// One physics step of a forest: 7500 trees over 400 x 400 m and 100 bodies
// walking through it (the player, zombies, a car), with the trees as chunked
// scenery and, for comparison, as one static body each. The same forest built
// on Box2D alone (bench/RawForestBench.cpp) is the yardstick for our layer.
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace {

constexpr int kTrees = 7500;
constexpr int kWalkers = 100;
constexpr float kWorldSize = 400.0f;
constexpr float kStep = 0.02f;

struct Forest {
    explicit Forest(bool bodyPerTree) {
        engine.scenes().Register(0, "Forest", [](dw::Scene&, dw::SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        dw::Random random(42);
        for (int i = 0; i < kTrees; ++i) {
            dw::GameObject* tree = scene->CreateGameObject("Tree");
            tree->transform.SetPosition(
                {random.Range(0.0f, kWorldSize), random.Range(0.0f, kWorldSize)});
            if (bodyPerTree) tree->AddComponent<dw::Rigidbody2D>(dw::BodyType::Static);
            tree->AddComponent<dw::CircleCollider2D>(random.Range(0.2f, 0.6f));
        }
        for (int i = 0; i < kWalkers; ++i) {
            dw::GameObject* walker = scene->CreateGameObject("Walker");
            walker->transform.SetPosition(
                {random.Range(150.0f, 250.0f), random.Range(150.0f, 250.0f)});
            auto* rb = walker->AddComponent<dw::Rigidbody2D>();
            rb->SetFreezeRotation(true);
            walker->AddComponent<dw::CircleCollider2D>(0.25f);
            walkers.push_back(rb);
            headings.push_back(dw::Vec2{1.0f, 0.0f}.Rotated(random.Range(0.0f, 360.0f)));
        }
        scene->physics().Step(kStep);  // builds everything before timing
    }

    // Walkers set their velocity every step, as the game's movers do, and turn
    // slowly so they keep running into trees.
    void Step() {
        for (std::size_t i = 0; i < walkers.size(); ++i) {
            headings[i] = headings[i].Rotated(1.5f);
            walkers[i]->SetVelocity(headings[i] * 2.0f);
        }
        scene->physics().Step(kStep);
    }

    dw::Engine engine;
    dw::Scene* scene = nullptr;
    std::vector<dw::Rigidbody2D*> walkers;
    std::vector<dw::Vec2> headings;
};

void BM_ForestStep(benchmark::State& state) {
    Forest forest(false);
    for (auto _ : state)
        forest.Step();
    state.counters["box2d_bodies"] = forest.scene->physics().nativeBodyCount();
}
BENCHMARK(BM_ForestStep)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_StepForestOfTreeBodies(benchmark::State& state) {
    Forest forest(true);
    for (auto _ : state)
        forest.Step();
    state.counters["box2d_bodies"] = forest.scene->physics().nativeBodyCount();
}
BENCHMARK(BM_StepForestOfTreeBodies)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

// Every walker casts one sight ray of 18 m per step, as zombies do.
void BM_SightRaysInForest(benchmark::State& state) {
    Forest forest(false);
    dw::PhysicsWorld& physics = forest.scene->physics();
    for (auto _ : state)
        for (std::size_t i = 0; i < forest.walkers.size(); ++i)
            benchmark::DoNotOptimize(
                physics.Raycast(forest.walkers[i]->position(), forest.headings[i], 18.0f));
}
BENCHMARK(BM_SightRaysInForest)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(9)
    ->ReportAggregatesOnly(true);

}  // namespace
