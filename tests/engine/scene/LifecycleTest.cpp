// Lifecycle order and activation of components.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/time/Task.h"

namespace dw::test {
namespace {

using LifecycleTest = SceneTest;

TEST_F(LifecycleTest, FullLifeInOrder) {
    Tracer* a = Spawn("a");
    EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable"}));  // at once in a running scene
    Frames();
    // FixedUpdate is missing because the default test frame is too short to fill a fixed step.
    EXPECT_EQ(Take(), (Trace{"a.Start", "a.Update", "a.LateUpdate"}));
    engine.Frame(0.02f);  // exactly one fixed step, run before Update
    EXPECT_EQ(Take(), (Trace{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    a->gameObject().SetActive(false);
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.OnDisable"}));
    a->gameObject().SetActive(true);
    // Requested before any frame has run, so the reactivated object gets no further Update between
    // its OnEnable and its OnDisable.
    scene->Destroy(&a->gameObject());
    Frames(2);
    // Start already ran once; destruction disables first and destroys after.
    EXPECT_EQ(Take(), (Trace{"a.OnEnable", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, SceneBuiltObjectsAllWakeBeforeAnyEnable) {
    // Objects made by a scene's build function are woken as a group, unlike those spawned into a
    // running scene, which get Awake and OnEnable one object at a time.
    engine.scenes().Register(1, "Built", [this](Scene& s, SceneSteps&) {
        for (const char* label : {"a", "b"})
            s.CreateGameObject(label)->AddComponent<Tracer>(&trace, label);
    });
    engine.scenes().LoadScene(1);
    // This frame completes the load and wakes the objects. Start and the update passes wait for
    // the following frame.
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.Awake", "b.Awake", "a.OnEnable", "b.OnEnable"}));
    // Each pass runs over all components before the next one begins, so both Starts come before
    // the first Update.
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.Start", "b.Start", "a.Update", "b.Update", "a.LateUpdate",
                             "b.LateUpdate"}));
}

TEST_F(LifecycleTest, InactiveParentHoldsBackEveryCallback) {
    GameObject* parent = scene->CreateGameObject("parent");
    parent->SetActive(false);
    Tracer* child = Spawn("child", parent);
    Frames(3);
    EXPECT_TRUE(Take().empty());
    EXPECT_FALSE(child->isActiveAndEnabled());

    // The callbacks come from inside this call: the trace is checked before any frame runs.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Trace{"child.Awake", "child.OnEnable"}));
    Frames();
    EXPECT_EQ(Take(), (Trace{"child.Start", "child.Update", "child.LateUpdate"}));
}

TEST_F(LifecycleTest, AwakeAndStartOnlyOnceAcrossToggles) {
    Tracer* a = Spawn("a");
    Frames();
    for (int i = 0; i < 3; ++i) {
        // Off and on again without a frame between them still gives both callbacks, because each
        // toggle takes effect at once and is not merged with the next.
        a->gameObject().SetActive(false);
        a->gameObject().SetActive(true);
        Frames();
    }
    Trace t = Take();
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.Awake"), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.Start"), 1);
    // One from the spawn and three from the toggles, whereas OnDisable has only the three.
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.OnEnable"), 4);
    EXPECT_EQ(std::count(t.begin(), t.end(), "a.OnDisable"), 3);
}

TEST_F(LifecycleTest, SetActiveOnChildOfInactiveParentChangesNothingYet) {
    GameObject* parent = scene->CreateGameObject("parent");
    Tracer* child = Spawn("child", parent);
    Frames();
    Take();
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Trace{"child.OnDisable"}));
    // Only the child's own flag changes here. It is remembered, and that is why switching the
    // parent back on does not enable the child.
    child->gameObject().SetActive(false);  // already inactive in the hierarchy
    parent->SetActive(true);
    EXPECT_TRUE(Take().empty());
    child->gameObject().SetActive(true);
    EXPECT_EQ(Take(), (Trace{"child.OnEnable"}));
}

TEST_F(LifecycleTest, ReparentingUnderInactiveParentDisablesAndBack) {
    GameObject* shelf = scene->CreateGameObject("shelf");
    shelf->SetActive(false);
    Tracer* a = Spawn("a");
    Frames();
    Take();

    // The object's own flag stays on. Only its place in the hierarchy makes it inactive, and the
    // callback comes at once from the move.
    a->gameObject().SetParent(shelf);
    EXPECT_EQ(Take(), (Trace{"a.OnDisable"}));
    Frames(2);
    EXPECT_TRUE(Take().empty());
    a->gameObject().SetParent(nullptr);
    EXPECT_EQ(Take(), (Trace{"a.OnEnable"}));
    Frames();
    // No second Start after the move back, as it already ran in the first frame.
    EXPECT_EQ(Take(), (Trace{"a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, ObjectBornUnderInactiveParentWakesWhenMovedOut) {
    GameObject* shelf = scene->CreateGameObject("shelf");
    shelf->SetActive(false);
    Tracer* a = Spawn("a", shelf);
    EXPECT_TRUE(Take().empty());
    // Moving out is the first time the object is active in the hierarchy, so the Awake held back
    // since creation comes now, ahead of OnEnable.
    a->gameObject().SetParent(nullptr);
    EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentWakesButDoesNotStart) {
    GameObject* go = scene->CreateGameObject("go");
    // The object must be off while the component is added. On an active object it would be enabled
    // at once, before it could be switched off.
    go->SetActive(false);
    Tracer* a = go->AddComponent<Tracer>(&trace, "a");
    a->SetEnabled(false);
    go->SetActive(true);
    Frames(2);
    // Awake depends on the object being active, OnEnable and Start on the component being enabled
    // as well.
    EXPECT_EQ(Take(), (Trace{"a.Awake"}));
    a->SetEnabled(true);
    EXPECT_EQ(Take(), (Trace{"a.OnEnable"}));
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.Start", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, DeactivatedBeforeStartStartsOnReactivation) {
    Tracer* a = Spawn("a");
    a->gameObject().SetActive(false);
    // A frame passes while the object is off. The Start still owed must neither run now nor be
    // lost.
    Frames();
    a->gameObject().SetActive(true);
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable", "a.Start",
                             "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, OnEnableThatDeactivatesItsObjectStopsTheRestOfTheActivation) {
    GameObject* go = scene->CreateGameObject("go");
    go->SetActive(false);
    Tracer* a = go->AddComponent<Tracer>(&trace, "a");
    go->AddComponent<Tracer>(&trace, "b");
    bool once = true;
    a->hooks["OnEnable"] = [&] {
        // The exchange gives back the old value and clears the flag, so only the first OnEnable
        // switches the object off. Otherwise the second activation below would undo itself too.
        if (std::exchange(once, false)) go->SetActive(false);
    };
    go->SetActive(true);
    // b must not be enabled on an inactive object.
    EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable", "a.OnDisable"}));
    // The second activation picks up what the first left undone: a is only enabled again, while b
    // gets its first Awake here.
    go->SetActive(true);
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                             "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateWaitsForNextFrame) {
    Tracer* a = Spawn("a");
    Frames();
    Take();
    bool once = true;
    a->hooks["Update"] = [&] {
        // Update runs in each frame, so without the flag another b would be added every time.
        if (std::exchange(once, false)) a->gameObject().AddComponent<Tracer>(&trace, "b");
    };
    Frames();
    // b wakes inside a's Update but gets no LateUpdate in this frame either, since no component
    // may be updated before its Start.
    EXPECT_EQ(Take(), (Trace{"a.Update", "b.Awake", "b.OnEnable", "a.LateUpdate"}));
    Frames();
    EXPECT_EQ(Take(), (Trace{"b.Start", "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringStartStartsInTheSameFrame) {
    Tracer* a = Spawn("a");
    // No guard is needed, as Start runs once. The Start pass has to take in components added while
    // it is under way, so b is ready for this frame's Update.
    a->hooks["Start"] = [&] { a->gameObject().AddComponent<Tracer>(&trace, "b"); };
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.Awake", "a.OnEnable", "a.Start", "b.Awake", "b.OnEnable", "b.Start",
                             "a.Update", "b.Update", "a.LateUpdate", "b.LateUpdate"}));
}

TEST_F(LifecycleTest, CoroutineOnInactiveObjectIsRefusedAndLogged) {
    Tracer* a = Spawn("a");
    a->gameObject().SetActive(false);
    bool ran = false;
    auto task = [](bool* flag) -> Task {
        *flag = true;
        co_return;
    };
    // Zero stands for a coroutine that was not started. The flag staying false shows that not even
    // the part before the first suspension ran.
    EXPECT_EQ(a->StartCoroutine(task(&ran)), 0u);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(engine.log().Contains("Coroutine couldn't be started because the game object 'a'"));
}

}  // namespace
}  // namespace dw::test
