/*
 * Shows worn equipment by switching overlay renderers and lamp objects that are built once and
 * then only turned on or off. BuildWornSprites creates them under the player's clothes layers and
 * binds them by name to records, one list per equipment slot. UpdateClothAnimations resets the
 * records and applies those that match the slots' items; it also remembers the slots, which lets
 * Update refresh the lamps each frame. The position in itemsStruct must match the position in the
 * inventory's equipment slots, as nothing else links the two.
 */
#include "game/player/WornSprites.h"

#include <algorithm>
#include <map>
#include <unordered_set>

#include "engine/anim/Animator.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/InventorySlots.h"
#include "game/items/SlotLayout.h"
#include "game/player/ClothesAnim.h"
#include "game/player/Player.h"
#include "game/player/WornSpritesContent.h"

namespace dw {

namespace {

// Added to each overlay's own order: a look with order 5 is drawn at 15, over the body at 10.
constexpr int kBodyOrder = 10;
constexpr float kLampInnerShare = 0.3f;
constexpr float kLampFalloff = 0.8f;

void Show(const ObjectRef<SpriteRenderer>& renderer, bool on) {
    // References may be empty, for example when the renderer's layer was not found, and are then
    // skipped.
    if (SpriteRenderer* r = renderer.Get()) r->SetEnabled(on);
}

/// The record applies to what the slot holds: its item, and a weapon slot only in use.
bool Applies(const ItemsToDisableStruct& record, const EquipmentSlots& slot) {
    const Item* item = slot.item();
    if (!item || item->ID != record.ItemToEquip) return false;
    return !slot.isWeapon || slot.isActiveAsWeapon;
}

}  // namespace

bool WornSprites::Shines(const Item& item) {
    const auto* device = As<PowerConsumableItem>(&item);
    // A flat source gives no light, though the device stays switched on.
    return device && device->IsTurnedOn && device->PowerItem &&
           device->PowerItem->PowerAmount > 0.0f;
}

void WornSprites::UpdateClothAnimations(InventorySlots& slots, bool rangeWeaponActive) {
    // Kept as a plain pointer for Update, so the slots must outlive this component's updates.
    slots_ = &slots;
    // The reset runs over all slots before anything is applied. Records can share renderers, and
    // resetting slot by slot would undo what an earlier slot had just shown.
    for (auto& records : itemsStruct)
        for (ItemsToDisableStruct& record : records) {
            for (auto& r : record.spriteToOn)
                Show(r, false);
            for (auto& r : record.spriteToOff)
                Show(r, true);
            // Both sleeves go off here; a matching record turns one of them back on below.
            if (record.ArmsWithWeapon) {
                Show(record.DefaultArms, false);
                Show(record.ArmsWithWeapon, false);
            }
        }
    // The two lists may differ in length; only positions present in both are applied.
    const std::size_t count = std::min(itemsStruct.size(), slots.equipmentSlots.size());
    for (std::size_t j = 0; j < count; ++j) {
        const EquipmentSlots& slot = *slots.equipmentSlots[j];
        for (ItemsToDisableStruct& record : itemsStruct[j]) {
            if (!Applies(record, slot)) continue;
            for (auto& r : record.spriteToOn)
                Show(r, true);
            // Later slots win: if slot 0 shows a renderer and slot 3 lists it as off, it ends up
            // hidden.
            for (auto& r : record.spriteToOff)
                Show(r, false);
            if (record.ArmsWithWeapon) {
                // The two sleeves are opposites, so one set of arms shows with a gun and the other
                // without.
                Show(record.DefaultArms, !rangeWeaponActive);
                Show(record.ArmsWithWeapon, rangeWeaponActive);
            }
        }
    }
    RefreshLamps(slots);
}

void WornSprites::RefreshLamps(InventorySlots& slots) {
    // Lamps may share objects: what any lit record wants on stays on.
    std::unordered_set<const GameObject*> lit;
    const std::size_t count = std::min(itemsStruct.size(), slots.equipmentSlots.size());
    for (std::size_t j = 0; j < count; ++j) {
        const EquipmentSlots& slot = *slots.equipmentSlots[j];
        for (const ItemsToDisableStruct& record : itemsStruct[j]) {
            // The order matters: Applies is false for an empty slot, so the item is there when
            // Shines dereferences it.
            if (!record.LightObject || !Applies(record, slot) || !Shines(*slot.item())) continue;
            lit.insert(record.LightObject.Get());
            for (const auto& object : record.ObjectsToEnable)
                lit.insert(object.Get());
        }
    }
    // Works from the finished set. Deciding record by record would let an unlit record switch off
    // an object that a lit one shares.
    auto set = [&](const ObjectRef<GameObject>& ref) {
        GameObject* object = ref.Get();
        if (!object) return;
        const bool on = lit.contains(object);
        // This runs every frame, so SetActive is called only on a real change.
        if (object->activeSelf() != on) object->SetActive(on);
    };
    for (const auto& records : itemsStruct)
        for (const ItemsToDisableStruct& record : records) {
            set(record.LightObject);
            for (const auto& object : record.ObjectsToEnable)
                set(object);
        }
}

void WornSprites::Update() {
    // Nothing happens until the first UpdateClothAnimations has supplied the slots.
    if (slots_) RefreshLamps(*slots_);
}

namespace {

// Finds a clothes layer by its object's name, skipping layers that are gone.
GameObject* LayerNamed(Player& player, const std::string& name) {
    for (auto& layer : player.AllClothesAnim)
        if (ClothesAnim* clothes = layer.Get(); clothes && clothes->gameObject().name == name)
            return &clothes->gameObject();
    return nullptr;
}

SpriteRenderer* BuildRenderer(Scene& scene, Player& player, const WornRendererLook& look,
                              const std::shared_ptr<const AnimatorController>& walk) {
    GameObject* layer = LayerNamed(player, look.layer);
    // The null ends up as an empty reference in the records, which the switching code passes over.
    if (!layer) return nullptr;
    GameObject* object = scene.CreateGameObject(look.name, layer);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->SetSortingLayer("Characters");
    renderer->sortingOrder = kBodyOrder + look.order;
    // A fixed sprite needs no animator. Otherwise the walk controller drives the renderer, with
    // `frames` as the prefix that selects this garment's own pictures.
    if (!look.sprite.empty()) {
        renderer->SetSprite(look.sprite);
    } else if (walk) {
        auto* animator = object->AddComponent<Animator>();
        animator->SetController(walk);
        animator->SetSpritePrefix(look.frames);
        // LayerNamed found the layer through its ClothesAnim, so the component is there; joining
        // its garments ties this animator to the layer.
        layer->GetComponent<ClothesAnim>()->garments.push_back(animator);
    }
    renderer->SetEnabled(false);
    return renderer;
}

GameObject* BuildObject(Scene& scene, Player& player, const WornObjectLook& look) {
    GameObject* layer = LayerNamed(player, look.layer);
    if (!layer) return nullptr;
    GameObject* object = scene.CreateGameObject(look.name, layer);
    object->transform.localPosition = look.offset;
    if (!look.sprite.empty()) {
        auto* beam = object->AddComponent<SpriteRenderer>();
        beam->SetSprite(look.sprite);
        beam->SetSortingLayer("Characters");
        beam->sortingOrder = kBodyOrder + look.order;
        beam->color = look.color;
        // Additive and unlit: the beam brightens what lies beneath it and is not darkened by the
        // scene's lighting.
        beam->blend = BlendMode::Additive;
        beam->lit = false;
    }
    for (const WornLightSpot& spot : look.lights) {
        // Each spot is a child of the lamp object, so switching that object switches its lights as
        // well.
        GameObject* at = scene.CreateGameObject(look.name + "Spot", object);
        at->transform.localPosition = spot.at;
        auto* light = at->AddComponent<Light2D>();
        light->color = look.color;
        light->intensity = spot.intensity;
        light->outerRadius = spot.radius;
        // Full strength reaches 30 percent of the radius: a spot of radius 5 has an inner radius
        // of 1.5.
        light->innerRadius = spot.radius * kLampInnerShare;
        light->falloff = kLampFalloff;
    }
    object->SetActive(false);
    return object;
}

}  // namespace

WornSprites* BuildWornSprites(Player& player, const WornSpritesContent& content,
                              const SlotLayout& layout,
                              const std::shared_ptr<const AnimatorController>& walk) {
    Scene& scene = player.gameObject().scene();
    std::map<std::string, ObjectRef<SpriteRenderer>> renderers;
    std::map<std::string, ObjectRef<GameObject>> objects;
    // Renderers and objects are built before the records, which look them up by name.
    for (const WornRendererLook& look : content.renderers)
        renderers[look.name] = BuildRenderer(scene, player, look, walk);
    for (const WornObjectLook& look : content.objects)
        objects[look.name] = BuildObject(scene, player, look);

    auto* worn = player.gameObject().AddComponent<WornSprites>();
    // One list per slot of the layout, empty for slots the content does not mention.
    worn->itemsStruct.resize(layout.equipmentSlots.size());
    auto renderersOf = [&](const std::vector<std::string>& names) {
        std::vector<ObjectRef<SpriteRenderer>> out;
        for (const std::string& name : names)
            out.push_back(renderers[name]);
        return out;
    };
    for (const WornSlotEntry& slot : content.slots) {
        // Skips positions outside the layout, which would otherwise index past the end.
        if (slot.slotIndex < 0 || slot.slotIndex >= static_cast<int>(worn->itemsStruct.size()))
            continue;
        for (const WornRecordEntry& look : slot.records) {
            ItemsToDisableStruct record;
            record.ItemToEquip = look.ItemToEquip;
            record.spriteToOn = renderersOf(look.spriteToOn);
            record.spriteToOff = renderersOf(look.spriteToOff);
            // An unnamed part stays an empty reference, which is how the update knows that the
            // record has no such part.
            if (!look.DefaultArms.empty()) record.DefaultArms = renderers[look.DefaultArms];
            if (!look.ArmsWithWeapon.empty())
                record.ArmsWithWeapon = renderers[look.ArmsWithWeapon];
            if (!look.LightObject.empty()) record.LightObject = objects[look.LightObject];
            for (const std::string& name : look.ObjectsToEnable)
                record.ObjectsToEnable.push_back(objects[name]);
            worn->itemsStruct[slot.slotIndex].push_back(std::move(record));
        }
    }
    return worn;
}

std::function<void()> ClothAnimationsUpdater(ObjectRef<Player> player, InventorySlots& slots) {
    // The slots are captured by reference and must outlive the returned function. The player is
    // looked up on each call, so the current ranged-weapon state is used.
    return [player, &slots] {
        Player* p = player.Get();
        if (!p) return;
        if (auto* worn = p->gameObject().GetComponent<WornSprites>())
            worn->UpdateClothAnimations(slots, p->IsRangeWeaponActive);
    };
}

}  // namespace dw
