#include "game/world/MapGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace dw {

void MapGrid::Reset(int mapLength) {
    mapLength_ = std::max(0, mapLength);
    cells_.assign(static_cast<std::size_t>(mapLength_) * mapLength_, ObjectRef<GameObject>{});
}

std::optional<Vec2i> MapGrid::CellOf(Vec2 position) const {
    // Far outside any map a float would not fit an int: it has no cell anyway.
    if (!(std::abs(position.x) < 1e8f && std::abs(position.y) < 1e8f)) return std::nullopt;
    return CellOf(static_cast<int>(std::trunc(position.x)),
                  static_cast<int>(std::trunc(position.y)));
}

std::optional<Vec2i> MapGrid::CellOf(int x, int y) const {
    // Integer division truncates towards zero, as the map's cell rule says; a
    // negative sum is left of the map, so the cell test below rejects it.
    int sx = x + mapLength_, sy = y + mapLength_;
    if (sx < 0 || sy < 0) return std::nullopt;
    Vec2i cell{sx / 2, sy / 2};
    if (!Inside(cell)) return std::nullopt;
    return cell;
}

GameObject* MapGrid::Get(Vec2i cell) const {
    return Inside(cell) ? cells_[static_cast<std::size_t>(cell.y) * mapLength_ + cell.x].Get()
                        : nullptr;
}

void MapGrid::Set(Vec2i cell, GameObject* object) {
    if (Inside(cell)) cells_[static_cast<std::size_t>(cell.y) * mapLength_ + cell.x] = object;
}

void MapGrid::Release(Vec2i cell, const GameObject* object) {
    if (!Inside(cell)) return;
    ObjectRef<GameObject>& slot = cells_[static_cast<std::size_t>(cell.y) * mapLength_ + cell.x];
    if (slot == object) slot.Reset();
}

void MapGrid::Clear() {
    std::fill(cells_.begin(), cells_.end(), ObjectRef<GameObject>{});
}

int MapGrid::OccupiedCount() const {
    return static_cast<int>(
        std::count_if(cells_.begin(), cells_.end(),
                      [](const ObjectRef<GameObject>& o) { return static_cast<bool>(o); }));
}

}  // namespace dw
