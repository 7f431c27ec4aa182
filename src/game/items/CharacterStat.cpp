/*
 * Computes a stat lazily from its base and modifiers. Adding a modifier only marks the stat dirty;
 * the next Value call sorts the list, folds it into the base and caches the result, which is also
 * when FinalValue is refreshed.
 */
#include "game/items/CharacterStat.h"

#include <algorithm>

#include "game/items/Rounding.h"

namespace dw {

float CharacterStat::Value() {
    // BaseValue is public and can be written without setting the flag, so it is also compared with
    // the base last used.
    if (isDirty || BaseValue != lastBaseValue) {
        lastBaseValue = BaseValue;
        _value = CalculateFinalValue();
        FinalValue = _value;
        isDirty = false;
    }
    return _value;
}

void CharacterStat::AddModifier(StatModifier mod) {
    isDirty = true;
    statModifiers.push_back(mod);
}

void CharacterStat::Reset() {
    statModifiers.clear();
    _value = 0.0f;
}

int CharacterStat::CompareModifierOrder(const StatModifier& a, const StatModifier& b) {
    if (a.Order < b.Order) return -1;
    if (a.Order > b.Order) return 1;
    return 0;
}

float CharacterStat::CalculateFinalValue() {
    // The loop below needs equal types side by side to sum percentages; the stable sort keeps
    // insertion order within a type.
    std::stable_sort(statModifiers.begin(), statModifiers.end(),
                     [](const StatModifier& a, const StatModifier& b) {
                         return CompareModifierOrder(a, b) < 0;
                     });
    float value = BaseValue;
    float percentSum = 0.0f;
    for (std::size_t i = 0; i < statModifiers.size(); ++i) {
        const StatModifier& mod = statModifiers[i];
        switch (mod.Type) {
            case StatModType::Flat:
                value += mod.Value;
                break;
            case StatModType::PercentAdd: {
                percentSum += mod.Value;
                // Percent-adds are summed and applied once, at the end of their run. Base 10 with
                // flat 5, percent-adds 0.1 and 0.2 and a percent-mult of 0.5 gives 15, then 15 *
                // 1.3 = 19.5, then 29.25.
                bool lastOfGroup = i + 1 >= statModifiers.size() ||
                                   statModifiers[i + 1].Type != StatModType::PercentAdd;
                if (lastOfGroup) {
                    value *= 1.0f + percentSum;
                    percentSum = 0.0f;
                }
                break;
            }
            case StatModType::PercentMult:
                value *= 1.0f + mod.Value;
                break;
        }
    }
    return static_cast<float>(RoundHalfEven(value, 3));
}

}  // namespace dw
