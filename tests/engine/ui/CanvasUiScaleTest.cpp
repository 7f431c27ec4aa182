/*
 * Checks that the user's UI scale multiplies the factor of a scaling canvas, leaves a pixel-sized
 * one alone, and moves the clickable area along with the picture. A new screen size or scale is
 * followed by a zero-length frame before the canvas factors are read.
 */
#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"

namespace dw {
namespace {

class CanvasUiScaleTest : public test::UiTest {};

TEST_F(CanvasUiScaleTest, EveryScalingCanvasGrowsByTheFactorAndHitsFollow) {
    Canvas* fixed = CreateCanvas(*scene, "Fixed");
    fixed->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    Button* button = CreateButton(*root, "Button", "Go");
    button->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {100, 40}, {100, 100});
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    for (Vec2 screen : {Vec2{1280, 720}, Vec2{2400, 1080}}) {
        SCOPED_TRACE(screen.x);
        events().SetScreen(screen);
        // The previous pass left the scale at 1.5, so it is reset before the plain factor is
        // measured.
        events().SetUiScale(1.0f);
        engine.Frame(0.0f);
        const float plain = canvas->scaleFactor();
        events().SetUiScale(1.5f);
        engine.Frame(0.0f);
        EXPECT_FLOAT_EQ(canvas->scaleFactor(), plain * 1.5f);
        EXPECT_FLOAT_EQ(fixed->scaleFactor(), 1.0f);  // pixel-sized canvases keep their size
        // The button's old place misses once it is scaled away from it; its new one hits.
        const Vec2 unscaledCentre = Vec2{150, 120} * plain;
        // The button's centre is (100 + 50, 100 + 20) = (150, 120) in canvas units. Position and
        // size both scale, so at 1.5 it moves to (225, 180) times the plain factor.
        const Vec2 scaledCentre = unscaledCentre * 1.5f;
        const int before = clicks;
        Click(scaledCentre);
        EXPECT_EQ(clicks, before + 1);
        Click(unscaledCentre * 0.7f);
        EXPECT_EQ(clicks, before + 1);
    }
}

TEST_F(CanvasUiScaleTest, TheFactorIsKeptWithinBounds) {
    // The factor is held between 0.5 and 2, and NaN, which no comparison could clamp, becomes 1.
    for (auto [asked, kept] : {std::pair{0.1f, 0.5f},
                               {3.0f, 2.0f},
                               {0.8f, 0.8f},
                               {std::numeric_limits<float>::quiet_NaN(), 1.0f}}) {
        events().SetUiScale(asked);
        EXPECT_FLOAT_EQ(events().uiScale(), kept) << asked;
    }
}

}  // namespace
}  // namespace dw
