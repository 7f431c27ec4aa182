#pragma once
// A uniform grid over the bounds of renderers that do not move (ground, roads,
// buildings, trees), so collecting a frame visits only the cells under the view
// instead of every sprite of the map.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Rect.h"

namespace dw {

class Renderer;

class StaticGrid {
public:
    explicit StaticGrid(float cellSize = 8.0f) : cellSize_(cellSize) {}

    /// Files `r` under every cell its bounds touch (very large bounds go to a
    /// list checked every frame instead).
    void Insert(Renderer* r, const Rect& bounds);
    /// Removes `r`, which must have been inserted with these bounds.
    void Remove(Renderer* r, const Rect& bounds);
    /// Appends each renderer whose bounds overlap `view`, once.
    void Query(const Rect& view, std::vector<Renderer*>& out);
    /// Appends every renderer, once.
    void All(std::vector<Renderer*>& out);
    std::size_t size() const { return count_; }

private:
    struct CellRange {
        int x0, y0, x1, y1;
        long long cells() const { return (long long)(x1 - x0 + 1) * (y1 - y0 + 1); }
    };
    static constexpr long long kMaxCellsPerEntry = 64;
    CellRange Cells(const Rect& r) const;
    static std::uint64_t Key(int x, int y) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) |
               static_cast<std::uint32_t>(y);
    }
    void Visit(Renderer* r, const Rect& view, std::vector<Renderer*>& out);

    float cellSize_;
    std::unordered_map<std::uint64_t, std::vector<Renderer*>> cells_;
    std::vector<Renderer*> large_;
    std::size_t count_ = 0;
    std::uint32_t stamp_ = 0;
};

}  // namespace dw
