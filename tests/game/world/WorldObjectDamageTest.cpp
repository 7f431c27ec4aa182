// World objects wear and break: each holds its own copy of its item, zombies
// pushing against one and rounds striking it take its durability, and a broken
// one leaves its dismantled pieces and goes.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/items/Item.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/player/ZombieAI.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldObjectWear.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Places world objects built from a chair of durability 10 and wears them down by direct damage,
// zombie contact and rounds. Damage is passed as a negative change, and the call returns whether
// the object is broken. Breaking only requests destruction, so tests that look for pieces or
// missing objects run a frame first. The chair and plank belong to the fixture and are set up
// afresh for each test.
class WorldObjectDamageTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        chair.ID = "0123456789abcdef0123456789abcdef";
        chair.Name = "Chair";
        chair.Durability = 10.0f;
        plank.ID = "fedcba9876543210fedcba9876543210";
        plank.Name = "Plank";
        chair.ItemToAddAfterDismantle = {&plank, &plank};
    }
    // The object is named Chair whatever the item is, so tests can look it up by that name. A null
    // item is allowed and gives an object without one.
    WorldObject* Place(const PlaceableItem* item, Vec2 at = {}) {
        auto* wo = Make("Chair", at)->AddComponent<WorldObject>();
        wo->SetItem(item);
        return wo;
    }
    // Counts ground items with this ID, adding each comparison as 0 or 1 and skipping those that
    // hold no item.
    int GroundItems(const std::string& id) {
        int n = 0;
        for (ItemOnGroundSODefinder* g : scene->FindObjectsOfType<ItemOnGroundSODefinder>())
            if (g->item()) n += g->item()->ID == id;
        return n;
    }

    PlaceableItem chair;
    Item plank;
};

TEST_F(WorldObjectDamageTest, ObjectsOfOneKindWearApart) {
    WorldObject* a = Place(&chair);
    WorldObject* b = Place(&chair);
    ASSERT_NE(a->placeableItem, nullptr);
    EXPECT_NE(a->placeableItem, &chair);
    EXPECT_NE(a->placeableItem, b->placeableItem);
    EXPECT_EQ(a->placeableItem->ID, chair.ID);

    // Takes 4 from a's copy, 10 to 6. The other object and the shared definition must keep their
    // 10.
    a->GetWorldObjectDamage(-4.0f);
    EXPECT_FLOAT_EQ(a->placeableItem->Durability, 6.0f);
    EXPECT_FLOAT_EQ(b->placeableItem->Durability, 10.0f);
    EXPECT_FLOAT_EQ(chair.Durability, 10.0f);
}

TEST_F(WorldObjectDamageTest, OneZombieBreaksAChairOfTenInAThousandSteps) {
    WorldObject* wo = Place(&chair);
    GameObject* go = &wo->gameObject();
    int steps = 0;
    bool broken = false;
    // The limit of twice the expected steps ends the loop even if the object never breaks.
    while (!broken && steps < 2000) {
        ++steps;
        WearByZombieContact(*go, ZombieAI::DAMAGE_TO_STRUCTURES);
        // No frame runs inside the loop, so the object still exists here and only its destroy
        // request can be read.
        broken = go->IsDestroyRequested();
    }
    EXPECT_TRUE(broken);
    // A durability of 10 over 1000 steps is about 0.01 a step. One step of slack allows for
    // rounding in the repeated float subtraction.
    EXPECT_NEAR(steps, 1000, 1);
}

TEST_F(WorldObjectDamageTest, BreakingLeavesThePiecesAndRemovesTheObject) {
    GameObject* extra = Make("Shadow");
    WorldObject* wo = Place(&chair, {3.0f, 2.0f});
    wo->DependentObjectsToDelete.emplace_back(extra);
    // Leaves 10 - 9 = 1, so the object still stands and has dropped nothing. The next blow of 5
    // takes it past zero.
    EXPECT_FALSE(wo->GetWorldObjectDamage(-9.0f));
    EXPECT_EQ(GroundItems(plank.ID), 0);
    EXPECT_TRUE(wo->GetWorldObjectDamage(-5.0f));
    // Once broken, further blows do nothing more.
    EXPECT_TRUE(wo->GetWorldObjectDamage(-5.0f));
    // Destruction takes effect with the frame. The count of two afterwards also shows that the
    // extra blow dropped no second set of planks.
    Frames(1);
    EXPECT_EQ(GroundItems(plank.ID), 2);
    EXPECT_EQ(scene->Find("Chair"), nullptr);
    EXPECT_EQ(scene->Find("Shadow"), nullptr);
}

TEST_F(WorldObjectDamageTest, ZombiesLeaveWhatTheyCannotBreak) {
    // Must be changed before Place, because the object takes its own copy of the item there.
    chair.DestroyableByZombie = false;
    WorldObject* wo = Place(&chair);
    // Twice the contacts that break an ordinary chair.
    for (int i = 0; i < 2000; ++i)
        WearByZombieContact(wo->gameObject(), ZombieAI::DAMAGE_TO_STRUCTURES);
    EXPECT_FLOAT_EQ(wo->placeableItem->Durability, 10.0f);
    // A round still wears it: only zombies are kept off.
    EXPECT_TRUE(WearByRound(wo->gameObject(), 20.0f));
    EXPECT_FLOAT_EQ(wo->placeableItem->Durability, 10.0f - 20.0f * kRoundWearPerDamage);
}

TEST_F(WorldObjectDamageTest, AnObjectWithoutItemIsLoggedAndStays) {
    WorldObject* wo = Place(nullptr);
    EXPECT_FALSE(wo->GetWorldObjectDamage(-100.0f));
    // Checked before the round and the zombie contact below, so the single log line belongs to the
    // direct damage alone.
    EXPECT_EQ(LogCount("Damaged object's item is null!"), 1);
    EXPECT_FALSE(WearByRound(wo->gameObject(), 50.0f));
    WearByZombieContact(wo->gameObject(), ZombieAI::DAMAGE_TO_STRUCTURES);
    Frames(1);
    EXPECT_NE(scene->Find("Chair"), nullptr);
}

}  // namespace
}  // namespace dw::test
