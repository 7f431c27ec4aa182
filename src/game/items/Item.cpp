/*
 * Holds the arithmetic for wear, worn bonuses and power drain. The results keep durability within
 * 0 to 100 and power at 0 or above, and a NaN is dropped before it can be stored.
 */
#include "game/items/Item.h"

#include <algorithm>
#include <cmath>

#include "game/items/CharacterStat.h"

namespace dw {

bool Item::ApplyDurabilityChange(float val) {
    // A stack below 1 unit would divide by zero or flip the sign.
    float units = Amount < 1 ? 1.0f : static_cast<float>(Amount);
    // A change of -10 on a stack of 5 lowers the shared durability by 2.
    float next = Durability + val / units;
    if (std::isnan(next)) return Durability <= 0.0f;
    Durability = std::clamp(next, 0.0f, 100.0f);
    return Durability <= 0.0f;
}

void EquippableItem::AddModifiers(PlayerStats& stats,
                                  bool calculateHeavyClothesSpeedPenalty) const {
    if (DefenseBonus != 0.0f) {
        stats.DefenceBonus.AddModifier(StatModifier(DefenseBonus, StatModType::Flat, this));
    }
    if (TemperatureBonus != 0.0f) {
        stats.TemperatureBonus.AddModifier(StatModifier(TemperatureBonus, StatModType::Flat, this));
    }
    if (SpeedBonus != 0.0f && calculateHeavyClothesSpeedPenalty) {
        stats.SpeedBonus.AddModifier(StatModifier(SpeedBonus, StatModType::PercentMult, this));
    }
}

// The inserted source is owned through a unique_ptr, so it is cloned by hand; a field added to the
// class must be added here too, or copies lose it.
PowerConsumableItem::PowerConsumableItem(const PowerConsumableItem& other)
    : ItemKind(other),
      TurnedOnSprite(other.TurnedOnSprite),
      TurnedOffSprite(other.TurnedOffSprite),
      ActivatedPrefab(other.ActivatedPrefab),
      PowerItem(other.PowerItem ? CloneAs(*other.PowerItem) : nullptr),
      PowerItemCompability(other.PowerItemCompability),
      IsTurnedOn(other.IsTurnedOn),
      CanTurnOff(other.CanTurnOff),
      CanRemovePowerSource(other.CanRemovePowerSource) {}

void PowerConsumableItem::SetPowerConsumableActiveState(bool newIsTurnedOn) {
    IsTurnedOn = newIsTurnedOn;
    if (!TurnedOnSprite.empty()) ItemIcon = IsTurnedOn ? TurnedOnSprite : TurnedOffSprite;
}

void PowerConsumableItem::Discharge(float dischargeAmount) {
    if (!PowerItem) return;
    // Power 10 at speed 5 with an amount of 0.1 leaves 9.5.
    float next = PowerItem->PowerAmount - PowerItem->SpeedOfDischarging * dischargeAmount;
    // The std::max below would let a NaN through.
    if (std::isnan(next)) return;
    PowerItem->PowerAmount = std::max(next, 0.0f);
}

}  // namespace dw
