/*
 * Looks a pair up by hashing its key to a home cell and stepping forward, wrapping at the end,
 * until the key or a never-used cell turns up. Insert does not check for an existing key, so
 * callers must not add one that is already present; 0 and UINT64_MAX are reserved as cell markers.
 */
#pragma once
// An open-addressing map from a collider pair's key (never 0) to a slot in the
// contact tracker's pair list: a flat array probed linearly, with tombstones,
// grown to stay at most half full.
#include <cstdint>
#include <vector>

namespace dw::detail {

class PairIndex {
public:
    static constexpr std::uint32_t kNone = UINT32_MAX;

    std::uint32_t Find(std::uint64_t key) const {
        if (cells_.empty()) return kNone;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            const Cell& c = cells_[i];
            if (c.key == key) return c.slot;
            if (c.key == kEmpty) return kNone;
        }
    }
    void Insert(std::uint64_t key, std::uint32_t slot) {
        // Tombstones count too, since searches must step over them; this keeps an empty cell for a
        // search to stop at. With 16 cells the ninth used one triggers Grow: 8 live keys give 64
        // cells, but 1 live key keeps 16.
        if ((used_ + 1) * 2 > cells_.size()) Grow();
        std::size_t i = Home(key);
        while (cells_[i].key != kEmpty && cells_[i].key != kTombstone)
            i = (i + 1) & mask_;
        if (cells_[i].key == kEmpty) ++used_;
        cells_[i] = {key, slot};
    }
    void Erase(std::uint64_t key) {
        if (cells_.empty()) return;
        for (std::size_t i = Home(key);; i = (i + 1) & mask_) {
            Cell& c = cells_[i];
            if (c.key == key) {
                // Marking it empty would cut off keys placed further along the same run.
                c.key = kTombstone;
                return;
            }
            if (c.key == kEmpty) return;
        }
    }

private:
    static constexpr std::uint64_t kEmpty = 0;
    static constexpr std::uint64_t kTombstone = UINT64_MAX;
    struct Cell {
        std::uint64_t key = kEmpty;
        std::uint32_t slot = kNone;
    };

    std::size_t Home(std::uint64_t key) const {
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask_;
    }
    void Grow() {
        std::vector<Cell> old;
        old.swap(cells_);
        std::size_t live = 0;
        for (const Cell& c : old)
            live += c.key != kEmpty && c.key != kTombstone;
        std::size_t size = 16;
        while (size < (live + 1) * 4)
            size *= 2;
        cells_.assign(size, Cell{});
        mask_ = size - 1;
        used_ = 0;
        // The new table is at most a quarter full, so these inserts do not call Grow again.
        for (const Cell& c : old)
            if (c.key != kEmpty && c.key != kTombstone) Insert(c.key, c.slot);
    }

    std::vector<Cell> cells_;
    std::size_t mask_ = 0;
    std::size_t used_ = 0;  // cells not empty (live or tombstone)
};

}  // namespace dw::detail
