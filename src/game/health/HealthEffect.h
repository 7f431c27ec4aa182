#pragma once
// A health effect as authored (an injury or an illness) and its treatments.
// Every effect on a body part is its own copy: the copy's HoursToRecover is
// what remains of it, and it remembers the wound mark it shows.
#include <cstdint>
#include <string>
#include <vector>

#include "game/health/WoundType.h"

namespace dw {

class Item;
struct Wound;

/// One item a treatment needs.
struct ItemsToHealOneVariant {
    /// The item's template in the catalogue.
    const Item* item = nullptr;
    std::uint8_t Amount = 1;
    /// Percent points a tool loses by the treatment; 0 means the item is used up.
    float DecreaseDurabilityOnUsing = 0.0f;
};

/// One way to treat an effect: every item of it is needed together.
struct ItemsToHealMultVariants {
    std::vector<ItemsToHealOneVariant> Variant;
};

struct HealthEffect {
    std::string ID;
    std::string Name;
    std::string Description;
    /// The panel's icon is the sprite of the wound mark it shows.
    bool IsUsingWoundSprite = false;
    dw::WoundType woundType = dw::WoundType::Outside_Bruise;
    /// Hours until it ends; in a copy on a body part, the hours left.
    std::uint8_t HoursToRecover = 12;
    /// Spread of the drawn duration.
    std::uint8_t timeRange = 1;
    bool UseBleeding = false;
    float BleedingDamageMod = 1.0f;
    /// The alternative treatments.
    std::vector<ItemsToHealMultVariants> ItemsToTreat;
    /// Sprite name of the panel's icon.
    std::string Icon;
    /// The wound mark this copy shows; none for the authored effect.
    Wound* ConnectedWound = nullptr;
};

}  // namespace dw
