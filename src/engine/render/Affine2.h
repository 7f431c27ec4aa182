#pragma once
// A 2D affine transform (2x2 linear part and a translation), built once per
// object per frame so corners are placed without walking the parent chain again.
#include <cmath>

#include "engine/core/Vec2.h"
#include "engine/scene/GameObject.h"

namespace dw {

struct Affine2 {
    // Columns: where the local x and y axes go, and the origin.
    Vec2 ax{1, 0}, ay{0, 1}, origin{};

    Vec2 Apply(Vec2 p) const {
        return {ax.x * p.x + ay.x * p.y + origin.x, ax.y * p.x + ay.y * p.y + origin.y};
    }
    Vec2 ApplyVector(Vec2 v) const { return {ax.x * v.x + ay.x * v.y, ax.y * v.x + ay.y * v.y}; }
    Affine2 operator*(const Affine2& o) const {
        return {ApplyVector(o.ax), ApplyVector(o.ay), Apply(o.origin)};
    }
    /// The inverse; a degenerate (zero-scale) transform gives the identity.
    Affine2 Inverse() const {
        float det = ax.x * ay.y - ay.x * ax.y;
        if (std::abs(det) < 1e-12f) return {};
        float inv = 1.0f / det;
        Affine2 r{{ay.y * inv, -ax.y * inv}, {-ay.x * inv, ax.x * inv}, {}};
        r.origin = -r.ApplyVector(origin);
        return r;
    }

    static Affine2 Local(const Transform& t) {
        // Most scenery is not rotated: skip the trigonometry for it.
        float c = 1.0f, s = 0.0f;
        if (t.localRotation != 0.0f) {
            float rad = t.localRotation * 0.017453292f;
            c = std::cos(rad);
            s = std::sin(rad);
        }
        return {{c * t.localScale.x, s * t.localScale.x},
                {-s * t.localScale.y, c * t.localScale.y},
                t.localPosition};
    }
    /// Local-to-world transform of `t` through its parents.
    static Affine2 World(const Transform& t) {
        Affine2 m = Local(t);
        for (const Transform* p = t.parent(); p; p = p->parent())
            m = Local(*p) * m;
        return m;
    }
};

}  // namespace dw
