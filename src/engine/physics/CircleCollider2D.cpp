/*
 * Describes the circle as a mapped centre and a scaled radius, and reports radius changes through
 * ShapeChanged.
 */
#include "engine/physics/CircleCollider2D.h"

namespace dw {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::AppendShapes(const Affine2& objectToFrame,
                                    std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    s.center = objectToFrame.Apply(offset());
    // Radius 0.5 under scales 2 and 3 gives 1.5.
    s.radius = radius_ * objectToFrame.MaxScale();
    out.push_back(s);
}

}  // namespace dw
