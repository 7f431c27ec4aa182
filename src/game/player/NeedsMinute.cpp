/*
 * Advances the needs by one minute, changing needs, body and bodyWeight in place, hurting or
 * healing through NeedsBody and returning the rest as an outcome. Hunger, thirst and weight go
 * first, because regeneration, the warning flags and the starvation damage all read the values
 * just lowered. Cold and heat follow, then tiredness, whose new value decides waking, falling
 * asleep and the sleep vignette. Nothing is kept between calls except what the caller holds in
 * those three arguments.
 */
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
        // Good leaves the switch, so a value outside the enum also gets the result for Good.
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

/// Growing cold, or growing hot: the step per minute, its crawl at full
/// hardiness, and what the body loses once the progress is near full.
struct ExposureRule {
    float step, hardenedStep, damage;
};
constexpr ExposureRule kCold{kFreezingStep, kHardenedFreezingStep, COLD_DAMAGE};
constexpr ExposureRule kHeat{kStivingStep, kHardenedStivingStep, HEAT_DAMAGE};

/// One minute of `rule`: up while exposed, slower the hardier the player
/// (`hardiness` 0..100+), trained by it; down otherwise, faster the hardier.
/// Returns the vignette's alpha (the progress, 0 when none).
float Expose(float& progress, bool& over, bool exposed, const ExposureRule& rule, float hardiness,
             float speedMod, NeedsBody& health, NeedsMinuteOutcome& out) {
    // With hardiness 50 and speedMod 1, cold adds 0.5 × 0.01 = 0.005 a minute and recovery takes
    // off 1.5 × 0.01 = 0.015. speedMod scales only the rise, not the recovery.
    const float share = hardiness / 100.0f;
    if (exposed) {
        progress +=
            (hardiness < 100.0f ? (1.0f - share) * rule.step : rule.hardenedStep) * speedMod;
        out.hardinessProgress += kHardinessProgress;
    } else {
        progress += (1.0f + share) * -rule.step;
    }
    progress = std::clamp(progress, 0.0f, 1.0f);
    // The flag lasts until progress is back at zero, so it stays set while the player is
    // recovering in comfort.
    over = progress > 0.0f;
    // This looks at progress alone, so damage goes on after exposure ends until progress falls to
    // 0.975 or less.
    if (progress > kTemperatureDamageProgress) health.BalancedOverallDamage(rule.damage);
    return over ? progress : 0.0f;
}

}  // namespace

NeedsMinuteOutcome UpdateNeedsMinute(PlayerNeeds& needs, BodyTemperature& body, float& bodyWeight,
                                     const NeedsMinuteInput& in, const GameStatics& mods,
                                     NeedsBody& health) {
    NeedsMinuteOutcome out;
    // These flags are still those of the previous minute, since Expose updates them further down;
    // a fresh chill raises hunger from the next minute on.
    const float coldHunger = body.IsOverFreezing ? OVER_FREEZING_HUNGER_MOD : 1.0f;
    const float heatThirst = body.IsOverHeating ? OVER_HEATING_THIRST_MOD : 1.0f;
    if (in.moving) {
        bodyWeight -= kWeightLossMoving;
        // With all modifiers at 1 and a joystickMod of 1.4, this takes 2.6 × 1.4 = 3.64, or 4.55
        // while freezing. The scenario modifiers count only on the move.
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

    // An empty bar and a low weight together still hurt once, but thirst adds its own damage: 0.1
    // + 0.15 = 0.25 in a minute with both bars empty.
    if (needs.HungerSlider.value <= 0.0f || bodyWeight < kStarvingWeight)
        health.OverallDamage(DECREASE_HP_SPEED_ON_HUNGER);
    if (needs.ThirstSlider.value <= 0.0f) health.OverallDamage(DECREASE_HP_SPEED_ON_THIRST);

    out.breathing = in.worldTemperature < kBreathTemperature;

    const float t = in.worldTemperature;
    const float k = in.temperatureDurability;
    const float speed = mods.ChangingPlayerTemperatureSpeedModifier;
    // With the default range and a bonus of 5, cold starts below 3 degrees and heat above 47. Both
    // sides run every minute, so one can recover while the other grows.
    out.coldVignette =
        Expose(body.FreezingProgress, body.IsOverFreezing,
               t < in.maxColdTemperature - in.temperatureBonus, kCold, k, speed, health, out);
    out.hotVignette =
        Expose(body.StivingProgress, body.IsOverHeating,
               t > in.maxHotTemperature + in.temperatureBonus, kHeat, k, speed, health, out);

    StatBarValue& tiredness = needs.TirednessSlider;
    if (in.sleeping) {
        tiredness.Add(in.sleepRecoveryModFromQuality * TIREDNESS_INCREASE_WHILE_SLEEPING_SPEED *
                      in.sleepRecoveryModFromSkills);
        // A sleeper at tiredness 251 who loses 1.2 hit points wakes, while one who loses exactly 1
        // sleeps on.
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
    // The vignette starts below the same 255 that regeneration must exceed.
    out.sleepVignette = tiredness.value < kRegenTiredness ? SleepVignetteAlpha(tiredness.value) : 0;
    return out;
}

}  // namespace dw
