/*
 * Keeps need values inside their ranges and turns endurance and tiredness into vignette opacity.
 * Reset installs the authored ranges before any start value is clamped against them.
 */
#include "game/player/PlayerNeeds.h"

#include <algorithm>

#include "engine/core/Color.h"

namespace dw {

void StatBarValue::Set(float v) {
    if (!(v == v)) return;  // NaN leaves the bar as it was
    value = std::clamp(v, minValue, maxValue);
}

void PlayerNeeds::Reset(const PlayerNeedsTuning& tuning) {
    auto reset = [](StatBarValue& bar, const StatBarRange& range) {
        bar.minValue = range.minValue;
        bar.maxValue = range.maxValue;
        bar.LowVal = false;
        // Gives the bar a valid value first, since Set ignores a NaN start and would otherwise
        // leave the old value.
        bar.value = range.minValue;
        bar.Set(range.start);
    };
    reset(HpSlider, tuning.hp);
    reset(HungerSlider, tuning.hunger);
    reset(ThirstSlider, tuning.thirst);
    reset(TirednessSlider, tuning.tiredness);
    reset(EnduranceSlider, tuning.endurance);
}

std::uint8_t ExhaustionAlpha(float endurance) {
    // Endurance 10 gives 155; from 25.5 upwards the result is 0.
    return ChannelToByte((255.0f - 10.0f * endurance) / 255.0f);
}

std::uint8_t SleepVignetteAlpha(float tiredness) {
    return ChannelToByte((255.0f - tiredness) / 255.0f);
}

}  // namespace dw
