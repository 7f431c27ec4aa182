#pragma once
// How the on-screen stick's deflection becomes movement input: a dead zone,
// a slow walk up to one radius, running up to 3.5 radii and sprinting beyond,
// and where its handle and the two rings are drawn.
#include "engine/core/Vec2.h"

namespace dw {

struct JoystickConstants {
    /// Canvas units of one radius.
    static constexpr float RADIUS = 65.0f;
    static constexpr float DEAD_ZONE = 0.15f;
    /// Beyond this many radii the stick sprints.
    static constexpr float MAGNITUDE_THRESHHOLD = 3.5f;
    /// The sprinting input's length (it draws the handle further out).
    static constexpr float HANDLE_RANGE = 1.6f;
    static constexpr float HANDLE_RANGE_MAX_MOD = 1.4f;
    /// Canvas units per unit of input for the handle and the two rings.
    static constexpr float HANDLE_OFFSET = 104.0f;
    static constexpr float LARGE_SUB_HANDLE_OFFSET = 59.42857f;
    static constexpr float SMALL_SUB_HANDLE_OFFSET = 29.714285f;
};

struct JoystickReading {
    /// The movement input: zero in the dead zone, as deflected up to one radius,
    /// unit length when running, 1.6 long when sprinting.
    Vec2 input;
    bool sprinting = false;
    /// Outside the dead zone (the zombies' notice distance is then refreshed).
    bool active = false;
};

/// `deflection` in radii (pointer offset / (canvas scale × RADIUS)).
JoystickReading ReadJoystickDeflection(Vec2 deflection);

}  // namespace dw
