/*
 * Maps a perk's name to changes in the shared PerkTargets and the caller's PerkContext. Helpers
 * hold the arithmetic that perk families share, and ApplyPerkOperation picks the branch by
 * comparing names. Effects that need other systems are only flagged in the context, for the caller
 * to carry out afterwards. Nothing here records which perks have run, so applying one twice can
 * stack its effect.
 */
#include "game/skills/PerkOperations.h"

#include <algorithm>

#include "game/skills/PerkTargets.h"

namespace dw {

namespace {

// Both ends rise by the same percentage, so the range widens too: 5 % turns 7 to 11 into 7.35 to
// 11.55.
void RaiseDamage(Vec2& damage, float percent) {
    damage.x = RaiseByPercent(damage.x, percent);
    damage.y = RaiseByPercent(damage.y, percent);
}

/// Night vision: the floor rises, and a sun already darker than it is lifted.
void NightVision(PerkContext& c, float coefStep, float lifted) {
    c.targets.NightVisionCoef += coefStep;
    // The sun is set to the fixed `lifted` value, not to the new floor. A floor of 0.03 raised by
    // 0.01 is above a sun at 0.02, which then becomes 0.04; a brighter sun stays as it is.
    if (c.sunIntensity && c.targets.NightVisionCoef > *c.sunIntensity) *c.sunIntensity = lifted;
}

void Strength(PerkContext& c, float damagePercent) {
    c.targets.MaxWeightToCarry += 2.5f;
    RaiseDamage(c.targets.DeafaultDamage, damagePercent);
    // Follow-up flags are only ever set here, never cleared, so a context reused for several perks
    // gathers their requests.
    c.refreshInventory = true;
}

void Running(PerkContext& c, float speed, float attackSpeed, float damage) {
    PerkTargets& t = c.targets;
    // Percentages compound on the current value: a speed of 42 becomes 43.26 after SkillRunning1
    // and about 45.42 after SkillRunning2.
    t.Speed = RaiseByPercent(t.Speed, speed);
    t.AttackSpeed = RaiseByPercent(t.AttackSpeed, attackSpeed);
    RaiseDamage(t.DeafaultDamage, damage);
}

}  // namespace

bool IsPerkOperation(std::string_view name) {
    return std::find(kPerkOperationNames.begin(), kPerkOperationNames.end(), name) !=
           kPerkOperationNames.end();
}

// An unknown name reaches the final else before any value has been touched.
bool ApplyPerkOperation(std::string_view name, PerkContext& c) {
    PerkTargets& t = c.targets;
    if (name == "SkillNightVision1") {
        NightVision(c, 0.01f, 0.04f);
    } else if (name == "SkillNightVision2") {
        NightVision(c, 0.015f, 0.055f);
    } else if (name == "SkillStrength1") {
        Strength(c, 5.0f);
    } else if (name == "SkillStrength2") {
        Strength(c, 10.0f);
    } else if (name == "SkillStrength3") {
        Strength(c, 12.0f);
    } else if (name == "SkillRunning1") {
        Running(c, 3.0f, 5.0f, 2.0f);
    } else if (name == "SkillRunning2") {
        Running(c, 5.0f, 7.0f, 2.0f);
    } else if (name == "SkillRunning3") {
        Running(c, 7.5f, 10.0f, 5.0f);
        t.ClothesWeightsHalfSkillActive = true;
    } else if (name == "SkillMelee1") {
        t.AttackSpeed = RaiseByPercent(t.AttackSpeed, 12.0f);
        RaiseDamage(t.DeafaultDamage, 15.0f);
    } else if (name == "SkillCrafting1") {
        // The context flag asks the caller to act now, while the flag in the targets stays set as
        // lasting state. The extra hand slot works the same way.
        c.addCraftingRecipes = true;
        t.CraftingRecipesUnlocked = true;
        c.xpGainMod += 0.25f;
    } else if (name == "SkillShooting1") {
        t.AccuracyMod = RaiseByPercent(t.AccuracyMod, 15.0f);
        t.ReloadSpeedMod -= 0.1f;
    } else if (name == "SkillShooting2") {
        t.ScopeAccuracyMod += 0.5f;
    } else if (name == "SkillWindDefence") {
        t.BetterWindDefenceSkillDeveloped = true;
    } else if (name == "SkillExtraHandSlot") {
        c.showAdditionalHandSlot = true;
        t.AdditionalHandSlotShown = true;
    } else if (name == "SkillWoundsBleedLess") {
        // Division shrinks the damage by a third each time: 0.7 becomes about 0.47.
        t.BleedingDamage /= 1.5f;
    } else if (name == "SkillTemperatureDurability") {
        t.MaxColdTemperature -= 4.0f;
        t.MaxHotTemperature += 4.0f;
    } else if (name == "SkillCarryMore1") {
        t.BonusCarrySize += 1.0f;
        t.AdditionalHoodSlotSkillActive = true;
        c.refreshInventory = true;
    } else if (name == "SkillCarryMore2") {
        t.BonusCarrySize += 1.5f;
        t.CalculateHeavyClothesSpeedPenalty = true;
    } else if (name == "SkillNoChanceToGetInfection") {
        t.CanGetInfection = false;
    } else if (name == "SkillDriver1") {
        t.VehicleManeuverabilityModFromSkills += 0.1f;
        t.VehicleFuelConsumtionModFromSkills -= 0.1f;
    } else if (name == "SkillCarSpeed1") {
        t.VehicleManeuverabilityModFromSkills += 0.25f;
    } else if (name == "SkillCarDurability1") {
        t.VehicleDamageUponCollisionModFromSkills -= 0.25f;
        // Assigned rather than stepped, so this value is 0.5 whatever it was before.
        t.VehicleEngineStallChanceModFromSkills = 0.5f;
    } else if (name == "SkillBetterSleep") {
        t.SleepRecoveryModFromSkills += 0.2f;
    } else {
        return false;
    }
    return true;
}

}  // namespace dw
