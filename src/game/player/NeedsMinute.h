#pragma once
// One game minute of the player's body: hunger and thirst spent (more while
// moving, less while asleep), regeneration when fed, watered and rested,
// starvation and thirst damage, freezing and overheating against the felt
// temperature, tiredness spent or slept off, and what the vignettes show.
// Plain rules on plain values: the player gathers the inputs and applies the
// outcome (falling asleep, waking, the breath, the vignettes).
#include <cstdint>

#include "game/player/PlayerNeeds.h"
#include "game/world/WorldObject.h"  // SleepingQuality: where the player sleeps

namespace dw {

struct GameStatics;

/// The quality's name as the sleep panel shows it ("VeryBad" .. "Good").
const char* SleepingQualityName(SleepingQuality quality);
/// How fast tiredness recovers at that quality: 0.7, 0.85, 1.0, 1.15.
float SleepRecoveryModFor(SleepingQuality quality);

namespace needs {
inline constexpr float HUNGER_DECREASE_SPEED = 2.6f;
inline constexpr float THIRST_DECREASE_SPEED = 2.7f;
inline constexpr float TIREDNESS_DECRESE_SPEED = 1.0f;
inline constexpr float TIREDNESS_INCREASE_WHILE_SLEEPING_SPEED = 2.1f;
inline constexpr float REGEN_SPEED = 0.0275f;
inline constexpr float DECREASE_HP_SPEED_ON_HUNGER = 0.1f;
inline constexpr float DECREASE_HP_SPEED_ON_THIRST = 0.15f;
inline constexpr float OVER_FREEZING_HUNGER_MOD = 1.25f;
inline constexpr float OVER_HEATING_THIRST_MOD = 1.25f;
inline constexpr float COLD_DAMAGE = 0.5f;
inline constexpr float HEAT_DAMAGE = 0.15f;

/// Body weight lost per minute on the move and at rest, kg.
inline constexpr float kWeightLossMoving = 0.0015f;
inline constexpr float kWeightLossResting = 0.0002f;
/// A sleeper's hunger and thirst run at this share.
inline constexpr float kSleepingNeedsShare = 0.5f;
/// Regeneration needs all three above these.
inline constexpr float kRegenHunger = 1250.0f, kRegenThirst = 1000.0f, kRegenTiredness = 255.0f;
/// The bars' warning look below these.
inline constexpr float kLowHunger = 350.0f, kLowThirst = 285.0f, kLowTiredness = 200.0f;
/// Lighter than this starves whatever is eaten, kg.
inline constexpr float kStarvingWeight = 55.0f;
/// The breath shows below this felt temperature.
inline constexpr float kBreathTemperature = 0.0f;
/// Freezing and overheating per minute before the hardiness skill.
inline constexpr float kFreezingStep = 0.01f, kStivingStep = 0.0085f;
/// At hardiness 100 or more the progress crawls at a hundredth of a percent of the step.
inline constexpr float kHardenedFreezingStep = 0.0001f, kHardenedStivingStep = 0.000085f;
/// Progress beyond this hurts.
inline constexpr float kTemperatureDamageProgress = 0.975f;
/// What enduring the cold or heat for a minute trains the hardiness skill.
inline constexpr float kHardinessProgress = 0.005f;
/// A sleeper being hurt by more than this a minute wakes once rested above kHurtWakeTiredness.
inline constexpr float kHurtWakeHpChange = -1.0f;
inline constexpr float kHurtWakeTiredness = 250.0f;
}  // namespace needs

/// How cold or hot the player has grown, 0..1 each.
struct BodyTemperature {
    float FreezingProgress = 0.0f;
    float StivingProgress = 0.0f;
    bool IsOverFreezing = false;
    bool IsOverHeating = false;
};

/// The health system as the needs reach it.
class NeedsBody {
public:
    virtual ~NeedsBody() = default;
    /// Every body part loses `damage`.
    virtual void OverallDamage(float damage) = 0;
    /// The body loses `percent` spread by the parts' share.
    virtual void BalancedOverallDamage(float percent) = 0;
    /// Every body part gains `value`, up to its maximum.
    virtual void OverallHeal(float value) = 0;
};

struct NeedsMinuteInput {
    bool moving = false;
    bool sleeping = false;
    bool usingVehicle = false;
    /// The joystick's magnitude factor (1.4 while sprinting).
    float joystickMod = 1.0f;
    /// The felt temperature, degrees Celsius.
    float worldTemperature = 20.0f;
    /// The worn clothes' TemperatureBonus: widens the comfortable range both ways.
    float temperatureBonus = 0.0f;
    /// The comfortable range before the bonus (the perks may move it).
    float maxColdTemperature = 8.0f;
    float maxHotTemperature = 42.0f;
    /// The hardiness (TemperatureDurability) skill's level.
    float temperatureDurability = 0.0f;
    /// The hit-point bar's last change per minute (negative when hurt).
    float hpDifference = 0.0f;
    float sleepRecoveryModFromQuality = 1.0f;
    float sleepRecoveryModFromSkills = 1.0f;
};

struct NeedsMinuteOutcome {
    /// The breath shows.
    bool breathing = false;
    /// The hardiness skill gains this.
    float hardinessProgress = 0.0f;
    /// The sleeper is rested (or hurt while rested enough): wake up.
    bool wake = false;
    /// The awake player has no tiredness left: they fall asleep where they are,
    /// at this quality.
    bool fallAsleep = false;
    SleepingQuality fallAsleepQuality = SleepingQuality::VeryBad;
    /// The vignettes' alphas: cold and heat 0..1, sleep as a byte (0 hidden).
    float coldVignette = 0.0f;
    float hotVignette = 0.0f;
    std::uint8_t sleepVignette = 0;
};

/// One game minute of the needs. `bodyWeight` is in kg; `mods` gives the
/// difficulty and scenario factors, the regeneration scales and the speed of
/// getting cold or hot.
NeedsMinuteOutcome UpdateNeedsMinute(PlayerNeeds& needs, BodyTemperature& body, float& bodyWeight,
                                     const NeedsMinuteInput& in, const GameStatics& mods,
                                     NeedsBody& health);

}  // namespace dw
