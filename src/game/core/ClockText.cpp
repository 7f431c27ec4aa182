/*
 * Turns clock, weather and sleep numbers into the short strings shown to the player, rounding the
 * two float readouts through one shared helper.
 */
#include "game/core/ClockText.h"

#include <cmath>

#include <fmt/format.h>

namespace dw {

namespace {
// Ties to even (nearbyint in the default rounding mode); -0 shows as 0.
float RoundOneDecimal(float value) {
    float r = static_cast<float>(std::nearbyint(static_cast<double>(value) * 10.0) / 10.0);
    return r == 0.0f ? 0.0f : r;
}
}  // namespace

std::string FormatGameTime(int hours, int minutes) {
    return fmt::format("{:02}: {:02}", hours, minutes);
}

std::string FormatTemperature(float celsius) {
    float shown = RoundOneDecimal(celsius);
    // The sign follows the unrounded value, so 0.04 reads "+0" while -0.04 reads "0".
    return celsius > 0.0f ? fmt::format("+{}", shown) : fmt::format("{}", shown);
}

std::string FormatWindStrength(float metresPerSecond) {
    return fmt::format("{} mps", RoundOneDecimal(metresPerSecond));
}

std::string FormatDayCounter(int days) {
    return fmt::format("Day: {}", days);
}

std::string FormatSleepEstimate(int hours) {
    return fmt::format("Estimated time: ~{}", hours);
}

}  // namespace dw
