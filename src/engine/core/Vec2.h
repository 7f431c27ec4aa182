/*
 * Plain value arithmetic: the binary operators return new vectors, while the compound ones change
 * the left side and return it. Much of it is constexpr; what needs a square root, sine or cosine
 * is not. The float and int types do not convert into each other, so going from a position to a
 * cell takes an explicit step.
 */
#pragma once
// Small value types for 2D positions and directions (floats) and grid cells (ints).
#include <cmath>

#include "engine/core/Angles.h"

namespace dw {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vec2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    // Exact comparison per component, with no tolerance for rounding.
    constexpr bool operator==(const Vec2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Needs no square root; compare it with a squared distance, so 25 for a reach of 5.
    constexpr float LengthSqr() const { return x * x + y * y; }
    /// Unit vector in the same direction; the zero vector stays zero.
    Vec2 Normalized() const {
        float len = Length();
        // Lengths up to 1e-6 also give zero, which avoids dividing by almost nothing. (3, 4) has
        // length 5 and gives (0.6, 0.8).
        return len > 1e-6f ? Vec2{x / len, y / len} : Vec2{};
    }
    static constexpr float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
    /// Rotates counter-clockwise by `degrees`.
    Vec2 Rotated(float degrees) const {
        // With y upwards, 90 degrees takes (1, 0) to about (0, 1); where y grows downwards the
        // same turn looks clockwise.
        float r = degrees * kDegToRad;
        float c = std::cos(r), s = std::sin(r);
        return {x * c - y * s, x * s + y * c};
    }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec2i {
    int x = 0;
    int y = 0;
    constexpr Vec2i() = default;
    constexpr Vec2i(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vec2i operator+(Vec2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2i operator-(Vec2i o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vec2i&) const = default;
};

}  // namespace dw
