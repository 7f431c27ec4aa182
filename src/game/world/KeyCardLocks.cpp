/*
 * Links locked doors to key cards by building tier and opens a door when the player carries its
 * card. ConnectKeyCards sets up both ends: the cards on the doors, and the question to the
 * inventory, which Doors::OnDoorOpen passes to TryKeyCard.
 */
#include "game/world/KeyCardLocks.h"

#include "game/items/Item.h"
#include "game/world/Building.h"
#include "game/world/Doors.h"

namespace dw {

const Item* KeyCardForTier(int tier, const std::vector<const Item*>& cards) {
    // Tier 2 gives index 0 and tier 3 index 1; tier 1 gives -1 and so no card.
    const int index = tier - 2;
    if (index < 0 || index >= static_cast<int>(cards.size())) return nullptr;
    return cards[static_cast<std::size_t>(index)];
}

void AssignKeyCardLocks(const std::vector<ObjectRef<Building>>& buildings,
                        const std::vector<const Item*>& cards) {
    for (const ObjectRef<Building>& building : buildings) {
        if (!building) continue;
        const Item* card = KeyCardForTier(building->BuildingTier, cards);
        for (const ObjectRef<Doors>& door : building->DoorsToDecreaseVisibility)
            if (door && door->CanBeDoorClosed) door->KeyCard = card;
    }
}

bool TryKeyCard(Doors& door, const CarriesItem& carries) {
    if (door.CanOpenDoor || !door.KeyCard || !carries || !carries(*door.KeyCard)) return false;
    // Unlocking comes first: OnDoorOpen on a door still locked would call back into this function
    // without end.
    door.ForceUnlockDoor();
    door.OnDoorOpen();
    return true;
}

}  // namespace dw

#include "game/core/GameController.h"
#include "game/items/Inventory.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/world/MapController.h"

namespace dw {

void ConnectKeyCards(MapController& map) {
    GameController* game = GameController::instance;
    if (!game) return;
    if (game->catalogue)
        AssignKeyCardLocks(map.AllBuildings, game->catalogue->Category(ItemCategory::KeyCards));
    map.playerCarries = [](const Item& item) {
        // Looked up at each call, since the controller may be gone by then.
        GameController* c = GameController::instance;
        return c && c->playerInventory && c->playerInventory->inventory().ItemCount(item, true) > 0;
    };
}

}  // namespace dw
