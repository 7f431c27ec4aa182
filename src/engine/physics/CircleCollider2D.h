#pragma once
// A circle collider around the offset. Under a non-uniform scale the circle
// takes the larger of the two scales.
#include "engine/physics/Collider2D.h"

namespace dw {

class CircleCollider2D : public Collider2D {
public:
    CircleCollider2D() = default;
    explicit CircleCollider2D(float radius) : radius_(radius) {}

    float radius() const { return radius_; }
    /// Radius in local units; a radius too small to simulate is logged when built and the collider
    /// left out.
    void SetRadius(float radius);

    const char* TypeName() const override { return "CircleCollider2D"; }

protected:
    void AppendShapes(const Affine2& objectToFrame, std::vector<ColliderShape>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace dw
