#pragma once
// The texts of the clock display and the weather readout, as the player sees them.
#include <string>

namespace dw {

/// Hours and minutes, each padded to two digits, joined by ": " ("09: 05").
std::string FormatGameTime(int hours, int minutes);
/// One decimal, a tie going to the even neighbour; "+" in front when the
/// unrounded value is above 0 ("+21.5", "0", "-3.2").
std::string FormatTemperature(float celsius);
/// "{0} mps" with one decimal, a tie going to the even neighbour ("2.2 mps").
std::string FormatWindStrength(float metresPerSecond);
std::string FormatDayCounter(int days);
std::string FormatSleepEstimate(int hours);
/// The day icon shows from 06 to 21 h, the night icon otherwise.
constexpr bool IsDayIconHour(int hours) {
    return hours >= 6 && hours <= 21;
}

}  // namespace dw
