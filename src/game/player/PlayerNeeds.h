#pragma once
// The five need values the character screen's stat bars show — hit points,
// hunger, thirst, tiredness (higher is more rested) and endurance — each held
// with its bar's range; every write is clamped to it. The bars bind to this
// model when the character screen exists.
#include <cstdint>

namespace dw {

/// One bar: the value, its range and the "LowVal" warning flag of its animator.
struct StatBarValue {
    float minValue = 0.0f;
    float maxValue = 100.0f;
    float value = 100.0f;
    bool LowVal = false;

    /// Sets the value, clamped to the range.
    void Set(float v);
    void Add(float delta) { Set(value + delta); }
};

/// Where each bar starts and what range it has (data/tuning/player.json).
struct StatBarRange {
    float minValue = 0.0f;
    float maxValue = 100.0f;
    float start = 100.0f;
};

struct PlayerNeedsTuning {
    StatBarRange hp, hunger, thirst, tiredness, endurance;
};

struct PlayerNeeds {
    StatBarValue HpSlider, HungerSlider, ThirstSlider, TirednessSlider, EnduranceSlider;

    /// Every bar at its range and start value.
    void Reset(const PlayerNeedsTuning& tuning);
};

/// Below this endurance the exhaustion vignette shows.
constexpr float kExhaustionEndurance = 25.5f;

/// The exhaustion vignette's alpha byte for an endurance: 255 − 10 × endurance,
/// clamped to a byte first (so endurance 0 is 255, not a wrapped value).
std::uint8_t ExhaustionAlpha(float endurance);

/// The sleep vignette's alpha byte for a tiredness below 255: 255 − tiredness,
/// clamped the same way (a negative tiredness is 255, not a wrapped byte).
std::uint8_t SleepVignetteAlpha(float tiredness);

}  // namespace dw
