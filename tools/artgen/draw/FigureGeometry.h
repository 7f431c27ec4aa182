#pragma once
// Where the parts of a standing figure sit on its 64 px frame (seen from above,
// facing up), so the worn overlays line up with every body frame they cover.
#include "../Shape.h"

namespace dw::art::figure {

constexpr int kSize = 64;
constexpr V2 kCentre{32, 36};  // the body's centre, also the sprite pivot
constexpr float kShoulderRx = 15, kShoulderRy = 8.5f;
constexpr float kHeadR = 7;
constexpr V2 kHead{32, 34.5f};  // the head sits a little ahead of the shoulders
constexpr float kArmR = 3.4f, kHandR = 3.2f, kLimbOutline = 1.2f;
constexpr int kWalkFrames = 4;

enum class ArmPose { Swing, Gun };

struct ArmLine {
    V2 shoulder, hand;
};
struct ArmPair {
    ArmLine left, right;
};

/// -1, 0 or 1: how far the stride of walk frame `frame` swings.
inline float StrideOf(int frame) {
    const float swing[4] = {0, 1, 0, -1};
    return swing[frame & 3];
}

/// Where the rear hand holds a gun (the front hand steadies the barrel).
inline V2 GunGrip(V2 c) {
    return c + V2{1.5f, -8};
}

/// The arms of a figure centred at `c` with shoulder half-width `rx`. Swinging
/// arms move `armSwing` px forth and back over the walk; a gun is held in both
/// hands along the aim line, whatever the stride.
inline ArmPair ArmsOf(ArmPose pose, int frame, V2 c, float rx, float armSwing = 8) {
    const float s = StrideOf(frame);
    const V2 lShoulder = c + V2{-rx + 3.5f, -0.5f}, rShoulder = c + V2{rx - 3.5f, -0.5f};
    if (pose == ArmPose::Gun) {
        const V2 grip = GunGrip(c);
        return {{lShoulder, grip + V2{-1, -9}}, {rShoulder, grip + V2{1.5f, 1}}};
    }
    return {{lShoulder, c + V2{-rx - 0.5f, -1 - s * armSwing}},
            {rShoulder, c + V2{rx + 0.5f, -1 + s * armSwing}}};
}

}  // namespace dw::art::figure
