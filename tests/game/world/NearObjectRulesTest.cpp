// The nearby-objects panel's rules on a world object: its figures, taking it
// apart only with a carried tool, cycling the tools shown, and a pick-up that
// leaves everything as it was when there is no room.
#include "game/world/NearObjectRules.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/core/RunStatistics.h"
#include "game/items/InventoryFixture.h"
#include "game/world/WorldObject.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Puts a placeable item into the scene as a WorldObject, runs one of the panel's rules on it and
// reads the outcome back from the inventory, the statistics and what the removal callback noted.
// Place and Removal are the two halves of that path: the first gives the rule something to act on,
// the second shows whether the rule let the world forget it. Refusals are checked by what stayed
// unchanged, not only by the false result.
class NearObjectRulesTest : public SceneFixture, protected InventoryParts {
protected:
    NearObjectRulesTest() {
        axe = MakeItem("axe");
        hammer = MakeItem("hammer");
        plank = MakeItem("plank", 0.5f, 10);
        table.ID = "table";
        table.ItemSize = kHandsOnlySize;
        table.ItemWeight = 12.3456f;
        table.Durability = 87.25f;
        table.CanDismantle = true;
        table.ItemVariantsToDismantle = {axe.get(), hammer.get()};
        // The same part is listed twice, so one dismantling must put two planks into the
        // inventory.
        table.ItemToAddAfterDismantle = {plank.get(), plank.get()};
    }
    WorldObject* Place(const PlaceableItem& item) {
        GameObject* go = Make("Table", {3, 4});
        auto* wo = go->AddComponent<WorldObject>();
        wo->SetItem(&item);
        dependent = Make("Shadow");
        wo->DependentObjectsToDelete.emplace_back(dependent);
        return wo;
    }
    // The callback captures this and writes into forgotten and forgottenAt, so it must not be
    // called after the fixture is gone. An empty forgotten list means that the rule never reached
    // the removal.
    WorldObjectRemoval Removal() {
        return {[this](const PlaceableItem& item, Vec2 at) {
            forgotten.push_back(item.ID);
            forgottenAt = at;
        }};
    }

    // The table holds raw pointers to these items. They are declared before it and so are
    // destroyed after it.
    std::unique_ptr<Item> axe, hammer, plank;
    PlaceableItem table;
    GameObject* dependent = nullptr;
    std::vector<std::string> forgotten;
    Vec2 forgottenAt;
    RunStatistics statistics;
};

TEST_F(NearObjectRulesTest, TheEntryShowsItsFiguresRoundedAndAHandsOnlySize) {
    NearObjectTexts texts = DescribeNearObject(table);
    EXPECT_EQ(texts.size, "Only in hands");
    EXPECT_EQ(texts.weight, "Weight:12.346Kg");
    // 87.25 is exact in binary, so one decimal is a true tie, and the even digit is expected:
    // 87.2, not 87.3.
    EXPECT_EQ(texts.durability, "Durability:87.2%");
    // Another exact tie, this time at three decimals: 1.0625 lies midway between 1.062 and 1.063.
    table.ItemSize = 1.0625f;
    EXPECT_EQ(DescribeNearObject(table).size, "Size:1.062L");
}

TEST_F(NearObjectRulesTest, DismantlingNeedsACarriedToolAndYieldsThePartsOnce) {
    WorldObject* wo = Place(table);
    EXPECT_EQ(HeldDismantleTool(table, inventory), nullptr);
    EXPECT_FALSE(DismantleWorldObject(*wo, inventory, &statistics, Removal()));
    EXPECT_EQ(inventory.ItemCount(*plank, true), 0);
    EXPECT_TRUE(wo->gameObject().activeSelf()) << "without a tool the table stays";

    // The hammer stands second in the table's tool list, so a search that looked only at the first
    // entry would fail here.
    ASSERT_TRUE(inventory.AddItem(*hammer));
    EXPECT_EQ(HeldDismantleTool(table, inventory)->ID, "hammer") << "the second tool is enough";
    EXPECT_TRUE(DismantleWorldObject(*wo, inventory, &statistics, Removal()));
    EXPECT_EQ(inventory.ItemCount(*plank, true), 2);
    EXPECT_EQ(statistics.DisassambledObjects, 1);
    EXPECT_EQ(forgotten, std::vector<std::string>{"table"});
    EXPECT_EQ(forgottenAt, (Vec2{3, 4}));
    // A frame passes before the scene is searched, which gives deferred destruction time to
    // happen.
    Frames(1);
    EXPECT_TRUE(scene->Find("Table") == nullptr);
    EXPECT_TRUE(scene->Find("Shadow") == nullptr) << "what goes with the table goes too";
}

TEST_F(NearObjectRulesTest, TheToolSlotShowsEachToolInTurn) {
    int index = 0;
    std::vector<int> shown;
    for (int minute = 0; minute < 5; ++minute)
        shown.push_back(index = NextToolIndex(index, 2));
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1, 0, 1}));
    // With no tools there is nothing to cycle, and the index falls back to 0 even from 3.
    EXPECT_EQ(NextToolIndex(3, 0), 0);
}

TEST_F(NearObjectRulesTest, APickUpWithoutRoomLeavesTheObjectAndItsRecord) {
    PlaceableItem crate;
    crate.ID = "crate";
    crate.ItemSize = 0.5f;
    WorldObject* wo = Place(crate);
    ASSERT_TRUE(inventory.AddItem(*axe));
    ASSERT_TRUE(inventory.AddItem(*hammer));  // both open hand slots taken
    EXPECT_FALSE(PickUpWorldObject(*wo, inventory, Removal()));
    EXPECT_TRUE(forgotten.empty());
    EXPECT_TRUE(wo->gameObject().activeSelf());

    // One free hand is the only thing that changes between the refused pick-up and the one that
    // succeeds.
    slots.ItemSlotByIndex(kHand1)->TakeItem();
    wo->placeableItem->PickUpAsOtherItem = plank.get();  // the object's own copy
    EXPECT_TRUE(PickUpWorldObject(*wo, inventory, Removal()));
    EXPECT_EQ(inventory.ItemCount(*plank, false), 1) << "taken as its pick-up item";
    // The record dropped is that of the placed crate, although the inventory received a plank.
    EXPECT_EQ(forgotten, std::vector<std::string>{"crate"});
}

}  // namespace
}  // namespace dw::test
