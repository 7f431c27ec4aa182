/*
 * Checks the overlays drawn on top of play: the frame rate counter and the on-screen log. The
 * counter is fed frame durations directly and read back through its numbers and texts. The log is
 * tested first as a static queue that HandleLog fills and TrimQueue shortens, then connected to an
 * engine whose messages it mirrors while its scene lives. The last test uses a fully entered game
 * to compare the sorting orders of the canvases.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/FpsCounter.h"
#include "game/ui/GameHud.h"
#include "game/ui/OnScreenLog.h"
#include "support/EnteredGameFixture.h"

namespace dw {
namespace {

// Converting an infinite float to int is undefined in C++, so that case needs a fixed answer of
// its own. Finite rates lose their fraction and are not rounded: 59.97 shows as 59.
TEST(FpsCounterTest, AnInfiniteRateShowsTheSmallestIntegerAndOthersAreTruncated) {
    EXPECT_EQ(ShownFps(std::numeric_limits<float>::infinity()), std::numeric_limits<int>::min());
    EXPECT_EQ(ShownFps(59.97f), 59);
    EXPECT_EQ(ShownFps(0.0f), 0);
}

TEST(FpsCounterTest, TheFirstFramesPullTheAverageDownAndABandBelowAllKeepsTheColour) {
    Engine engine;
    engine.scenes().Register(0, "Ui", [](Scene&, SceneSteps&) {});
    engine.scenes().LoadScene(0);
    // The scene has to be built by a frame before activeScene() can be dereferenced below.
    engine.Frame(0.0f);
    Canvas* canvas = CreateCanvas(*engine.activeScene(), "Hud");
    FpsCounter* counter = CreateFpsCounter(canvas->gameObject(), {{{0, 255, 0, 255}, 50}});
    counter->gameObject().SetActive(true);
    counter->FPS_Text->color = Color(0.1f, 0.2f, 0.3f, 1);
    // UpdateBuffer takes the frame's duration, so 1/40 s counts as 40 fps. The other 59 of the 60
    // places still hold 0, hence a lowest of 0 and an average of 40 / 60, about 0.67. As 40 is
    // under the band's 50, the colour set by hand stays.
    counter->UpdateBuffer(1.0f / 40);  // below the only band
    EXPECT_EQ(counter->lowest(), 0.0f);
    EXPECT_NEAR(counter->average(), 40.0f / 60, 1e-4);
    EXPECT_EQ(counter->HighestFPS_Text->text, "40");
    EXPECT_EQ(counter->FPS_Text->color, Color(0.1f, 0.2f, 0.3f, 1));
    for (int i = 0; i < 60; ++i)
        counter->UpdateBuffer(1.0f / 60);
    // Sixty updates replace the whole buffer, the 40 included, so the average is that of the new
    // frames alone.
    EXPECT_NEAR(counter->average(), 60.0f, 1e-3);
    EXPECT_EQ(counter->LowestFPS_Text->text, "59");  // 1 / (1/60) in floats
    EXPECT_EQ(counter->FPS_Text->color, Color::FromBytes(0, 255, 0, 255));
}

// The queue is static and outlives each test, so it is emptied on both sides to keep lines from
// leaking into the next one.
class ScreenLoggerTest : public ::testing::Test {
protected:
    void SetUp() override { ScreenLogger::LogQueue().clear(); }
    void TearDown() override { ScreenLogger::LogQueue().clear(); }
};

TEST_F(ScreenLoggerTest, EveryLineOfAMessageAndItsTraceIsQueued) {
    ScreenLogger::HandleLog("one\ntwo\nthree", "at a\nat b\n", ScreenLogType::Error);
    const auto& queue = ScreenLogger::LogQueue();
    // Three message lines and two trace lines make five. The newline that ends the trace adds no
    // empty line, and trace lines are indented by two spaces and carry the message's type.
    ASSERT_EQ(queue.size(), 5u);
    EXPECT_EQ(queue[2].Message, "three");
    EXPECT_EQ(queue[3].Message, "  at a");
    EXPECT_EQ(queue[4].Type, ScreenLogType::Error);
    ScreenLogger::HandleLog("plain", "", ScreenLogType::Log);
    // An empty trace adds nothing, so the count goes from 5 to 6. The queue variable is a
    // reference and sees the new line.
    EXPECT_EQ(queue.size(), 6u);
}

TEST_F(ScreenLoggerTest, TheBoxKeepsTheLinesThatFitItsHeight) {
    // ((h - 20) x 0.3 - 10) / 20: a line count, not a pixel count.
    EXPECT_EQ(ScreenLogger::LineLimit(1080), 15);
    // Here (700 x 0.3 - 10) / 20 is exactly 10; a height of 1080 gives 15.4, which is cut to 15.
    EXPECT_EQ(ScreenLogger::LineLimit(720), 10);
    for (int i = 0; i < 40; ++i)
        ScreenLogger::HandleLog("line " + std::to_string(i), {}, ScreenLogType::Log);
    ScreenLogger::TrimQueue(1080);
    ASSERT_EQ(ScreenLogger::LogQueue().size(), 15u);
    EXPECT_EQ(ScreenLogger::LogQueue().front().Message, "line 25");
}

TEST_F(ScreenLoggerTest, TheEngineLogIsMirroredWithItsKind) {
    Engine engine;
    engine.scenes().Register(0, "Ui", [](Scene& scene, SceneSteps&) { CreateOnScreenLog(scene); });
    engine.scenes().LoadScene(0);
    engine.Frame(0.0f);
    engine.log().Warning("careful\nnow");
    const auto& queue = ScreenLogger::LogQueue();
    // A lower bound rather than an exact count leaves room for other lines the engine may log; the
    // warning's own two are the last.
    ASSERT_GE(queue.size(), 2u);
    EXPECT_EQ(queue.back().Message, "now");
    EXPECT_EQ(queue.back().Type, ScreenLogType::Warning);
    // Once its scene is gone the logger must no longer listen to the engine's log, or the message
    // below would still be queued. The static queue itself survives the unload, so the reference
    // stays valid.
    engine.scenes().UnloadAll();
    const std::size_t before = queue.size();
    engine.log().Info("after the scene");
    EXPECT_EQ(queue.size(), before);
}

using ScreenLogInGameTest = test::EnteredGameTest;

TEST_F(ScreenLogInGameTest, TheLogDrawsOverTheHudAndUnderEveryWindow) {
    Scene* scene = engine.activeScene();
    ASSERT_NE(scene, nullptr);
    auto* logger = scene->FindObjectOfType<ScreenLogger>();
    ASSERT_NE(logger, nullptr);
    const Canvas* log = logger->gameObject().GetComponent<Canvas>();
    ASSERT_NE(log, nullptr);
    const Canvas* hud = game->hud ? game->hud->gameObject().GetComponent<Canvas>() : nullptr;
    ASSERT_NE(hud, nullptr);
    EXPECT_GT(log->sortOrder, hud->sortOrder);
    // Windows, panels, popups and the focus frame: everything else of the game's screen.
    for (const Canvas* canvas : scene->FindObjectsOfType<Canvas>()) {
        // Nested canvases and those with a negative order are outside the rule, as are the two
        // already compared. The check below is strict: a window sharing the log's order would
        // fail.
        if (canvas == log || canvas == hud || !canvas->isRootCanvas() || canvas->sortOrder < 0)
            continue;
        EXPECT_GT(canvas->sortOrder, log->sortOrder) << canvas->gameObject().name;
    }
}

}  // namespace
}  // namespace dw
