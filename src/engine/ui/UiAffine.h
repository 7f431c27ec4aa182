#pragma once
// A 2D affine transform (2×2 linear part plus translation) in screen space,
// y down. Widgets compose these down the tree so rotation and scale of a
// panel carry over to everything inside it.
#include <cmath>

#include "engine/core/Vec2.h"

namespace dw {

struct UiAffine {
    // Maps (x, y) to (a·x + c·y + tx, b·x + d·y + ty).
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static UiAffine Translate(Vec2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static UiAffine Scale(Vec2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    /// Counter-clockwise as seen on the screen (y points down).
    static UiAffine Rotate(float degrees) {
        float r = degrees * 0.017453292f;
        float cs = std::cos(r), sn = std::sin(r);
        return {cs, -sn, sn, cs, 0, 0};
    }

    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// The linear part only: for offsets and sizes.
    Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

    /// This transform after `o` (o is applied first).
    UiAffine operator*(const UiAffine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    float Determinant() const { return a * d - b * c; }
    /// False for a collapsed (zero-scale) transform, which has no useful inverse.
    bool IsInvertible() const { return std::abs(Determinant()) >= 1e-12f; }
    /// Degenerate transforms (zero scale) invert to identity rather than infinities.
    UiAffine Inverse() const {
        if (!IsInvertible()) return {};
        float inv = 1.0f / Determinant();
        UiAffine r{d * inv, -b * inv, -c * inv, a * inv, 0, 0};
        r.tx = -(r.a * tx + r.c * ty);
        r.ty = -(r.b * tx + r.d * ty);
        return r;
    }
    /// The average linear scale, used for font sizes.
    float UniformScale() const { return std::sqrt(std::abs(Determinant())); }
};

}  // namespace dw
