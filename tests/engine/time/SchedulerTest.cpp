/*
 * Drives the coroutine scheduler through a host component in a test scene, advancing it by whole
 * frames and checking how far the tasks got. Each small coroutine marks its progress through a
 * pointer to a local of the test, so a task must finish or be stopped before that local goes away.
 * A started task runs at once up to its first wait; later parts run inside Frames, whose default
 * length is 0.1 s. Delayed calls by method name are tested through the same host.
 */
#include "engine/time/Scheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// Adds no behaviour of its own; the tests need a component that can own tasks and delayed calls.
struct Recorder : Component {
    std::vector<std::string>* out = nullptr;
};

class SchedulerTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        host = scene->CreateGameObject("Host")->AddComponent<Recorder>();
    }
    Recorder* host = nullptr;
};

// The arguments are copied into the coroutine, but marks still points at the caller's variable,
// which has to outlive the wait.
Task WaitThenMark(float seconds, bool realtime, int* marks) {
    if (realtime)
        co_await WaitForSecondsRealtime(seconds);
    else
        co_await WaitForSeconds(seconds);
    ++*marks;
}

TEST_F(SchedulerTest, ScaledWaitHonoursTimeScale) {
    // Table: time scale, real seconds elapsed, whether a 1 s scaled wait has ended.
    struct Case {
        float scale;
        int frames;
        bool done;
    };
    // Nine frames are 0.9 s and eleven are 1.1 s, so both stay clear of the 1 s mark, where float
    // rounding would decide. At scale 2, six frames give 1.2 scaled seconds; at scale 0 the wait
    // makes no progress.
    for (Case c :
         {Case{1.0f, 9, false}, Case{1.0f, 11, true}, Case{2.0f, 6, true}, Case{0.0f, 50, false}}) {
        int marks = 0;
        engine.time().timeScale = c.scale;
        host->StartCoroutine(WaitThenMark(1.0f, false, &marks));
        Frames(c.frames);
        EXPECT_EQ(marks == 1, c.done) << "scale " << c.scale << " frames " << c.frames;
        // Unfinished waits still hold the address of this pass's marks, so they must go before it
        // leaves scope and the next case changes the scale.
        host->StopAllCoroutines();
    }
}

TEST_F(SchedulerTest, RealtimeWaitIgnoresTimeScaleZero) {
    int marks = 0;
    engine.time().timeScale = 0.0f;
    host->StartCoroutine(WaitThenMark(1.0f, true, &marks));
    Frames(9);
    EXPECT_EQ(marks, 0);
    Frames(2);
    EXPECT_EQ(marks, 1);
}

Task Nested(std::vector<int>* trace) {
    trace->push_back(1);
    co_await NextFrame{};
    trace->push_back(2);
}

Task Outer(std::vector<int>* trace) {
    trace->push_back(0);
    co_await Nested(trace);
    trace->push_back(3);
    co_await NextFixedStep{};
    trace->push_back(4);
}

// Starting Outer runs it and Nested up to the first wait, which gives 0 and 1 before a frame has
// passed. When Nested ends, Outer goes on in the same frame, so 2 and 3 appear together.
TEST_F(SchedulerTest, NestedTaskRunsInlineAndResumesParent) {
    std::vector<int> trace;
    host->StartCoroutine(Outer(&trace));
    EXPECT_EQ(trace, (std::vector<int>{0, 1}));
    Frames(1, 0.001f);  // no fixed step this frame
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3}));
    // 0.05 s is longer than a 0.02 s fixed step, so the wait for the next step ends in this frame.
    Frames(1, 0.05f);
    EXPECT_EQ(trace, (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST_F(SchedulerTest, TasksStopWithOwnerDeactivationAndDestroy) {
    int marks = 0;
    host->StartCoroutine(WaitThenMark(0.5f, false, &marks));
    // Deactivation itself ends the task. Reactivating before a frame runs shows that it is not
    // merely paused: ten frames cover 1 s, twice the wait, and nothing is marked.
    host->gameObject().SetActive(false);
    host->gameObject().SetActive(true);
    Frames(10);
    EXPECT_EQ(marks, 0);
    host->StartCoroutine(WaitThenMark(0.5f, false, &marks));
    // The host goes with its object, so from here the checks use marks and the scheduler, not
    // host.
    scene->Destroy(&host->gameObject());
    Frames(10);
    EXPECT_EQ(marks, 0);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(SchedulerTest, StartOnInactiveObjectIsRefusedAndLogged) {
    int marks = 0;
    host->gameObject().SetActive(false);
    // An id of 0 means that no task was started.
    EXPECT_EQ(host->StartCoroutine(WaitThenMark(0.0f, false, &marks)), 0u);
    EXPECT_TRUE(engine.log().Contains("Coroutine couldn't be started"));
}

TEST_F(SchedulerTest, DelayedCallsByName) {
    int calls = 0;
    host->RegisterMethod("Ping", [&] { ++calls; });
    // With 0.1 s frames the call is not yet due at 0.2 s and has been made by 0.3 s.
    host->Invoke("Ping", 0.25f);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    Frames(2);
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));

    host->InvokeRepeating("Ping", 0.0f, 0.2f);
    Frames(5);  // due at 0, 0.2, 0.4 (frames of 0.1 s)
    // The count carries on from the single call above, and a lower bound leaves room for rounding
    // of the due times.
    EXPECT_GE(calls, 3);
    host->CancelInvoke("Ping");
    int before = calls;
    Frames(5);
    EXPECT_EQ(calls, before);
}

TEST_F(SchedulerTest, BadDelayedCallsAreLoggedNotFatal) {
    host->Invoke("Missing", -1.0f);
    EXPECT_TRUE(engine.log().Contains("negative delay"));
    Frames(1);
    EXPECT_TRUE(engine.log().Contains("couldn't be called"));
    // A repeat rate of 0 is refused, so nothing is left pending afterwards.
    host->InvokeRepeating("Missing", 0.0f, 0.0f);
    EXPECT_TRUE(engine.log().Contains("repeat rate"));
    EXPECT_FALSE(host->IsInvoking());
}

Task MarkNextFrame(std::vector<std::string>* out, std::string label) {
    co_await NextFrame{};
    out->push_back(label);
}

// Label and action are taken by value because they are used after a suspension, when the caller's
// temporaries are gone. The last wait keeps this task in the list after its action has run.
Task RunThen(std::vector<std::string>* out, std::string label, std::function<void()> action) {
    co_await NextFrame{};
    action();
    out->push_back(label);
    co_await NextFrame{};
}

TEST_F(SchedulerTest, TaskThatChangesTheTaskListKeepsTheOthersOnSchedule) {
    // A task that ends, then one that starts, stops or orphans tasks in the same pass:
    // every other waiting task must still resume in that frame.
    Recorder* other = scene->CreateGameObject("Other")->AddComponent<Recorder>();
    CoroutineId victim = 0;
    std::vector<std::string> out;
    // The lambdas capture by reference, so "stop" reads the victim id of the current pass although
    // the table is built before there is one.
    std::vector<std::pair<std::string, std::function<void()>>> actions = {
        {"start", [&] { host->StartCoroutine(MarkNextFrame(&out, "spawned")); }},
        {"stop", [&] { host->StopCoroutine(victim); }},
        {"deactivate", [&] { other->gameObject().SetActive(false); }},
    };
    for (auto& [name, action] : actions) {
        out.clear();
        // A task can't be started on an inactive object, so other is made active whatever an
        // earlier action did to it.
        other->gameObject().SetActive(true);
        host->StartCoroutine(MarkNextFrame(&out, "ends first"));
        // The victim belongs to other, so deactivating that object hits it without touching the
        // tasks owned by host.
        victim = other->StartCoroutine(MarkNextFrame(&out, "victim"));
        host->StartCoroutine(RunThen(&out, "actor", action));
        host->StartCoroutine(MarkNextFrame(&out, "last"));
        Frames(1);
        EXPECT_NE(std::find(out.begin(), out.end(), "last"), out.end()) << name;
        EXPECT_NE(std::find(out.begin(), out.end(), "ends first"), out.end()) << name;
        Frames(2);
        host->StopAllCoroutines();
        other->StopAllCoroutines();
    }
}

// The wait comes first so that the exception is thrown while a frame resumes the task, not inside
// StartCoroutine.
Task Throws() {
    co_await NextFrame{};
    throw std::runtime_error("boom");
}

Task AwaitsThrower(bool* after) {
    co_await Throws();
    *after = true;
}

TEST_F(SchedulerTest, ExceptionInANestedTaskIsLoggedAndEndsTheTask) {
    bool after = false;
    host->StartCoroutine(AwaitsThrower(&after));
    Frames(2);
    EXPECT_TRUE(engine.log().Contains("A timed task failed: boom"));
    EXPECT_FALSE(after);
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

Task Forever(int* ticks) {
    for (;;) {
        ++*ticks;
        co_await NextFrame{};
    }
}

Task NestsForever(int* ticks) {
    co_await Forever(ticks);
}

// Forever counts once when started and once per frame: 1 + 3 = 4. The outer task is suspended in
// its await all this time, so both have to be released with the owner.
TEST_F(SchedulerTest, OwnerDestroyedWhileInANestedTaskFreesBothFrames) {
    int ticks = 0;
    host->StartCoroutine(NestsForever(&ticks));
    Frames(3);
    EXPECT_EQ(ticks, 4);
    scene->Destroy(&host->gameObject());
    Frames(2);
    EXPECT_EQ(ticks, 4);  // the destroy request stops it before the frame's task pass
    EXPECT_EQ(engine.scheduler().RunningCount(), 0u);
}

TEST_F(SchedulerTest, OwnerlessTaskOutlivesScenesUntilStopped) {
    int ticks = 0;
    // Started on the scheduler directly, the task has no owning component whose end could stop it.
    // It ticks once here and once in each of the two frames after the scene load, which makes 3.
    CoroutineId id = engine.scheduler().Start(Forever(&ticks));
    ASSERT_NE(id, 0u);
    engine.scenes().LoadScene(0);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(engine.scheduler().IsRunning(id));
    engine.scheduler().Stop(id);
    Frames(2);
    EXPECT_EQ(ticks, 3);
    EXPECT_FALSE(engine.scheduler().IsRunning(id));
}

}  // namespace
}  // namespace dw
