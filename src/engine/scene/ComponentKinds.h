#pragma once
// Marks for the few interfaces that passes over many objects look for every
// frame (the UI's hit test and event delivery). An interface or base class is
// marked by deriving from the empty KindTag<bit>; a component's bits are read
// from its type when it is added, and each object keeps the union of its
// components' bits. A pass then asks a word instead of casting every
// component. The layer that owns the interfaces assigns the bits
// (engine/ui/UiKinds.h); the scene only keeps them.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace dw {

using ComponentKinds = std::uint32_t;

inline constexpr int kComponentKindBits = 32;

/// Empty base that gives every type deriving from it the kind bit `Bit`.
template <int Bit>
struct KindTag {
    static_assert(Bit >= 0 && Bit < kComponentKindBits);
};

/// The kind bits of `T`: one for each KindTag among its bases.
template <typename T>
constexpr ComponentKinds KindsOf() {
    return []<std::size_t... I>(std::index_sequence<I...>) {
        return ((std::is_base_of_v<KindTag<static_cast<int>(I)>, T> ? ComponentKinds{1} << I
                                                                    : ComponentKinds{0}) |
                ...);
    }
    (std::make_index_sequence<kComponentKindBits>{});
}

/// Whether something with the kinds `have` may be a `need`: every T carries
/// all of KindsOf<T>(), so a miss rules it out without a cast.
constexpr bool MayBe(ComponentKinds have, ComponentKinds need) {
    return (have & need) == need;
}

}  // namespace dw
