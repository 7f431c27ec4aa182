#pragma once
// The fixed values of the player, the health panel and the vehicles that the
// perks change. Owned by the game controller until those systems exist: each
// system reads its value from here (or the lead rewires the field to the
// system's own), so a perk applied today keeps working when they arrive.
#include "engine/core/Vec2.h"

namespace dw {

struct PerkTargets {
    // Player: movement and melee.
    /// Base walking speed.
    float Speed = 42.0f;
    /// Melee hits per second.
    float AttackSpeed = 1.2f;
    /// Unarmed damage range (x minimum, y maximum).
    Vec2 DeafaultDamage{7.0f, 11.0f};
    /// Kilograms carried before the player is overloaded (the Strength level adds to it).
    float MaxWeightToCarry = 0.0f;
    /// The darkest the sun may get at night; the controller starts it from the sun tuning.
    float NightVisionCoef = 0.0f;

    // Player: shooting.
    float AccuracyMod = 1.0f;
    /// The next scope toggle overwrites it.
    float ScopeAccuracyMod = 1.0f;
    float ReloadSpeedMod = 1.0f;

    // Player: clothes, carrying and the weather.
    bool ClothesWeightsHalfSkillActive = false;
    bool BetterWindDefenceSkillDeveloped = false;
    /// Degrees Celsius below which the player freezes and above which they overheat.
    float MaxColdTemperature = 8.0f;
    float MaxHotTemperature = 42.0f;
    /// Litres added to every worn container.
    float BonusCarrySize = 0.0f;
    bool AdditionalHoodSlotSkillActive = false;
    bool CalculateHeavyClothesSpeedPenalty = true;
    float SleepRecoveryModFromSkills = 1.0f;

    /// The extra hand slot is open (the inventory shows it).
    bool AdditionalHandSlotShown = false;
    /// The crafting perk's recipes are known (the craft panel lists them).
    bool CraftingRecipesUnlocked = false;

    // Health panel: it reads these two here (HealthPanel::perkTargets).
    float BleedingDamage = 0.7f;
    bool CanGetInfection = true;

    // Vehicles.
    float VehicleManeuverabilityModFromSkills = 1.0f;
    float VehicleFuelConsumtionModFromSkills = 1.0f;
    float VehicleDamageUponCollisionModFromSkills = 1.0f;
    float VehicleEngineStallChanceModFromSkills = 1.0f;
};

}  // namespace dw
