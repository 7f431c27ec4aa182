#pragma once
// The fixed sizes of the craft panel that content must fit: the shelf of read
// books (a save remembers exactly this many) and the slots of one recipe block.
#include <cstddef>

namespace dw {

/// Read recipe books are kept on a shelf of this many slots.
inline constexpr std::size_t kLearnedBooksSlots = 18;
/// A recipe block shows at most this many materials and results.
inline constexpr std::size_t kRecipeInputSlots = 5;
inline constexpr std::size_t kRecipeOutputSlots = 3;

}  // namespace dw
