#pragma once
// What a component learns about a physical contact (OnCollisionEnter2D/Stay2D/
// Exit2D): the other party, where the shapes touch and how fast they met. The
// struct is only valid during the callback; copy what you need to keep.
#include <array>

#include "engine/core/Vec2.h"

namespace dw {

class Collider2D;
class GameObject;
class Rigidbody2D;

struct ContactPoint2D {
    Vec2 point;
    /// Unit normal pointing from the other collider towards this one (the
    /// direction this object is pushed).
    Vec2 normal;
    /// Negative when the shapes overlap (metres).
    float separation = 0.0f;
};

struct Collision2D {
    static constexpr int kMaxContacts = 4;

    /// The other collider, its body (null for static scenery) and its object.
    Collider2D* collider = nullptr;
    Rigidbody2D* rigidbody = nullptr;
    GameObject* gameObject = nullptr;
    /// The collider on the receiving side.
    Collider2D* thisCollider = nullptr;
    /// This side's linear velocity minus the other side's (m/s). On enter it
    /// is taken just before the impact is resolved.
    Vec2 relativeVelocity;
    /// Contact points; none on exit.
    int contactCount = 0;
    std::array<ContactPoint2D, kMaxContacts> contacts{};
};

}  // namespace dw
