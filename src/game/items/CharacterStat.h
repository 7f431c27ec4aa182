#pragma once
// A derived player value (defence, temperature or speed bonus): a base value
// plus ordered modifiers, with a cached final value recomputed only when the
// modifiers or the base changed.
#include <cstdint>
#include <vector>

namespace dw {

class Item;

enum class StatModType : std::uint8_t { Flat = 1, PercentAdd = 2, PercentMult = 3 };

struct StatModifier {
    /// `Order` is the type's number, so flat modifiers apply first, then the
    /// summed percent-add ones, then each percent-mult one.
    StatModifier(float value, StatModType type, const Item* source = nullptr)
        : Value(value), Type(type), Order(static_cast<int>(type)), Source(source) {}

    float Value;
    StatModType Type;
    int Order;
    const Item* Source;  // the equipped item that created it, or none
};

class CharacterStat {
public:
    CharacterStat() = default;
    explicit CharacterStat(float baseValue) : BaseValue(baseValue) {}

    /// The current value; recomputed when dirty or when `BaseValue` changed.
    float Value();
    void AddModifier(StatModifier mod);
    /// Drops every modifier and zeroes the cache without marking it dirty: until
    /// a modifier is added or the base changes, `Value` reads 0.
    void Reset();
    void UpdateCharacterStat() { Value(); }
    /// The base with every modifier applied, rounded to 3 decimals (ties to even).
    float CalculateFinalValue();
    /// -1, 0 or 1 by `Order`.
    static int CompareModifierOrder(const StatModifier& a, const StatModifier& b);

    const std::vector<StatModifier>& modifiers() const { return statModifiers; }

    float BaseValue = 0.0f;
    float FinalValue = 0.0f;  // last computed value, for display

private:
    bool isDirty = true;
    float lastBaseValue = 0.0f;
    float _value = 0.0f;
    std::vector<StatModifier> statModifiers;
};

/// The three player stats the game controller holds, fed by worn equipment.
struct PlayerStats {
    CharacterStat DefenceBonus;      // percent of damage absorbed
    CharacterStat TemperatureBonus;  // degrees added to the cold and heat limits
    CharacterStat SpeedBonus;        // movement reads 1 + Value / 0.01
};

}  // namespace dw
