#pragma once
// The inventory service over the player's slots: look-ups by ID that hand out
// instance copies, adding with equipping, stacking and container capacity,
// counting, removing, splitting and dismantling, the starting kit, durability
// changes, power sources, and the timed rules the world tick drives (food
// spoiling each game hour, powered devices discharging each game minute).
// The game controller owns one; it reaches everything through its references.
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "game/items/InventorySlots.h"
#include "game/items/Item.h"

namespace dw {

class ItemCatalogue;
class Log;
class Random;
struct Liquid;

/// What the inventory rules call in the screens and systems built elsewhere.
class InventoryHooks {
public:
    virtual ~InventoryHooks() = default;
    /// `Character.UpdateInventorySystem`, run after every change of the inventory.
    /// It refreshes the slots (InventorySlots::UpdateInventoryWeight) before
    /// anything reads their load again.
    virtual void UpdateInventorySystem() = 0;
    /// `AchievementSystem.UpdateAchievementSystem(true)`, after each successful add.
    virtual void UpdateAchievementSystem() = 0;
    /// `Player.NextWeapon`: the weapon is chosen again after a device switched.
    virtual void NextWeapon() = 0;
};

/// Where an add may put an item and what happens when nothing fits (see
/// Inventory::AddItem). The defaults: never equipped, every active item slot
/// tried, nothing dropped.
struct AddItemOptions {
    /// When nothing fits, the item is dropped at the player.
    bool endDrop = false;
    /// An equippable item goes to the first empty equipment slot of its type.
    bool CanEquip = false;
    /// The item slot with this index is skipped; -1 skips none.
    int indexToExclude = -1;
    /// Only the item slot with this index is tried; -1 tries every one.
    int indexToInclude = -1;
};

class Inventory {
public:
    /// Per game minute, each switched-on device with a source loses this much
    /// times its source's discharging speed.
    static constexpr float POWER_ITEMS_DISCHARGING_SPEED = 0.1f;

    Inventory(const ItemCatalogue& catalogue, InventorySlots& slots, InventoryHooks& hooks,
              ItemDropper& dropper, const CarrySkills& skills, Log& log, Random& random);

    // ---- look-ups ----
    /// A copy of the item template with that ID; nullptr and the log "Requested
    /// item not found, returning null" when there is none.
    std::unique_ptr<Item> GetItemById(std::string_view id) const;
    /// As GetItemById over the placeable templates.
    std::unique_ptr<PlaceableItem> GetPlaceableItemById(std::string_view id) const;
    /// The liquid with that ID (liquids hold no play state, so it is shared).
    const Liquid* GetLiquidById(std::string_view id) const;
    /// The first active item slot, else the first active equipment slot, holding
    /// that kind; nullptr and the log "Requested slot with item not found,
    /// returning null".
    BaseItemSlot* GetSlotWithItemFromInventory(const Item& itemToSearch);
    /// Active item slots, in order, holding a T (or subclass), except the one
    /// with the index of `ExeptionSlot` (may be null).
    template <class T>
    std::vector<BaseItemSlot*> GetListOfSlotsWithItemByType(const BaseItemSlot* ExeptionSlot);
    /// The weapon slot the player has chosen, or nullptr for a bad index.
    EquipmentSlots* GetPlayerActiveWeaponSlot(int playerEquipedWeaponSlotIndex);

    // ---- adding and removing ----
    /// Adds a copy of `item` (never the object itself), for example
    /// `AddItem(item, {.endDrop = true, .CanEquip = true})`. With `CanEquip`, an
    /// equippable item goes to the first empty equipment slot of its type.
    /// Otherwise the item slots are walked in order (skipping `indexToExclude`,
    /// every slot but `indexToInclude` when that is not -1, and inactive ones):
    /// the whole amount joins a stack of its kind that has room, or takes an
    /// empty slot whose container fits it. When nothing fits it is dropped at
    /// the player if `endDrop` is set, and false is returned.
    bool AddItem(const Item& item, const AddItemOptions& options = {});
    /// Adds each in order with the same options; true only if every add succeeded.
    bool AddItem(std::span<const Item* const> items, const AddItemOptions& options = {});
    /// Removes units by kind from the item slots in order, active or not,
    /// spilling over to the next stack. False when no slot holds that kind.
    bool RemoveItem(const Item& item, int AmountToDel);
    /// Empties the item slot with that index; false when it held nothing.
    bool RemoveItemByIndex(int index);
    /// Takes `AmountToDel` units from the item slot with the index of `itemSlot`
    /// when `UseAmount` is set and fewer than the stack are asked, else empties
    /// it. An equipment slot or an empty slot changes nothing and gives false.
    bool RemoveItemBySlot(const BaseItemSlot& itemSlot, bool UseAmount, int AmountToDel);
    /// Units with durability above 0, by kind, in the item slots (active or not)
    /// and optionally the equipment slots.
    int ItemCount(const Item& item, bool IncludeEquipmentSlots) const;
    /// The slot keeps the larger half; a copy with the smaller half is added
    /// elsewhere (stacking allowed, never equipped, dropped if nothing fits).
    /// A single unit is not split.
    void SplitItem(BaseItemSlot& slot);
    /// Takes one unit of an item slot apart: each part arrives as a copy within
    /// 4 points of the source's durability (1..100), equipped if possible,
    /// dropped if no room. Loaded rounds and an inserted power source come back
    /// to the inventory first, so taking a thing apart never loses or doubles them.
    void Dismantle(BaseItemSlot& baseItemSlot);
    /// Each loaded round, in order, comes back as a copy (equipped if possible,
    /// dropped if no room); the weapon is left empty.
    void UnloadWeapon(RangeWeapon& weapon);
    /// The inserted source comes back to the inventory (dropped if no room) and
    /// the device is left without one.
    void RemoveEnergySource(PowerConsumableItem& device);
    /// Gives one of the starting kits, chosen at random.
    void SetStartingItems();
    /// Stack counts: shown for more than one unit, hidden otherwise.
    void AmountOfItemsUpdate();

    // ---- durability ----
    /// How fast items wear (the sandbox's breakage speed): scales every loss
    /// of durability, never a gain.
    float breakageSpeed = 1.0f;
    /// Changes the durability of the slot's item; a broken item with
    /// DestroyItemAfterBroken leaves an item slot (an equipment slot keeps it).
    void ChangeDurability(BaseItemSlot& itemSlot, float val);
    /// Changes the durability of any item object; it is never removed.
    void ChangeDurabilityWithoutDeleting(Item& item, float val);

    // ---- power sources ----
    struct InsertResult {
        bool inserted = false;
        /// The source that was in the device before, now the caller's to place.
        std::unique_ptr<PowerSourceItem> previous;
    };
    /// Moves one unit of the power source in `EnergyBlockSlot` into the device.
    /// Only a power source of the device's kind is taken; anything else leaves
    /// both untouched.
    [[nodiscard]] InsertResult InsertNewEnergyBlock(PowerConsumableItem& InsertTo,
                                                    BaseItemSlot& EnergyBlockSlot);
    /// Switches a device, then refreshes every slot's icon and the weapon choice.
    void SetPowerConsumableActiveState(PowerConsumableItem& device, bool newIsTurnedOn);

    // ---- driven by the world tick ----
    /// Each game hour: food in active item slots comes one hour closer to
    /// spoiling and is gone when it gets there.
    void OnGameHour() { FoodTick(); }
    /// Each game minute: switched-on devices drain their sources.
    void OnGameTick() { PowerItemsTick(); }
    void FoodTick();
    void PowerItemsTick();

    /// Refreshes every equipment slot and returns the kg carried (see
    /// InventorySlots::UpdateInventoryWeight), with the player's skills.
    float UpdateInventoryWeight();

    InventorySlots& slots() { return slots_; }

private:
    /// A durability change `val` at the breakage speed.
    float Worn(float val) const;
    /// Finds a place for one add (step 1 and 2 of the rule); nullptr when none.
    BaseItemSlot* FindSlotFor(const Item& item, const AddItemOptions& options, bool& joinsStack);

    const ItemCatalogue& catalogue_;
    InventorySlots& slots_;
    InventoryHooks& hooks_;
    ItemDropper& dropper_;
    const CarrySkills& skills_;
    Log& log_;
    Random& random_;
};

template <class T>
std::vector<BaseItemSlot*> Inventory::GetListOfSlotsWithItemByType(
    const BaseItemSlot* ExeptionSlot) {
    std::vector<BaseItemSlot*> found;
    for (auto& slot : slots_.itemSlots) {
        if (!slot->IsActive()) continue;
        if (ExeptionSlot && slot->index == ExeptionSlot->index) continue;
        if (As<T>(slot->item())) found.push_back(slot.get());
    }
    return found;
}

}  // namespace dw
