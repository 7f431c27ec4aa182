/*
 * Sends more notices than can be shown at once and checks that they queue, keep clear of one
 * another and of the window title, and leave in turn. The fixture's scene builder creates the
 * window and the notifier, and the tests drive time by hand through engine.Frame. Layout is judged
 * by comparing screen rectangles, so the same test runs once for each screen size listed at the
 * end.
 */
#include "game/ui/Notifier.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiSkin.h"

namespace dw {
namespace {

// A game scene with the notifier over a window as tall as the tallest one.
class NotifierTest : public ::testing::TestWithParam<Vec2> {
protected:
    void SetUp() override {
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) {
            Canvas* windows = CreateCanvas(scene, "Windows");
            window = &skin::Window(windows->gameObject(), "Window", "Achievements", {1236, 624});
            notifier = CreateNotifier(scene);
        });
        // The builder registered above fills window and notifier, so neither pointer may be used
        // until the load and the frame below have gone through.
        engine.scenes().LoadScene(1);
        engine.eventSystem().SetScreen(GetParam());
        engine.Frame(0.02f);
    }

    // Inactive children and those already asked to be destroyed may still hang under the holder,
    // so both are left out and only the notices on show are compared.
    std::vector<Rect> ShownRects() const {
        std::vector<Rect> out;
        for (const GameObject* child : notifier->holder->children())
            if (!child->IsDestroyRequested() && child->activeSelf())
                out.push_back(child->GetComponent<RectTransform>()->screenRect());
        return out;
    }
    Rect TitleBar() const {
        return window->FindChild("Header")->GetComponent<RectTransform>()->screenRect();
    }

    Engine engine;
    GameObject* window = nullptr;
    NotifierSystem* notifier = nullptr;
};

TEST_P(NotifierTest, ManyNoticesWaitTheirTurnWithoutOverlapping) {
    for (int i = 0; i < 5; ++i)
        notifier->SendNotification("Achievement made!");
    engine.Frame(0.02f);
    EXPECT_EQ(notifier->count(), 5);
    EXPECT_EQ(notifier->shownCount(), NotifierSystem::kMaxShown);

    // Shown ones overlap neither each other nor the open window's title bar.
    const std::vector<Rect> shown = ShownRects();
    // Starting j at i + 1 compares each pair once and keeps a notice from being tested against
    // itself.
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_FALSE(shown[i].Overlaps(TitleBar())) << "notice " << i;
        for (size_t j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i].Overlaps(shown[j])) << "notices " << i << " and " << j;
    }

    // The waiting ones get their full stay once shown: all gone after three turns.
    for (int turn = 0; turn < 2; ++turn) {
        // The long step outlasts the lifetime of the notices on show; the short one gives the
        // queue a frame to bring up the next.
        engine.Frame(NotifierBlock::kLifetime + 0.1f);
        engine.Frame(0.02f);
        EXPECT_GT(notifier->shownCount(), 0) << "turn " << turn;
    }
    // Two notices leave in each turn: 5 - 2 - 2 = 1 is left for the third.
    EXPECT_EQ(notifier->count(), 1);
    engine.Frame(NotifierBlock::kLifetime + 0.1f);
    engine.Frame(0.02f);
    EXPECT_EQ(notifier->count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, NotifierTest,
                         ::testing::Values(Vec2{1280, 720}, Vec2{2400, 1080}),
                         [](const ::testing::TestParamInfo<Vec2>& info) {
                             // The casts matter: std::to_string of a float would give
                             // "1280.000000", and a dot is not allowed in a test name. The first
                             // case is named "1280x720".
                             return std::to_string(static_cast<int>(info.param.x)) + "x" +
                                    std::to_string(static_cast<int>(info.param.y));
                         });

}  // namespace
}  // namespace dw
