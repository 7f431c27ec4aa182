// Deferred and delayed destruction, destruction in the middle of a pass, and weak handles.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/ObjectRef.h"
#include "engine/scene/SceneTestSupport.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Time.h"

namespace dw::test {
namespace {

using DestroyTest = SceneTest;

// Matches a whole entry anywhere in the trace, so it says nothing about order or repeats. Tests
// that care about the sequence compare the Trace itself.
bool Has(const Trace& t, const std::string& entry) {
    return std::find(t.begin(), t.end(), entry) != t.end();
}

TEST_F(DestroyTest, UpdateThatDestroysAnotherObjectStopsItsCallbacksAtOnce) {
    // The victim is created before or after the killer, so it runs before or after it in the pass.
    for (bool victimFirst : {true, false}) {
        Tracer* victim = victimFirst ? Spawn("victim") : nullptr;
        Tracer* killer = Spawn("killer");
        if (!victimFirst) victim = Spawn("victim");
        Frames();
        Take();
        // The init-capture stores the victim's address in the hook, so the hook holds a raw
        // pointer that must not be used once the victim has been freed.
        killer->hooks["Update"] = [&, v = &victim->gameObject()] { scene->Destroy(v); };
        Frames();
        Trace t = Take();
        // A victim created first has already had its Update when the killer asks. One created
        // second is still waiting for its turn and loses it.
        EXPECT_EQ(Has(t, "victim.Update"), victimFirst) << "victim first: " << victimFirst;
        // LateUpdate is a later pass than the request in both orders, so it must be missing both
        // times, while the killer itself carries on.
        EXPECT_FALSE(Has(t, "victim.LateUpdate")) << "victim first: " << victimFirst;
        EXPECT_TRUE(Has(t, "victim.OnDestroy"));
        EXPECT_TRUE(Has(t, "killer.LateUpdate"));
        // The hook would ask again in each Update with the address of an object that is gone, so
        // it is dropped before another frame runs.
        killer->hooks.clear();
        scene->Destroy(&killer->gameObject());
        Frames();
        // The next round counts from an empty scene, so the killer has to be gone as well.
        EXPECT_EQ(scene->ObjectCount(), 0u);
        Take();
    }
}

TEST_F(DestroyTest, ObjectDestroyingItselfFinishesItsUpdateThenGoes) {
    Tracer* a = Spawn("a");
    // A second component on the same object shows what the request does to the components that
    // come after the caller in the pass.
    a->gameObject().AddComponent<Tracer>(&trace, "a2");
    Frames();
    Take();
    a->hooks["Update"] = [&] {
        scene->Destroy(&a->gameObject());
        // This entry proves that Destroy returns to its caller and the object still exists for the
        // rest of the callback.
        trace.push_back("after destroy call");
    };
    Frames();
    // a2 never gets its Update, as its turn comes after the request. At the end of the frame all
    // components are disabled before the first one is destroyed.
    EXPECT_EQ(Take(), (Trace{"a.Update", "after destroy call", "a.OnDisable", "a2.OnDisable",
                             "a.OnDestroy", "a2.OnDestroy"}));
    EXPECT_EQ(scene->Find("a"), nullptr);
}

TEST_F(DestroyTest, ChildDestroyingItsParentTakesTheWholeTree) {
    GameObject* root = scene->CreateGameObject("root");
    Tracer* child = Spawn("child", root);
    Tracer* grandchild = Spawn("grandchild", &child->gameObject());
    Tracer* sibling = Spawn("sibling", root);
    Tracer* bystander = Spawn("bystander");
    // The raw pointers dangle once the frame ends, so the weak handles are what the test may look
    // at afterwards.
    ObjectRef<GameObject> rootRef = root;
    ObjectRef<Tracer> grandRef = grandchild;
    Frames();
    Take();

    // The request names the root from two steps inside the pass: the child is running its own
    // Update while its parent, its child and its sibling are all marked.
    child->hooks["Update"] = [&] { scene->Destroy(root); };
    Frames();
    Trace t = Take();
    EXPECT_FALSE(Has(t, "grandchild.Update"));  // created after the child: after the request
    EXPECT_FALSE(Has(t, "sibling.Update"));
    for (const char* gone : {"child", "grandchild", "sibling"})
        EXPECT_TRUE(Has(t, std::string(gone) + ".OnDestroy")) << gone;
    EXPECT_FALSE(Has(t, "bystander.OnDestroy"));
    EXPECT_EQ(rootRef, nullptr);
    EXPECT_EQ(grandRef, nullptr);
    EXPECT_EQ(scene->ObjectCount(), 1u);
    // One component remains, the bystander's Tracer. The scene's component list must shrink
    // together with the object list, or later passes would visit freed components.
    EXPECT_EQ(scene->AllComponents().size(), 1u);
    EXPECT_EQ(scene->RootObjects(), (std::vector<GameObject*>{&bystander->gameObject()}));
    (void)sibling;
}

TEST_F(DestroyTest, RequestedObjectsAreNoLongerFoundThoughStillAllocated) {
    GameObject* parent = scene->CreateGameObject("parent");
    GameObject* child = scene->CreateGameObject("child", parent);
    child->tag = "Loot";
    ObjectRef<GameObject> ref = child;
    // Only the parent is named, yet the child must drop out of the searches by name and by tag at
    // the same moment.
    scene->Destroy(parent);
    EXPECT_EQ(scene->Find("parent"), nullptr);
    EXPECT_EQ(scene->Find("child"), nullptr);
    EXPECT_EQ(scene->FindWithTag("Loot"), nullptr);
    // The handle follows the memory and not the request, so it still reads as alive here. Code
    // that must know about a pending request cannot rely on the handle alone.
    EXPECT_NE(ref, nullptr);  // gone only at the end of the frame
    Frames();
    EXPECT_EQ(ref, nullptr);
}

TEST_F(DestroyTest, DelayedDestroyWaitsForScaledTime) {
    Tracer* a = Spawn("a");
    Frames();
    Take();
    scene->Destroy(&a->gameObject(), 0.5f);
    ObjectRef<Tracer> ref = a;
    // Three steps make 0.375 s, short of the 0.5 s delay. Steps of 0.125 add up exactly in binary
    // floating point, so the due moment does not hang on rounding.
    for (int i = 0; i < 3; ++i)
        engine.Frame(0.125f);
    EXPECT_NE(ref, nullptr);
    EXPECT_NE(scene->Find("a"), nullptr);  // fully alive until due
    // The trace was emptied just before the request, so the count covers these three frames alone.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.Update"), 3);

    // Ten more frames of 0.125 s would be far past the delay in real time, but at scale 0 they add
    // nothing to the scaled clock.
    engine.time().timeScale = 0.0f;
    for (int i = 0; i < 10; ++i)
        engine.Frame(0.125f);
    EXPECT_NE(ref, nullptr);

    engine.time().timeScale = 1.0f;
    // The fourth counted step brings the clock to 0.5 s, and the object goes in that same frame.
    engine.Frame(0.125f);
    EXPECT_EQ(ref, nullptr);
    EXPECT_TRUE(Has(Take(), "a.OnDestroy"));
}

TEST_F(DestroyTest, ImmediateDestroyOverridesAPendingDelayedOne) {
    Tracer* a = Spawn("a");
    scene->Destroy(&a->gameObject(), 10.0f);
    scene->Destroy(&a->gameObject());
    scene->Destroy(&a->gameObject(), 5.0f);  // already on its way: ignored
    Frames();
    // One short frame is enough, so the 10 s delay no longer counts once the immediate request is
    // made.
    EXPECT_EQ(scene->ObjectCount(), 0u);
    Frames(3);
    // The trace was never taken, so this counts over the whole life: three requests still give a
    // single OnDestroy.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.OnDestroy"), 1);
}

TEST_F(DestroyTest, DestroyingOneComponentLeavesTheObject) {
    Tracer* a = Spawn("a");
    Tracer* b = a->gameObject().AddComponent<Tracer>(&trace, "b");
    ObjectRef<Tracer> refB = b;
    Frames();
    Take();
    scene->Destroy(b);
    // The component leaves the look-ups as soon as it is requested, before any frame has run.
    EXPECT_EQ(a->gameObject().GetComponents<Tracer>(), (std::vector<Tracer*>{a}));
    Frames();
    // b gets neither Update nor LateUpdate after the request, and its last two callbacks come
    // after the LateUpdate pass.
    EXPECT_EQ(Take(), (Trace{"a.Update", "a.LateUpdate", "b.OnDisable", "b.OnDestroy"}));
    EXPECT_EQ(refB, nullptr);
    EXPECT_EQ(a->gameObject().components().size(), 1u);
    Frames();
    EXPECT_EQ(Take(), (Trace{"a.Update", "a.LateUpdate"}));
}

// The sleeper is created under an inactive parent, so it never had its Awake. OnDestroy is the
// counterpart of Awake, and OnDisable that of OnEnable, so neither may run here.
TEST_F(DestroyTest, NeverAwokenComponentsGetNoOnDestroy) {
    GameObject* shelf = scene->CreateGameObject("shelf");
    shelf->SetActive(false);
    Spawn("sleeper", shelf);
    scene->Destroy(shelf);
    Frames();
    EXPECT_TRUE(Take().empty());
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(DestroyTest, OnDestroyMayDestroyOthersAndSpawnNewObjects) {
    Tracer* a = Spawn("a");
    Tracer* b = Spawn("b");
    // The hook runs while the scene is already taking objects apart, so both the new request and
    // the new object arrive in the middle of that work.
    a->hooks["OnDestroy"] = [&, bObj = &b->gameObject()] {
        scene->Destroy(bObj);
        scene->Destroy(&a->gameObject());  // itself again: ignored
        scene->CreateGameObject("debris");
    };
    scene->Destroy(&a->gameObject());
    Frames();
    EXPECT_NE(scene->Find("debris"), nullptr);
    // The request for b came during destruction, so the test grants another frame. It pins that b
    // is gone after two frames, not in which of them it goes.
    Frames();
    EXPECT_TRUE(Has(Take(), "b.OnDestroy"));
    EXPECT_EQ(scene->ObjectCount(), 1u);
}

TEST_F(DestroyTest, ChildCreatedUnderADyingParentDuringOnDestroyDoesNotDangle) {
    GameObject* parent = scene->CreateGameObject("parent");
    Tracer* a = Spawn("a", parent);
    // The parent is still allocated while its child's OnDestroy runs, which is why it can be named
    // here as the parent of a new object.
    a->hooks["OnDestroy"] = [&] { scene->CreateGameObject("late", parent); };
    scene->Destroy(parent);
    Frames(2);
    // The late child must not keep a pointer to the freed parent.
    for (GameObject* root : scene->RootObjects())
        EXPECT_EQ(root->parent(), nullptr);
    EXPECT_EQ(scene->Find("parent"), nullptr);
    // After one more frame nothing at all may remain, so the late child shares the fate of its
    // parent instead of surviving as a root.
    Frames();
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

TEST_F(DestroyTest, ComponentAddedToADyingObjectDuringOnDestroyGoesWithIt) {
    Tracer* a = Spawn("a");
    a->hooks["OnDestroy"] = [&] { a->gameObject().AddComponent<Tracer>(&trace, "late"); };
    scene->Destroy(&a->gameObject());
    Frames(3);
    EXPECT_EQ(scene->ObjectCount(), 0u);
    // The late component must leave the scene's own list too, since an entry left there would
    // outlive the object that held the component.
    EXPECT_TRUE(scene->AllComponents().empty());
}

TEST_F(DestroyTest, TasksAndDelayedCallsOfADyingComponentDoNotRunAgain) {
    Tracer* a = Spawn("a");
    Tracer* killer = Spawn("killer");
    Frames();
    int resumed = 0, called = 0;
    // The lambda captures nothing and takes the counter as a parameter. Parameters are copied into
    // the coroutine frame, whereas captures would live in the lambda object and could be gone at a
    // later resume.
    auto loop = [](int* count) -> Task {
        for (;;) {
            ++*count;
            co_await NextFrame{};
        }
    };
    a->StartCoroutine(loop(&resumed));
    a->RegisterMethod("Ping", [&] { ++called; });
    a->InvokeRepeating("Ping", 0.0f, 0.0005f);
    Frames();
    int resumedBefore = resumed, calledBefore = called;
    // Without this check the comparison at the end would also hold if Ping had never run.
    EXPECT_GT(calledBefore, 0);
    // The hook fires in each of the three frames but the victim is freed after the first. The weak
    // handle then gives null, where a raw pointer would dangle.
    killer->hooks["Update"] = [&, victim = ObjectRef<GameObject>(&a->gameObject())] {
        scene->Destroy(victim.Get());
    };
    Frames(3);
    // Neither counter moves even in the frame of the request, so the coroutine and the repeating
    // call are cut off at once and not at the end of the frame.
    EXPECT_EQ(resumed, resumedBefore);
    EXPECT_EQ(called, calledBefore);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(DestroyTest, BadRequestsAreLoggedAndHarmless) {
    // The casts pick the overload, as a bare nullptr would fit both the object and the component
    // version.
    scene->Destroy(static_cast<GameObject*>(nullptr));
    scene->Destroy(static_cast<Component*>(nullptr));
    Tracer* a = Spawn("a");
    // The negative delay is logged but the request still counts: the object is on its way out from
    // here, as the checks below rely on.
    scene->Destroy(&a->gameObject(), -1.0f);
    EXPECT_TRUE(engine.log().Contains("negative delay"));
    // A component of an object on its way out takes no new work.
    EXPECT_EQ(a->StartCoroutine([]() -> Task { co_return; }()), 0u);
    // Toggling a dying object must neither bring it back nor lead to a second OnDestroy.
    a->SetEnabled(false);
    a->gameObject().SetActive(false);
    Frames();
    EXPECT_EQ(scene->ObjectCount(), 0u);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.OnDestroy"), 1);
}

TEST_F(DestroyTest, ObjectOfAnotherSceneIsRefused) {
    // The second scene shares the engine, and so the log, but keeps its own list of objects.
    Scene other(engine, 7, "Other");
    GameObject* stranger = other.CreateGameObject("stranger");
    scene->Destroy(stranger);
    EXPECT_TRUE(engine.log().Contains("another scene"));
    Frames();
    EXPECT_EQ(other.ObjectCount(), 1u);
    EXPECT_FALSE(stranger->IsDestroyRequested());
}

TEST(ObjectRefTest, ComparesToNothingOnceTheTargetIsFreed) {
    // A bare component without object or scene shows that the handle depends on the component's
    // own lifetime and not on any scene bookkeeping.
    auto owner = std::make_unique<Component>();
    ObjectRef<Component> a = owner.get();
    // The copy is a handle in its own right, tied to the same target.
    ObjectRef<Component> b = a;
    ObjectRef<Component> empty;
    EXPECT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a, owner.get());
    EXPECT_EQ(empty, nullptr);
    owner.reset();
    EXPECT_FALSE(a);
    EXPECT_EQ(a, nullptr);
    EXPECT_EQ(a.Get(), nullptr);
    EXPECT_EQ(a.operator->(), nullptr);
    EXPECT_EQ(a, empty);  // both read as nothing
    a.Reset();
    EXPECT_EQ(a, nullptr);
}

}  // namespace
}  // namespace dw::test
