#pragma once
// The occupancy grid of the map: MapLength x MapLength cells of 2 x 2 world
// units, each holding at most one map object (a location or a road piece).
// Cells hold the objects, not their map components, so a road that has lost its
// growth component still occupies its cell as scenery. The grid outlives the
// scene, so a cell holds a handle: it reads empty once its object is destroyed.
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;

class MapGrid {
public:
    /// An empty grid for a map spanning [-mapLength, mapLength) on both axes.
    void Reset(int mapLength);
    int mapLength() const { return mapLength_; }

    /// The cell of a world position: ((trunc(x) + L) div 2, (trunc(y) + L) div 2),
    /// or nothing outside the grid.
    std::optional<Vec2i> CellOf(Vec2 position) const;
    /// The same for integer coordinates: ((x + L) div 2, (y + L) div 2).
    std::optional<Vec2i> CellOf(int x, int y) const;

    /// The object in a cell, or nullptr (also outside the grid, and once it is destroyed).
    GameObject* Get(Vec2i cell) const;
    /// Puts `object` in the cell, replacing what was there; ignores cells outside.
    void Set(Vec2i cell, GameObject* object);
    /// Empties the cell if it still holds `object`.
    void Release(Vec2i cell, const GameObject* object);
    /// Forgets every object (their scene is going away), keeping the size.
    void Clear();
    /// The number of cells holding a live object.
    int OccupiedCount() const;

private:
    bool Inside(Vec2i cell) const {
        return cell.x >= 0 && cell.y >= 0 && cell.x < mapLength_ && cell.y < mapLength_;
    }
    int mapLength_ = 0;
    std::vector<ObjectRef<GameObject>> cells_;
};

}  // namespace dw
