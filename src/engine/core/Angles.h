#pragma once
// Degrees and radians: the engine speaks degrees (transforms, rotations in
// content) and converts at the trigonometry. One pair of factors, so every
// conversion rounds alike.
#include <numbers>

namespace dw {

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

// The literals are the float nearest pi/180 and 180/pi.
static_assert(kDegToRad == static_cast<float>(std::numbers::pi / 180.0));
static_assert(kRadToDeg == static_cast<float>(180.0 / std::numbers::pi));

}  // namespace dw
