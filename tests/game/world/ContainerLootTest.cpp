// Containers as the player meets them: searched once with the notice and the
// searched look, the building's tier deciding the haul, a new world's share of
// already looted containers and piles laid out at once.
#include "game/world/ContainerLoot.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/RunStatistics.h"
#include "game/items/Item.h"
#include "game/world/Building.h"
#include "game/world/Looting.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Gives the container functions a full set of services backed by the fixture's own members: a
// seeded generator, statistics, and sinks that record drops and messages. The services hold
// pointers to those members, so both must live equally long.
class ContainerLootTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        services.random = &random;
        services.factors.statistics = &statistics;
        // The sink takes ownership of each item. Items and offsets are pushed together, so equal
        // indexes belong to the same drop.
        services.drop = [this](std::unique_ptr<Item> item, GameObject&, Vec2 offset) {
            dropped.push_back(std::move(item));
            offsets.push_back(offset);
        };
        services.message = [this](const std::string& text) { messages.push_back(text); };
    }

    // The pool holds plain pointers to items owned by the test, which must outlive the container.
    // No OpenedSprite is set, so a test that wants the searched look adds it.
    Looting* MakeContainer(const std::vector<const Item*>& pool, GameObject* parent = nullptr) {
        GameObject* go = Make("Container", {}, parent);
        auto* loot = go->AddComponent<Looting>();
        loot->ItemsToSpawn = pool;
        loot->Renderer = go->AddComponent<SpriteRenderer>();
        loot->Renderer->sprite = &closed;
        return loot;
    }

    // A fixed seed makes the statistical ranges below give the same result on each run.
    Random random{11};
    RunStatistics statistics;
    ContainerServices services;
    std::vector<std::unique_ptr<Item>> dropped;
    std::vector<Vec2> offsets;
    std::vector<std::string> messages;
    Sprite closed, opened;
};

TEST_F(ContainerLootTest, ASearchDropsWhatItFindsOnceAndShowsTheContainerSearched) {
    Item sure;
    sure.SpawnChance = 10000;
    services.factors.searching = 100;  // the chance passes 10000
    // The same item is listed twice and two drops are expected: each pool entry gets its own roll,
    // and duplicates are not merged.
    Looting* fridge = MakeContainer({&sure, &sure});
    fridge->OpenedSprite = &opened;

    EXPECT_EQ(Loot(*fridge, services), 2);
    EXPECT_TRUE(fridge->IsLooted);
    EXPECT_EQ(fridge->Renderer->sprite, &opened);
    EXPECT_EQ(messages, std::vector<std::string>{"Found something..."});
    ASSERT_EQ(dropped.size(), 2u);
    EXPECT_NE(dropped[0].get(), &sure) << "the drops are new instances";
    // Drops land 0.2 below the container with a scatter of up to 0.025 on each axis; the extra
    // 1e-6 allows for float rounding.
    for (Vec2 at : offsets) {
        EXPECT_NEAR(at.x, 0.0f, 0.025f + 1e-6f);
        EXPECT_NEAR(at.y, -0.2f, 0.025f + 1e-6f);
    }
    EXPECT_EQ(statistics.ContainersSearched, 1);
    EXPECT_EQ(statistics.ItemsFound, 2);
}

TEST_F(ContainerLootTest, AnEmptyHaulSaysNothingAndAContainerWithoutOpenedLookStillBecomesLooted) {
    Item never;
    never.SpawnChance = 0;
    Looting* bin = MakeContainer({&never});
    EXPECT_EQ(Loot(*bin, services), 0);
    EXPECT_TRUE(bin->IsLooted);
    // With no OpenedSprite the closed picture has to stay, not be replaced by nothing.
    EXPECT_EQ(bin->Renderer->sprite, &closed);
    EXPECT_EQ(messages, std::vector<std::string>{"Nothing..."});
    EXPECT_TRUE(dropped.empty());
}

TEST_F(ContainerLootTest, TheHaulOverManyContainersFollowsTheBuildingsTier) {
    // 1000 × 0.3075 out of 10000 at tier 2: about 3 items per 100 searches of
    // a one-item pool, 0.75 of that at tier 1 and 1.25 at tier 3.
    Item cup;
    cup.SpawnChance = 1000;
    struct Case {
        int tier;
        int low, high;
    } cases[] = {{1, 170, 290}, {2, 240, 375}, {3, 310, 460}};
    // Over 10000 searches the expected hauls are about 231, 308 and 384 items. The bounds lie
    // nearly four standard deviations to either side, so they overlap between tiers but still
    // catch a wrong multiplier.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tier " << c.tier);
        GameObject* house = Make("House");
        house->AddComponent<Building>()->BuildingTier = static_cast<std::int8_t>(c.tier);
        // The containers hang below this child and not directly under the building, so the tier
        // has to be found further up the hierarchy.
        GameObject* inside = Make("Inside", {}, house);
        dropped.clear();
        for (int i = 0; i < 10000; ++i) {
            Looting* box = MakeContainer({&cup}, inside);
            EXPECT_EQ(GetBuildingTier(*box), c.tier);
            Loot(*box, services);
            scene->Destroy(&box->gameObject());
        }
        EXPECT_GE(static_cast<int>(dropped.size()), c.low);
        EXPECT_LE(static_cast<int>(dropped.size()), c.high);
        scene->Destroy(house);
        Frames(1);
    }
    // With no building above it a container falls back to tier 1.
    EXPECT_EQ(GetBuildingTier(*MakeContainer({&cup})), 1) << "outside a building";
}

TEST_F(ContainerLootTest, ANewWorldStartsAFifthLootedAndLaysPilesOutUncounted) {
    Item can;
    can.SpawnChance = 10000;
    // Makes the item certain to be found, so an empty drop list below means that no search took
    // place and not that the rolls were unlucky.
    services.factors.searching = 100;
    int looted = 0;
    for (int i = 0; i < 2000; ++i) {
        Looting* box = MakeContainer({&can});
        StartContainer(*box, services);
        looted += box->IsLooted;
        scene->Destroy(&box->gameObject());
    }
    EXPECT_TRUE(dropped.empty()) << "a container's loot waits for the search";
    // A fifth of 2000 is 400, and the bounds allow 70 either way for chance.
    EXPECT_GE(looted, 330);
    EXPECT_LE(looted, 470);

    // Three certain items are offered, so the single drop shows a limit of one and not a lucky
    // roll. The offset must match exactly, without the scatter of a search, and the pile leaves no
    // message, count or looted mark.
    Looting* pile = MakeContainer({&can, &can, &can});
    pile->SpawnOnStart = true;
    StartContainer(*pile, services);
    ASSERT_EQ(dropped.size(), 1u) << "a pile lays out one item";
    EXPECT_EQ(offsets[0], pile->SpawnDisplacement) << "exactly where authored";
    EXPECT_FALSE(pile->IsLooted);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(statistics.ItemsFound, 0);
}

}  // namespace
}  // namespace dw::test
