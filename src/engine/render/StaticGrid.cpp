/*
 * Indexes renderers by the grid cells their bounds cover, so a query reads only the cells under a
 * view. Entries covering too many cells sit in one separate list that every query walks. A
 * renderer may be listed in several cells, so each query takes a new stamp and marks renderers
 * with it to report them once.
 */
#include "engine/render/StaticGrid.h"

#include <algorithm>

#include "engine/core/GridCell.h"
#include "engine/render/Renderer.h"

namespace dw {

StaticGrid::CellRange StaticGrid::Cells(const Rect& r) const {
    return {GridCell(r.x, cellSize_), GridCell(r.y, cellSize_), GridCell(r.xMax(), cellSize_),
            GridCell(r.yMax(), cellSize_)};
}

void StaticGrid::Insert(Renderer* r, const Rect& bounds) {
    ++count_;
    const CellRange c = Cells(bounds);
    // Eight by eight cells (64) are still filed by cell; nine by eight (72) go to the large list.
    if (c.cells() > kMaxCellsPerEntry) {
        large_.push_back(r);
        return;
    }
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x)
            cells_[Key(x, y)].push_back(r);
}

// The bounds decide both the list and the cells searched, so different bounds from those at
// insertion could miss entries.
void StaticGrid::Remove(Renderer* r, const Rect& bounds) {
    const CellRange c = Cells(bounds);
    if (c.cells() > kMaxCellsPerEntry) {
        if (std::erase(large_, r)) --count_;
        return;
    }
    bool found = false;
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) {
            auto it = cells_.find(Key(x, y));
            if (it == cells_.end()) continue;
            auto& list = it->second;
            // Overwriting with the last entry avoids shifting the rest, so the order within a cell
            // is not kept.
            if (auto at = std::find(list.begin(), list.end(), r); at != list.end()) {
                *at = list.back();
                list.pop_back();
                found = true;
            }
            if (list.empty()) cells_.erase(it);
        }
    if (found) --count_;
}

void StaticGrid::Visit(Renderer* r, const Rect& view, std::vector<Renderer*>& out) {
    if (r->visitStamp_ == stamp_) return;  // already seen through another cell
    r->visitStamp_ = stamp_;
    const Rect& b = r->staticBounds_;
    // Edges that merely touch count as overlap.
    if (b.xMax() >= view.x && b.x <= view.xMax() && b.yMax() >= view.y && b.y <= view.yMax())
        out.push_back(r);
}

void StaticGrid::All(std::vector<Renderer*>& out) {
    ++stamp_;
    auto add = [&](Renderer* r) {
        if (r->visitStamp_ == stamp_) return;
        r->visitStamp_ = stamp_;
        out.push_back(r);
    };
    for (Renderer* r : large_)
        add(r);
    for (auto& [key, list] : cells_)
        for (Renderer* r : list)
            add(r);
}

void StaticGrid::Query(const Rect& view, std::vector<Renderer*>& out) {
    ++stamp_;
    for (Renderer* r : large_)
        Visit(r, view, out);
    const CellRange c = Cells(view);
    for (int y = c.y0; y <= c.y1; ++y)
        for (int x = c.x0; x <= c.x1; ++x) {
            auto it = cells_.find(Key(x, y));
            if (it == cells_.end()) continue;
            for (Renderer* r : it->second)
                Visit(r, view, out);
        }
}

}  // namespace dw
