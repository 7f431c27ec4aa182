/*
 * Builds shapes as distance functions paired with bounding boxes. The basic shapes compute a
 * distance directly, and the modifiers wrap copies of existing fields in a new function, so a
 * result does not depend on the shapes it came from. Each wrapper adds a call per sample, so deep
 * chains cost more to evaluate. Whenever a field changes, its box has to change with it so that it
 * still encloses the shape.
 */
#include "Shape.h"

#include <algorithm>
#include <cmath>

namespace dw::art {

namespace {
constexpr float kPi = 3.14159265f;

Box Grow(Box b, float d) {
    return {b.x0 - d, b.y0 - d, b.x1 + d, b.y1 + d};
}
Box Merge(Box a, Box b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

float SegmentDistance(V2 p, V2 a, V2 b) {
    V2 pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    // Clamping keeps the nearest point on the segment: from (0,0) to (10,0), point (13,4) gives h
    // = 1 and distance 5. A zero-length segment counts as a point, which avoids dividing by zero.
    float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    return Length(pa - ba * h);
}
}  // namespace

float Dot(V2 a, V2 b) {
    return a.x * b.x + a.y * b.y;
}
float Length(V2 a) {
    return std::sqrt(a.x * a.x + a.y * a.y);
}

V2 Rotate(V2 p, V2 pivot, float degrees) {
    float r = degrees * kPi / 180.0f;
    float c = std::cos(r), s = std::sin(r);
    V2 d = p - pivot;
    // With y pointing down this matrix turns clockwise: (1,0) by 90 degrees becomes (0,1), which
    // is below the pivot.
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

Shape Shape::Circle(V2 c, float r) {
    return Shape([=](V2 p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Shape::Ellipse(V2 c, float rx, float ry) {
    // Scaled-circle distance; exact enough for one-pixel anti-aliasing.
    float m = std::min(rx, ry);
    return Shape(
        [=](V2 p) {
            V2 q{(p.x - c.x) / rx, (p.y - c.y) / ry};
            float k = Length(q);
            // The gradient is undefined at the centre, so the shorter radius is returned there as
            // the depth.
            if (k < 1e-6f) return -m;
            // Gradient-corrected estimate keeps the edge width even on long ellipses.
            V2 g{q.x / (rx * k), q.y / (ry * k)};
            // With radii 10 and 5, a point 20 px right of the centre has k = 2 and gradient 0.1,
            // giving 1 / 0.1 = 10 px outside.
            return (k - 1) / std::max(Length(g), 1e-6f);
        },
        {c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

Shape Shape::RoundRect(V2 c, V2 half, float radius) {
    // A radius larger than half the shorter side would push the corner circles past the centre.
    radius = std::min({radius, half.x, half.y});
    return Shape(
        [=](V2 p) {
            float qx = std::fabs(p.x - c.x) - half.x + radius;
            float qy = std::fabs(p.y - c.y) - half.y + radius;
            float outside = Length({std::max(qx, 0.0f), std::max(qy, 0.0f)});
            // The first term measures from the inner corner centres and the second covers points
            // deeper inside. With half size (10,5) and radius 2, a point 13 px right of the centre
            // gives 5 + 0 - 2 = 3.
            return outside + std::min(std::max(qx, qy), 0.0f) - radius;
        },
        {c.x - half.x, c.y - half.y, c.x + half.x, c.y + half.y});
}

Shape Shape::Rect(float x, float y, float w, float h, float radius) {
    return RoundRect({x + w / 2, y + h / 2}, {w / 2, h / 2}, radius);
}

Shape Shape::Capsule(V2 a, V2 b, float r) {
    return Shape([=](V2 p) { return SegmentDistance(p, a, b) - r; },
                 {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
                  std::max(a.y, b.y) + r});
}

Shape Shape::Polygon(std::vector<V2> pts) {
    // Starts inside out so that the first point replaces all four sides.
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (V2 p : pts)
        b = Merge(b, {p.x, p.y, p.x, p.y});
    return Shape(
        [pts = std::move(pts)](V2 p) {
            float d = 1e9f;
            bool inside = false;
            for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
                d = std::min(d, SegmentDistance(p, pts[j], pts[i]));
                const V2 &a = pts[i], &c = pts[j];
                // Counts edges crossed by a ray to the right; an odd count means inside. The
                // strict comparison on both ends counts a shared vertex once and skips horizontal
                // edges, which would divide by zero.
                if ((a.y > p.y) != (c.y > p.y) &&
                    p.x < (c.x - a.x) * (p.y - a.y) / (c.y - a.y) + a.x)
                    inside = !inside;
            }
            return inside ? -d : d;
        },
        b);
}

Shape Shape::Arc(V2 c, float r, float w, float a0, float a1) {
    float ra0 = a0 * kPi / 180, ra1 = a1 * kPi / 180;
    V2 e0{c.x + std::cos(ra0) * r, c.y + std::sin(ra0) * r};
    V2 e1{c.x + std::cos(ra1) * r, c.y + std::sin(ra1) * r};
    // Wraps the sweep into 0 to 360: from 350 to 10 gives 20. Equal angles, or 0 to 360, come out
    // as 0 and are taken as a full ring.
    float span = std::fmod(std::fmod(a1 - a0, 360.0f) + 360.0f, 360.0f);
    if (span == 0) span = 360;
    return Shape(
        [=](V2 p) {
            V2 d = p - c;
            float ang = std::atan2(d.y, d.x) * 180 / kPi;
            float rel = std::fmod(std::fmod(ang - a0, 360.0f) + 360.0f, 360.0f);
            if (rel <= span) return std::fabs(Length(d) - r) - w / 2;
            // Beyond the sweep the nearer end point counts, which gives the stroke round caps.
            return std::min(Length(p - e0), Length(p - e1)) - w / 2;
        },
        {c.x - r - w, c.y - r - w, c.x + r + w, c.y + r + w});
}

Shape Shape::Rotated(V2 pivot, float degrees) const {
    Field f = field_;
    V2 corners[4] = {{bounds_.x0, bounds_.y0},
                     {bounds_.x1, bounds_.y0},
                     {bounds_.x0, bounds_.y1},
                     {bounds_.x1, bounds_.y1}};
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (V2 c : corners) {
        V2 q = Rotate(c, pivot, degrees);
        b = Merge(b, {q.x, q.y, q.x, q.y});
    }
    // Turning the sample point backwards has the same effect as turning the shape forwards. The
    // new box encloses the turned corners, so a 10x4 box at 45 degrees becomes about 9.9 px
    // square.
    return Shape([=](V2 p) { return f(Rotate(p, pivot, -degrees)); }, b);
}

Shape Shape::Translated(V2 d) const {
    Field f = field_;
    return Shape([=](V2 p) { return f(p - d); },
                 {bounds_.x0 + d.x, bounds_.y0 + d.y, bounds_.x1 + d.x, bounds_.y1 + d.y});
}

Shape Shape::Expanded(float d) const {
    Field f = field_;
    // Shrinking keeps the old box, which is larger than needed but still encloses the shape.
    return Shape([=](V2 p) { return f(p) - d; }, Grow(bounds_, std::max(d, 0.0f)));
}

Shape Shape::Union(const Shape& o) const {
    Field a = field_, b = o.field_;
    return Shape([=](V2 p) { return std::min(a(p), b(p)); }, Merge(bounds_, o.bounds_));
}

Shape Shape::Subtract(const Shape& o) const {
    Field a = field_, b = o.field_;
    // Cutting can only remove area, so the first shape's box still holds.
    return Shape([=](V2 p) { return std::max(a(p), -b(p)); }, bounds_);
}

Shape Shape::Intersect(const Shape& o) const {
    Field a = field_, b = o.field_;
    // Boxes that do not overlap give an inverted result, with a lower bound above its upper one.
    Box bb{std::max(bounds_.x0, o.bounds_.x0), std::max(bounds_.y0, o.bounds_.y0),
           std::min(bounds_.x1, o.bounds_.x1), std::min(bounds_.y1, o.bounds_.y1)};
    return Shape([=](V2 p) { return std::max(a(p), b(p)); }, bb);
}

}  // namespace dw::art
