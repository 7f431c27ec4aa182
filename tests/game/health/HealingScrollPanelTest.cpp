// Treating an effect from the healing panel: which options are open, what a
// treatment takes, and that nothing is taken when it cannot be done.
#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "engine/ui/Button.h"
#include "game/health/HealingScrollPanel.h"

namespace dw::test {
namespace {

// Adds a healing panel to the small body, with a cut already on the arm. Tests stock the hands,
// call Open to build the rows, then press a row's button or call the panel directly.
class HealingTest : public HealthTest {
protected:
    // The base goes first because it creates the health panel and the cut's content. The two
    // panels are linked both ways: one opens the treatment, and the other closes it when the
    // effect ends.
    void SetUp() override {
        HealthTest::SetUp();
        GameObject* window = Make("HealingPanel");
        healing = window->AddComponent<HealingScrollPanel>();
        healing->window = window;
        healing->TreatingScrollBarTransform = Make("Rows", {}, window);
        healing->healthPanel = panel;
        panel->HealingScrollBar = healing;
        cut = &Attach(Arm(), "cut");
    }
    // The cut has two treatments, so two rows appear: row 0 takes two bandages and scissors, row 1
    // one hemostatic. Stock the hands before this call or refresh the rows afterwards, because the
    // buttons show what was there when the rows were worked out.
    void Open() {
        cut->TreatFromMainButton();
        ASSERT_EQ(healing->TreatingItemsBars.size(), 2u);
    }
    bool Enabled(int row) {
        return healing->TreatingItemsBars[row]->TreatingButton->interactable();
    }
    int Count(const Item& item) { return inventory.ItemCount(item, false); }

    HealingScrollPanel* healing = nullptr;
    HealthEffectPanel* cut = nullptr;
};

TEST_F(HealingTest, TreatingUsesUpTheItemsWearsTheToolAndEndsTheEffect) {
    Give(*bandage, 3, kHand0);
    Give(*scissors, 1, kHand1);
    Open();
    EXPECT_TRUE(healing->isOpen());
    EXPECT_TRUE(Enabled(0));
    EXPECT_FALSE(Enabled(1));

    // Of three bandages two are used and one is left. The scissors are a tool, so they stay and go
    // from 100 to 95.
    healing->TreatingItemsBars[0]->TreatingButton->Press();

    EXPECT_EQ(Count(*bandage), 1);
    EXPECT_EQ(Count(*scissors), 1);
    EXPECT_FLOAT_EQ(Slot(kHand1).item()->Durability, 95.0f);
    EXPECT_TRUE(Effects(Arm()).empty());
    EXPECT_FALSE(Arm().LightWounds()[0].IsUsedByEffect);
    EXPECT_FALSE(healing->isOpen());
    EXPECT_TRUE(healing->TreatingItemsBars.empty());
    // Treatment itself restores nothing.
    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 100.0f);
}

TEST_F(HealingTest, AToolThatBreaksOnTheTreatmentLeavesItsSlotWhenItIsMadeTo) {
    // Worn scissors that break on this cut and are thrown away once broken.
    Give(*bandage, 2, kHand0);
    Give(*scissors, 1, kHand1);
    // The treatment wears the scissors by 5, more than the 4 they have left, so they break. The
    // flag then empties the slot, and the cut is still healed.
    Slot(kHand1).item()->Durability = 4.0f;
    Slot(kHand1).item()->DestroyItemAfterBroken = true;
    Open();

    healing->TreatingItemsBars[0]->TreatingButton->Press();

    EXPECT_TRUE(Effects(Arm()).empty());
    EXPECT_FALSE(Slot(kHand1).HasItem());
}

TEST_F(HealingTest, OnlyTheOptionWhoseItemsAreAllThereCanBeUsed) {
    Give(*hemostatic, 1, kHand0);
    Give(*bandage, 1, kHand1);
    Open();
    // Row 0 has one bandage of the two it needs and no scissors, so a partial stock is not enough.
    EXPECT_FALSE(Enabled(0));
    EXPECT_TRUE(Enabled(1));
    const auto& slotsOfFirst = healing->TreatingItemsBars[0]->slotWidgets;
    EXPECT_EQ(slotsOfFirst.size(), static_cast<std::size_t>(HealingScrollPanel::kSlotsPerRow));
}

TEST_F(HealingTest, AnOptionThatIsNotThereTakesNothing) {
    // Two bandages but no scissors: the bandages must survive the attempt.
    Give(*bandage, 2, kHand0);
    Open();
    // Calls the treatment directly, past the disabled button, to show that it checks the items
    // before taking the first one.
    EXPECT_FALSE(healing->HealFromButtonFinnaly(*healing->TreatingItemsBars[0]));
    EXPECT_EQ(Count(*bandage), 2);
    EXPECT_EQ(Effects(Arm()), std::vector<std::string>{"cut"});

    // Items taken away after the panel opened are checked again at the button.
    Give(*scissors, 1, kHand1);
    healing->RefreshRows();
    ASSERT_TRUE(Enabled(0));
    // The rows are not refreshed after the scissors go, so the button still looks usable and only
    // the check at the treatment itself can refuse.
    Slot(kHand1).SetItem(nullptr);
    EXPECT_FALSE(healing->HealFromButtonFinnaly(*healing->TreatingItemsBars[0]));
    EXPECT_EQ(Count(*bandage), 2);
}

TEST_F(HealingTest, WithoutAnEffectTheButtonLogsAndTakesNothing) {
    Give(*hemostatic, 1, kHand0);
    Open();
    // Row 1 has its hemostatic in hand, so the missing effect is the only reason left to refuse.
    healing->healthEffectPanel = nullptr;
    EXPECT_FALSE(healing->HealFromButtonFinnaly(*healing->TreatingItemsBars[1]));
    EXPECT_EQ(Count(*hemostatic), 1);
    EXPECT_EQ(LogCount("Error! HealthEffectPanel is null"), 1);
}

TEST_F(HealingTest, AnEffectEndingByTimeClosesItsOpenTreatment) {
    Open();
    // One hour left means that a single big tick ends the cut while its treatment window is open.
    // The window must also drop its pointer to the effect that has ended.
    cut->healthEffect.HoursToRecover = 1;
    panel->HealthBigTick();
    EXPECT_FALSE(healing->isOpen());
    EXPECT_EQ(healing->healthEffectPanel, nullptr);
}

}  // namespace
}  // namespace dw::test
