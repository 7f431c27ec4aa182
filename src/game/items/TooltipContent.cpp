/*
 * Turns the item in a slot into a plain record of texts, flags and optional sections for the
 * tooltip, and computes where the tooltip goes on the screen. BuildTooltipContent writes the lines
 * common to all items first, then hands the record to helpers chosen by the item's type, which add
 * details and may overwrite the weight. Sections and buttons that take up room add their shift to
 * one running displacement, so a new one has to do the same. Nothing here changes the item or the
 * world; outside facts come in through the context.
 */
#include "game/items/TooltipContent.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "game/items/Item.h"
#include "game/items/ItemSlot.h"
#include "game/items/Liquid.h"
#include "game/items/Rounding.h"

namespace dw {

namespace {

namespace shift = tooltip_shift;

// The calorie label's second letter is a Cyrillic capital Es, as the screens have always shown it.
constexpr const char* kCaloriesFormat =
    "Calories:{0}K\xD0\xA1"
    "AL";

std::string Two(double value) {
    return FormatRounded(value, 2);
}

void AddEquipmentDetails(const EquippableItem& item, TooltipContent& out) {
    // Temperature and defence bonuses shrink with wear: a bonus of 20 at durability 50 is shown as
    // 10.
    if (item.TemperatureBonus != 0.0f)
        out.temperature = "Temperature:+" + Two(item.TemperatureBonus * item.Durability / 100.0);
    if (item.DefenseBonus != 0.0f)
        out.defence = "Defense:+" + Two(item.DefenseBonus * item.Durability / 100.0) + "%";
    // The class comes from the full DefenseBonus, not the worn value above: 35 gives class 3, and
    // below 10 there is no class line.
    if ((item.EquipmentType == EquipmentType::Armor ||
         item.EquipmentType == EquipmentType::Helmet) &&
        item.DefenseBonus >= 10.0f) {
        out.armourClass =
            "Armour class:" + std::to_string(static_cast<int>(std::floor(item.DefenseBonus / 10)));
    }
    // A negative number brings its own minus sign, so only the positive case adds a plus.
    if (item.SpeedBonus > 0.0f)
        out.speedBonus = "Speed bonus:+" + FormatShortest(item.SpeedBonus) + "%";
    else if (item.SpeedBonus < 0.0f)
        out.speedBonus = "Speed bonus:" + FormatShortest(item.SpeedBonus) + "%";

    if (const auto* melee = As<Melee>(&item)) {
        out.meleeType = fmt::format("Melee weapon type:\r\n{}", EnumName(melee->Type));
        out.meleeDamage = "Melee damage:" + FormatShortest(melee->MinDamage) + "-" +
                          FormatShortest(melee->MaxDamage);
        // Tested inside the melee branch, so an item gets the gun lines in addition to the melee
        // type and damage.
        if (const auto* gun = As<RangeWeapon>(&item)) {
            out.caliber = fmt::format("Weapon caliber:\r\n{}", EnumName(gun->WeaponCaliber));
            // Loaded rounds count towards the weight, replacing the text set earlier: a 3 kg gun
            // with two rounds of 0.02 kg shows 3.04. Empty entries are skipped, but a list holding
            // only those still offers unloading.
            if (!gun->WeaponAmmo.empty()) {
                double weight = gun->ItemWeight;
                for (const auto& round : gun->WeaponAmmo)
                    if (round) weight += round->ItemWeight;
                out.weight = "Weight:" + Two(weight) + "Kg";
                out.displacement += shift::kUnload;
                out.unload = true;
            }
            out.jammed = gun->IsJammed;
        }
    } else if (const auto* clothes = AsExactly<ClothesItem>(&item)) {
        out.wetness = clothes->IsWaterproof ? std::string("Waterproof")
                                            : "Wetness:" + FormatShortest(clothes->Wetness) + "%";
        out.dirtyness = "Dirtyness:" + FormatShortest(clothes->Dirtyness) + "%";
        // Wetness adds its percentage to the weight: 2 kg of clothes at wetness 50 weigh 3 kg.
        // This replaces the dry weight set earlier.
        out.weight = "Weight:" + Two(clothes->ItemWeight * (1.0 + clothes->Wetness / 100.0)) + "Kg";
    } else if (const auto* device = AsExactly<PowerConsumableItem>(&item)) {
        TooltipEnergySection energy;
        out.displacement += shift::kEnergy;
        const std::string kind(EnumName(device->PowerItemCompability));
        if (device->PowerItem) {
            energy.fill = device->PowerItem->PowerAmount;
            energy.slotName = kind;
        } else {
            energy.slotName = kind + " slot";
        }
        // A device that is on and may not be turned off gets no switch button and no shift for
        // one. A device that is off, with a removable source, adds 115 + 60 + 60 = 235 in all.
        if (!device->IsTurnedOn) {
            energy.turnOn = true;
            out.displacement += shift::kSwitch;
        } else if (device->CanTurnOff) {
            energy.turnOff = true;
            out.displacement += shift::kSwitch;
        }
        // One flag is set, never both: remove when a source is in, insert when the place is free.
        if (device->CanRemovePowerSource) {
            (device->PowerItem ? energy.remove : energy.insert) = true;
            out.displacement += shift::kSource;
        }
        out.energy = energy;
    }
}

void AddDismantle(const BaseItemSlot& slot, const Item& item, const TooltipContext& context,
                  TooltipContent& out) {
    if (item.ItemToAddAfterDismantle.empty() || slot.IsEquipmentSlot()) return;
    out.displacement += shift::kDismantle;
    TooltipDismantleSection dismantle;
    for (const Item* tool : item.ItemVariantsToDismantle)
        if (tool) dismantle.tools.push_back(tool);
    // With no tools listed, none is needed and dismantling is approved. Otherwise one usable tool
    // is enough, and without a usableCount callback no tool counts as usable.
    dismantle.approved =
        dismantle.tools.empty() ||
        std::any_of(dismantle.tools.begin(), dismantle.tools.end(), [&](const Item* tool) {
            return context.usableCount && context.usableCount(*tool) > 0;
        });
    out.dismantle = std::move(dismantle);
}

void AddFood(const FoodItem& food, TooltipContent& out) {
    out.displacement += shift::kFood;
    out.eat = true;
    // KCAL is scaled by the part still left: 300 at integrity 50 shows 150.
    out.calories =
        fmt::format(fmt::runtime(kCaloriesFormat), Two(food.KCAL / 100.0 * food.FoodIntegrity));
    // An HoursToSpoil of -1 marks food that does not spoil; other values are printed as they are.
    out.foodCondition = food.HoursToSpoil == -1
                            ? std::string("Can not spoil")
                            : "Hours to spoil:" + std::to_string(food.HoursToSpoil);
    if (food.UseFoodIntegritySystem) {
        out.displacement += shift::kFoodPortions;
        // Both limits are strict: at integrity 50 only the quarter is offered, at 25 neither. The
        // shift for portions is added in either case.
        out.eatHalf = food.FoodIntegrity > 50;
        out.eatQuarter = food.FoodIntegrity > 25;
    }
}

void AddLiquid(const LiquidContainerItem& container, const TooltipContext& context,
               TooltipContent& out) {
    out.displacement += shift::kLiquid;
    TooltipLiquidSection liquid;
    liquid.fullness = Two(container.LiquidAmount) + "L/" + Two(container.MaxContainerSize) + "L";
    const bool onFootNearVehicle = context.vehicleNear && !context.playerInVehicle;
    if (const Liquid* held = container.Liquid) {
        out.displacement += shift::kLiquidHeld;
        liquid.liquidName = held->Name;
        // A container with no capacity reads as 0 percent instead of dividing by zero; 5 of 20
        // litres gives 25.
        liquid.fill = container.MaxContainerSize > 0.0f
                          ? container.LiquidAmount / container.MaxContainerSize * 100.0f
                          : 0.0f;
        liquid.fillColor = held->Color;
        // Litres times density is added to the container's own weight: a 1 kg container with 2
        // litres at density 0.8 shows 2.6. The plain item weight set earlier is replaced.
        out.weight = "Weight:" +
                     Two(container.ItemWeight * container.Amount +
                         static_cast<double>(container.LiquidAmount) * held->Density) +
                     "Kg";
        liquid.drink = liquid.canDrinkText = held->CanDrink;
        liquid.canNotDrinkText = !held->CanDrink;
        liquid.pourOut = liquid.pourOver = true;
        if (held->ID == kFuelLiquidId && onFootNearVehicle) {
            out.displacement += shift::kRefuel;
            liquid.refuel = true;
        }
    } else {
        liquid.liquidName = "Empty";
        out.weight = "Weight:" + Two(container.ItemWeight * container.Amount) + "Kg";
        // Draining the vehicle is offered only to an empty container, and unlike refuelling it
        // adds no shift.
        liquid.drain = onFootNearVehicle && context.vehicleFuel > 0.0f;
    }
    out.liquid = liquid;
}

}  // namespace

// The common lines must come before the helpers, because guns, clothes and liquid containers
// replace the weight text. Each call starts from a fresh record, so nothing carries over from the
// slot shown before.
TooltipContent BuildTooltipContent(const BaseItemSlot& slot, const TooltipContext& context) {
    TooltipContent out;
    const Item* item = slot.item();
    if (item == nullptr) return out;
    out.empty = false;

    if (item->Amount > 1) {
        out.split = true;
        out.displacement += shift::kSplit;
    }
    if (!item->Name.empty()) out.name = item->Name;
    out.size = "Size:" + Two(static_cast<double>(item->ItemSize) * item->Amount) + "L";
    out.weight = "Weight:" + Two(static_cast<double>(item->ItemWeight) * item->Amount) + "Kg";
    out.durability = "Durability:" + FormatRounded(item->Durability, 0) + "%";
    if (item->MaxAmount > 1) out.maxStack = "Max stack:" + std::to_string(item->MaxAmount);

    // A destroyed item keeps the common lines and the split button, but gets no details, no
    // dismantling and no actions.
    if (item->Durability <= 0.0f) {
        out.destroyed = true;
        return out;
    }
    // Equipment details and dismantling stand outside the type chain below, so an item can have
    // them together with one of its branches.
    if (const auto* equippable = As<EquippableItem>(item)) AddEquipmentDetails(*equippable, out);
    AddDismantle(slot, *item, context, out);

    if (const auto* ammo = AsExactly<AmmoItem>(item)) {
        out.caliber = fmt::format("Ammo caliber:\r\n{}", EnumName(ammo->Caliber));
        out.ammoType = fmt::format("Ammo type:\r\n{}", EnumName(ammo->AmmoType));
    } else if (const auto* usable = As<UsableItems>(item)) {
        if (const auto* food = AsExactly<FoodItem>(usable))
            AddFood(*food, out);
        else
            out.use = true;
    } else if (const auto* book = AsExactly<RecipeBook>(item)) {
        if (context.isBookRead && !context.isBookRead(*book)) {
            out.displacement += shift::kBook;
            out.read = true;
        }
    } else if (const auto* source = AsExactly<PowerSourceItem>(item)) {
        // A loose power source reuses the energy section for its kind and fill, without buttons
        // and without adding to the displacement.
        TooltipEnergySection energy;
        energy.slotName = std::string(EnumName(source->powerItemType));
        energy.fill = source->PowerAmount;
        out.energy = energy;
    } else if (const auto* container = AsExactly<LiquidContainerItem>(item)) {
        AddLiquid(*container, context, out);
    }
    return out;
}

// At scale 1 a pointer at x 1400 puts the centre at 1185, one at 1300 puts it at 1515; a y of 100
// is raised to 290.
Vec2 TooltipPlacement::AtPointer(Vec2 pointerUp, float s) {
    const float x = pointerUp.x > 1375.0f * s ? pointerUp.x - 215.0f * s : pointerUp.x + 215.0f * s;
    return {x, std::max(pointerUp.y, 290.0f * s)};
}

// The cap wins over the bottom edge. At scale 1, y 300 with offset 400 gives 700; a height of 800
// lifts that to 800, while a height of 1000 stops at 925 and leaves 75 below the screen.
Vec2 TooltipPlacement::Finish(Vec2 at, float yOffset, float s, float heightPx) {
    const float cap = 925.0f * s;
    float y = std::min(at.y + yOffset * s, cap);
    // Its bottom stays on the screen where the cap leaves room for that.
    y = std::max(y, std::min(heightPx, cap));
    return {at.x, y};
}

}  // namespace dw
