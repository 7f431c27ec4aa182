/*
 * Checks how a widget's screen rect follows from its anchors, pivot, offsets, the canvas scale and
 * the transforms of its parents. Each test builds a small tree under the fixture's root, sets
 * fields or calls the layout helpers, and reads the result at once. No frame is run in between, so
 * the getters must reflect the fields as they stand. Screen y grows downward throughout.
 */
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"

namespace dw::test {
namespace {

// Compares each component within 1e-3, because the rects come out of float arithmetic; the text
// tells which case failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-3f) << what;
    EXPECT_NEAR(actual.h, expected.h, 1e-3f) << what;
}

using RectTransformTest = UiTest;

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectInItsParent) {
    // Parent: 400×200 with its top-left at (100, 50) on a canvas at scale 1.
    RectTransform* parent = CreateWidget(*root, "Parent");
    parent->SetFixedSize({0, 0}, {400, 200}, {100, 50});

    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // The size is the span between the anchors plus sizeDelta, and the position moves the pivot
    // from the matching point of that span. Centred: the anchor (300, 150) plus (10, 20) puts the
    // pivot at (310, 170), and taking off half of 100 by 50 gives (260, 145). Stretched: the width
    // is 400 - 30 = 370 and the centre x is 300 + 5, so the left edge is 305 - 185 = 120.
    const Case cases[] = {
        {"centred fixed size",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 20},
         {100, 50},
         {260, 145, 100, 50}},
        {"top-left corner, pivot top-left",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 5},
         {30, 30},
         {105, 55, 30, 30}},
        {"bottom-right corner, pivot bottom-right",
         {1, 1},
         {1, 1},
         {1, 1},
         {0, 0},
         {40, 20},
         {460, 230, 40, 20}},
        {"stretched with margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {5, 0},
         {-30, -20},
         {120, 60, 370, 180}},
        {"middle half wide, full height",
         {0.25f, 0},
         {0.75f, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -10},
         {210, 55, 180, 190}},
    };
    for (const Case& c : cases) {
        RectTransform* rt = CreateWidget(parent->gameObject(), c.what);
        rt->anchorMin = c.anchorMin;
        rt->anchorMax = c.anchorMax;
        rt->pivot = c.pivot;
        rt->anchoredPosition = c.position;
        rt->sizeDelta = c.size;
        ExpectRect(rt->screenRect(), c.expected, c.what);
    }
}

TEST_F(RectTransformTest, HelpersStretchAndPinToAnAnchor) {
    RectTransform* parent = CreateWidget(*root, "Parent");
    parent->SetFixedSize({0, 0}, {400, 200}, {100, 50});
    RectTransform* inset = CreateWidget(parent->gameObject(), "Inset");
    // The insets come off the parent's 400 by 200: 400 - 10 - 30 = 360 wide and 200 - 20 - 40 =
    // 140 high.
    inset->StretchToParent(10, 20, 30, 40);
    ExpectRect(inset->screenRect(), {110, 70, 360, 140},
               "stretch with left/top/right/bottom insets");

    RectTransform* corner = CreateWidget(parent->gameObject(), "Corner");
    // The anchor serves as pivot too, so the offset moves the widget's own top-right corner: from
    // (500, 50) to (495, 55), which puts the left edge at 495 - 50 = 445.
    corner->SetFixedSize({1, 0}, {50, 30}, {-5, 5});
    ExpectRect(corner->screenRect(), {445, 55, 50, 30}, "pinned inside the top-right corner");
}

TEST_F(RectTransformTest, CanvasScaleFollowsTheScreenAgainstTheReferenceResolution) {
    struct Case {
        Vec2 screen;
        float match;
        float expected;
    };
    // The reference is 1280 by 720. For a 2400 by 1080 screen the width ratio is 1.875 (match 0)
    // and the height ratio 1.5 (match 1); half-way gives the square root of 1.875 * 1.5, about
    // 1.677.
    const Case cases[] = {
        {{1280, 720}, 0.5f, 1.0f},
        {{2560, 1440}, 0.5f, 2.0f},
        {{1920, 1080}, 0.0f, 1.5f},
        {{2400, 1080}, 0.0f, 1.875f},
        {{2400, 1080}, 1.0f, 1.5f},
        // Half-way blends in log space: the geometric mean.
        {{2400, 1080}, 0.5f, 1.6770510f},
    };
    for (const Case& c : cases) {
        events().SetScreen(c.screen);
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->scaleFactor(), c.expected, 1e-4f)
            << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }

    events().SetScreen({1280, 720}, 2.0f);
    // In this mode the screen size no longer counts, only the factor passed to SetScreen.
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    EXPECT_FLOAT_EQ(canvas->scaleFactor(), 2.0f)
        << "the DPI factor multiplies a constant pixel size";
}

TEST_F(RectTransformTest, WidgetsScaleWithTheCanvas) {
    events().SetScreen({2560, 1440});
    RectTransform* full = CreateWidget(*root, "Full");
    full->StretchToParent();
    ExpectRect(full->screenRect(), {0, 0, 2560, 1440}, "a stretched widget covers the screen");

    RectTransform* box = CreateWidget(*root, "Box");
    // With no offset given, the box is centred on the anchor: 1280 - 100 = 1180 and 720 - 100 =
    // 620 in pixels.
    box->SetFixedSize({0.5f, 0.5f}, {100, 100});
    ExpectRect(box->screenRect(), {1180, 620, 200, 200},
               "100 canvas units are 200 pixels at scale 2");
    // The two points lie 10 pixels to either side of the left edge at x 1180.
    EXPECT_TRUE(box->ContainsScreenPoint({1190, 630}));
    EXPECT_FALSE(box->ContainsScreenPoint({1170, 630}));
}

TEST_F(RectTransformTest, RotationAndScaleTurnTheWidgetAboutItsPivot) {
    RectTransform* panel = CreateWidget(*root, "Panel");
    panel->SetFixedSize({0, 0}, {200, 100}, {0, 0});
    // SetFixedSize leaves the pivot at the anchor, here the top-left corner, so the pivot and the
    // position are set after it. In the other order the call would overwrite them.
    panel->pivot = {0.5f, 0.5f};
    panel->anchoredPosition = {640, 360};  // pivot at the screen centre
    panel->gameObject().transform.localScale = {2, 2};
    ExpectRect(panel->screenRect(), {440, 260, 400, 200}, "scale 2 about the centre");

    panel->gameObject().transform.localScale = {1, 1};
    panel->gameObject().transform.localRotation = 90;  // counter-clockwise on screen
    Vec2 corners[4];
    // With y down, a counter-clockwise quarter turn takes (x, y) to (y, -x), so (-100, -50)
    // becomes (-50, 100) from the pivot.
    panel->GetScreenCorners(corners);
    // The local top-left (-100, -50) turns to the bottom-left of the centre.
    EXPECT_NEAR(corners[0].x, 640 - 50, 1e-3f);
    EXPECT_NEAR(corners[0].y, 360 + 100, 1e-3f);
    // The 200 by 100 panel now reaches 100 up and down but only 50 sideways, so 90 is inside one
    // way and outside the other.
    EXPECT_TRUE(panel->ContainsScreenPoint({640, 360 + 90})) << "tall after a quarter turn";
    EXPECT_FALSE(panel->ContainsScreenPoint({640 + 90, 360}));

    // Children turn with their parent.
    RectTransform* child = CreateWidget(panel->gameObject(), "Child");
    // The pivot is at the right edge too, so the child's centre is 5 further in, at local (95, 0),
    // which the turn takes to (0, -95).
    child->SetFixedSize({1, 0.5f}, {10, 10});  // at the right edge's middle
    EXPECT_NEAR(child->screenRect().Center().y, 360 - 95, 1e-3f) << "the right edge now points up";
}

TEST_F(RectTransformTest, ScreenPositionRoundTripsThroughLocalSpace) {
    RectTransform* parent = CreateWidget(*root, "Parent");
    parent->SetFixedSize({0, 0}, {400, 200}, {100, 50});
    parent->gameObject().transform.localScale = {0.5f, 0.5f};
    RectTransform* icon = CreateWidget(parent->gameObject(), "Icon");
    icon->sizeDelta = {40, 40};

    // The target is in screen pixels, so the call has to undo the parent's offset and half scale
    // to find the anchored position.
    icon->SetScreenPosition({333, 111});
    EXPECT_NEAR(icon->screenRect().Center().x, 333, 1e-3f);
    EXPECT_NEAR(icon->screenRect().Center().y, 111, 1e-3f);
    // The result is optional, hence the ASSERT before it is dereferenced. It is measured from the
    // icon's pivot, which now lies at (333, 111).
    std::optional<Vec2> local = icon->ScreenToLocal({333 + 5, 111});
    ASSERT_TRUE(local);
    EXPECT_NEAR(local->x, 10, 1e-3f) << "5 pixels are 10 units inside a half-scale parent";
}

TEST_F(RectTransformTest, PlainObjectsBetweenWidgetsPassTheLayoutThrough) {
    RectTransform* parent = CreateWidget(*root, "Parent");
    parent->SetFixedSize({0, 0}, {400, 200}, {100, 50});
    // The group has no rect of its own, so Inner must take the nearest widget further up as its
    // layout parent.
    GameObject* group = scene->CreateGameObject("Group", &parent->gameObject());
    RectTransform* inner = CreateWidget(*group, "Inner");
    inner->StretchToParent();
    ExpectRect(inner->screenRect(), {100, 50, 400, 200}, "stretched across the grandparent");
}

}  // namespace
}  // namespace dw::test
