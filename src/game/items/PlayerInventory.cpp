/*
 * Joins the player's slots, skills, inventory service and character screen into one object and
 * acts as the inventory's hooks and item dropper. The inventory is given this object twice, once
 * for each role, so its refreshes and drops come back here. A dropped item is handed over by
 * ownership and ends up as placed furniture or as a ground item.
 */
#include "game/items/PlayerInventory.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/Player.h"
#include "game/world/WorldPersistence.h"
#include "game/ui/AchievementSystem.h"

namespace dw {

PlayerInventory::PlayerInventory(const ItemCatalogue& catalogue, const SlotLayout& layout,
                                 PlayerStats& stats, Log& log, Random& random)
    : slots_(layout),
      inventory_(catalogue, slots_, *this, *this, skills_, log, random),
      character_(slots_, inventory_, *this, skills_, stats),
      log_(log) {}

int PlayerInventory::CarriedUnits() const {
    int units = 0;
    // Counts units and not stacks: a stack of 30 and two single worn items make 32.
    for (const auto& slot : slots_.itemSlots)
        if (const Item* item = slot->item()) units += item->Amount;
    for (const auto& slot : slots_.equipmentSlots)
        if (const Item* item = slot->item()) units += item->Amount;
    return units;
}

void PlayerInventory::UpdateInventorySystem() {
    character_.UpdateInventorySystem();
}

void PlayerInventory::DroppingItem(std::unique_ptr<Item> item) {
    if (!item) {
        log_.Error("Dropped item is null");
        return;
    }
    GameController* game = GameController::instance;
    Player* player = game ? game->player.Get() : nullptr;
    if (!player) {
        // The item is destroyed on return, so the log line names what was lost.
        log_.Errorf("{} x{} was dropped with no player to drop it at", item->Name, item->Amount);
        return;
    }
    // A piece of furniture is put down as itself, not as a ground item.
    const auto* placeable = AsExactly<PlaceableItem>(item.get());
    // If placing fails, the item still falls to the ground. If it succeeds, the item is not moved
    // on and is freed when this method returns.
    if (!placeable || !DropPlaceableObject(*placeable, player->transform().position()))
        DropOnGround(std::move(item), player->gameObject());
    inventory_.AmountOfItemsUpdate();
}

void PlayerInventory::UpdateAchievementSystem() {
    UpdateAchievementsOfScene(true);
}

}  // namespace dw
