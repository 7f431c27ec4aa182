#pragma once
// A crafting recipe: what it consumes or wears (materials) and what it makes
// (results), each a list of item templates with amounts.
#include <cstdint>
#include <string>
#include <vector>

namespace dw {

class Item;

/// One entry of a recipe. A non-zero `ChangeDurability` marks a tool: it must be
/// present and is worn by that many percent points instead of being consumed.
struct ItemAmount {
    const dw::Item* Item = nullptr;  // a catalogue template
    std::uint8_t Amount = 1;
    float ChangeDurability = 0.0f;
};

struct Recipes {
    std::string ID;
    std::string Name;  // authoring label only
    std::vector<ItemAmount> Materials;
    std::vector<ItemAmount> Results;
};

}  // namespace dw
