#include "game/player/NeedsMinute.h"

#include <algorithm>

#include "game/core/GameStatics.h"

namespace dw {

const char* SleepingQualityName(SleepingQuality quality) {
    switch (quality) {
        case SleepingQuality::VeryBad:
            return "VeryBad";
        case SleepingQuality::Bad:
            return "Bad";
        case SleepingQuality::Medium:
            return "Medium";
        case SleepingQuality::Good:
            break;
    }
    return "Good";
}

float SleepRecoveryModFor(SleepingQuality quality) {
    switch (quality) {
        case SleepingQuality::VeryBad:
            return 0.7f;
        case SleepingQuality::Bad:
            return 0.85f;
        case SleepingQuality::Medium:
            return 1.0f;
        case SleepingQuality::Good:
            break;
    }
    return 1.15f;
}

namespace {

using namespace needs;

/// One minute of growing cold (or hot): up while exposed, slower the hardier
/// the player; down otherwise, faster the hardier. Returns the new progress.
float ExposureStep(float progress, bool exposed, float hardiness, float step, float hardenedStep,
                   float speedMod) {
    const float share = hardiness / 100.0f;
    if (exposed)
        progress += (hardiness < 100.0f ? (1.0f - share) * step : hardenedStep) * speedMod;
    else
        progress += (1.0f + share) * -step;
    return std::clamp(progress, 0.0f, 1.0f);
}

}  // namespace

NeedsMinuteOutcome UpdateNeedsMinute(PlayerNeeds& needs, BodyTemperature& body, float& bodyWeight,
                                     const NeedsMinuteInput& in, const GameStatics& mods,
                                     NeedsBody& health) {
    NeedsMinuteOutcome out;
    const float coldHunger = body.IsOverFreezing ? OVER_FREEZING_HUNGER_MOD : 1.0f;
    const float heatThirst = body.IsOverHeating ? OVER_HEATING_THIRST_MOD : 1.0f;
    if (in.moving) {
        bodyWeight -= kWeightLossMoving;
        needs.HungerSlider.Add(mods.HungerScenarioMod * -HUNGER_DECREASE_SPEED *
                               mods.HungerDifficultyMod * in.joystickMod * coldHunger);
        needs.ThirstSlider.Add(mods.ThirstScenarioMod * -THIRST_DECREASE_SPEED *
                               mods.ThirstDifficultyMod * in.joystickMod * heatThirst);
    } else {
        bodyWeight -= kWeightLossResting;
        const float asleep = in.sleeping ? kSleepingNeedsShare : 1.0f;
        needs.HungerSlider.Add(-mods.HungerDifficultyMod * HUNGER_DECREASE_SPEED * coldHunger *
                               asleep);
        needs.ThirstSlider.Add(-mods.ThirstDifficultyMod * THIRST_DECREASE_SPEED * heatThirst *
                               asleep);
    }

    if (needs.HungerSlider.value > kRegenHunger && needs.ThirstSlider.value > kRegenThirst &&
        needs.TirednessSlider.value > kRegenTiredness)
        health.OverallHeal(mods.HpRegenSpeedMod * REGEN_SPEED * mods.HpRegenSpeedDifficultyMod);

    needs.HungerSlider.LowVal = needs.HungerSlider.value < kLowHunger;
    needs.ThirstSlider.LowVal = needs.ThirstSlider.value < kLowThirst;

    if (needs.HungerSlider.value <= 0.0f || bodyWeight < kStarvingWeight)
        health.OverallDamage(DECREASE_HP_SPEED_ON_HUNGER);
    if (needs.ThirstSlider.value <= 0.0f) health.OverallDamage(DECREASE_HP_SPEED_ON_THIRST);

    out.breathing = in.worldTemperature < kBreathTemperature;

    const float t = in.worldTemperature;
    const float k = in.temperatureDurability;
    const float speed = mods.ChangingPlayerTemperatureSpeedModifier;
    const bool cold = t < in.maxColdTemperature - in.temperatureBonus;
    body.FreezingProgress =
        ExposureStep(body.FreezingProgress, cold, k, kFreezingStep, kHardenedFreezingStep, speed);
    if (cold) out.hardinessProgress += kHardinessProgress;
    body.IsOverFreezing = body.FreezingProgress > 0.0f;
    out.coldVignette = body.IsOverFreezing ? body.FreezingProgress : 0.0f;
    if (body.FreezingProgress > kTemperatureDamageProgress)
        health.BalancedOverallDamage(COLD_DAMAGE);

    const bool hot = t > in.maxHotTemperature + in.temperatureBonus;
    body.StivingProgress =
        ExposureStep(body.StivingProgress, hot, k, kStivingStep, kHardenedStivingStep, speed);
    if (hot) out.hardinessProgress += kHardinessProgress;
    body.IsOverHeating = body.StivingProgress > 0.0f;
    out.hotVignette = body.IsOverHeating ? body.StivingProgress : 0.0f;
    if (body.StivingProgress > kTemperatureDamageProgress)
        health.BalancedOverallDamage(HEAT_DAMAGE);

    StatBarValue& tiredness = needs.TirednessSlider;
    if (in.sleeping) {
        tiredness.Add(in.sleepRecoveryModFromQuality * TIREDNESS_INCREASE_WHILE_SLEEPING_SPEED *
                      in.sleepRecoveryModFromSkills);
        out.wake = tiredness.value >= tiredness.maxValue ||
                   (tiredness.value > kHurtWakeTiredness && in.hpDifference < kHurtWakeHpChange);
    } else {
        tiredness.Add(-TIREDNESS_DECRESE_SPEED);
        if (tiredness.value <= 0.0f) {
            out.fallAsleep = true;
            out.fallAsleepQuality =
                in.usingVehicle ? SleepingQuality::Medium : SleepingQuality::VeryBad;
        }
    }
    tiredness.LowVal = tiredness.value < kLowTiredness;
    out.sleepVignette = tiredness.value < kRegenTiredness ? SleepVignetteAlpha(tiredness.value) : 0;
    return out;
}

}  // namespace dw
