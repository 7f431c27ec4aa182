#pragma once
// One problem found while loading authored content, located like a compiler
// error: the file, the entry in it and the key path inside the entry. Every
// loader (items, world, tuning, prefabs, asset manifests) reports through these,
// and any one of them refuses the start.
#include <string>
#include <vector>

namespace dw {

class Log;

struct ContentError {
    std::string file;     // e.g. "data/items/food.json"
    std::string entry;    // e.g. item "3f2a..." or recipe #4; may be empty
    std::string keyPath;  // e.g. Materials[1].Item, or /children/3 in prefabs
    std::string message;

    /// "file: entry: keyPath: message", leaving out the parts that are empty.
    std::string ToString() const;
    bool operator==(const ContentError&) const = default;
};

using ContentErrors = std::vector<ContentError>;

/// Logs each error as one line; returns how many there were.
std::size_t LogContentErrors(const ContentErrors& errors, Log& log);

}  // namespace dw
