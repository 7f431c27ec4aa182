#include "game/player/JoystickRules.h"

namespace dw {

JoystickReading ReadJoystickDeflection(Vec2 deflection) {
    using C = JoystickConstants;
    JoystickReading r;
    const float m = deflection.Length();
    if (m <= C::DEAD_ZONE) return r;
    r.active = true;
    if (m <= 1.0f)
        r.input = deflection;  // a slow walk: the deflection as it is
    else if (m <= C::MAGNITUDE_THRESHHOLD)
        r.input = deflection / m;
    else {
        r.input = deflection / m * C::HANDLE_RANGE;
        r.sprinting = true;
    }
    return r;
}

}  // namespace dw
