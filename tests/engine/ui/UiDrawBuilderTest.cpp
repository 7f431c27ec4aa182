/*
 * Checks the draw entries built from a scene: screen corners, texture coordinates, colour, clip,
 * order and number. The tests place images and texts, call Build and inspect the list it returns.
 * Sprite names are looked up in a table that SetUp fills with two sprites cut from the same 128 by
 * 64 page. Widgets are read afresh by each Build, so a test can change a field and build again.
 */
#include "engine/ui/UiDrawBuilder.h"

#include <gtest/gtest.h>

#include <cmath>

#include "UiTestFixture.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSprite.h"

namespace dw::test {
namespace {

// Shoelace formula: the cross products of neighbouring corners add up to twice the signed area,
// and abs makes the winding irrelevant. A 2 by 1 rect from the origin sums to 0 + 2 + 2 + 0 = 4,
// so the area is 2. A triangle stored as a quad with a repeated corner works too, since the edge
// of no length adds 0.
float QuadArea(const DrawQuad& q) {
    float twice = 0;
    for (int i = 0; i < 4; ++i) {
        const Vec2& a = q.pos[i];
        const Vec2& b = q.pos[(i + 1) % 4];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

class UiDrawBuilderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 64×32 frame at the top-left of a 128×64 page: uv (0, 0)..(0.5, 0.5).
        UiSprite bar;
        bar.texture = 5;
        bar.pixels = {0, 0, 64, 32};
        bar.textureSize = {128, 64};
        sprites.Add("bar", bar);
        // Keeps the texture and page size of bar and only moves the region, so its u starts at 64
        // / 128 = 0.5.
        UiSprite frame = bar;
        frame.pixels = {64, 0, 32, 32};
        frame.border[0] = frame.border[1] = frame.border[2] = frame.border[3] = 8;
        sprites.Add("frame", frame);
    }
    // Starts from an empty list and a new builder on each call, so nothing carries over from an
    // earlier build in either of them.
    std::vector<UiDraw> Build() {
        DrawList list;
        UiDrawBuilder(&sprites).Build(events(), *scene, list);
        return list.ui;
    }

    UiSpriteTable sprites;
};

TEST_F(UiDrawBuilderTest, HalfFilledImageEmitsHalfTheQuad) {
    Image* image = Box(*root, "Bar", {100, 100, 200, 100});
    image->sprite = "bar";
    image->type = Image::Type::Filled;
    image->fillAmount = 0.5f;

    struct Case {
        Image::FillMethod method;
        Image::FillOrigin origin;
        Rect pixels;  // expected screen rect
        Rect uv;      // expected texture rect
    };
    using M = Image::FillMethod;
    using O = Image::FillOrigin;
    // The texture is cut along with the shape, not squeezed into it. Filling from the right keeps
    // x 200 to 300, and with it the right half of the sprite's u range, 0.25 to 0.5. Filling from
    // the bottom keeps y 150 to 200 and v 0.25 to 0.5.
    const Case cases[] = {
        {M::Horizontal, O::Left, {100, 100, 100, 100}, {0, 0, 0.25f, 0.5f}},
        {M::Horizontal, O::Right, {200, 100, 100, 100}, {0.25f, 0, 0.25f, 0.5f}},
        {M::Vertical, O::Bottom, {100, 150, 200, 50}, {0, 0.25f, 0.5f, 0.25f}},
        {M::Vertical, O::Top, {100, 100, 200, 50}, {0, 0, 0.5f, 0.25f}},
    };
    for (const Case& c : cases) {
        image->fillMethod = c.method;
        image->fillOrigin = c.origin;
        std::vector<UiDraw> ui = Build();
        ASSERT_EQ(ui.size(), 1u);
        const DrawQuad& q = ui[0].quad;
        EXPECT_EQ(q.texture, 5);
        const std::string what = std::to_string(static_cast<int>(c.method)) + "/" +
                                 std::to_string(static_cast<int>(c.origin));
        // Corners 0 and 2 are opposite, top-left and bottom-right, which is enough to fix an
        // upright rect.
        EXPECT_NEAR(q.pos[0].x, c.pixels.x, 1e-3f) << what;
        EXPECT_NEAR(q.pos[0].y, c.pixels.y, 1e-3f) << what;
        EXPECT_NEAR(q.pos[2].x, c.pixels.xMax(), 1e-3f) << what;
        EXPECT_NEAR(q.pos[2].y, c.pixels.yMax(), 1e-3f) << what;
        EXPECT_NEAR(q.uv[0].x, c.uv.x, 1e-5f) << what;
        EXPECT_NEAR(q.uv[0].y, c.uv.y, 1e-5f) << what;
        EXPECT_NEAR(q.uv[2].x, c.uv.xMax(), 1e-5f) << what;
        EXPECT_NEAR(q.uv[2].y, c.uv.yMax(), 1e-5f) << what;
    }
    // An empty fill must give no entry at all, not a quad of zero width.
    image->fillAmount = 0;
    EXPECT_TRUE(Build().empty());
}

TEST_F(UiDrawBuilderTest, RadialFillCoversItsShareAsTriangles) {
    Image* image = Box(*root, "Clock", {100, 100, 200, 100});
    image->type = Image::Type::Filled;
    image->fillMethod = Image::FillMethod::Radial360;
    image->fillOrigin = Image::FillOrigin::Top;

    image->fillAmount = 0.25f;  // clockwise from the top: the top-right quarter
    float area = 0;
    for (const UiDraw& d : Build()) {
        area += QuadArea(d.quad);
        for (const Vec2& p : d.quad.pos) {
            // The sweep turns about the rect's centre, (200, 150), so the first quarter stays
            // right of and above it.
            EXPECT_GE(p.x, 200 - 1e-3f);
            EXPECT_LE(p.y, 150 + 1e-3f);
        }
    }
    EXPECT_NEAR(area, 200 * 100 * 0.25f, 0.5f);

    // The sweep is proportioned to the rect, so 0.625 of a turn ends exactly in the corner even
    // though the rect is twice as wide as high. The area is the right half, 10000, plus half of
    // the bottom-left quarter, 2500. Plain 45 degrees past the bottom would add only 1250.
    image->fillAmount = 0.625f;  // on to the bottom-left corner
    area = 0;
    for (const UiDraw& d : Build())
        area += QuadArea(d.quad);
    EXPECT_NEAR(area, 200 * 100 * 0.625f, 0.5f);

    image->fillAmount = 1;
    EXPECT_EQ(Build().size(), 1u) << "a full sweep is the plain quad";
}

TEST_F(UiDrawBuilderTest, SlicedImageKeepsItsBordersAndStretchesTheMiddle) {
    Image* image = Box(*root, "Panel", {100, 100, 200, 100});
    image->sprite = "frame";
    image->type = Image::Type::Sliced;
    std::vector<UiDraw> ui = Build();
    // Three rows of three, from the top-left, so index 4 is the middle.
    ASSERT_EQ(ui.size(), 9u);
    const DrawQuad& corner = ui[0].quad;  // top-left
    EXPECT_NEAR(corner.pos[2].x - corner.pos[0].x, 8, 1e-3f);
    // The region starts at 64 on the page and the corner takes the 8 of its border.
    EXPECT_NEAR(corner.uv[2].x, (64 + 8) / 128.0f, 1e-5f);
    const DrawQuad& middle = ui[4].quad;
    EXPECT_NEAR(middle.pos[2].x - middle.pos[0].x, 200 - 16, 1e-3f);
    EXPECT_NEAR(middle.pos[2].y - middle.pos[0].y, 100 - 16, 1e-3f);

    image->fillCenter = false;
    EXPECT_EQ(Build().size(), 8u);

    // The side borders need 16 but only 10 is there, so each shrinks to 5 and the middle column
    // vanishes: three rows of two remain.
    image->rectTransform()->sizeDelta = {10, 100};  // narrower than both side borders
    image->fillCenter = true;
    ui = Build();
    ASSERT_EQ(ui.size(), 6u) << "no middle column left";
    EXPECT_NEAR(ui[0].quad.pos[2].x - ui[0].quad.pos[0].x, 5, 1e-3f);
}

TEST_F(UiDrawBuilderTest, TextScalesWithTheCanvasAndMasksClip) {
    events().SetScreen({2560, 1440});
    Image* window = Box(*root, "Window", {100, 100, 200, 100});
    window->gameObject().AddComponent<RectMask>();
    Text* inside = CreateText(window->gameObject(), "Inside", "Hello", 16);
    inside->rectTransform()->SetFixedSize({0, 0}, {100, 20}, {10, 10});
    Text* outside = CreateText(window->gameObject(), "Outside", "Gone", 16);
    // At 150 the label starts below the window's height of 100, so it is left out of the list
    // altogether instead of being sent with a clip.
    outside->rectTransform()->SetFixedSize({0, 0}, {100, 20}, {10, 150});

    std::vector<UiDraw> ui = Build();
    ASSERT_EQ(ui.size(), 2u) << "the window and the visible label";
    EXPECT_EQ(ui[1].kind, UiDraw::Kind::Text);
    EXPECT_EQ(ui[1].text.text, "Hello");
    EXPECT_FLOAT_EQ(ui[1].text.fontSize, 32);
    // At scale 2 the label's corner is at (100 + 10) * 2 = 220, and its size and font size double
    // as well.
    EXPECT_EQ(ui[1].text.rect, (Rect{220, 220, 200, 40}));
    EXPECT_EQ(ui[1].clip, (Rect{200, 200, 400, 200}));
    EXPECT_EQ(ui[0].clip.w, 0) << "the mask does not clip its own graphic";
}

TEST_F(UiDrawBuilderTest, DrawOrderVisibilityAndGroupAlpha) {
    Canvas* overlay = CreateCanvas(*scene, "Overlay");
    overlay->sortOrder = 1;
    // Created before the panel, yet expected last: the sort order of the canvas decides, not the
    // order of creation.
    Box(overlay->gameObject(), "Top", {0, 0, 10, 10});
    Image* panel = Box(*root, "Panel", {0, 0, 100, 100});
    Image* child = Box(panel->gameObject(), "Child", {0, 0, 10, 10});
    child->color = Color(1, 0, 0, 0.8f);
    Box(panel->gameObject(), "Hidden", {0, 0, 10, 10})->gameObject().SetActive(false);
    // The group fades its own object as well as what is below it, and multiplies with the widget's
    // own alpha: 0.8 * 0.5 = 0.4 for the child.
    panel->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;

    std::vector<UiDraw> ui = Build();
    ASSERT_EQ(ui.size(), 3u);
    EXPECT_FLOAT_EQ(ui[0].quad.color.a, 0.5f) << "panel first, faded by its group";
    EXPECT_FLOAT_EQ(ui[1].quad.color.a, 0.4f) << "then its child";
    EXPECT_EQ(ui[2].quad.pos[2], (Vec2{10, 10})) << "the higher canvas last, on top";
}

TEST_F(UiDrawBuilderTest, MissingSpriteIsLoggedOnceAndSkipped) {
    Box(*root, "Icon", {0, 0, 10, 10})->sprite = "no_such_icon";
    EXPECT_TRUE(Build().empty());
    EXPECT_TRUE(Build().empty());
    int reports = 0;
    for (const LogMessage& m : engine.log().Messages())
        if (m.text.find("no_such_icon") != std::string::npos) ++reports;
    // Each Build makes a new UiDrawBuilder, so the record of names already reported has to outlive
    // a single builder.
    EXPECT_EQ(reports, 1);
}

}  // namespace
}  // namespace dw::test
