#pragma once
// Rounding and number text for what the item screens show: decimals rounded
// with ties to the even neighbour, printed in the shortest form ("1.5", "12").
#include <cmath>
#include <string>

#include <fmt/format.h>

namespace dw {

/// `value` rounded to `decimals` places, a tie going to the even neighbour.
inline double RoundHalfEven(double value, int decimals) {
    double scale = std::pow(10.0, decimals);
    // nearbyint rounds ties to even in the default rounding mode.
    return std::nearbyint(value * scale) / scale;
}

/// The rounded value as the screens print it; never "-0".
inline std::string FormatRounded(double value, int decimals) {
    double r = RoundHalfEven(value, decimals);
    if (r == 0.0) r = 0.0;  // drops the sign of -0
    return fmt::format("{}", r);
}

/// A float in its shortest round-trip form, as the screens print unrounded values.
inline std::string FormatShortest(float value) {
    if (value == 0.0f) value = 0.0f;
    return fmt::format("{}", value);
}

}  // namespace dw
