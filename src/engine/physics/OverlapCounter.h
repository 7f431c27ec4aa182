#pragma once
// Counts how many of an object's own colliders overlap each other collider,
// so an object with several colliders (a body and a reach, a body and a bullet
// catcher) reacts once per thing it touches: on the first enter and the last
// exit.
#include <algorithm>
#include <utility>
#include <vector>

namespace dw {

class Collider2D;

class OverlapCounter {
public:
    /// True when `other` was not touched before.
    bool Enter(const Collider2D& other) {
        auto it = Find(other);
        if (it != touching_.end()) {
            ++it->second;
            return false;
        }
        touching_.emplace_back(&other, 1);
        return true;
    }
    /// True when this was the last overlap with `other` (false for one never entered).
    bool Exit(const Collider2D& other) {
        auto it = Find(other);
        if (it == touching_.end() || --it->second > 0) return false;
        touching_.erase(it);
        return true;
    }

private:
    using Entry = std::pair<const Collider2D*, int>;
    std::vector<Entry>::iterator Find(const Collider2D& other) {
        return std::find_if(touching_.begin(), touching_.end(),
                            [&](const Entry& e) { return e.first == &other; });
    }
    std::vector<Entry> touching_;
};

}  // namespace dw
