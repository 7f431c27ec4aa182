#pragma once
// The cell of a uniform grid that a coordinate falls in, shared by the spatial
// grids of the renderer and the physics scenery.
#include <algorithm>
#include <cmath>

namespace dw {

/// floor(v / cellSize), bounded to +-1e9 so that a huge coordinate cannot
/// overflow the int; NaN gives cell 0.
inline int GridCell(float v, float cellSize) {
    const float cell = std::floor(v / cellSize);
    if (std::isnan(cell)) return 0;
    return static_cast<int>(std::clamp(cell, -1.0e9f, 1.0e9f));
}

}  // namespace dw
