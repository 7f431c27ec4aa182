#pragma once
// The wind as the weather particles feel it: a strength along the zone's +x
// axis (its object is turned to the wind's direction) added to the own force
// of each affected particle system, scaled by how much the wind moves it.
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class ParticleSystem;

class WindZone : public Component {
public:
    struct Affected {
        ObjectRef<ParticleSystem> system;
        /// Share of the wind, in metres per second, added as acceleration.
        float influence = 0.0f;
        /// The system's force without wind (gravity, fall).
        Vec2 baseForce{};
    };

    /// Metres per second.
    float windMain = 0.0f;
    float windTurbulence = 0.0f;
    std::vector<Affected> affected;

    /// Sets the strength and pushes it, along the zone's current direction, into
    /// every affected system that still exists.
    void SetWind(float main, float turbulence);
    /// Pushes the current wind again (after the zone was turned).
    void Apply();

    const char* TypeName() const override { return "WindZone"; }
};

}  // namespace dw
