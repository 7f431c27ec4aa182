#pragma once
// The debug panel's spawn lists: one button per catalogue item, and one per
// movable object, zombie kind and vehicle kind, each with its picture and
// name, in two scrolling lists built from the running game's lists.
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/DebugSpawning.h"

namespace dw {

class DebugMenu;
class GameController;
class GameObject;
class Image;
class Item;
class Text;

class DebugButtonToSpawnItem : public Component {
public:
    /// The item it spawns (item list), or none.
    const Item* item = nullptr;
    /// The object it places (object list), or none.
    std::optional<DebugObject> object;
    ObjectRef<Image> image;
    ObjectRef<Text> caption;

    /// Stores the item and shows its icon and name (none shows nothing).
    void SetUpUIItem(const Item* newItem);
    /// Stores the object and shows its sprite and name.
    void SetUpUIItem(const DebugObject& newObject);
    /// The item with the panel's amount and durability, at the player's feet.
    void SpawnItem();
    /// The object beside the player.
    void SpawnObject();
    const char* TypeName() const override { return "DebugButtonToSpawnItem"; }
};

/// Builds the tabs, the amount and durability sliders and both lists into
/// `window` (placed from `at`, `width` across, down to `bottom`) and wires
/// them to `menu`; the item list is shown first.
void BuildDebugSpawnLists(DebugMenu& menu, GameObject& window, GameController* game, Vec2 at,
                          float width, float bottom);

}  // namespace dw
