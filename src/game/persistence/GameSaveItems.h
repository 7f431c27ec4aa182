#pragma once
// The item rule of a saved game, both ways: which fields of an item go into
// its SaveItem (by the item's exact class) and the fresh item a SaveItem
// gives back. Used for the player's slots and for the ground items.
#include <memory>
#include <string_view>

#include "game/persistence/SaveRecords.h"

namespace dw {

class Inventory;
class Item;
class Log;

/// `ID`, `Amount`, `Durability`; clothes add wetness and dirtiness, a ranged
/// weapon its rounds in order, a liquid container (when `withLiquid`) its
/// liquid and amount.
SaveItem SaveItemOf(const Item& item, bool withLiquid = true);

/// A fresh copy of the saved item's template with the saved play state; null
/// for an empty `ID` or an unknown one (logged with `missingMessage` after the
/// look-up's own message). A round or a liquid that no longer exists is left
/// out with its own log line.
std::unique_ptr<Item> ItemFromSave(const SaveItem& saved, const Inventory& inventory, Log& log,
                                   std::string_view missingMessage);

}  // namespace dw
