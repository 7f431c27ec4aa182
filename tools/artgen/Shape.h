#pragma once
// Shapes as signed distance fields (pixels, negative inside) with a bounding
// box, so anti-aliased fills, outlines and soft edges all come from one call.
#include <functional>
#include <vector>

namespace dw::art {

struct V2 {
    float x = 0, y = 0;
};
inline V2 operator+(V2 a, V2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline V2 operator-(V2 a, V2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline V2 operator*(V2 a, float k) {
    return {a.x * k, a.y * k};
}
float Dot(V2 a, V2 b);
float Length(V2 a);
/// Turns `p` around `pivot` by `degrees` (clockwise on screen, y down).
V2 Rotate(V2 p, V2 pivot, float degrees);

struct Box {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

class Shape {
public:
    using Field = std::function<float(V2)>;
    Shape() = default;
    Shape(Field field, Box bounds) : field_(std::move(field)), bounds_(bounds) {}

    float Distance(V2 p) const { return field_ ? field_(p) : 1e9f; }
    const Box& bounds() const { return bounds_; }

    static Shape Circle(V2 c, float r);
    static Shape Ellipse(V2 c, float rx, float ry);
    /// Axis-aligned rectangle from its centre and half size, with rounded corners.
    static Shape RoundRect(V2 c, V2 half, float radius = 0);
    /// Rectangle from its top-left corner and size.
    static Shape Rect(float x, float y, float w, float h, float radius = 0);
    /// A stroke between two points with round ends of radius r.
    static Shape Capsule(V2 a, V2 b, float r);
    /// A closed polygon, any winding.
    static Shape Polygon(std::vector<V2> points);
    /// A ring between radius r - w/2 and r + w/2, from angle a0 to a1 degrees (0 = +x, clockwise).
    static Shape Arc(V2 c, float r, float w, float a0, float a1);

    Shape Rotated(V2 pivot, float degrees) const;
    Shape Translated(V2 d) const;
    /// Grows (positive) or shrinks the shape by `d` pixels.
    Shape Expanded(float d) const;
    Shape Union(const Shape& o) const;
    Shape Subtract(const Shape& o) const;
    Shape Intersect(const Shape& o) const;

private:
    Field field_;
    Box bounds_;
};

}  // namespace dw::art
