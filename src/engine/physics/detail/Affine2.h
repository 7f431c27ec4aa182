#pragma once
// A 2D affine map (linear part in columns plus a translation), used to place
// collider shapes: the composition of a Transform chain, matching
// Transform::TransformPoint, and the inverse of a body's rigid pose.
#include <cmath>

#include "engine/core/Vec2.h"
#include "engine/scene/Transform.h"

namespace dw::detail {

struct Affine2 {
    Vec2 col0{1.0f, 0.0f};
    Vec2 col1{0.0f, 1.0f};
    Vec2 translation;

    Vec2 Apply(Vec2 p) const { return col0 * p.x + col1 * p.y + translation; }
    float Determinant() const { return col0.x * col1.y - col1.x * col0.y; }
    /// Largest stretch of a unit length (how much a circle's radius grows).
    float MaxScale() const { return std::fmax(col0.Length(), col1.Length()); }

    /// Applies this map first, then `outer`.
    Affine2 Then(const Affine2& outer) const {
        return {outer.col0 * col0.x + outer.col1 * col0.y,
                outer.col0 * col1.x + outer.col1 * col1.y, outer.Apply(translation)};
    }

    /// Scale, then rotate by `degrees` (counter-clockwise), then translate.
    static Affine2 FromPose(Vec2 position, float degrees, Vec2 scale) {
        Vec2 x = Vec2{scale.x, 0.0f}.Rotated(degrees);
        Vec2 y = Vec2{0.0f, scale.y}.Rotated(degrees);
        return {x, y, position};
    }
    /// Maps world points into the frame of a rigid pose (position, rotation).
    static Affine2 InverseRigid(Vec2 position, float degrees) {
        Vec2 x = Vec2{1.0f, 0.0f}.Rotated(-degrees);
        Vec2 y = Vec2{0.0f, 1.0f}.Rotated(-degrees);
        Affine2 r{x, y, {}};
        r.translation = -r.Apply(position);
        return r;
    }
    static Affine2 Translation(Vec2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }
};

/// The local-to-world map of a Transform, through its parents.
inline Affine2 WorldMatrix(const Transform& t) {
    Affine2 local = Affine2::FromPose(t.localPosition, t.localRotation, t.localScale);
    const Transform* parent = t.parent();
    return parent ? local.Then(WorldMatrix(*parent)) : local;
}

}  // namespace dw::detail
