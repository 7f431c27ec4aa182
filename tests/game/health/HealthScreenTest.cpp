// The health window built from the authored body: H and the HUD button open
// it, a wound's row opens its treatment, and Escape closes the treatment
// first, then the window.
#include <gtest/gtest.h>

#include <filesystem>

#include "../../support/SceneFixture.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/ResetGameStatics.h"
#include "game/health/HealingScrollPanel.h"
#include "game/health/HealthPanel.h"
#include "game/health/HealthScreen.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SlotLayout.h"
#include "game/ui/ScreenStack.h"
#include "platform/storage/FolderContentSource.h"

namespace dw::test {
namespace {

const std::filesystem::path kDataDir = std::filesystem::path(DUSTWARD_SOURCE_DIR) / "data";

// Builds the health window from the authored data in a bare scene, with a screen stack so that
// Escape can close one layer at a time.
class HealthScreenTest : public SceneFixture {
protected:
    void SetUp() override {
        // Static game state survives from one test to the next, so it is cleared before anything
        // is built on it.
        ResetGameStatics();
        SceneFixture::SetUp();
        const FolderContentSource source(kDataDir);
        items = ItemCatalogue::Load(source, errors);
        layout = SlotLayout::Load(source, errors);
        // The health content is resolved against the items and the slot layout, so both must be
        // loaded first. All three loads report into the same error list.
        content = HealthContent::Load(source, items, layout, errors);
        ASSERT_TRUE(errors.empty());
        stack = Make("Screens")->AddComponent<ScreenStack>();
        panel = CreateHealthScreen(*scene, content);
        panel->screens = stack;
        Frames(1, 0.02f);
    }
    // Holds the key for one frame and releases it for another; without the release, a second press
    // of the same key would not be seen as a new one.
    void Press(Key key) {
        engine.input().SetKey(key, true);
        Frames(1, 0.02f);
        engine.input().SetKey(key, false);
        Frames(1, 0.02f);
    }
    // Searches depth first for an object that has both the name and the component. A match by name
    // alone does not end the search, which goes on into its children; null means nothing was
    // found.
    template <class T>
    T* Find(GameObject& root, const std::string& name) {
        if (root.name == name)
            if (T* t = root.GetComponent<T>()) return t;
        for (GameObject* child : root.children())
            if (T* t = Find<T>(*child, name)) return t;
        return nullptr;
    }

    ContentErrors errors;
    ItemCatalogue items;
    SlotLayout layout;
    HealthContent content;
    ScreenStack* stack = nullptr;
    HealthPanel* panel = nullptr;
};

TEST_F(HealthScreenTest, AWoundGetsARowWhoseTreatButtonOpensItsOptionsAndEscapeClosesThemFirst) {
    EXPECT_TRUE(panel->NoEffectsText->gameObject().activeSelf());
    // Wounded while the window is closed: its row is built under the closed window.
    BodyPart* forearm = panel->FindPart("LeftForearm");
    ASSERT_NE(forearm, nullptr);
    // The mark is passed along with the injury, which is why its image is expected on the figure
    // once the window opens.
    forearm->SetEffect(*panel->MediumInjury, &forearm->MediumWounds()[0]);
    Press(Key::H);
    ASSERT_TRUE(panel->isOpen());
    EXPECT_FALSE(panel->NoEffectsText->gameObject().activeSelf());
    EXPECT_TRUE(forearm->MediumWounds()[0].Image->gameObject().activeSelf());

    HealthEffectPanel& effect = *forearm->AllHealthEffectsOnBodyPart.front();
    ASSERT_TRUE(effect.row);
    EXPECT_EQ(effect.NameText->text, panel->MediumInjury->Name);
    EXPECT_EQ(effect.BodyPartText->text, "Left forearm");
    Find<Button>(*effect.row, "TreatButton")->Press();
    HealingScrollPanel& healing = *panel->HealingScrollBar;
    ASSERT_TRUE(healing.isOpen());
    EXPECT_EQ(healing.TreatingItemsBars.size(), panel->MediumInjury->ItemsToTreat.size());
    // Nothing carried: no option can be used.
    for (const auto& row : healing.TreatingItemsBars)
        EXPECT_FALSE(row->TreatingButton->interactable());

    // The treatment was opened last, so the first Escape closes it alone, and only the second
    // reaches the window.
    Press(Key::Escape);
    EXPECT_FALSE(healing.isOpen());
    EXPECT_TRUE(panel->isOpen());
    Press(Key::Escape);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_TRUE(stack->empty());
}

TEST_F(HealthScreenTest, TheFigureShowsEachPartsShareAndTint) {
    BodyPart& head = *panel->FindPart("Head");
    // Losing a quarter of the maximum leaves 75% whatever the head's size. Less green shows the
    // tint of a hurt part, while the untouched chest keeps its full green.
    head.GetBodyPartDamage(head.MaxBodyPartHp / 4);
    EXPECT_EQ(head.BodyPartHPText->text, "75%");
    EXPECT_LT(head.BodyPartImage->color.g, 1.0f);
    EXPECT_FLOAT_EQ(panel->FindPart("Chest")->BodyPartImage->color.g, 1.0f);
}

}  // namespace
}  // namespace dw::test
