#pragma once
// One convex piece of a collider's shape, in some frame (world space, or a
// body's local space): a circle, or a counter-clockwise polygon of at most
// kMaxVertices points. A collider is one or more pieces.
#include <algorithm>
#include <array>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"

namespace dw {

struct ColliderShape {
    static constexpr int kMaxVertices = 8;

    enum class Kind { Circle, Polygon };
    Kind kind = Kind::Polygon;
    Vec2 center;                              // circle
    float radius = 0.0f;                      // circle
    std::array<Vec2, kMaxVertices> points{};  // polygon, counter-clockwise
    int count = 0;
};

/// The box around all pieces; an empty rect for no pieces.
inline Rect BoundsOf(const std::vector<ColliderShape>& shapes) {
    if (shapes.empty()) return {};
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    auto grow = [&](Vec2 p, float r) {
        lo = {std::min(lo.x, p.x - r), std::min(lo.y, p.y - r)};
        hi = {std::max(hi.x, p.x + r), std::max(hi.y, p.y + r)};
    };
    for (const ColliderShape& s : shapes) {
        if (s.kind == ColliderShape::Kind::Circle) grow(s.center, s.radius);
        for (int i = 0; i < s.count; ++i)
            grow(s.points[i], 0.0f);
    }
    return Rect::FromMinMax(lo, hi);
}

}  // namespace dw
