/*
 * Puts items on the ground and tracks which of them the player can reach. CreateGroundItem builds
 * a root with a trigger box and two child sprites, then gives the item to the slot of the root's
 * definder. Trigger stays from a player's body reach ComeNear, which registers the item in the
 * ground panel and the player's near list once and then keeps the outline current. An exit, a
 * pickup or destruction ends in Leave, which undoes that. IsSpawned and nearPlayer_ change
 * together and tell whether there is anything to undo.
 */
#include "game/items/ItemOnGroundSODefinder.h"

#include <algorithm>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Layers.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/items/OnGroundSlotsPanel.h"
#include "game/items/PlayerInventory.h"
#include "game/player/Player.h"

namespace dw {

namespace {

// Icons are drawn at this share of their size: an item on the floor is smaller
// than a person's shoulders.
constexpr float kLookScale = 0.8f;
// The highlight: a soft warm disc a little larger than the item.
constexpr float kOutlineScale = 0.85f;
constexpr Color kOutlineColor{1.0f, 0.88f, 0.35f, 1.0f};
// Below furniture of the "Objects" layer, above the floors.
constexpr int kOutlineOrder = 0;
// Above kOutlineOrder in the same sorting layer, so the item covers the middle of its highlight.
constexpr int kLookOrder = 1;

// Null when there is no game or no panel; ComeNear and Leave then skip the panel but still
// maintain the near list.
OnGroundSlotsPanel* GroundPanel() {
    GameController* game = GameController::instance;
    return game ? game->onGroundSlotsPanel.Get() : nullptr;
}

bool Blocked() {
    return GameController::statics.SafetyBlockerActive;
}

}  // namespace

bool ItemOnGroundSODefinder::IsOutlined() const {
    return outline && outline->enabled();
}

// Called on every stay step, so it touches the renderer only when the state really changes.
void ItemOnGroundSODefinder::SetOutlined(bool outlined) {
    if (outline && outline->enabled() != outlined) outline->SetEnabled(outlined);
}

// The tag is compared first, so the component lookup runs only for objects tagged "Player"; a
// tagged object without a Player component still gives null.
Player* ItemOnGroundSODefinder::PlayerOf(Collider2D& other) {
    GameObject& who = other.gameObject();
    return who.tag == "Player" ? who.GetComponent<Player>() : nullptr;
}

void ItemOnGroundSODefinder::OnTriggerStay2D(Collider2D& other) {
    // ComeNear dereferences item(), so an emptied slot must be stopped here. Because this is the
    // stay callback, an overlap ignored while blocked is registered on a later step once the block
    // is lifted.
    if (Blocked() || !item()) return;
    if (Player* player = PlayerOf(other)) ComeNear(*player);
}

void ItemOnGroundSODefinder::OnTriggerExit2D(Collider2D& other) {
    if (Blocked() || !IsSpawned) return;
    // Only the player recorded in nearPlayer_ can end the reach; another player's body leaving the
    // area changes nothing.
    if (Player* player = PlayerOf(other); player && nearPlayer_ == player) Leave(player);
}

void ItemOnGroundSODefinder::OnDestroy() {
    // A scene being torn down keeps its panel and lists as they are.
    if (!Blocked() && IsSpawned) Leave(nearPlayer_.Get());
}

void ItemOnGroundSODefinder::ComeNear(Player& player) {
    // Stay steps repeat, and this flag keeps the item from getting a second panel entry or a
    // second place in the near list.
    if (!IsSpawned) {
        if (OnGroundSlotsPanel* panel = GroundPanel()) panel->AddItemToPanel(*this);
        player.itemOnGroundList.emplace_back(this);
        nearPlayer_ = &player;
        IsSpawned = true;
        // Runs after the list has changed, as in Leave, so the check works on the new list.
        player.CheckGrab();
    }
    // Every stay step, so the outline follows the first item of the list when
    // that one is picked up or walked away from.
    const ItemOnGroundSODefinder* first = player.FirstItemOnGround();
    // The list may be empty or its first entry may have lost its item, hence both guards. With two
    // items of one kind in reach, both are outlined, since the comparison is by kind and not by
    // object.
    SetOutlined(first && first->item() && first->item()->SameKind(*item()));
}

// Takes the player as a plain pointer, which may be null: the panel entry, outline and flags are
// still cleared, and only the list work is skipped.
void ItemOnGroundSODefinder::Leave(Player* player) {
    if (OnGroundSlotsPanel* panel = GroundPanel()) panel->RemoveItemFromPanel(*this);
    if (player) {
        // By identity: another item of the same kind may lie beside this one.
        std::erase_if(player->itemOnGroundList, [this](const ObjectRef<ItemOnGroundSODefinder>& d) {
            // References whose object is gone are swept out along with this one.
            return !d || d.Get() == this;
        });
        player->CheckGrab();
    }
    SetOutlined(false);
    nearPlayer_ = nullptr;
    IsSpawned = false;
}

bool ItemOnGroundSODefinder::PickUp() {
    GameController* game = GameController::instance;
    if (!item() || IsBeingDestroyed() || !game || !game->playerInventory) return false;
    // The slot still owns the item during this call, so a refusal leaves it lying here with its
    // panel and list entries intact.
    if (!game->playerInventory->inventory().AddItem(*item(), {.CanEquip = true})) return false;
    // Emptied before the object goes: a further stay step or a second PickUp then finds no item
    // and stops early.
    slot.SetItem(nullptr);
    // Done now instead of waiting for OnDestroy, so the near list and panel are right as soon as
    // PickUp returns.
    if (IsSpawned) Leave(nearPlayer_.Get());
    scene().Destroy(&gameObject());
    return true;
}

// The activated look needs the device switched on, a non-empty TurnedOnSprite and an
// ActivatedPrefab the atlas knows; if one is missing, the device is treated like any other item.
// The final icon name is returned without asking the atlas.
std::string GroundLookSprite(const Item& item, const SpriteAtlas& sprites) {
    if (const auto* device = As<PowerConsumableItem>(&item);
        device && device->IsTurnedOn && !device->TurnedOnSprite.empty() &&
        !device->ActivatedPrefab.empty() && sprites.TryFind(device->ActivatedPrefab))
        return device->ActivatedPrefab;
    if (!item.prefab.empty() && sprites.TryFind(item.prefab)) return item.prefab;
    return item.ItemIcon;
}

ItemOnGroundSODefinder* CreateGroundItem(Scene& scene, std::unique_ptr<Item> item, Vec2 at,
                                         GameObject* parent) {
    // Checked before anything is created, so a missing item leaves no empty object in the scene.
    if (!item) return nullptr;
    const SpriteAtlas& sprites = scene.engine().render().sprites();
    GameObject* root = scene.CreateGameObject("GroundItem " + item->Name, parent);
    root->transform.SetPosition(at);
    root->tag = "GroundItem";
    // A negative result means the layer name is unknown, and the root then keeps the layer it was
    // created with.
    if (int layer = scene.physics().layers().NameToLayer("Items"); layer >= 0) root->layer = layer;
    auto* definder = root->AddComponent<ItemOnGroundSODefinder>();

    GameObject* glow = scene.CreateGameObject("Outline", root);
    glow->transform.localScale = {kOutlineScale, kOutlineScale};
    auto* outline = glow->AddComponent<SpriteRenderer>();
    outline->sprite = sprites.TryFind("particle_soft");
    outline->color = kOutlineColor;
    outline->SetSortingLayer("Objects");
    outline->sortingOrder = kOutlineOrder;
    // Starts hidden; ComeNear switches it on when the item matches the first one in reach.
    outline->SetEnabled(false);

    GameObject* view = scene.CreateGameObject("Look", root);
    view->transform.localScale = {kLookScale, kLookScale};
    auto* look = view->AddComponent<SpriteRenderer>();
    look->sprite = sprites.TryFind(GroundLookSprite(*item, sprites));
    look->SetSortingLayer("Objects");
    look->sortingOrder = kLookOrder;

    // The box takes full sides, so the half size is doubled: 0.45 gives a square of 0.9 by 0.9
    // units.
    root->AddComponent<BoxCollider2D>(Vec2{ItemOnGroundSODefinder::kReachHalfSize * 2,
                                           ItemOnGroundSODefinder::kReachHalfSize * 2})
        ->SetTrigger(true);
    definder->look = look;
    definder->outline = outline;
    // Moved last, because the name and the sprite lookup above still read the item.
    definder->slot.SetItem(std::move(item));
    return definder;
}

}  // namespace dw
