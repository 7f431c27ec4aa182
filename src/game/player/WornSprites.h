#pragma once
// The worn equipment on the player figure: per equipment slot, records of the
// overlay renderers an item shows or hides, the sleeves it shows with and
// without a gun, and the lamp objects it lights while switched on. The
// inventory refresh calls UpdateClothAnimations after every change; between
// changes the lamps follow their devices each frame (switched off, run flat).
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class AnimatorController;
class GameObject;
class InventorySlots;
class Item;
class Player;
class SpriteRenderer;
struct SlotLayout;
struct WornSpritesContent;

struct ItemsToDisableStruct {
    std::string ItemToEquip;  // the ID of the item the record is for
    std::vector<ObjectRef<SpriteRenderer>> spriteToOn, spriteToOff;
    ObjectRef<SpriteRenderer> DefaultArms, ArmsWithWeapon;
    ObjectRef<GameObject> LightObject;
    std::vector<ObjectRef<GameObject>> ObjectsToEnable;
};

class WornSprites : public Component {
public:
    /// Records per equipment slot, in the order of the inventory's equipment slots.
    std::vector<std::vector<ItemsToDisableStruct>> itemsStruct;

    /// First every record goes back to the default look (its own sprites off,
    /// what it hides on, its sleeves and lamps off); then each slot's item shows
    /// its records — a weapon slot only while it is the active weapon — with
    /// the sleeves for a gun while `rangeWeaponActive`, and its lamp while lit.
    void UpdateClothAnimations(InventorySlots& slots, bool rangeWeaponActive);
    /// A lamp shines while its device is on and its power source has charge.
    static bool Shines(const Item& item);

    void Update() override;
    const char* TypeName() const override { return "WornSprites"; }

private:
    void RefreshLamps(InventorySlots& slots);
    InventorySlots* slots_ = nullptr;
};

/// Builds the overlay renderers and lamp objects of `content` on the player's
/// clothes layers (renderers disabled, objects inactive) and the WornSprites
/// component on the player with the records bound to them. Animated renderers
/// step with `walk` (the body's controller); without one they show nothing.
WornSprites* BuildWornSprites(Player& player, const WornSpritesContent& content,
                              const SlotLayout& layout,
                              const std::shared_ptr<const AnimatorController>& walk);

/// The inventory refresh's call: the player's worn sprites over `slots`, with
/// the player's ranged-weapon state; nothing once the player is gone.
std::function<void()> ClothAnimationsUpdater(ObjectRef<Player> player, InventorySlots& slots);

}  // namespace dw
