#pragma once
// The result of a ray cast: the collider hit and where. Tests false when the
// ray hit nothing.
#include "engine/core/Vec2.h"

namespace dw {

class Collider2D;
class Rigidbody2D;

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    /// The collider's body; null for static scenery.
    Rigidbody2D* rigidbody = nullptr;
    Vec2 point;
    /// Surface normal at the hit, pointing back towards the ray's origin side.
    Vec2 normal;
    /// Metres from the origin to the hit.
    float distance = 0.0f;
    /// distance / the ray's length (0..1).
    float fraction = 0.0f;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace dw
