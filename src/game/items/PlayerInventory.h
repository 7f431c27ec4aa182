#pragma once
// Everything the player carries, put together for the game controller: the
// slots built from the layout, the carrying skills, the worn stats and the
// inventory service, with the refresh that follows every change.
#include <functional>
#include <memory>
#include <vector>

#include "game/items/Character.h"
#include "game/items/CharacterStat.h"
#include "game/items/Inventory.h"
#include "game/items/InventorySlots.h"
#include "game/items/ItemSlot.h"

namespace dw {

class ItemCatalogue;
class Log;
class Random;
struct SlotLayout;

class PlayerInventory final : public InventoryHooks, public ItemDropper {
public:
    /// `stats` (the controller's) receive what is worn; they must outlive this.
    PlayerInventory(const ItemCatalogue& catalogue, const SlotLayout& layout, PlayerStats& stats,
                    Log& log, Random& random);

    Inventory& inventory() { return inventory_; }
    InventorySlots& slots() { return slots_; }
    CarrySkills& skills() { return skills_; }
    /// The drag-and-drop and refresh rules of the character screen.
    Character& character() { return character_; }

    /// Units of every item in the item and equipment slots.
    int CarriedUnits() const;

    /// The character screen's refresh (Character::UpdateInventorySystem).
    void UpdateInventorySystem() override;
    void UpdateAchievementSystem() override;
    /// The player's weapon choice, once the weapons are joined to the inventory.
    std::function<void()> nextWeapon;
    void NextWeapon() override {
        if (nextWeapon) nextWeapon();
    }

    /// Lays the item on the ground at the game's player (see DropOnGround),
    /// then refreshes the stack counts.
    void DroppingItem(std::unique_ptr<Item> item) override;

private:
    InventorySlots slots_;
    CarrySkills skills_;
    Inventory inventory_;
    Character character_;
    Log& log_;
};

}  // namespace dw
