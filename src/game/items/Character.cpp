/*
 * Moves items between slots by drag and drop and works out the player's load again after a change.
 * BeginDrag remembers the source slot without taking its item; Drop or DroppingItemOutsideInv acts
 * on that slot, and EndDrag forgets it, so EndDrag has to come last. A drop first tries to merge
 * two stacks and then to exchange the slots. Completed moves end in UpdateInventorySystem, which
 * settles the carry state before it runs the outside hooks. Wetness is a separate step that
 * changes the garments in place.
 */
#include "game/items/Character.h"

#include <algorithm>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "game/items/Inventory.h"
#include "game/items/InventorySlots.h"
#include "game/items/Rounding.h"

namespace dw {

namespace {

constexpr Color kOverloaded{1.0f, 0.0f, 0.0f, 1.0f};
/// Kilograms above the limit at which the player can no longer move.
constexpr float kOverloadRange = 50.0f;

/// Litres a stack takes in a container.
float StackSize(const Item* item) {
    // An empty slot counts as 0, which lets the room check treat a move onto an empty slot like an
    // exchange.
    return item ? item->ItemSize * static_cast<float>(item->Amount) : 0.0f;
}

/// The container whose storage holds `slot`, unless it has no limit.
EquipmentSlots* LimitedContainer(BaseItemSlot& slot) {
    // Null means there is no limit to check: a worn slot, a slot without a container, or a
    // container marked isStable.
    if (slot.IsEquipmentSlot()) return nullptr;
    EquipmentSlots* container = slot.myEquipmentSlots;
    return container && !container->isStable ? container : nullptr;
}

// Both items are taken out before either is put back, so neither overwrites the other. A move onto
// an empty slot is the same exchange with a null item.
void SwapItems(BaseItemSlot& a, BaseItemSlot& b) {
    std::unique_ptr<Item> fromA = a.TakeItem();
    std::unique_ptr<Item> fromB = b.TakeItem();
    a.SetItem(std::move(fromB));
    b.SetItem(std::move(fromA));
}

/// One slot is a worn container and the other one of its own storage slots:
/// the garment would be put inside itself.
bool ContainerAndItsStorage(const BaseItemSlot& a, const BaseItemSlot& b) {
    return (a.IsEquipmentSlot() && b.myEquipmentSlots == &a) ||
           (b.IsEquipmentSlot() && a.myEquipmentSlots == &b);
}

// Averages a value over two stacks by their sizes: 3 units at 80 joined by 1 unit at 40 give (240
// + 40) / 4 = 70. The sum m + n must not be 0.
float AmountWeighted(float target, int m, float dragged, int n) {
    return (target * static_cast<float>(m) + dragged * static_cast<float>(n)) /
           static_cast<float>(m + n);
}

}  // namespace

// Full speed up to the capacity, then a straight fall to 0 at 50 kg above it. With a capacity of
// 30, a weight of 45 gives 1 - 15 / 50 = 0.7.
float SpeedModFromWeightToCarry(float weight, float capacity) {
    return std::clamp(1.0f - (weight - capacity) / kOverloadRange, 0.0f, 1.0f);
}

Character::Character(InventorySlots& slots, Inventory& inventory, ItemDropper& dropper,
                     const CarrySkills& skills, PlayerStats& stats)
    : slots_(slots), inventory_(inventory), dropper_(dropper), skills_(skills), stats_(stats) {}

void Character::Run(const Hook& hook) const {
    // Hooks may be left unset; those are skipped.
    if (hook) hook();
}

// ---- dragging --------------------------------------------------------------

void Character::BeginDrag(BaseItemSlot& slot) {
    const Item* item = slot.item();
    if (item == nullptr) return;
    // The item stays in its slot during the drag and is just made invisible, so a cancelled drag
    // has nothing to put back.
    slot.display.iconColor = Color::Clear();
    if (!slot.IsEquipmentSlot()) slot.display.amountTextVisible = false;
    draggedSlot_ = &slot;
    dragImage_.visible = true;
    dragImage_.icon = item->ItemIcon;
    dragImage_.textVisible = item->Amount > 1;
    dragImage_.text = std::to_string(item->Amount);
    // Picking up an item of the same kind as the active weapon switches to the next weapon. The
    // loop stops at the first match, so the hook runs at most once.
    for (const EquipmentSlots* weapon : slots_.WeaponSlots) {
        if (weapon->isActiveAsWeapon && weapon->item() && weapon->item()->SameKind(*item)) {
            Run(nextWeapon);
            break;
        }
    }
}

void Character::EndDrag(BaseItemSlot& slot) {
    // After a drop the slot may be empty or hold the item it got in exchange, so the display
    // follows what is there now.
    if (const Item* item = slot.item()) {
        slot.display.iconColor = Color::White();
        if (!slot.IsEquipmentSlot()) slot.display.amountTextVisible = item->Amount > 1;
    }
    draggedSlot_ = nullptr;
    HideDragImage();
}

void Character::HideDragImage() {
    dragImage_.visible = false;
    dragImage_.textVisible = false;
}

// A drop on a slot, in order: a stack of the same kind takes the dragged one
// whole when the stack and its container have room; otherwise the two slots
// exchange their items when each accepts the other's and the containers have
// room (a move inside one container, or between two of the same garment, needs
// none); a garment that leaves or takes a worn slot spills what its pockets held.
void Character::Drop(BaseItemSlot& target) {
    Run(hideTooltip);
    HideDragImage();
    BaseItemSlot* source = draggedSlot_;
    if (source == nullptr || !source->HasItem()) return;
    if (Merge(target, *source)) return;

    const bool accepted = target.CanReceiveItem(source->item()) &&
                          source->CanReceiveItem(target.item()) &&
                          !ContainerAndItsStorage(target, *source);
    if (!accepted) {
        UpdateInventorySystem();
        return;
    }
    // A stack dropped on itself gets this far when doubling its amount would pass MaxAmount, as 6
    // + 6 does with a limit of 10.
    if (&target == source) return;
    if (!HasRoomToMove(target, *source)) return;
    if (!target.IsEquipmentSlot() && !source->IsEquipmentSlot()) {
        SwapItems(target, *source);
        UpdateInventorySystem();
        return;
    }
    // Spilling comes before the exchange because it reads the garment still in the worn slot to
    // know how many pockets to empty.
    SpillWornStorage(target);
    SpillWornStorage(*source);
    SwapItems(target, *source);
    UpdateInventorySystem();
}

bool Character::Merge(BaseItemSlot& target, BaseItemSlot& source) {
    Item* held = target.item();
    Item* dragged = source.item();
    if (held == nullptr || target.IsEquipmentSlot() || !held->SameKind(*dragged)) return false;
    const int n = dragged->Amount;
    const int m = held->Amount;
    // Stacks merge whole or not at all: 6 and 5 with a limit of 10 are refused, and Drop goes on
    // to try an exchange.
    if (dragged->MaxAmount < n + m) return false;
    const EquipmentSlots* container = target.myEquipmentSlots;
    if (container && !container->HasRoomFor(StackSize(dragged), skills_.BonusCarrySize))
        return false;
    // Dropped back where it came from: nothing changes.
    if (&target == &source) return true;

    held->Durability = AmountWeighted(held->Durability, m, dragged->Durability, n);
    auto* food = AsExactly<FoodItem>(held);
    const auto* draggedFood = AsExactly<FoodItem>(dragged);
    if (food && draggedFood) {
        food->Water = AmountWeighted(food->Water, m, draggedFood->Water, n);
        food->RestoreHealth = AmountWeighted(food->RestoreHealth, m, draggedFood->RestoreHealth, n);
        food->KCAL = AmountWeighted(food->KCAL, m, draggedFood->KCAL, n);
        // Whole hours, the fraction dropped.
        food->HoursToSpoil = static_cast<std::int16_t>(
            (m * food->HoursToSpoil + n * draggedFood->HoursToSpoil) / (m + n));
    }
    held->Amount = static_cast<std::int16_t>(m + n);
    // The returned owner is discarded, which destroys the dragged item. Its values must have been
    // read by now.
    source.TakeItem();
    UpdateInventorySystem();
    return true;
}

bool Character::HasRoomToMove(BaseItemSlot& target, BaseItemSlot& source) {
    float a = StackSize(source.item());
    float b = StackSize(target.item());
    EquipmentSlots* into = LimitedContainer(target);
    EquipmentSlots* from = LimitedContainer(source);
    // Within one container, or between two of one garment, the load stays as it is.
    if (into && from && into->item() && from->item() && into->item()->SameKind(*from->item()))
        a = b = 0.0f;
    auto fits = [this](EquipmentSlots& container, float added) {
        // Only the net change is tested: putting 3 litres in place of 1 adds 2 to the target's
        // container and -2 to the source's. A refusal plays the animation on the container that
        // lacks room.
        if (container.AllSizeInCl + added <= container.StorageCapacity() + skills_.BonusCarrySize)
            return true;
        container.PlayNoFreeSpaceAnim();
        return false;
    };
    if (into && !fits(*into, a - b)) return false;
    if (target.HasItem() && from && !fits(*from, b - a)) return false;
    return true;
}

void Character::SpillWornStorage(BaseItemSlot& slot) {
    if (!slot.IsEquipmentSlot()) return;
    // The cast relies on IsEquipmentSlot having returned true just above.
    auto& worn = static_cast<EquipmentSlots&>(slot);
    const ClothesItem* garment = AsExactly<ClothesItem>(worn.item());
    if (worn.isStable || garment == nullptr) return;
    // The smaller of the garment's slot count and the list's size keeps the index inside
    // slotsList.
    const std::size_t open = std::min<std::size_t>(garment->SlotsAmount, worn.slotsList.size());
    for (std::size_t i = 0; i < open; ++i) {
        BaseItemSlot& pocket = *worn.slotsList[i];
        if (pocket.HasItem()) dropper_.DroppingItem(pocket.TakeItem());
    }
}

void Character::DroppingItemOutsideInv() {
    BaseItemSlot* source = draggedSlot_;
    if (source == nullptr || !source->HasItem()) return;
    // A garment's pockets empty onto the ground with the refresh below.
    dropper_.DroppingItem(source->TakeItem());
    UpdateInventorySystem();
    Run(hideTooltip);
}

void Character::SplitItem(BaseItemSlot& slot) {
    inventory_.SplitItem(slot);
}

// ---- refresh ---------------------------------------------------------------

void Character::UpdateInventorySystem() {
    // Rounded once to 3 decimals, so the text, the speed and the overload test use the same
    // number. Without maxWeightToCarry the capacity is 0, and a positive weight counts as
    // overload.
    const float weight = static_cast<float>(RoundHalfEven(inventory_.UpdateInventoryWeight(), 3));
    const float capacity = maxWeightToCarry ? maxWeightToCarry() : 0.0f;
    carry_.weight = weight;
    carry_.capacity = capacity;
    carry_.CarryWeightText =
        fmt::format("Total weight:{}kg/{}kg", FormatShortest(weight), FormatShortest(capacity));
    carry_.SpeedModFromWeightToCarry = dw::SpeedModFromWeightToCarry(weight, capacity);
    carry_.IsOverload = weight > capacity;
    carry_.CarryWeightPanelColor = carry_.IsOverload ? kOverloaded : Color::White();
    if (applyCarry) applyCarry(carry_);

    Run(detectWeapon);
    inventory_.AmountOfItemsUpdate();
    Run(updateHealthSystem);
    Run(updateCraftPan);
    Run(updateNearObjectSystem);
    slots_.UpdateStats(stats_, CalculateHeavyClothesSpeedPenalty);
    Run(updateClothAnimations);
}

void Character::UpdateClothesWetness(const WetnessConditions& conditions) {
    // The dw:: prefix is needed because this member hides the free function of the same name.
    dw::UpdateClothesWetness(slots_, conditions);
}

void UpdateClothesWetness(InventorySlots& slots, const WetnessConditions& conditions) {
    // The amounts below apply per call, so the pace of wetting and drying depends on how often
    // this runs. Wetness of 99.5 plus 2 stops at 100.
    auto change = [](float& value, float by) { value = std::clamp(value + by, 0.0f, 100.0f); };
    const bool inTheRain =
        !conditions.insideHouse && !conditions.inVehicle && conditions.rainIntensity > 0.01f;
    const float soaking = conditions.weatherCode < 4 ? 1.0f : 2.0f;
    for (auto& slot : slots.equipmentSlots) {
        ClothesItem* garment = slot->clothesItem();
        if (garment == nullptr) continue;
        if (inTheRain) {
            // Waterproof garments gain no wetness in the rain, but the rain still washes dirt off
            // them.
            if (!garment->IsWaterproof) change(garment->Wetness, soaking);
            change(garment->Dirtyness, -0.25f);
        } else {
            change(garment->Wetness, -0.75f);
        }
    }
    // Garments that are carried and not worn are left as they are in the rain; otherwise they dry
    // at a third of the worn rate, 0.25 against 0.75.
    if (inTheRain) return;
    for (auto& slot : slots.itemSlots)
        if (auto* garment = As<ClothesItem>(slot->item())) change(garment->Wetness, -0.25f);
}

}  // namespace dw
