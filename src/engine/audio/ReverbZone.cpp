/*
 * Registers the zone with the audio system while it is enabled and works out its strength at a
 * point.
 */
#include "engine/audio/ReverbZone.h"

#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace dw {

ReverbZone::~ReverbZone() {
    if (system_) system_->Unregister(this);
}

void ReverbZone::OnEnable() {
    engine().audio().Register(this);
}

void ReverbZone::OnDisable() {
    if (system_) system_->Unregister(this);
}

float ReverbZone::MixAt(Vec2 listener) const {
    float d = Vec2::Distance(listener, transform().position());
    if (d <= minDistance) return 1.0f;
    if (d >= maxDistance) return 0.0f;
    // With distances 10 and 15, a listener 12 away gets 1 - 2 / 5 = 0.6.
    return 1.0f - (d - minDistance) / (maxDistance - minDistance);
}

}  // namespace dw
