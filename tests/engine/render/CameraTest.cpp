/*
 * Checks a Camera's conversions between pixels and world units in both directions, and the size of
 * the world rectangle it shows for a given screen.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "support/SceneFixture.h"

namespace dw {
namespace {

class CameraTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        camera = Make("Camera", {10, -4})->AddComponent<Camera>();
        camera->orthographicSize = 2.5f;
        camera->pixelSize = {1280, 720};
    }
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ScreenPointsMapToTheView) {
    // 720 px span 5 units: 144 px per unit; screen y grows downwards.
    struct Case {
        Vec2 screen;
        Vec2 world;
    };
    // The last row is 144 px right of and 144 px above the centre, so one unit each way: (11, -3).
    const Case cases[] = {
        {{640, 360}, {10, -4}},                          // centre
        {{0, 0}, {10 - 2.5f * 1280 / 720, -1.5f}},       // top-left
        {{1280, 720}, {10 + 2.5f * 1280 / 720, -6.5f}},  // bottom-right
        {{784, 216}, {11, -3}},
    };
    for (const Case& c : cases) {
        Vec2 w = camera->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(w.x, c.world.x, 1e-4f);
        EXPECT_NEAR(w.y, c.world.y, 1e-4f);
        Vec2 back = camera->WorldToScreenPoint(c.world);
        // The tolerance is wider in pixels because 1e-4 units is already about 0.014 px.
        EXPECT_NEAR(back.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(back.y, c.screen.y, 1e-2f);
    }
}

TEST_F(CameraTest, ViewRectFollowsAspectAndSize) {
    // A size passed in replaces pixelSize: the height stays 2 * 2.5 = 5 and the width follows the
    // aspect, 5 for a square and about 8.89 for 1280 x 720.
    Rect r = camera->ViewRect({800, 800});
    EXPECT_FLOAT_EQ(r.w, 5.0f);
    EXPECT_FLOAT_EQ(r.h, 5.0f);
    EXPECT_EQ(r.Center(), Vec2(10, -4));
    EXPECT_FLOAT_EQ(camera->ViewRect().w, 5.0f * 1280 / 720);
    // A degenerate screen must not divide by zero.
    Rect z = camera->ViewRect({0, 0});
    EXPECT_TRUE(std::isfinite(z.w) && std::isfinite(z.h));
}

}  // namespace
}  // namespace dw
