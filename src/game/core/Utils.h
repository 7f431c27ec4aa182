#pragma once
// Stateless helpers every part of the game calls: percentage and range
// arithmetic, vector helpers, random checks out of 10000 on the shared
// generator, and (in UtilsWorld.h) rays, transparency and fades.
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/core/Angles.h"
#include "engine/core/Random.h"
#include "engine/core/Vec2.h"

namespace dw::Utils {

// Arithmetic in 32-bit floats: no clamping and no guard against a zero divisor.
inline float ConvertPersentToValue(float startValue, float persent) {
    return startValue / 100.0f * persent;
}
inline float ConvertValueToPersent(float value, float maxValue) {
    return value / maxValue * 100.0f;
}
/// Linear map of `value` from the source range to the target range (not clamped).
inline float Map(float value, float sourceMinVal, float sourceMaxVal, float targetMinVal,
                 float targetMaxVal) {
    return (value - sourceMinVal) * (targetMaxVal - targetMinVal) / (sourceMaxVal - sourceMinVal) +
           targetMinVal;
}
/// Squared distance; compare it with squared thresholds.
inline float DistanceSqr(Vec2 a, Vec2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

/// Rounds each component to `precision` decimal digits, ties to the even neighbour.
Vec2 RoundVector(Vec2 refVect, int precision);
/// a + (b - a) * t with t = speed clamped to [0, 1].
inline Vec2 LerpVectors(Vec2 a, Vec2 b, float speed) {
    float t = speed < 0.0f ? 0.0f : (speed > 1.0f ? 1.0f : speed);
    return a + (b - a) * t;
}
inline Vec2 VectorsAverage(Vec2 a, Vec2 b) {
    return (a + b) * 0.5f;
}
inline Vec2 ConvertDegreesIntoVect(float degrees) {
    float r = degrees * kDegToRad;
    return {std::cos(r), std::sin(r)};
}
/// Angle of `target` in degrees, in (-180, 180].
inline float ConvertVectorIntoDegrees(Vec2 target) {
    return std::atan2(target.y, target.x) * kRadToDeg;
}

// Random helpers: each consumes exactly the draws named, in this order, so a
// sequence of calls advances the shared generator the same way every time.
inline bool RandomBool(Random& rng) {
    return rng.Range(0, 2) != 0;
}
/// x is drawn first, then y, each in [min, max).
inline Vec2i RandomVector(Random& rng, int min, int max) {
    int x = rng.Range(min, max);
    int y = rng.Range(min, max);
    return {x, y};
}
/// x is drawn first, then y, each in [min, max].
inline Vec2 RandomVector(Random& rng, float min, float max) {
    float x = rng.Range(min, max);
    float y = rng.Range(min, max);
    return {x, y};
}
/// `arraySize` values, each an integer draw in [min, max).
std::vector<std::uint8_t> GenerateArrayOfRandomValuesByte(Random& rng, int arraySize,
                                                          std::uint8_t min, std::uint8_t max);
/// Integer chance out of 10000: 0 or less never succeeds, 10000 or more always does.
inline bool RandomCheck(Random& rng, std::int16_t chanceOutOf10000) {
    return rng.Range(0, 10000) < chanceOutOf10000;
}
inline bool RandomCheck(Random& rng, int chanceOutOf10000) {
    return rng.Range(0, 10000) < chanceOutOf10000;
}
/// Real chance out of 10000: the real draw in [0, 10000] must fall below it.
inline bool RandomCheck(Random& rng, float chanceOutOf10000) {
    return rng.Range(0.0f, 10000.0f) < chanceOutOf10000;
}
inline bool RandomCheckOutOf1(Random& rng, float chanceOutOf1) {
    return rng.Range(0.0f, 1.0f) < chanceOutOf1;
}

}  // namespace dw::Utils
