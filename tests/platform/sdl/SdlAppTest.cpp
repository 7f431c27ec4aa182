/*
 * Runs the SDL main loop against real SDL events: a test opens an app, queues events, calls Run
 * with its callbacks, and then checks the frame count, the shared Input or what the callbacks
 * recorded. Queued events wait in SDL's own queue until the loop polls them, so they are pushed
 * after Open and mostly before Run. A callback can push one too, and the loop then handles it
 * before the next frame. The frame limit from Config ends a run that no quit event stops.
 */
#include "platform/sdl/SdlApp.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/render/TextureRegistry.h"

namespace dw {
namespace {

void Push(Uint32 type) {
    SDL_Event e{};
    e.type = type;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    SDL_PushEvent(&e);
}

void PushFocusLost() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    SDL_PushEvent(&e);
}

// The loop runs in SDL's offscreen video driver, named explicitly as CI does.
class SdlAppTest : public ::testing::Test {
protected:
    // Override priority beats an SDL_VIDEODRIVER set in the environment, which a hint of normal
    // priority would not. It must be set before Open picks the driver.
    void SetUp() override {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    void TearDown() override { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }

    SdlAppConfig Config(int frames) {
        SdlAppConfig c;
        c.window.size = {160, 90};
        c.targetFps = 0;
        c.maxFrames = frames;
        return c;
    }
    Log log;
    Input input;
    TextureRegistry textures;
};

TEST_F(SdlAppTest, RunsFramesDrawsAndStops) {
    SdlApp app(log, Config(3));
    ASSERT_TRUE(app.Open()) << app.error();
    int frames = 0;
    std::vector<Vec2i> sizes;
    SdlAppCallbacks callbacks;
    callbacks.frame = [&](float dt) {
        EXPECT_GE(dt, 0.0f);
        ++frames;
    };
    callbacks.draw = [&](DrawList& list, Vec2i output) {
        EXPECT_TRUE(list.world.empty()) << "the list is cleared each frame";
        // Leaves a quad behind, so the second and third draws would find a non-empty list if the
        // loop did not clear it.
        list.world.emplace_back();
        sizes.push_back(output);
    };
    SdlRunResult run = app.Run(input, textures, callbacks);
    EXPECT_EQ(run.frames, 3);
    EXPECT_EQ(frames, 3);
    ASSERT_EQ(sizes.size(), 3u);
    EXPECT_EQ(sizes[0], (Vec2i{160, 90}));
}

TEST_F(SdlAppTest, KeysReachTheInputAndFocusLossReleasesThem) {
    SdlApp app(log, Config(3));
    ASSERT_TRUE(app.Open()) << app.error();
    std::vector<bool> held;
    SdlAppCallbacks callbacks;
    // W goes down before the first frame, which sees it held and queues the focus loss. No key-up
    // ever comes, so only the focus loss can release W before frames two and three.
    callbacks.frame = [&](float) {
        held.push_back(input.GetKey(Key::W));
        if (held.size() == 1) PushFocusLost();
    };
    PushKey(SDLK_w);
    app.Run(input, textures, callbacks);
    EXPECT_EQ(held, (std::vector<bool>{true, false, false}));
}

TEST_F(SdlAppTest, TouchesAreInWindowPixels) {
    SdlApp app(log, Config(1));
    ASSERT_TRUE(app.Open()) << app.error();
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 77;
    e.tfinger.x = 0.5f;
    // SDL gives finger positions as fractions of the window: 0.5 × 160 = 80 and 0.25 × 90 = 22.5.
    e.tfinger.y = 0.25f;
    SDL_PushEvent(&e);
    app.Run(input, textures, {});
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].position, (Vec2{80, 22.5f}));
}

TEST_F(SdlAppTest, BackgroundPausesFramesUntilForeground) {
    SdlApp app(log, Config(2));
    ASSERT_TRUE(app.Open()) << app.error();
    std::vector<bool> pauses;
    int framesWhilePaused = 0;
    bool paused = false;
    SdlAppCallbacks callbacks;
    callbacks.frame = [&](float) {
        if (paused) ++framesWhilePaused;
        // Asks for the background once only: after the first pause the list is no longer empty, so
        // the second frame queues nothing.
        if (pauses.empty()) Push(SDL_APP_WILLENTERBACKGROUND);
    };
    callbacks.pause = [&](bool p) {
        paused = p;
        pauses.push_back(p);
        if (p) Push(SDL_APP_DIDENTERFOREGROUND);  // the user comes straight back
    };
    SdlRunResult run = app.Run(input, textures, callbacks);
    EXPECT_EQ(run.frames, 2);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_EQ(framesWhilePaused, 0);
}

TEST_F(SdlAppTest, QuitEventEndsTheLoop) {
    SdlApp app(log, Config(-1));
    ASSERT_TRUE(app.Open()) << app.error();
    Push(SDL_QUIT);
    EXPECT_EQ(app.Run(input, textures, {}).frames, 0);
}

TEST_F(SdlAppTest, NoVideoDriverFailsToOpenWithAReason) {
    // Replaces the hint from SetUp, which has the same priority; TearDown resets it either way.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "no_such_driver", SDL_HINT_OVERRIDE);
    SdlApp app(log, Config(1));
    EXPECT_FALSE(app.Open());
    EXPECT_FALSE(app.error().empty());
    EXPECT_EQ(app.Run(input, textures, {}).frames, 0) << "running a failed app is harmless";
}

}  // namespace
}  // namespace dw
