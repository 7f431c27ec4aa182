#pragma once
// Base of the 2D collision shapes. While enabled on an active object a collider
// is part of the physics world: on the body of the nearest Rigidbody2D in its
// parents, or, with none, as static scenery. Shape and placement changes take
// effect at the next step or query.
#include <vector>

#include "engine/core/Affine2.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/detail/ColliderLink.h"
#include "engine/scene/Component.h"

namespace dw {

namespace detail {
class ContactTracker;
class StaticScenery;
}  // namespace detail

class Rigidbody2D;

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    bool isTrigger() const { return isTrigger_; }
    /// A trigger reports overlaps (OnTrigger*) and pushes nothing.
    void SetTrigger(bool trigger);

    Vec2 offset() const { return offset_; }
    /// Moves the shape's centre in the object's local space.
    void SetOffset(Vec2 offset);

    /// The nearest Rigidbody2D in this object or its parents; null for static scenery.
    Rigidbody2D* attachedRigidbody() const;
    /// The physics layer, which is the object's layer.
    int layer() const;

    /// World-space box around the shape as the Transform places it now; an
    /// empty rect at the object's position when the shape is unusable.
    Rect bounds() const;
    /// True while the collider's shapes are in the physics world.
    bool isInWorld() const { return !link_.fixtures.empty(); }

    /// Appends the shape in world space as convex pieces, as placed now.
    void GetWorldShapes(std::vector<ColliderShape>& out) const;

    void OnEnable() override;
    void OnDisable() override;

protected:
    /// Appends the shape (offset included) mapped by `objectToFrame`, the map
    /// from the object's local space into the target frame.
    virtual void AppendShapes(const Affine2& objectToFrame,
                              std::vector<ColliderShape>& out) const = 0;
    /// Subclasses call this when their shape parameters change.
    void ShapeChanged();

private:
    friend class PhysicsWorld;
    friend class Rigidbody2D;
    friend class detail::ContactTracker;
    friend class detail::StaticScenery;

    bool isTrigger_ = false;
    Vec2 offset_{};
    detail::ColliderLink link_;
};

}  // namespace dw
