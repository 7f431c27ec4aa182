// The tooltip's actions on a small inventory: dismantling what holds rounds or
// a battery, pouring between containers, the power-source chooser.
#include <gtest/gtest.h>

#include "InventoryFixture.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/items/CommonItemsPanel.h"
#include "game/items/Liquid.h"
#include "game/player/PlayerConsumption.h"
#include "game/ui/ScreenStack.h"

namespace dw::test {
namespace {

// Adds up units, not slots, over all item slots including closed ones. Worn equipment and dropped
// items are not counted, and unlike ItemCount it does not skip broken units.
int CountOf(InventorySlots& slots, const std::string& id) {
    int n = 0;
    for (auto& slot : slots.itemSlots)
        if (slot->item() && slot->item()->ID == id) n += slot->item()->Amount;
    return n;
}

class DismantleTest : public InventoryTest {
protected:
    // The backpack is worn first so that its slots are open and the parts have room beyond the two
    // hands.
    DismantleTest() {
        WearBackpack();
        part = MakeItem("scrap");
    }
    // Owned by the fixture because the dismantle lists keep only a plain pointer to it, which must
    // stay valid for the whole test.
    std::unique_ptr<Item> part;
};

TEST_F(DismantleTest, ALoadedWeaponGivesItsRoundsBack) {
    auto gun = std::make_unique<RangeWeapon>();
    gun->ID = "gun";
    gun->ItemToAddAfterDismantle = {part.get()};
    auto round = std::make_shared<AmmoItem>();
    round->ID = "round";
    round->MaxAmount = 30;
    // All three entries share one AmmoItem, so the rounds given back must follow the number of
    // entries and not the number of distinct objects.
    gun->WeaponAmmo = {round, round, round};
    Slot(kPack0).SetItem(std::move(gun));

    inventory.Dismantle(Slot(kPack0));

    EXPECT_EQ(CountOf(slots, "round"), 3);
    EXPECT_EQ(CountOf(slots, "scrap"), 1);
    EXPECT_EQ(CountOf(slots, "gun"), 0);
}

TEST_F(DismantleTest, OneOfAStackOfPoweredDevicesReleasesItsBatteryOnce) {
    auto lamp = std::make_unique<PowerConsumableItem>();
    lamp->ID = "lamp";
    lamp->MaxAmount = 5;
    lamp->Amount = 2;
    lamp->ItemToAddAfterDismantle = {part.get()};
    lamp->PowerItem = std::make_unique<PowerSourceItem>();
    lamp->PowerItem->ID = "cell";
    Slot(kPack0).SetItem(std::move(lamp));

    // The battery belongs to the stack object and not to each lamp, so the first lamp taken apart
    // releases it and the remaining one must lose it.
    inventory.Dismantle(Slot(kPack0));

    EXPECT_EQ(CountOf(slots, "cell"), 1);
    EXPECT_EQ(CountOf(slots, "lamp"), 1);
    // The lamp left behind no longer holds the battery that came out.
    auto* left = As<PowerConsumableItem>(Slot(kPack0).item());
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->PowerItem, nullptr);
    // Taking the last lamp apart adds no second cell; had the battery stayed in the stack, it
    // would have been duplicated here.
    inventory.Dismantle(Slot(kPack0));
    EXPECT_EQ(CountOf(slots, "cell"), 1);
}

TEST_F(DismantleTest, UnloadingKeepsTheRoundsInOrderAndEmptiesTheWeapon) {
    RangeWeapon gun;
    auto a = std::make_shared<AmmoItem>();
    a->ID = "ap";
    auto b = std::make_shared<AmmoItem>();
    b->ID = "hp";
    gun.WeaponAmmo = {a, b};
    // Rounds are added from the front of the list, so the first lands in the first hand. The list
    // must end up empty, or unloading again would give the same rounds twice.
    inventory.UnloadWeapon(gun);
    EXPECT_TRUE(gun.WeaponAmmo.empty());
    EXPECT_EQ(Slot(kHand0).item()->ID, "ap");
    EXPECT_EQ(Slot(kHand1).item()->ID, "hp");
}

Liquid MakeLiquid(const char* id) {
    Liquid liquid;
    liquid.ID = id;
    liquid.Name = id;
    liquid.CanDrink = true;
    liquid.Water = 100;
    liquid.KCAL = 10;
    return liquid;
}

// The bottle keeps a pointer to the liquid, so the liquid must outlive it, and tests compare
// addresses to tell what is inside. Null stands for an empty bottle.
std::unique_ptr<LiquidContainerItem> Bottle(const Liquid* liquid, float amount, float capacity) {
    auto bottle = std::make_unique<LiquidContainerItem>();
    bottle->ID = "bottle";
    bottle->Liquid = liquid;
    bottle->LiquidAmount = amount;
    bottle->MaxContainerSize = capacity;
    return bottle;
}

TEST(PourTest, PouringFillsUpToTheCapacityOrEmptiesTheGiver) {
    const Liquid water = MakeLiquid("water");
    struct Case {
        float giver, receiver, giverAfter, receiverAfter;
    };
    // The receiver has 1.0 - 0.3 = 0.7 free. From 1.5 that leaves 0.8 in the giver; a giver with
    // 0.5 is emptied instead, and the receiver ends at 0.3 + 0.5 = 0.8.
    for (const Case& c : {Case{1.5f, 0.3f, 0.8f, 1.0f}, Case{0.5f, 0.3f, 0.0f, 0.8f}}) {
        auto giver = Bottle(&water, c.giver, 2.0f);
        auto receiver = Bottle(&water, c.receiver, 1.0f);
        PourLiquid(*giver, *receiver);
        EXPECT_NEAR(giver->LiquidAmount, c.giverAfter, 1e-5);
        EXPECT_NEAR(receiver->LiquidAmount, c.receiverAfter, 1e-5);
        // A giver poured out completely also forgets its liquid, so that it can be filled with
        // another one later.
        EXPECT_EQ(giver->Liquid, c.giverAfter > 0 ? &water : nullptr);
        EXPECT_EQ(receiver->Liquid, &water);
    }
}

TEST(PourTest, BlocksTellWhetherAndHowMuchAContainerCanTake) {
    const Liquid water = MakeLiquid("water");
    const Liquid fuel = MakeLiquid(kFuelLiquidId);
    auto giver = Bottle(&water, 1.0f, 1.0f);
    struct Case {
        const Liquid* held;
        float amount;
        PourState state;
        const char* text;
    };
    // The free room is capacity minus content, 1.5 - 0.25 = 1.25. Another liquid blocks the pour
    // even with 1.0 litre free.
    for (const Case& c : {Case{nullptr, 0.0f, PourState::CanFill, "Can fill:1.5L"},
                          Case{&water, 0.25f, PourState::CanFill, "Can fill:1.25L"},
                          Case{&water, 1.5f, PourState::AlreadyFull, "Already full"},
                          Case{&fuel, 0.5f, PourState::CanNotFill, "Can not fill"}}) {
        BaseItemSlot slot;
        // The slot stands alone here, so the number shown in its label has to be set by hand.
        slot.indexInEquippableSlot = 2;
        slot.SetItem(Bottle(c.held, c.amount, 1.5f));
        LiquidBlockView view = DescribeLiquidBlock(slot, *giver);
        EXPECT_EQ(view.state, c.state);
        EXPECT_EQ(view.stateText, c.text);
        EXPECT_EQ(view.slotText, "Slot:2");
        EXPECT_EQ(view.maxCapacity, "Max capacity:1.5L");
        EXPECT_EQ(view.buttonColor,
                  c.state == PourState::CanFill ? kCanPourOverColor : kCanNotPourOverColor);
    }
}

struct Tank : FuelTank {
    float fuel = 0;
    float Fuel() const override { return fuel; }
    // The change is signed: draining passes a negative amount.
    void ChangeFuel(float litres) override { fuel += litres; }
};

TEST(PourTest, DrainingTakesWhatTheTankHoldsUpToTheCapacity) {
    const Liquid gasoline = MakeLiquid(kFuelLiquidId);
    // The smaller of fuel and capacity moves: all 10 of 10 into a can of 25, or 25 of 30 with 5
    // left in the tank.
    for (auto [tankFuel, capacity, got, left] :
         {std::tuple{10.0f, 25.0f, 10.0f, 0.0f}, std::tuple{30.0f, 25.0f, 25.0f, 5.0f}}) {
        Tank tank;
        tank.fuel = tankFuel;
        auto can = Bottle(nullptr, 0, capacity);
        DrainFuel(*can, tank, &gasoline);
        EXPECT_FLOAT_EQ(can->LiquidAmount, got);
        EXPECT_FLOAT_EQ(tank.fuel, left);
        EXPECT_EQ(can->Liquid, &gasoline);
    }
}

// The chooser's power blocks, in a scene of their own.
class PowerChooserTest : public InventoryTest {
protected:
    // The panel is created in the active scene, so an empty scene is registered, loaded and run
    // for one zero-length frame first. The panel is then wired by hand to the fixture's inventory
    // and hooks.
    void SetUp() override {
        engine.scenes().Register(0, "Chooser", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        panel = CreateCommonItemsPanel(*engine.activeScene());
        panel->inventory = &inventory;
        panel->inventoryHooks = &hooks;
        WearBackpack();
    }
    static std::unique_ptr<PowerSourceItem> Cell(const char* id, float charge) {
        auto cell = std::make_unique<PowerSourceItem>();
        cell->ID = id;
        cell->PowerAmount = charge;
        return cell;
    }
    // Members of this class are destroyed before the inherited inventory parts, so the engine goes
    // before the inventory its panel points to. The panel pointer itself owns nothing.
    Engine engine;
    CommonItemsPanel* panel = nullptr;
};

TEST_F(PowerChooserTest, ABlockInsertsItsSourceAndTheOldOneComesBack) {
    auto torch = std::make_unique<PowerConsumableItem>();
    torch->ID = "torch";
    torch->PowerItem = Cell("old", 5);
    Slot(kHand0).SetItem(std::move(torch));
    Slot(kPack1).SetItem(Cell("fresh", 100));

    // The source already inside the torch is not offered, so the cell in kPack1 is the only block.
    panel->FindAllItemsOfType<PowerSourceItem>(Slot(kHand0));
    ASSERT_EQ(panel->blockCount(), 1u);
    EXPECT_TRUE(panel->isOpen());
    EXPECT_EQ(panel->BlockSlot(0), &Slot(kPack1));
    // One press does the whole exchange: the fresh cell leaves its slot, the old one goes into
    // storage, and the panel closes and clears its blocks.
    panel->PressBlock(0);

    auto* device = As<PowerConsumableItem>(Slot(kHand0).item());
    ASSERT_TRUE(device->PowerItem);
    EXPECT_EQ(device->PowerItem->ID, "fresh");
    EXPECT_EQ(CountOf(slots, "fresh"), 0);
    EXPECT_EQ(CountOf(slots, "old"), 1);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(panel->blockCount(), 0u);
}

TEST_F(PowerChooserTest, ThePourChooserListsTheOtherContainersAndPours) {
    const Liquid water = MakeLiquid("water");
    Slot(kHand0).SetItem(Bottle(&water, 1.5f, 2.0f));
    Slot(kPack0).SetItem(Bottle(&water, 0.3f, 1.0f));
    Slot(kPack1).SetItem(MakeItem("stone"));

    // Neither the giving bottle nor the stone is listed, which leaves one block. Pressing it moves
    // the 0.7 litres the receiver has free.
    panel->CheckInventoryOnLiquidContainer(Slot(kHand0));
    ASSERT_EQ(panel->blockCount(), 1u);
    panel->PressBlock(0);
    EXPECT_NEAR(As<LiquidContainerItem>(Slot(kPack0).item())->LiquidAmount, 1.0f, 1e-5);
    EXPECT_NEAR(As<LiquidContainerItem>(Slot(kHand0).item())->LiquidAmount, 0.8f, 1e-5);
    EXPECT_FALSE(panel->isOpen());
}

TEST_F(PowerChooserTest, EscapeClosesTheChooserBeforeTheWindowUnderIt) {
    auto* stack = engine.activeScene()->CreateGameObject("Screens")->AddComponent<ScreenStack>();
    panel->screens = stack;
    int inventoryClosed = 0;
    // The counter's address serves as the key of a pretend inventory window, and the callback
    // counts how often that window is closed.
    stack->Opened(&inventoryClosed, [&] { ++inventoryClosed; });
    const Liquid water = MakeLiquid("water");
    Slot(kHand0).SetItem(Bottle(&water, 1.5f, 2.0f));
    Slot(kPack0).SetItem(Bottle(&water, 0.3f, 1.0f));
    panel->CheckInventoryOnLiquidContainer(Slot(kHand0));
    ASSERT_TRUE(panel->isOpen());

    // The key is down for exactly one frame. That single press must be used up by the chooser on
    // top and not reach the window below it.
    engine.input().SetKey(Key::Escape, true);
    engine.Frame(0.016f);
    engine.input().SetKey(Key::Escape, false);
    EXPECT_FALSE(panel->isOpen());
    EXPECT_EQ(inventoryClosed, 0);
    EXPECT_TRUE(stack->IsTop(&inventoryClosed));

    // Closed by its own button, it leaves the stack too.
    panel->CheckInventoryOnLiquidContainer(Slot(kHand0));
    // If the button left the chooser's entry on the stack, the next Escape would be spent on a
    // panel that is already closed.
    panel->CloseCommonItemPanel();
    EXPECT_TRUE(stack->IsTop(&inventoryClosed));
}

}  // namespace
}  // namespace dw::test
