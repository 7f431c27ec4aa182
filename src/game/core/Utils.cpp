/*
 * Supplies the rounding and byte-array helpers, neither of which keeps state between calls.
 */
#include "game/core/Utils.h"

#include <cfenv>

namespace dw::Utils {

namespace {
// Scales in double, rounds, then scales back: 0.125 at precision 2 becomes 12.5, ties to 12 and
// returns 0.12.
float RoundToEven(float value, int precision) {
    double scale = std::pow(10.0, precision);
    // nearbyint rounds with the current mode, which is ties-to-even by default.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * scale) / scale);
}
}  // namespace

Vec2 RoundVector(Vec2 refVect, int precision) {
    return {RoundToEven(refVect.x, precision), RoundToEven(refVect.y, precision)};
}

std::vector<std::uint8_t> GenerateArrayOfRandomValuesByte(Random& rng, int arraySize,
                                                          std::uint8_t min, std::uint8_t max) {
    // A zero or negative size yields an empty vector and draws nothing from the generator.
    std::vector<std::uint8_t> values(arraySize > 0 ? static_cast<std::size_t>(arraySize) : 0);
    for (auto& v : values)
        v = static_cast<std::uint8_t>(rng.Range(static_cast<int>(min), static_cast<int>(max)));
    return values;
}

}  // namespace dw::Utils
