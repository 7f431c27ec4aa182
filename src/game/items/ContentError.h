#pragma once
// One problem found while loading authored content, located like a compiler
// error: the file, the entry in it and the key path inside the entry.
#include <string>
#include <vector>

namespace dw {

struct ContentError {
    std::string file;     // e.g. "data/items/food.json"
    std::string entry;    // e.g. item "3f2a..." or recipe #4
    std::string keyPath;  // e.g. Materials[1].Item
    std::string message;

    /// "file: entry: keyPath: message", leaving out the parts that are empty.
    std::string ToString() const;
};

using ContentErrors = std::vector<ContentError>;

}  // namespace dw
