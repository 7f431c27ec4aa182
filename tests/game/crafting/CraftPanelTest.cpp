/*
 * Exercises crafting from both sides: what a recipe takes from and gives to the inventory, and
 * what the window and the book shelf show for it. CraftTest builds a scene with a bare CraftPanel
 * tied to the fixture's inventory, and Learn turns a recipe into the CraftingBlock on which the
 * tests call CanCraft and Craft. Slots are stocked first, then a block is asked or pressed, then
 * slots, dropper and the crafted counter are read. Experience arrives through a callback that
 * collects it in a vector, so the tests can compare the exact grants.
 */
#include "game/crafting/CraftPanel.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/crafting/CraftScreen.h"
#include "game/items/InventoryFixture.h"
#include "game/items/SlotWidget.h"

namespace dw {
namespace {

using test::kHand0;
using test::kHand1;
using test::kPack0;
using test::MakeItem;

// Takes over the item and hands the same object back, so a worn copy can be made inside a Put
// call.
std::unique_ptr<Item> WithDurability(std::unique_ptr<Item> item, float durability) {
    item->Durability = durability;
    return item;
}

class CraftTest : public test::InventoryTest {
protected:
    // The scene is registered, loaded and run through one frame of zero length before activeScene
    // is read. The panel needs its inventory and experience callback before a test uses it.
    CraftTest() {
        engine.scenes().Register(0, "Craft", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        scene = engine.activeScene();
        panel = scene->CreateGameObject("Panel")->AddComponent<CraftPanel>();
        panel->inventory = &inventory;
        panel->GetGeneralXP = [this](float xp) { gained.push_back(xp); };
        hammer = MakeItem("hammer");
        nails = MakeItem("nails", 0.01f, 50);
        bandage = MakeItem("bandage", 0.1f, 10);
        // Two nails with no durability change are used up. The hammer's -10 marks it as a tool,
        // which stays and loses 10 durability per craft. The recipe holds plain pointers, so the
        // fixture keeps the items alive.
        nailRecipe.Materials = {{nails.get(), 2, 0.0f}, {hammer.get(), 1, -10.0f}};
        nailRecipe.Results = {{bandage.get(), 1, 0.0f}};
    }

    void Put(int index, std::unique_ptr<Item> item) { Slot(index).SetItem(std::move(item)); }
    // Clones the template so that each test can set its own amount while the template stays the
    // item the recipe points to.
    std::unique_ptr<Item> Nails(std::int16_t amount) {
        auto copy = nails->Clone();
        copy->Amount = amount;
        return copy;
    }
    // Adds one recipe and returns the newest block. The block keeps the recipe's address, so the
    // recipe must outlive it; a temporary must not be passed here.
    CraftingBlock& Learn(const Recipes& recipe) {
        const Recipes* list[] = {&recipe};
        panel->AddRecipes(list);
        return *panel->LearnedRecipes.back().Get();
    }

    Engine engine;
    Scene* scene = nullptr;
    CraftPanel* panel = nullptr;
    std::unique_ptr<Item> hammer, nails, bandage;
    Recipes nailRecipe;
    std::vector<float> gained;
};

TEST_F(CraftTest, CraftingUsesUpTheNailsAndWearsTheHammer) {
    Put(kHand0, Nails(2));
    Put(kHand1, hammer->Clone());
    CraftingBlock& block = Learn(nailRecipe);
    ASSERT_TRUE(block.CanCraft());

    // The two nails are exactly one craft's worth, so the count drops from 2 to 0, while the
    // hammer goes from 100 to 90.
    block.Craft();
    EXPECT_EQ(inventory.ItemCount(*nails, true), 0);
    ASSERT_NE(Slot(kHand1).item(), nullptr);
    EXPECT_FLOAT_EQ(Slot(kHand1).item()->Durability, 90.0f);
    EXPECT_EQ(inventory.ItemCount(*bandage, true), 1);
    EXPECT_EQ(panel->crafted, 1);

    // Nothing is left to make it again: a second press changes nothing.
    block.Craft();
    EXPECT_EQ(inventory.ItemCount(*bandage, true), 1);
    EXPECT_FLOAT_EQ(Slot(kHand1).item()->Durability, 90.0f);
    EXPECT_EQ(panel->crafted, 1);
}

// One stock of materials and whether nailRecipe can be made from it. The name becomes part of the
// test's name, so it must be unique and hold only letters and digits.
struct Availability {
    const char* name;
    int nails;
    std::vector<float> hammers;  // durability of each copy, in slot order
    bool available;
};

class CraftAvailabilityTest : public CraftTest,
                              public ::testing::WithParamInterface<Availability> {};

// Nails go in a hand and hammers in the backpack, in the order given, so slot order is the order
// in which the tool is searched for.
TEST_P(CraftAvailabilityTest, NeedsEveryMaterialAndAWorkingTool) {
    const Availability& c = GetParam();
    if (c.nails > 0) Put(kHand0, Nails(static_cast<std::int16_t>(c.nails)));
    // The backpack is put on before the pack slots are filled.
    WearBackpack();
    for (std::size_t i = 0; i < c.hammers.size(); ++i)
        Put(kPack0 + static_cast<int>(i), WithDurability(hammer->Clone(), c.hammers[i]));
    CraftingBlock& block = Learn(nailRecipe);
    EXPECT_EQ(block.CanCraft(), c.available);

    // Craft is pressed even when CanCraft said no, which shows that the refusal also holds at the
    // press and not just in the button's look.
    block.Craft();
    EXPECT_EQ(inventory.ItemCount(*bandage, true), c.available ? 1 : 0);
    if (!c.available) return;
    // The wear goes to the copy that works, not to a broken one before it.
    for (std::size_t i = 0; i < c.hammers.size(); ++i) {
        const float before = c.hammers[i];
        // True for the first copy above zero: the search covers only the copies before i and must
        // find none working. With {0, 40} the second copy is chosen and ends at 30; with {50, 40}
        // the first ends at 40 and the second keeps its 40.
        const bool first = before > 0.0f &&
                           std::find_if(c.hammers.begin(), c.hammers.begin() + i,
                                        [](float d) { return d > 0.0f; }) == c.hammers.begin() + i;
        EXPECT_FLOAT_EQ(Slot(kPack0 + static_cast<int>(i)).item()->Durability,
                        first ? before - 10.0f : before)
            << "hammer " << i;
    }
}

// The recipe wants two nails and one hammer with durability above zero, and the rows break one of
// these at a time. The last two rows are there for the choice between several hammers.
INSTANTIATE_TEST_SUITE_P(
    Cases, CraftAvailabilityTest,
    ::testing::Values(Availability{"Everything", 2, {100.0f}, true},
                      Availability{"OneNailShort", 1, {100.0f}, false},
                      Availability{"NoHammer", 2, {}, false},
                      Availability{"OnlyHammerBroken", 2, {0.0f}, false},
                      Availability{"BrokenHammerBeforeAWorkingOne", 2, {0.0f, 40.0f}, true},
                      Availability{"TwoWorkingHammers", 2, {50.0f, 40.0f}, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A worn helmet satisfies CanCraft, yet Craft leaves it on the body and still hands out the
// bandage.
TEST_F(CraftTest, WornMaterialsCountButStayWorn) {
    auto helmet = test::MakeGarment("helmet", EquipmentType::Helmet, 0, 0.0f);
    Recipes recipe;
    recipe.Materials = {{helmet.get(), 1, 0.0f}};
    recipe.Results = {{bandage.get(), 1, 0.0f}};
    Wear(CloneAs(*helmet));
    CraftingBlock& block = Learn(recipe);
    ASSERT_TRUE(block.CanCraft());

    // Only the item slots are searched for materials to take.
    block.Craft();
    EXPECT_NE(slots.FirstEquipmentSlotOfType(EquipmentType::Helmet)->item(), nullptr);
    EXPECT_EQ(inventory.ItemCount(*bandage, true), 1);
}

// Sticks stack up to 5 and knives only to 1. Taking the single nail must come before adding
// results, or the first hand would still be occupied when the sticks arrive.
TEST_F(CraftTest, AResultAmountAddsThatManyCopiesThatStackByTheRules) {
    auto stick = MakeItem("stick", 0.1f, 5);
    auto knife = MakeItem("knife", 0.1f, 1);
    Recipes recipe;
    recipe.Materials = {{nails.get(), 1, 0.0f}};
    recipe.Results = {{stick.get(), 3, 0.0f}, {knife.get(), 2, 0.0f}};
    Put(kHand0, Nails(1));
    Learn(recipe).Craft();

    // The nails' slot is free again, so the sticks stack there.
    EXPECT_EQ(AmountIn(kHand0), 3);
    EXPECT_EQ(Slot(kHand0).item()->ID, "stick");
    // Knives do not stack: one takes the last free hand, the other has no room
    // and is dropped at the player.
    EXPECT_EQ(inventory.ItemCount(*knife, true), 1);
    EXPECT_EQ(AmountIn(kHand1), 1);
    ASSERT_EQ(dropper.dropped.size(), 1u);
    EXPECT_EQ(dropper.dropped[0]->ID, "knife");
    // Counts copies made, not presses: 3 sticks and 2 knives give 5, the dropped knife included.
    EXPECT_EQ(panel->crafted, 5);
}

// Uses the panel inside the window built by CreateCraftScreen, not the fixture's bare one, so it
// needs its own inventory link.
TEST_F(CraftTest, TheWindowShowsEntriesAndFollowsAvailability) {
    CraftScreen* screen = CreateCraftScreen(*scene);
    CraftPanel& shown = *screen->panel.Get();
    shown.inventory = &inventory;
    auto rope = MakeItem("rope");
    Recipes recipe = nailRecipe;
    recipe.Results = {{bandage.get(), 1, 0.0f}, {rope.get(), 1, 25.0f}};
    const Recipes* list[] = {&recipe};
    shown.AddRecipes(list);
    CraftingBlock& block = *shown.LearnedRecipes.back().Get();

    const SlotWidget& nailSlot = *block.SlotsInput[0].widget.Get();
    // An amount above 1 is written out and an amount of 1 is hidden. The durability label is
    // hidden in turn when the material has no change to show, as with the nails.
    EXPECT_TRUE(nailSlot.amountText->gameObject().activeSelf());
    EXPECT_EQ(nailSlot.amountText->text, "2");
    EXPECT_FALSE(nailSlot.label->gameObject().activeSelf());
    const SlotWidget& hammerSlot = *block.SlotsInput[1].widget.Get();
    EXPECT_FALSE(hammerSlot.amountText->gameObject().activeSelf());
    EXPECT_EQ(hammerSlot.label->text, "-10%");
    EXPECT_EQ(hammerSlot.frame->color, CraftingBlock::kToolSlotColor);
    const SlotWidget& ropeSlot = *block.SlotsOutput[1].widget.Get();
    // A result shows its durability without a plus sign, while the calls with true at the end of
    // this test write +5%.
    EXPECT_EQ(ropeSlot.label->text, "25%");
    EXPECT_EQ(ropeSlot.frame->color, CraftingBlock::kResultSlotColor);
    EXPECT_FALSE(block.SlotsInput[2].widget->gameObject().activeSelf());  // unused, hidden

    // The panel's colours are stored as bytes and the image's as floats, so they are converted
    // before being compared.
    auto tint = [](Color32 c) { return Color::FromBytes(c.r, c.g, c.b, c.a); };
    EXPECT_EQ(block.BackGround->color, tint(CraftPanel::CannotCraftColor));
    EXPECT_FALSE(block.CraftButton->interactable());
    Put(kHand0, Nails(2));
    Put(kHand1, hammer->Clone());
    // Tint and button are worked out again here, after both hands have been filled.
    shown.UpdateCraftPan();
    EXPECT_EQ(block.BackGround->color, tint(CraftPanel::CanCraftColor));
    EXPECT_TRUE(block.CraftButton->interactable());
    EXPECT_EQ(DurabilityChangeLabel(5.0f, true), "+5%");
    EXPECT_EQ(DurabilityChangeLabel(-2.5f, true), "-2.5%");
}

TEST_F(CraftTest, AMissingBlockIsLoggedAndSkipped) {
    Learn(nailRecipe);
    Learn(nailRecipe);  // known twice: no duplicate check
    ASSERT_EQ(panel->LearnedRecipes.size(), 2u);
    // Destroys the first block but leaves its entry in the list. The frame that follows lets the
    // destruction take effect, so the entry reads as null while the second block keeps index 1.
    scene->Destroy(&panel->LearnedRecipes[0]->gameObject());
    engine.Frame(0.02f);

    Put(kHand0, Nails(2));
    Put(kHand1, hammer->Clone());
    panel->UpdateCraftPan();
    EXPECT_TRUE(engine.log().Contains("Error! CraftingBlock[0] in UpdateCraftPan() is null"));
    EXPECT_TRUE(panel->LearnedRecipes[1]->CanCraft());
}

// The ID is the number as 32 hexadecimal digits with leading zeros, so 99 ends in 63. Different
// numbers give different IDs, which lets a fresh Book(1) stand for the one read earlier.
std::unique_ptr<RecipeBook> Book(int n, float xp = 10.0f) {
    auto book = std::make_unique<RecipeBook>();
    book->ID = fmt::format("{:032x}", n);
    book->Name = fmt::format("Book {}", n);
    book->XpToAdd = xp;
    return book;
}

TEST_F(CraftTest, ReadingABookRecordsItAndGrantsItsExperienceOnce) {
    auto book = Book(1, 12.0f);
    Recipes recipe = nailRecipe;
    book->Recipes = {&recipe};
    EXPECT_FALSE(panel->IsBookReaded(*book));

    // Learning does three things at once: it records the book, grants the 12 experience and adds
    // the book's recipes to the panel.
    panel->LearnBook(*book, true);
    EXPECT_TRUE(panel->IsBookReaded(*book));
    EXPECT_EQ(gained, std::vector<float>{12.0f});
    ASSERT_EQ(panel->LearnedRecipes.size(), 1u);
    EXPECT_EQ(panel->LearnedRecipes[0]->craftingRecipe, &recipe);
    EXPECT_FALSE(panel->IsBookReaded(*Book(2)));

    // A book restored from a save is recorded without experience.
    EXPECT_TRUE(panel->ReadBook(*Book(3), false));
    EXPECT_EQ(gained.size(), 1u);
}

TEST_F(CraftTest, AFullShelfKeepsItsBooksAndSaysSo) {
    // Numbering starts at 1 and the IDs differ, so each book takes a slot of its own until the
    // shelf is full.
    for (int n = 1; n <= static_cast<int>(kLearnedBooksSlots); ++n)
        ASSERT_TRUE(panel->ReadBook(*Book(n), false));

    auto extra = Book(99, 7.0f);
    EXPECT_FALSE(panel->ReadBook(*extra, true));
    EXPECT_FALSE(panel->IsBookReaded(*extra));
    // Experience is granted even though the book found no slot and ReadBook returned false.
    EXPECT_EQ(gained, std::vector<float>{7.0f});
    EXPECT_TRUE(engine.log().Contains("No free learned-book slot"));
    EXPECT_TRUE(panel->IsBookReaded(*Book(1)));
}

}  // namespace
}  // namespace dw
