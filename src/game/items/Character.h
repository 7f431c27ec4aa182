#pragma once
// The rules behind the character screen: dragging items between slots (merging
// stacks, moving and swapping with the slots' acceptance and the containers'
// room, spilling a garment's pockets when it changes place), dropping an item
// outside the inventory, splitting a stack, the refresh after every change of
// the inventory (carried weight against the carrying limit, the speed it leaves
// the player, then the systems that depend on what is carried) and the clothes
// getting wet in the rain each game minute. The screen forwards the pointer
// here and shows the result; what belongs to other systems is reached through
// the hooks, each optional.
#include <functional>
#include <string>

#include "engine/core/Color.h"
#include "game/items/ItemSlot.h"

namespace dw {

class Inventory;
class InventorySlots;
struct PlayerStats;

/// The carried weight and what it does to the player, as the last inventory
/// update found it.
struct CarryState {
    float weight = 0.0f;    // kg, rounded to 3 decimals
    float capacity = 0.0f;  // kg before the player is overloaded
    std::string CarryWeightText;
    Color CarryWeightPanelColor = Color::White();
    float SpeedModFromWeightToCarry = 1.0f;
    bool IsOverload = false;
};

/// Full speed up to the limit, none 50 kg above it, in a straight line between.
float SpeedModFromWeightToCarry(float weight, float capacity);

/// The image and count that follow the pointer while an item is dragged.
struct DragImage {
    bool visible = false;
    std::string icon;
    bool textVisible = false;  // only for more than one unit
    std::string text;
};

/// What the weather and the player's shelter are this game minute.
struct WetnessConditions {
    bool insideHouse = false;
    bool inVehicle = false;
    float rainIntensity = 0.0f;
    int weatherCode = 0;  // the weather period's code; 4 and up soak twice as fast
};

/// One game minute of rain on the clothes: outdoors in the rain, worn garments
/// that are not waterproof get wetter and every worn garment loses some dirt;
/// otherwise worn garments dry quickly and garments carried in item slots
/// slowly. Values stay within 0..100.
void UpdateClothesWetness(InventorySlots& slots, const WetnessConditions& conditions);

class Character {
public:
    using Hook = std::function<void()>;

    Character(InventorySlots& slots, Inventory& inventory, ItemDropper& dropper,
              const CarrySkills& skills, PlayerStats& stats);

    // ---- hooks into the systems around the inventory ----
    /// The carrying limit: the player's `MaxWeightToCarry` plus the Strength
    /// level. Without it nothing is ever too heavy.
    std::function<float()> maxWeightToCarry;
    /// Hands the player its speed factor and overload flag.
    std::function<void(const CarryState&)> applyCarry;
    Hook hideTooltip;
    /// The player switches weapon (a dragged item is the active weapon).
    Hook nextWeapon;
    // The refresh chain after the weight, in this order (stats and stack
    // counts are run here in their place).
    Hook detectWeapon, updateHealthSystem, updateCraftPan, updateNearObjectSystem,
        updateClothAnimations;

    /// Worn clothes' speed bonuses count (the perk that lifts the penalty clears it).
    bool CalculateHeavyClothesSpeedPenalty = true;
    /// The screen is open (the player's input reads it).
    bool IsInventoryOpened = false;

    // ---- dragging: begin on the source, drop on a target (or outside), end on the source ----
    void BeginDrag(BaseItemSlot& slot);
    void EndDrag(BaseItemSlot& slot);
    /// The dragged item dropped on `target`: merge, move or swap (see the .cpp).
    void Drop(BaseItemSlot& target);
    /// The dragged item dropped outside the inventory falls to the ground.
    void DroppingItemOutsideInv();
    /// The slot keeps the larger half, the rest goes elsewhere.
    void SplitItem(BaseItemSlot& slot);

    /// The refresh after every change of the inventory.
    void UpdateInventorySystem();
    void UpdateClothesWetness(const WetnessConditions& conditions);

    BaseItemSlot* draggedSlot() const { return draggedSlot_; }
    const DragImage& dragImage() const { return dragImage_; }
    const CarryState& carry() const { return carry_; }

private:
    bool Merge(BaseItemSlot& target, BaseItemSlot& source);
    /// Step 4 and 5 of a move: false (with the animation) when a container lacks room.
    bool HasRoomToMove(BaseItemSlot& target, BaseItemSlot& source);
    /// A garment leaving or taking an equipment slot spills the pockets it had.
    void SpillWornStorage(BaseItemSlot& slot);
    void HideDragImage();
    void Run(const Hook& hook) const;

    InventorySlots& slots_;
    Inventory& inventory_;
    ItemDropper& dropper_;
    const CarrySkills& skills_;
    PlayerStats& stats_;
    BaseItemSlot* draggedSlot_ = nullptr;
    DragImage dragImage_;
    CarryState carry_;
};

}  // namespace dw
