#pragma once
// A set of physics layers as bits (bit n stands for layer n), used to filter
// ray casts and overlap queries. Build one from names with Layers::GetMask.
#include <cstdint>

namespace dw {

struct LayerMask {
    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr explicit LayerMask(std::uint32_t bits) : value(bits) {}

    static constexpr LayerMask Everything() { return LayerMask(0xFFFFFFFFu); }
    static constexpr LayerMask Nothing() { return LayerMask(0u); }
    /// The mask of one layer; an index outside 0..31 gives the empty mask.
    static constexpr LayerMask FromLayer(int layer) {
        return layer >= 0 && layer < 32 ? LayerMask(1u << layer) : LayerMask();
    }

    constexpr bool Contains(int layer) const { return (value & FromLayer(layer).value) != 0; }
    constexpr bool IsEmpty() const { return value == 0; }

    constexpr LayerMask operator|(LayerMask o) const { return LayerMask(value | o.value); }
    constexpr LayerMask operator&(LayerMask o) const { return LayerMask(value & o.value); }
    constexpr LayerMask operator~() const { return LayerMask(~value); }
    constexpr LayerMask& operator|=(LayerMask o) {
        value |= o.value;
        return *this;
    }
    constexpr bool operator==(const LayerMask&) const = default;
};

}  // namespace dw
