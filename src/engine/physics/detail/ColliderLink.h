#pragma once
// The physics world's bookkeeping on one collider: whether it is registered,
// which body holds its fixtures, and what to watch to notice it was moved.
#include <cstdint>
#include <vector>

#include "engine/physics/detail/PoseKey.h"
#include "engine/scene/PoseWatch.h"

class b2Fixture;

namespace dw {
class PhysicsWorld;
class Rigidbody2D;
}  // namespace dw

namespace dw::detail {

struct WatchedObject {
    const GameObject* object = nullptr;
    PoseKey key;
    bool withPlacement = true;
};

struct ColliderLink {
    /// Set while the collider is enabled on an active object (between OnEnable and OnDisable).
    PhysicsWorld* world = nullptr;
    /// Stable for the collider's life; orders contact pairs deterministically.
    std::uint32_t id = 0;
    /// Index in the world's list of colliders waiting to be (re)built, -1 when not waiting.
    int pendingSlot = -1;
    /// The body holding the fixtures, or null for static scenery (or not built).
    Rigidbody2D* body = nullptr;
    std::vector<b2Fixture*> fixtures;
    /// Index in the static scenery's list, -1 when not static.
    int staticSlot = -1;
    /// For a collider on a body: the objects between it and the body, whose
    /// change means the shapes must be rebuilt in the body's frame.
    std::vector<WatchedObject> watched;
    /// Hung on the collider's object while its shapes are built, so a move of
    /// it or above it is heard of.
    PoseWatch watch;
    /// Heard of a move this step; its keys are compared once.
    bool suspect = false;
    /// Contact pairs it is part of (the tracker skips colliders with none).
    int contactPairs = 0;
};

}  // namespace dw::detail
