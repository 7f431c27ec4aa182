#pragma once
// The 23 perk operations, found by the name a perk entry carries. Each changes
// fixed values (PerkTargets and the skills panel's experience factor) and says
// which follow-ups the caller owes: an inventory refresh, the extra hand slot,
// the crafting recipes.
#include <array>
#include <string_view>

namespace dw {

struct PerkTargets;

/// Every perk operation name, in the authored order of the perk entries.
inline constexpr std::array<std::string_view, 23> kPerkOperationNames = {
    "SkillNightVision1",
    "SkillNightVision2",
    "SkillStrength1",
    "SkillStrength2",
    "SkillStrength3",
    "SkillRunning1",
    "SkillRunning2",
    "SkillRunning3",
    "SkillMelee1",
    "SkillShooting1",
    "SkillShooting2",
    "SkillCrafting1",
    "SkillWindDefence",
    "SkillExtraHandSlot",
    "SkillWoundsBleedLess",
    "SkillTemperatureDurability",
    "SkillNoChanceToGetInfection",
    "SkillBetterSleep",
    "SkillCarryMore1",
    "SkillCarryMore2",
    "SkillDriver1",
    "SkillCarSpeed1",
    "SkillCarDurability1",
};

bool IsPerkOperation(std::string_view name);

/// What a perk operation works on besides the targets.
struct PerkContext {
    PerkTargets& targets;
    /// The skills panel's general experience factor (XPGainMod).
    float& xpGainMod;
    /// The sun light's intensity; null when the scene has no sun.
    float* sunIntensity = nullptr;

    // Set by the operation: what the caller must do next.
    bool refreshInventory = false;
    bool showAdditionalHandSlot = false;
    bool addCraftingRecipes = false;
};

/// Runs the operation named `name`; false (nothing changed) for an unknown name.
bool ApplyPerkOperation(std::string_view name, PerkContext& context);

/// x raised by `percent` %: x + x / 100 × percent.
inline float RaiseByPercent(float x, float percent) {
    return x + x / 100.0f * percent;
}

}  // namespace dw
