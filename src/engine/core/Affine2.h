#pragma once
// A 2D affine map: a 2x2 linear part given by its columns (where the local x
// and y axes go) and the image of the origin. Physics places collider shapes
// with it, rendering places sprite corners and the UI places widgets, so all
// three compose, invert and round alike.
#include <cmath>

#include "engine/core/Angles.h"
#include "engine/core/Vec2.h"

namespace dw {

struct Affine2 {
    Vec2 ax{1.0f, 0.0f};
    Vec2 ay{0.0f, 1.0f};
    Vec2 origin{};

    Vec2 Apply(Vec2 p) const {
        return {ax.x * p.x + ay.x * p.y + origin.x, ax.y * p.x + ay.y * p.y + origin.y};
    }
    /// The linear part only: for offsets and sizes.
    Vec2 ApplyVector(Vec2 v) const { return {ax.x * v.x + ay.x * v.y, ax.y * v.x + ay.y * v.y}; }

    /// This map after `o` (o is applied first).
    Affine2 operator*(const Affine2& o) const {
        return {ApplyVector(o.ax), ApplyVector(o.ay), Apply(o.origin)};
    }
    /// This map first, then `outer`.
    Affine2 Then(const Affine2& outer) const { return outer * *this; }

    /// Negative for a mirrored map.
    float Determinant() const { return ax.x * ay.y - ay.x * ax.y; }
    /// False for a collapsed (zero-scale) map, which has no useful inverse.
    bool IsInvertible() const { return std::abs(Determinant()) >= 1e-12f; }
    /// The inverse; a collapsed map inverts to the identity rather than infinities.
    Affine2 Inverse() const {
        if (!IsInvertible()) return {};
        const float inv = 1.0f / Determinant();
        Affine2 r{{ay.y * inv, -ax.y * inv}, {-ay.x * inv, ax.x * inv}, {}};
        r.origin = -r.ApplyVector(origin);
        return r;
    }
    /// The average linear scale (the square root of the area's scale), for font sizes.
    float UniformScale() const { return std::sqrt(std::abs(Determinant())); }
    /// The largest stretch of a unit length along an axis (how a circle's radius grows).
    float MaxScale() const { return std::fmax(ax.Length(), ay.Length()); }

    static Affine2 Translation(Vec2 t) { return {{1.0f, 0.0f}, {0.0f, 1.0f}, t}; }
    static Affine2 Scaling(Vec2 s) { return {{s.x, 0.0f}, {0.0f, s.y}, {}}; }
    /// Counter-clockwise as seen on a screen whose y axis points down.
    static Affine2 ScreenRotation(float degrees) {
        const float r = degrees * kDegToRad;
        const float c = std::cos(r), s = std::sin(r);
        return {{c, -s}, {s, c}, {}};
    }
    /// Scale, then rotate counter-clockwise (y up) by `degrees`, then translate.
    static Affine2 FromPose(Vec2 position, float degrees, Vec2 scale) {
        // Most scenery is not rotated: skip the trigonometry for it.
        float c = 1.0f, s = 0.0f;
        if (degrees != 0.0f) {
            const float r = degrees * kDegToRad;
            c = std::cos(r);
            s = std::sin(r);
        }
        return {{c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}, position};
    }
    /// Maps world points into the frame of a rigid pose (position, rotation).
    static Affine2 InverseRigid(Vec2 position, float degrees) {
        const Vec2 x = Vec2{1.0f, 0.0f}.Rotated(-degrees);
        const Vec2 y = Vec2{0.0f, 1.0f}.Rotated(-degrees);
        Affine2 r{x, y, {}};
        r.origin = -r.Apply(position);
        return r;
    }
};

}  // namespace dw
