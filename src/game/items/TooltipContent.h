#pragma once
// What the item tooltip shows for one slot, as plain data: every text with its
// rounding, which sections and buttons are up, and how far the tooltip moves
// up when it is placed anew (its sections grow it upwards). ItemTooltip lays
// this record out; the rules live here so they are checked without pixels.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"

namespace dw {

class BaseItemSlot;
class Item;
class RecipeBook;

/// The world around the player that decides some of the buttons.
struct TooltipContext {
    /// Units with durability above 0 of that kind, equipment included (tools).
    std::function<int(const Item&)> usableCount;
    /// Whether that book was read already; with no answer the book cannot be read.
    std::function<bool(const RecipeBook&)> isBookRead;
    bool vehicleNear = false;
    bool playerInVehicle = false;
    float vehicleFuel = 0.0f;
};

/// Upward displacements (canvas units at the tooltip's scale) of the sections.
namespace tooltip_shift {
inline constexpr float kSplit = 65, kUnload = 65, kEnergy = 115, kSwitch = 60, kSource = 60,
                       kDismantle = 115, kFood = 65, kFoodPortions = 195, kBook = 65, kLiquid = 220,
                       kLiquidHeld = 195, kRefuel = 65;
}  // namespace tooltip_shift

struct TooltipEnergySection {
    std::string slotName;  // "{0}" with a source, "{0} slot" without
    float fill = 0.0f;     // percent
    bool turnOn = false, turnOff = false, insert = false, remove = false;
};

struct TooltipLiquidSection {
    std::string fullness;                   // "{0}L/{1}L"
    std::string liquidName;                 // the liquid's name or "Empty"
    float fill = 0.0f;                      // percent of the capacity
    Color32 fillColor{255, 255, 255, 255};  // the liquid's colour
    bool canDrinkText = false, canNotDrinkText = false;
    bool drink = false, refuel = false, pourOut = false, pourOver = false, drain = false;
};

struct TooltipDismantleSection {
    /// The tools that may be used, any one; empty shows the "nothing" text.
    std::vector<const Item*> tools;
    /// The inventory holds a usable one (or none is needed): approved, enabled.
    bool approved = false;
};

struct TooltipContent {
    bool empty = true;  // an empty slot: nothing to show
    std::optional<std::string> name;
    std::string size, weight, durability;
    std::optional<std::string> maxStack;
    bool destroyed = false;

    // Details, each shown only when set.
    std::optional<std::string> temperature, defence, armourClass, speedBonus;
    std::optional<std::string> meleeType, meleeDamage, caliber, ammoType;
    std::optional<std::string> wetness, dirtyness;
    std::optional<std::string> calories, foodCondition;
    bool jammed = false;

    // Buttons outside the sections.
    bool split = false, unload = false, use = false, read = false;
    bool eat = false, eatHalf = false, eatQuarter = false;  // half and quarter ride on eat

    std::optional<TooltipEnergySection> energy;
    std::optional<TooltipLiquidSection> liquid;
    std::optional<TooltipDismantleSection> dismantle;

    /// The sum of the section displacements (before the canvas scale).
    float displacement = 0.0f;
};

/// The tooltip's record for a slot (an empty slot gives `empty`).
TooltipContent BuildTooltipContent(const BaseItemSlot& slot, const TooltipContext& context);

/// Where the tooltip's top-centre goes, in screen pixels with y up (the
/// screen's bottom is 0). `s` is the canvas scale factor.
struct TooltipPlacement {
    /// Placed anew at the pointer: x = pointer ± 215 s (left of it past
    /// 1375 s), y = the pointer's, at least 290 s.
    static Vec2 AtPointer(Vec2 pointerUp, float s);
    /// The last step of a show: move by `yOffset` s and keep the top at 925 s
    /// or below; a tooltip (`heightPx` tall) that would reach below the screen
    /// is lifted as far as that cap allows.
    static Vec2 Finish(Vec2 at, float yOffset, float s, float heightPx);
};

}  // namespace dw
