#pragma once
// An item lying in the world: a small flat object showing the item, with a
// trigger area around it. While the player's body overlaps the area the item
// is in reach: it has an entry in the ground-items panel and a place in the
// player's near list, and it is outlined while it is of the same kind as the
// first item of that list. It owns the item until someone picks it up.
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/items/Item.h"
#include "game/items/ItemSlot.h"

namespace dw {

class GameObject;
class Player;
class Scene;
class SpriteAtlas;
class SpriteRenderer;

class ItemOnGroundSODefinder : public Component {
public:
    /// Reach around a ground item, world units (a square's half side).
    static constexpr float kReachHalfSize = 0.45f;

    ItemOnGroundSODefinder() { slot.Interactable = false; }

    /// The item lying here; null once it has been picked up.
    Item* item() { return slot.item(); }
    const Item* item() const { return slot.item(); }
    /// Holds the item, so the panel's entry shows it as every slot is shown.
    BaseItemSlot slot;
    /// It has its entry in the ground panel and its place in the near list.
    bool IsSpawned = false;
    /// The item's look, and the highlight drawn behind it while outlined.
    ObjectRef<SpriteRenderer> look;
    ObjectRef<SpriteRenderer> outline;

    bool IsOutlined() const;
    void SetOutlined(bool outlined);

    /// Moves the item into the player's inventory (equipped if it can be, never
    /// dropped); on success this object leaves the near list and the panel at
    /// once and is destroyed. False, and nothing changes, when it does not fit
    /// or there is no game to take it.
    bool PickUp();

    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    void OnDestroy() override;
    const char* TypeName() const override { return "ItemOnGroundSODefinder"; }

private:
    /// The player whose body `other` is, or null.
    static Player* PlayerOf(Collider2D& other);
    void ComeNear(Player& player);
    void Leave(Player* player);

    ObjectRef<Player> nearPlayer_;
};

/// The sprite a ground item shows: for a switched-on device its activated look
/// when the atlas has one, else the item's `prefab` look when the atlas has
/// one, else its icon (which is the device's on-state icon while it is on).
std::string GroundLookSprite(const Item& item, const SpriteAtlas& sprites);

/// Places `item` on the ground at world position `at` under `parent` (a root
/// object when null): its look drawn flat below the characters, the highlight
/// behind it and the trigger on the "Items" layer. Returns its definder, or null for no item.
ItemOnGroundSODefinder* CreateGroundItem(Scene& scene, std::unique_ptr<Item> item, Vec2 at,
                                         GameObject* parent = nullptr);

}  // namespace dw
