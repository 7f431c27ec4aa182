#pragma once
// A polygon collider from a simple outline (either winding). A concave outline,
// or one with more points than a convex piece can hold, is split into convex
// pieces; an outline that crosses itself or has no area is refused with a
// logged error and takes no part in physics.
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/ConvexDecomposition.h"

namespace dw {

class PolygonCollider2D : public Collider2D {
public:
    PolygonCollider2D() = default;
    explicit PolygonCollider2D(std::vector<Vec2> points) : points_(std::move(points)) {}

    const std::vector<Vec2>& points() const { return points_; }
    /// The outline in local units around the offset.
    void SetPoints(std::vector<Vec2> points);
    /// Number of convex pieces the outline became (0 when refused).
    int pieceCount() const;

    const char* TypeName() const override { return "PolygonCollider2D"; }

protected:
    void AppendShapes(const Affine2& objectToFrame, std::vector<ColliderShape>& out) const override;

private:
    void Decompose() const;

    std::vector<Vec2> points_;
    // The convex pieces, worked out once per outline.
    mutable std::vector<std::vector<Vec2>> pieces_;
    mutable detail::OutlineError error_ = detail::OutlineError::None;
    mutable bool decomposed_ = false;
    mutable bool refusalLogged_ = false;
};

}  // namespace dw
