/*
 * Stores a corner and a size, and derives the far edges from them on demand.
 */
#pragma once
// Axis-aligned rectangle: position is the minimum corner.
#include <algorithm>

#include "engine/core/Vec2.h"

namespace dw {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;

    constexpr float xMax() const { return x + w; }
    constexpr float yMax() const { return y + h; }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    // Half-open: the minimum edges are inside and the maximum edges outside, so a point on the
    // border of two adjoining rectangles belongs to one.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h;
    }
    // Strict comparisons: rectangles that only share an edge do not overlap.
    constexpr bool Overlaps(const Rect& o) const {
        return x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    static constexpr Rect FromMinMax(Vec2 min, Vec2 max) {
        return {min.x, min.y, max.x - min.x, max.y - min.y};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace dw
