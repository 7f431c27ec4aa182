/*
 * Opens a dropdown with simulated clicks, picks rows or clicks elsewhere, and checks the value,
 * the caption, the change notifications and whether the list is open. The fixture puts a large
 * button beneath the area where the list appears; its click count shows whether a click fell
 * through. Closing takes effect at once for isExpanded, while the list object itself lives until
 * the end of a frame.
 */
#include "engine/ui/Dropdown.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace dw::test {
namespace {

class DropdownTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        dropdown = CreateDropdown(*root, "MapSize", {"200", "300", "400"});
        // Covers y 100 to 136. The button below starts at y 140 and is 400 high, so a list that
        // opens downwards lies over it.
        dropdown->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {200, 36},
                                                                           {100, 100});
        dropdown->onValueChanged.AddListener([this](int v) { changes.push_back(v); });
        // Something under the list area that must not see the clicks meant for the list.
        Button* under = CreateButton(*root, "Under", "");
        under->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {400, 400},
                                                                        {50, 140});
        under->onClick.AddListener([this] { ++underClicks; });
        under->gameObject().GetComponent<RectTransform>()->gameObject().SetAsLastSibling();
        // Later siblings lie on top, so this puts the dropdown back over the button.
        dropdown->gameObject().SetAsLastSibling();
    }
    // Call this only while the list is open: neither the list nor the row is checked for null.
    // Rows are found by the name "Item " plus a zero-based index.
    Vec2 ItemCentre(int i) const {
        GameObject* item = dropdown->list()->FindChild("Item " + std::to_string(i));
        return item->GetComponent<RectTransform>()->screenRect().Center();
    }
    std::string Caption() const { return dropdown->captionText->text; }

    Dropdown* dropdown = nullptr;
    std::vector<int> changes;
    int underClicks = 0;
};

TEST_F(DropdownTest, PickingAnItemSetsTheValueAndCloses) {
    EXPECT_EQ(Caption(), "200");
    Click(CentreOf(dropdown));
    ASSERT_TRUE(dropdown->isExpanded());
    Vec2 at = ItemCentre(2);
    EXPECT_GT(at.y, 136) << "the list opens below the dropdown";

    Click(at);
    EXPECT_FALSE(dropdown->isExpanded());
    // The value is the index of the option, not its text: index 2 is "400".
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(Caption(), "400");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    EXPECT_EQ(underClicks, 0) << "the open list lies over everything";

    engine.Frame(0.016f);
    EXPECT_EQ(scene->Find("Dropdown List"), nullptr)
        << "the list is destroyed at the end of the frame";
}

TEST_F(DropdownTest, AFingerOpensTallerRowsThatItCanPickFrom) {
    dropdown->style.itemHeight = 30;
    dropdown->style.touchItemHeight = 60;
    auto rowHeight = [this] {
        GameObject* item = dropdown->list()->FindChild("Item 1");
        return item->GetComponent<RectTransform>()->screenRect().h;
    };
    struct Case {
        int pointer;
        float height;
    };
    // The pointer that opens the list decides the row height. The mouse has its own id; the others
    // stand for fingers, and finger 3 shows that it need not be the first one.
    for (const Case& c : {Case{kMousePointerId, 30}, Case{0, 60}, Case{3, 60}}) {
        SCOPED_TRACE(c.pointer);
        Pointer(CentreOf(dropdown), true, c.pointer);
        Pointer(CentreOf(dropdown), false, c.pointer);
        ASSERT_TRUE(dropdown->isExpanded());
        EXPECT_FLOAT_EQ(rowHeight(), c.height);
        const Vec2 at = ItemCentre(1);
        Pointer(at, true, c.pointer);
        Pointer(at, false, c.pointer);
        EXPECT_FALSE(dropdown->isExpanded());
        EXPECT_EQ(dropdown->value(), 1);
        // Goes back to the first option so that picking row 1 is a real change in the next case
        // too.
        dropdown->SetValueWithoutNotify(0);
        // Lets the closed list be destroyed before the next case opens a new one.
        engine.Frame(0.016f);
    }
    EXPECT_EQ(underClicks, 0);
}

TEST_F(DropdownTest, AClickOutsideClosesWithoutAChange) {
    Click(CentreOf(dropdown));
    ASSERT_TRUE(dropdown->isExpanded());
    // This point is outside the list and the dropdown alike.
    Click({900, 600});
    EXPECT_FALSE(dropdown->isExpanded());
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(underClicks, 0);

    Click(CentreOf(dropdown));
    // The second click must close the list and not open it again in the same go.
    Click(CentreOf(dropdown));  // the dropdown itself is outside the list too
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, ValueIsClampedAndCanBeSetSilently) {
    dropdown->SetValueWithoutNotify(1);
    EXPECT_EQ(Caption(), "300");
    dropdown->SetValue(7);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->value(), 0);
    // Three options allow the indices 0 to 2, so 7 becomes 2 and -3 becomes 0. Listeners get the
    // clamped value, and the silent set to 1 leaves no entry.
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST_F(DropdownTest, ClosingTheScreenClosesTheList) {
    Click(CentreOf(dropdown));
    ASSERT_TRUE(dropdown->isExpanded());
    // Nothing is clicked and no frame runs; deactivating the parent is enough to close the list.
    root->SetActive(false);
    EXPECT_FALSE(dropdown->isExpanded());
}

TEST_F(DropdownTest, OpensAboveWhenThereIsNoRoomBelow) {
    // The dropdown now ends at y 716, which leaves 4 pixels on a screen 720 high. The last row is
    // the lowest, so its centre lying above 680 shows that the list went upwards.
    dropdown->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {200, 36},
                                                                       {100, 680});
    Click(CentreOf(dropdown));
    ASSERT_TRUE(dropdown->isExpanded());
    EXPECT_LT(ItemCentre(2).y, 680);
}

}  // namespace
}  // namespace dw::test
