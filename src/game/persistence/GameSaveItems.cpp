/*
 * Turns live items into flat save records and builds fresh items from them again. Both functions
 * choose their extra fields by the item's exact class, so loading reads back what saving wrote for
 * that class. Rounds and liquids are stored as IDs only and are looked up again through the
 * inventory on loading.
 */
#include "game/persistence/GameSaveItems.h"

#include "engine/core/Log.h"
#include "game/items/Inventory.h"
#include "game/items/Item.h"
#include "game/items/Liquid.h"

namespace dw {

SaveItem SaveItemOf(const Item& item, bool withLiquid) {
    SaveItem saved;
    saved.ID = item.ID;
    saved.Amount = item.Amount;
    saved.Durability = item.Durability;
    if (const auto* clothes = AsExactly<ClothesItem>(&item)) {
        saved.Wetness = clothes->Wetness;
        saved.Dirtyness = clothes->Dirtyness;
    } else if (const auto* gun = AsExactly<RangeWeapon>(&item)) {
        saved.Ammo.reserve(gun->WeaponAmmo.size());
        // Empty entries are skipped, so the saved list can be shorter than the weapon's own.
        for (const auto& round : gun->WeaponAmmo)
            if (round) saved.Ammo.push_back(round->ID);
    } else if (const auto* container = AsExactly<LiquidContainerItem>(&item);
               container && withLiquid && container->Liquid) {
        saved.LiquidID = container->Liquid->ID;
        saved.LiquidAmount = container->LiquidAmount;
    }
    return saved;
}

std::unique_ptr<Item> ItemFromSave(const SaveItem& saved, const Inventory& inventory, Log& log,
                                   std::string_view missingMessage) {
    // A record without an ID stands for no item and gives null without a log line.
    if (saved.ID.empty()) return nullptr;
    std::unique_ptr<Item> item = inventory.GetItemById(saved.ID);
    if (!item) {
        log.Error(std::string(missingMessage));
        return nullptr;
    }
    item->Amount = saved.Amount;
    item->Durability = saved.Durability;
    if (auto* clothes = AsExactly<ClothesItem>(item.get())) {
        clothes->Wetness = saved.Wetness;
        clothes->Dirtyness = saved.Dirtyness;
    } else if (auto* gun = AsExactly<RangeWeapon>(item.get())) {
        // The template's own rounds go first; otherwise the saved ones would be added behind them.
        gun->WeaponAmmo.clear();
        for (const std::string& id : saved.Ammo) {
            std::unique_ptr<Item> round = inventory.GetItemById(id);
            if (!As<AmmoItem>(round.get())) {
                log.Errorf("Saved round {} of {} is not a round; it is left out", id, saved.ID);
                // The other rounds keep their order: three saved rounds with an unknown second one
                // load as two.
                continue;
            }
            // Ownership passes from the unique to the shared pointer; the cast relies on the class
            // check above.
            gun->WeaponAmmo.push_back(
                std::shared_ptr<const AmmoItem>(static_cast<AmmoItem*>(round.release())));
        }
    } else if (auto* container = AsExactly<LiquidContainerItem>(item.get())) {
        // Cleared before the look-up, so a record with no liquid, or an unknown one, gives an
        // empty container whatever the template held.
        container->Liquid = nullptr;
        container->LiquidAmount = 0.0f;
        if (!saved.LiquidID.empty()) {
            if (const Liquid* liquid = inventory.GetLiquidById(saved.LiquidID)) {
                container->Liquid = liquid;
                container->LiquidAmount = saved.LiquidAmount;
            } else {
                log.Errorf("Saved liquid {} not found; {} comes back empty", saved.LiquidID,
                           saved.ID);
            }
        }
    }
    return item;
}

}  // namespace dw
