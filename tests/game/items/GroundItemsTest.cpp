/*
 * Plays through picking up and dropping items with a player, HUD, inventory and ground panel wired
 * together. Items laid in the world near the player enter the player's reach list, and the panel
 * shows an entry for each. E, the grab button and an entry's own button move an item into the
 * inventory, after which its ground object disappears. World, list and panel catch up while frames
 * run, so tests call Run before they check. The last test covers the entry texts without a scene.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../player/PlayerFixture.h"
#include "InventoryFixture.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/GroundDrop.h"
#include "game/items/ItemOnGroundSODefinder.h"
#include "game/items/OnGroundSlotsPanel.h"
#include "game/items/PlayerInventory.h"
#include "game/player/PlayerPickUp.h"
#include "game/ui/MessageLine.h"

namespace dw::test {
namespace {

// The real player with its HUD, a game controller holding a small inventory,
// the ground panel in a column of the HUD, the grab button and E.
class GroundItemsTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        spawnRoot = scene->CreateGameObject("WhereToSpawnItems");
        GameObject* holder = scene->CreateGameObject("GameController");
        holder->SetActive(false);
        game = holder->AddComponent<GameController>();
        // The instance pointer is global. It is set before the panel and the controls are built,
        // so code that goes through it finds this test's controller.
        GameController::instance = game;
        game->player = player;
        game->playerInventory =
            std::make_unique<PlayerInventory>(catalogue, layout, stats, engine.log(), random);
        RectTransform* column = CreateWidget(hud->gameObject(), "Column");
        column->SetFixedSize({0, 0}, {340, 400}, {20, 20});
        panel = CreateGroundItemsPanel(column->gameObject());
        game->onGroundSlotsPanel = panel;
        BuildGroundControls(*hud, *player);
        // A frame of zero length lets the engine process the new objects once without any game
        // time passing.
        engine.Frame(0.0f);
    }
    void TearDown() override {
        PlayerFixture::TearDown();
        // Cleared last so that no pointer to this test's controller reaches the next test.
        GameController::instance = nullptr;
    }
    Inventory& inventory() { return game->playerInventory->inventory(); }
    // The scene owns the object. The plain pointer is no longer usable once the item has been
    // picked up, so tests that look at it afterwards hold an ObjectRef.
    ItemOnGroundSODefinder* Lay(const std::string& id, Vec2 at) {
        return CreateGroundItem(*scene, MakeItem(id), at, spawnRoot);
    }
    // The key is held for one frame and released for another. Without the second frame two presses
    // in a row would look like one long hold.
    void Press(Key key) {
        Hold(key, true);
        engine.Frame(1.0f / 60);
        Hold(key, false);
        engine.Frame(1.0f / 60);
    }
    /// The ground objects the panel's entries stand for, in order.
    std::vector<const ItemOnGroundSODefinder*> Entries() const {
        std::vector<const ItemOnGroundSODefinder*> out;
        // An empty entry is kept as null instead of being skipped, so positions match the panel's.
        for (const auto& entry : panel->GrItemSlots)
            out.push_back(entry ? entry->ground.Get() : nullptr);
        return out;
    }
    // The probe is a throwaway item used for matching. The result counts units, not slots.
    int UnitsOf(const std::string& id) {
        auto probe = MakeItem(id);
        return inventory().ItemCount(*probe, true);
    }

    ItemCatalogue catalogue;
    SlotLayout layout = SmallLayout();
    PlayerStats stats;
    // A fixed seed keeps runs repeatable.
    Random random{3};
    GameController* game = nullptr;
    GameObject* spawnRoot = nullptr;
    OnGroundSlotsPanel* panel = nullptr;
};

TEST_F(GroundItemsTest, OfTwoEqualItemsTheOnePickedUpGoesAndTheOtherStays) {
    ItemOnGroundSODefinder* left = Lay("apple", {-0.3f, 0.0f});
    ItemOnGroundSODefinder* right = Lay("apple", {0.3f, 0.0f});
    Run(0.1f);
    ASSERT_EQ(player->itemOnGroundList.size(), 2u);
    ASSERT_EQ(Entries().size(), 2u);
    EXPECT_TRUE(left->IsOutlined());
    EXPECT_TRUE(right->IsOutlined()) << "the same kind as the first in reach";
    EXPECT_TRUE(player->GrabButton->interactable());

    // The second entry's own button: its object goes, the first one's entry stays.
    ObjectRef<ItemOnGroundSODefinder> keptLeft(left), takenRight(right);
    // Entries follow the order in which the items were laid, so index 1 is the right-hand apple.
    // The two are equal in kind, so removing by ID instead of by object could take the wrong one.
    panel->GrItemSlots[1]->PickUpButton->onClick.Invoke();
    Run(0.1f);
    EXPECT_FALSE(takenRight) << "the picked-up object left the world";
    ASSERT_TRUE(keptLeft);
    EXPECT_EQ(Entries(), std::vector<const ItemOnGroundSODefinder*>{left});
    ASSERT_EQ(player->itemOnGroundList.size(), 1u);
    EXPECT_EQ(player->itemOnGroundList[0].Get(), left);
    EXPECT_EQ(UnitsOf("apple"), 1);

    // E takes the other; a second E finds nothing and adds nothing.
    Press(Key::E);
    Run(0.1f);
    EXPECT_FALSE(keptLeft);
    EXPECT_TRUE(panel->GrItemSlots.empty());
    EXPECT_TRUE(player->itemOnGroundList.empty());
    EXPECT_FALSE(player->GrabButton->interactable());
    // With nothing in reach, neither the key nor the button may add an item: the count stays at
    // the two apples already taken.
    Press(Key::E);
    player->GrabButton->onClick.Invoke();
    EXPECT_EQ(UnitsOf("apple"), 2);
}

TEST_F(GroundItemsTest, WalkingAwayRemovesTheEntryAndTheOutline) {
    ItemOnGroundSODefinder* item = Lay("stone", {0.3f, 0.0f});
    Run(0.1f);
    ASSERT_EQ(Entries().size(), 1u);
    ASSERT_TRUE(item->IsOutlined());

    // Far enough to put the stone out of reach. Only the player moves; the stone's object stays in
    // the world.
    player->Teleport({6.0f, 0.0f});
    Run(0.1f);
    EXPECT_TRUE(panel->GrItemSlots.empty());
    EXPECT_TRUE(player->itemOnGroundList.empty());
    EXPECT_FALSE(item->IsOutlined());
    // Reset along with the entry, so the stone can be listed again when the player returns.
    EXPECT_FALSE(item->IsSpawned);
    EXPECT_FALSE(player->GrabButton->interactable());

    // Coming back lists it once again.
    player->Teleport({0.0f, 0.0f});
    Run(0.1f);
    // Compares the whole list, so a second entry for the same stone would fail too.
    EXPECT_EQ(Entries(), std::vector<const ItemOnGroundSODefinder*>{item});
}

TEST_F(GroundItemsTest, OnlyItemsOfTheFirstOnesKindAreOutlined) {
    ItemOnGroundSODefinder* first = Lay("apple", {0.0f, 0.3f});
    // Run before the others are laid, so this apple is sure to be first in the player's list.
    Run(0.1f);
    ItemOnGroundSODefinder* other = Lay("stone", {0.3f, 0.0f});
    ItemOnGroundSODefinder* same = Lay("apple", {-0.3f, 0.0f});
    Run(0.1f);
    EXPECT_TRUE(first->IsOutlined());
    EXPECT_TRUE(same->IsOutlined());
    EXPECT_FALSE(other->IsOutlined());

    // With the first one taken, the next in line decides.
    ASSERT_TRUE(first->PickUp());
    Run(0.1f);
    // The stone was laid before the second apple, so it moves up to first. The outline passes to
    // its kind, and the apple loses its own although it is still in reach.
    ASSERT_EQ(player->FirstItemOnGround(), other);
    EXPECT_TRUE(other->IsOutlined());
    EXPECT_FALSE(same->IsOutlined());
}

TEST_F(GroundItemsTest, WithAFullInventoryTheItemStaysOnTheGroundAndInThePanel) {
    // The two open hand slots take two single items; nothing else is worn.
    ASSERT_TRUE(inventory().AddItem(*MakeItem("pipe")));
    ASSERT_TRUE(inventory().AddItem(*MakeItem("plank")));
    ObjectRef<ItemOnGroundSODefinder> item(Lay("stone", {0.3f, 0.0f}));
    Run(0.1f);

    // Both ways of picking up are tried, the key here and the entry's button below. Either must
    // leave the item with its ground object.
    Press(Key::E);
    EXPECT_EQ(hud->messageLine->text(), "Inventory is full");
    EXPECT_EQ(hud->messageLine->color(), MessageLine::kNotice);
    panel->GrItemSlots.at(0)->PickUpButton->onClick.Invoke();
    Run(0.1f);
    ASSERT_TRUE(item);
    // The object surviving is not enough: it must still hold its item, or a refused pick-up would
    // lose the stone.
    EXPECT_NE(item->item(), nullptr);
    EXPECT_EQ(Entries(), std::vector<const ItemOnGroundSODefinder*>{item.Get()});
    EXPECT_EQ(player->itemOnGroundList.size(), 1u);
    EXPECT_EQ(UnitsOf("stone"), 0);
}

TEST_F(GroundItemsTest, DroppingFromTheInventoryLaysAGroundObjectAtThePlayer) {
    player->Teleport({2.0f, 1.0f});
    ASSERT_TRUE(inventory().AddItem(*MakeItem("pipe")));
    BaseItemSlot* slot = inventory().GetSlotWithItemFromInventory(*MakeItem("pipe"));
    ASSERT_NE(slot, nullptr);
    // TakeItem empties the slot and hands the item over, and DroppingItem turns it into a ground
    // object. The item is therefore never in both places.
    game->playerInventory->DroppingItem(slot->TakeItem());
    Run(0.1f);

    // Nothing else was laid in this test, so the single child must be the dropped pipe.
    ASSERT_EQ(spawnRoot->children().size(), 1u);
    GameObject* dropped = spawnRoot->children()[0];
    auto* ground = dropped->GetComponent<ItemOnGroundSODefinder>();
    ASSERT_NE(ground, nullptr);
    ASSERT_NE(ground->item(), nullptr);
    EXPECT_EQ(ground->item()->ID, "pipe");
    EXPECT_NEAR(dropped->transform.position().x, 2.0f, 1e-4f);
    EXPECT_NEAR(dropped->transform.position().y, 1.0f, 1e-4f);
    EXPECT_EQ(player->FirstItemOnGround(), ground) << "dropped at the feet, so in reach";
    EXPECT_EQ(UnitsOf("pipe"), 0);
}

TEST(GroundItemTextsTest, EntriesShowTheStackRounded) {
    struct Case {
        float weight, size;
        std::int16_t amount;
        float durability;
        const char *weightText, *sizeText, *durabilityText;
    };
    // Weight and size are multiplied by the amount, 0.25 * 3 = 0.75 and 0.5 * 3 = 1.5, but
    // durability is not. Weight and size keep up to three decimals and durability one. In a tie
    // the last digit kept becomes even: 0.0625 gives 0.062, 0.1875 gives 0.188 and 42.25 gives
    // 42.2. kHandsOnlySize selects a sentence instead of a number, whatever the amount.
    const Case cases[] = {
        {0.25f, 0.5f, 3, 100.0f, "Weight:0.75Kg", "Size:1.5L", "Durability:100%"},
        // Exact binary halves: the ties go to the even neighbour.
        {0.0625f, 0.1875f, 1, 42.25f, "Weight:0.062Kg", "Size:0.188L", "Durability:42.2%"},
        {1.5f, kHandsOnlySize, 2, 0.25f, "Weight:3Kg", "Can be held only in hands",
         "Durability:0.2%"},
    };
    for (const Case& c : cases) {
        auto item = MakeItem("thing");
        item->ItemWeight = c.weight;
        item->ItemSize = c.size;
        item->Amount = c.amount;
        item->Durability = c.durability;
        const GroundItemTexts texts = DescribeGroundItem(*item);
        EXPECT_EQ(texts.weight, c.weightText);
        EXPECT_EQ(texts.size, c.sizeText);
        EXPECT_EQ(texts.amount, "Amount:" + std::to_string(c.amount));
        EXPECT_EQ(texts.durability, c.durabilityText);
    }
}

}  // namespace
}  // namespace dw::test
