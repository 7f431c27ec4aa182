#pragma once
// What the debug panel's spawn buttons make: a copy of a catalogue item with
// the panel's amount and durability, laid on the ground at the player's feet,
// and the extra objects (movable furniture, each zombie kind, each vehicle
// kind) placed beside the player on the nearest free spot. The lists are read
// from the running game, so new content shows up without touching the panel.
#include <memory>
#include <string>
#include <vector>

namespace dw {

class GameController;
class Item;
class PlaceableItem;

/// A copy of `item` as the panel makes it: `Amount` is `amount` truncated
/// and kept to 1..MaxAmount (a stack of none would be nothing to pick up),
/// `Durability` is `durability` truncated to a whole percent within 0..100.
std::unique_ptr<Item> DebugItemCopy(const Item& item, float amount, float durability);
/// Lays DebugItemCopy of `item` on the ground at the player; false without a player.
bool SpawnDebugItem(GameController& game, const Item& item, float amount, float durability);

enum class DebugObjectKind { Movable, Zombie, Vehicle };

struct DebugObject {
    DebugObjectKind kind = DebugObjectKind::Movable;
    /// The zombie kind's name or the vehicle kind's ID (unused for furniture).
    std::string id;
    const PlaceableItem* movable = nullptr;
    std::string caption;
    /// Its sprite, for the button's picture.
    std::string icon;
};

/// Every movable object of the catalogue, then each zombie kind, then each
/// vehicle kind, in their lists' order.
std::vector<DebugObject> DebugObjects(GameController& game);
/// Places `object` beside the player; false when it could not be made.
bool SpawnDebugObject(GameController& game, const DebugObject& object);

}  // namespace dw
