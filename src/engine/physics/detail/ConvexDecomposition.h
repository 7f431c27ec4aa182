#pragma once
// Splits a simple polygon outline into convex counter-clockwise pieces small
// enough for Box2D: ear clipping into triangles, then merging neighbours while
// the union stays convex and within the vertex limit.
#include <vector>

#include "engine/core/Vec2.h"

namespace dw::detail {

enum class OutlineError { None, TooFewPoints, NoArea, SelfIntersecting, CannotSplit };

struct Decomposition {
    std::vector<std::vector<Vec2>> pieces;
    OutlineError error = OutlineError::None;
};

/// Points closer than about half a centimetre count as one; collinear points are dropped.
Decomposition DecomposeOutline(const std::vector<Vec2>& outline, int maxVertices);

/// A short English reason for a refused outline.
const char* Describe(OutlineError error);

}  // namespace dw::detail
