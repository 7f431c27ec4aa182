#pragma once
// Dressing the player for looks and checks (the script's `wear`): puts an item
// straight on, past the inventory rules.
namespace dw {

class Item;
class PlayerInventory;

/// Puts a copy of `item` into the first equipment slot of its type; what was
/// there falls at the player. A weapon slot becomes the one in use, a device is
/// switched on. Then the inventory refresh runs. False (nothing changes) when
/// no slot takes the item.
bool PutOn(PlayerInventory& inventory, const Item& item);

}  // namespace dw
