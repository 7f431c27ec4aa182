/*
 * Checks how a list stacks its children and fits its own height to them, by calling Arrange
 * directly and reading screen rects. Rows bring their height in sizeDelta.y, while their width is
 * that of the list less its side padding.
 */
#include "engine/ui/ListLayout.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"

namespace dw::test {
namespace {

using ListLayoutTest = UiTest;

TEST_F(ListLayoutTest, StacksActiveChildrenAndFitsThem) {
    RectTransform* list = CreateWidget(*root, "List");
    list->SetFixedSize({0, 0}, {300, 10}, {100, 100});
    ListLayout* layout = list->gameObject().AddComponent<ListLayout>();
    layout->spacing = 5;
    layout->paddingLeft = layout->paddingRight = 10;
    layout->paddingTop = layout->paddingBottom = 4;
    for (float h : {20.0f, 30.0f, 40.0f})
        CreateWidget(list->gameObject(), "Row")->sizeDelta.y = h;
    // With the middle row off, the third starts at 100 + 4 + 20 + 5 = 129; if it still counted,
    // that would be 164.
    list->gameObject().children()[1]->SetActive(false);

    layout->Arrange();
    const auto& rows = list->gameObject().children();
    EXPECT_EQ(rows[0]->GetComponent<RectTransform>()->screenRect(), (Rect{110, 104, 280, 20}));
    EXPECT_EQ(rows[2]->GetComponent<RectTransform>()->screenRect(), (Rect{110, 129, 280, 40}))
        << "the inactive row takes no room";
    EXPECT_EQ(list->screenRect().h, 4 + 20 + 5 + 40 + 4);
}

TEST_F(ListLayoutTest, NestedFittingListsAreSizedFirst) {
    RectTransform* outer = CreateWidget(*root, "Outer");
    outer->SetFixedSize({0, 0}, {300, 10}, {0, 0});
    outer->gameObject().AddComponent<ListLayout>();
    RectTransform* inner = CreateWidget(outer->gameObject(), "Inner");
    inner->gameObject().AddComponent<ListLayout>();
    for (int i = 0; i < 3; ++i)
        CreateWidget(inner->gameObject(), "Row")->sizeDelta.y = 10;

    // Only the outer list is arranged by the test. Its height of 30 can come out right only if
    // Inner has been fitted to its three rows of 10 beforehand.
    outer->gameObject().GetComponent<ListLayout>()->Arrange();
    EXPECT_EQ(outer->screenRect().h, 30);
}

}  // namespace
}  // namespace dw::test
