// Scene loading: synchronous and asynchronous builds, the switch, and teardown order.
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneTestSupport.h"

namespace dw::test {
namespace {

// Build functions, build steps and tracers write into the same trace, so one list shows how
// building and lifecycle callbacks interleave.
class SceneManagerTest : public SceneTest {
protected:
    /// Registers `index` with one object "<label>" carrying a tracer and `steps` extra build steps.
    void RegisterTraced(int index, const std::string& label, int steps) {
        // The builder runs when a load reaches it, long after this function has returned, so label
        // and steps are captured by value. It makes its object at once but only queues the steps,
        // which the manager runs afterwards.
        engine.scenes().Register(index, label, [this, label, steps](Scene& s, SceneSteps& queue) {
            trace.push_back(label + " built");
            s.CreateGameObject(label)->AddComponent<Tracer>(&trace, label);
            for (int i = 0; i < steps; ++i)
                queue.Add(
                    [this, label, i] { trace.push_back(label + " step " + std::to_string(i)); });
        });
    }
};

TEST_F(SceneManagerTest, SyncLoadRunsEverythingAtTheEndOfTheFrame) {
    RegisterTraced(1, "menu", 0);
    RegisterTraced(2, "game", 2);
    engine.scenes().LoadScene(1);
    EXPECT_TRUE(Take().empty());  // nothing happens until the end of the frame
    Frames();
    // Discards the entries from menu's build and wake-up, so that the next check sees a single
    // ordinary frame.
    Take();
    // Start belongs to the frame after the switch, just before the first Update.
    Frames();
    EXPECT_EQ(Take(), (Trace{"menu.Start", "menu.Update", "menu.LateUpdate"}));

    Scene* menu = engine.activeScene();
    Tracer* menuTracer = menu->Find("menu")->GetComponent<Tracer>();
    // Runs in the middle of the switch, when the new scene is already built but not yet active.
    menuTracer->hooks["OnDestroy"] = [&] {
        EXPECT_EQ(engine.activeScene(), menu);  // the old scene is still the active one
    };
    engine.scenes().LoadScene(2);
    Frames();
    // The old scene's frame completes, then the whole build, then old teardown, then wake-up.
    EXPECT_EQ(Take(),
              (Trace{"menu.Update", "menu.LateUpdate", "game built", "game step 0", "game step 1",
                     "menu.OnDisable", "menu.OnDestroy", "game.Awake", "game.OnEnable"}));
    EXPECT_EQ(engine.activeScene()->buildIndex(), 2);
    EXPECT_EQ(engine.activeScene()->name(), "game");
}

TEST_F(SceneManagerTest, NewSceneIsActiveDuringItsAwake) {
    Scene* seen = nullptr;
    engine.scenes().Register(1, "next", [&](Scene& s, SceneSteps&) {
        Tracer* t = s.CreateGameObject("x")->AddComponent<Tracer>(&trace, "x");
        // The tracer pointer is a local of the builder and the hook fires after the builder has
        // returned, so it is copied, while seen outlives both and is taken by reference.
        t->hooks["Awake"] = [&, t] {
            seen = engine.activeScene();
            EXPECT_EQ(&t->scene(), seen);
        };
        EXPECT_NE(engine.activeScene(), &s);  // still building
    });
    engine.scenes().LoadScene(1);
    Frames();
    ASSERT_NE(seen, nullptr);
    EXPECT_EQ(seen->buildIndex(), 1);
}

TEST_F(SceneManagerTest, AsyncLoadRunsOneStepPerFrameWithProgress) {
    RegisterTraced(1, "menu", 0);
    engine.scenes().LoadScene(1);
    Frames();
    // The builder and three steps make four units of work, so progress moves in quarters.
    RegisterTraced(2, "game", 3);
    Take();

    auto op = engine.scenes().LoadSceneAsync(2);
    ASSERT_NE(op, nullptr);
    EXPECT_TRUE(engine.scenes().IsLoading());
    std::vector<float> progress;
    std::vector<int> activeIndex;
    // The limit of 10 ends the loop if the load never completes, so the test fails instead of
    // hanging.
    while (!op->isDone && progress.size() < 10) {
        Frames();
        progress.push_back(op->progress);
        activeIndex.push_back(engine.activeScene()->buildIndex());
    }
    // Builder, then three steps: the switch happens in the frame of the last step.
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(activeIndex, (std::vector<int>{1, 1, 1, 2}));
    EXPECT_FALSE(engine.scenes().IsLoading());

    // Menu still updates in the frame that ends with the switch, so four frames of loading give
    // four updates.
    Trace t = Take();
    // Gives the position of an event's first entry, so that two events can be compared for order.
    auto at = [&](const std::string& e) { return std::find(t.begin(), t.end(), e) - t.begin(); };
    // The old scene keeps running while the new one builds.
    EXPECT_EQ(std::count(t.begin(), t.end(), "menu.Update"), 4);
    EXPECT_LT(at("game built"), at("game step 0"));
    EXPECT_LT(at("game step 2"), at("menu.OnDestroy"));
    EXPECT_LT(at("menu.OnDestroy"), at("game.Awake"));
    EXPECT_EQ(t.back(), "game.OnEnable");
}

TEST_F(SceneManagerTest, AsyncSceneWithoutStepsSwitchesInOneFrame) {
    RegisterTraced(1, "quick", 0);
    // With no steps queued the builder is the only unit of work, so progress goes from 0 straight
    // to 1.
    auto op = engine.scenes().LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->progress, 0.0f);
    EXPECT_FALSE(op->isDone);
    Frames();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(op->progress, 1.0f);
}

TEST_F(SceneManagerTest, UnknownIndexIsLoggedAndIgnored) {
    Scene* before = engine.activeScene();
    engine.scenes().LoadScene(42);
    // The asynchronous call has no operation to hand back for an unknown index, so callers must be
    // ready for null.
    EXPECT_EQ(engine.scenes().LoadSceneAsync(43), nullptr);
    EXPECT_TRUE(engine.log().Contains("build index 42"));
    EXPECT_TRUE(engine.log().Contains("build index 43"));
    // A load takes effect at the end of a frame, so the active scene is compared only after one
    // has run.
    Frames();
    EXPECT_EQ(engine.activeScene(), before);
}

TEST_F(SceneManagerTest, LoadRequestedWhileBuildingReplacesThePendingOne) {
    RegisterTraced(2, "target", 0);
    engine.scenes().Register(1, "detour", [this](Scene& s, SceneSteps& steps) {
        s.CreateGameObject("detour")->AddComponent<Tracer>(&trace, "detour");
        // This request drops the half-built detour scene: its remaining step does not run and its
        // tracer never wakes.
        steps.Add([this] { engine.scenes().LoadScene(2); });
        steps.Add([this] { trace.push_back("detour step after the request"); });
    });
    auto op = engine.scenes().LoadSceneAsync(1);
    // The first frame runs the builder and the second the step that asks for scene 2; the other
    // two leave room for that load to finish.
    Frames(4);
    EXPECT_EQ(engine.activeScene()->buildIndex(), 2);
    Trace t = Take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "detour step after the request"), 0);
    EXPECT_EQ(std::count(t.begin(), t.end(), "detour.Awake"), 0);
    // Code that waits for isDone can't count on it becoming true once another load has taken over.
    EXPECT_FALSE(op->isDone);  // that load never completed
}

TEST_F(SceneManagerTest, AwakeMayRequestTheNextScene) {
    RegisterTraced(2, "game", 0);
    engine.scenes().Register(1, "splash", [this](Scene& s, SceneSteps&) {
        Tracer* t = s.CreateGameObject("splash")->AddComponent<Tracer>(&trace, "splash");
        // The request arrives during the switch to splash. That switch still completes, so the
        // first frame ends with scene 1 active and its operation done, and scene 2 follows in the
        // next frame.
        t->hooks["Awake"] = [this] { engine.scenes().LoadScene(2); };
    });
    auto op = engine.scenes().LoadSceneAsync(1);
    Frames();
    EXPECT_TRUE(op->isDone);
    EXPECT_EQ(engine.activeScene()->buildIndex(), 1);
    Frames();
    EXPECT_EQ(engine.activeScene()->buildIndex(), 2);
}

TEST_F(SceneManagerTest, UnloadDestroysTheActiveSceneWithCallbacks) {
    RegisterTraced(1, "menu", 0);
    engine.scenes().LoadScene(1);
    Frames(2);
    Take();
    // Unlike LoadScene, this acts at once: the callbacks are in the trace before another frame
    // runs.
    engine.scenes().UnloadAll();
    EXPECT_EQ(Take(), (Trace{"menu.OnDisable", "menu.OnDestroy"}));
    EXPECT_EQ(engine.activeScene(), nullptr);
    Frames();  // a frame without a scene is harmless
}

TEST_F(SceneManagerTest, ObjectsSpawnedDuringTeardownDoNotWake) {
    RegisterTraced(1, "menu", 0);
    RegisterTraced(2, "game", 0);
    engine.scenes().LoadScene(1);
    Frames();
    Tracer* t = engine.activeScene()->Find("menu")->GetComponent<Tracer>();
    // The scene pointer is captured now, so the hook adds its object to the menu scene that is
    // being torn down, whatever the active scene is by then.
    t->hooks["OnDestroy"] = [this, s = engine.activeScene()] {
        s->CreateGameObject("late")->AddComponent<Tracer>(&trace, "late");
    };
    engine.scenes().LoadScene(2);
    Frames();
    Trace got = Take();
    EXPECT_EQ(std::count(got.begin(), got.end(), "late.Awake"), 0);
}

}  // namespace
}  // namespace dw::test
