/*
 * Turns the zone's direction and strength into a force on each registered particle system that
 * still exists.
 */
#include "game/core/WindZone.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Transform.h"

namespace dw {

void WindZone::SetWind(float main, float turbulence) {
    windMain = main;
    windTurbulence = turbulence;
    Apply();
}

void WindZone::Apply() {
    Vec2 along = transform().right() * windMain;
    for (Affected& a : affected) {
        if (!a.system) continue;
        a.system->forceOverLifetime.inLocalSpace = false;
        // Rebuilt from the base force, so repeated calls do not add up.
        a.system->forceOverLifetime.force = a.baseForce + along * a.influence;
    }
}

}  // namespace dw
