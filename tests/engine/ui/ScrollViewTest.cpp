/*
 * Checks a scroll view whose list of button rows is taller than its window. SetUp builds and
 * arranges the list; the tests then scroll by drag, wheel, normalized position or ScrollIntoView
 * and read the screen y of the content's top. With 400 of content behind a 200 window, that value
 * runs from 100 at the start to -100 at the end.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListLayout.h"

namespace dw::test {
namespace {

class ScrollViewTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 300×200 window at (100, 100) over ten 40-high rows: 400 of content.
        view = CreateScrollView(*root, "Effects");
        view->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {300, 200},
                                                                       {100, 100});
        for (int i = 0; i < 10; ++i) {
            Button* row = CreateButton(view->content->gameObject(), "Row " + std::to_string(i), "");
            row->gameObject().GetComponent<RectTransform>()->sizeDelta.y = 40;
            // Capturing i by value lets each row report its own index.
            row->onClick.AddListener([this, i] { clicked.push_back(i); });
        }
        // No frame has run yet, so the content gets its height here; without it the tests would
        // have nothing to scroll.
        view->content->gameObject().GetComponent<ListLayout>()->Arrange();
    }
    // Gets smaller as the view scrolls towards the last row, since the content moves up.
    float ContentTop() const { return view->content->screenRect().y; }

    ScrollView* view = nullptr;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, DraggingMovesTheContentWithinItsLimits) {
    EXPECT_FLOAT_EQ(ContentTop(), 100);
    // 100 pixels up is half of the 200 of travel.
    Drag({250, 250}, {250, 150});
    EXPECT_FLOAT_EQ(ContentTop(), 0);
    EXPECT_NEAR(view->normalizedPosition().y, 0.5f, 1e-4f);

    Drag({250, 250}, {250, -500});
    EXPECT_FLOAT_EQ(ContentTop(), -100) << "the last row stops at the bottom of the window";
    EXPECT_NEAR(view->normalizedPosition().y, 1.0f, 1e-4f);

    Drag({250, 150}, {250, 900});
    EXPECT_FLOAT_EQ(ContentTop(), 100) << "the first row stops at the top";
    EXPECT_TRUE(clicked.empty()) << "a drag that starts on a row scrolls instead of clicking it";
}

TEST_F(ScrollViewTest, WheelScrollsAndIsClamped) {
    view->scrollSensitivity = 40;
    int moves = 0;
    view->onValueChanged.AddListener([&](Vec2) { ++moves; });
    // The pointer is not pressed: hovering over the view is enough for the wheel. One notch moves
    // the content by scrollSensitivity, here 40.
    events().ProcessPointers(*scene, {{kMousePointerId, {250, 200}, false, false, {0, -1}}});
    EXPECT_FLOAT_EQ(ContentTop(), 60) << "wheel down shows what is below";
    for (int i = 0; i < 10; ++i)
        events().ProcessPointers(*scene, {{kMousePointerId, {250, 200}, false, false, {0, -1}}});
    EXPECT_FLOAT_EQ(ContentTop(), -100);
    // The travel of 200 takes five steps of 40: the one before the loop and the first four in it.
    // The other six change nothing.
    EXPECT_EQ(moves, 5) << "one report per move; none once stopped at the end";
    events().ProcessPointers(*scene, {{kMousePointerId, {250, 200}, false, false, {0, 2}}});
    EXPECT_FLOAT_EQ(ContentTop(), -20);
}

TEST_F(ScrollViewTest, RowsOutsideTheWindowAreClippedAndVisibleOnesClick) {
    Click({250, 110});
    EXPECT_EQ(clicked, (std::vector<int>{0}));
    // Row 5 covers y 300 to 340, and the window ends at 300.
    Click({250, 320});  // row 5 would be here, below the window
    EXPECT_EQ(clicked, (std::vector<int>{0}));

    view->SetNormalizedPosition({0, 1});
    // With the content top at -100, row 9 covers y 260 to 300.
    Click({250, 290});  // the bottom row of the window is now the last row
    EXPECT_EQ(clicked, (std::vector<int>{0, 9}));
}

TEST_F(ScrollViewTest, ShrinkingContentIsPulledBack) {
    // Starting from the end matters: the three rows left are only 120 high, and the old offset of
    // 200 would keep them wholly above the window.
    view->SetNormalizedPosition({0, 1});
    for (int i = 3; i < 10; ++i)
        view->content->gameObject().FindChild("Row " + std::to_string(i))->SetActive(false);
    engine.Frame(0.016f);  // the list re-arranges and the view re-clamps at the end of the frame
    EXPECT_FLOAT_EQ(ContentTop(), 100) << "content shorter than the window sits at its top";
}

TEST_F(ScrollViewTest, ScrollIntoViewMovesTheLeastThatShowsTheRow) {
    // Rows are 40 high; the window shows content 0..200 at the top.
    struct Case {
        const char* what;
        float startTop;  // content top before, in screen units
        int row;
        float wantTop;
    };
    // Row 6 covers 240 to 280 of the content, so meeting the window's bottom at 300 needs a top of
    // 300 - 280 = 20. Row 1 starts at 40, so meeting the window's top at 100 needs 100 - 40 = 60.
    const Case cases[] = {
        {"a row already shown stays put", 100, 2, 100},
        {"a row below comes up to the bottom edge", 100, 6, 20},
        {"a row above comes down to the top edge", -100, 1, 60},
        {"the last row stops the content at its end", 100, 9, -100},
        {"a row cut by the top edge shows whole", 80, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the previous case, so that the delta below is taken from a content top of 100: a
        // start of -100 scrolls by -200.
        view->content->anchoredPosition.y = 0;
        view->ScrollBy({0, c.startTop - ContentTop()});
        ASSERT_FLOAT_EQ(ContentTop(), c.startTop);
        GameObject* row = view->content->gameObject().FindChild("Row " + std::to_string(c.row));
        view->ScrollIntoView(*row->GetComponent<RectTransform>());
        EXPECT_FLOAT_EQ(ContentTop(), c.wantTop);
    }
}

}  // namespace
}  // namespace dw::test
