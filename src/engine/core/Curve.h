#pragma once
// Keyframe curve: cubic Hermite between keys with in and out tangents, clamped
// to the first and last key outside their range.
#include <vector>

namespace dw {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Keyframe> keys);

    /// Value at `t`; an empty curve gives 0, a NaN `t` the first key's value.
    float Evaluate(float t) const;

    /// Adds a key, keeping keys sorted by time; returns its index.
    int AddKey(Keyframe key);
    /// Replaces key `index` (re-sorting if its time moved); returns the new index,
    /// or -1 when `index` is out of range.
    int MoveKey(int index, Keyframe key);
    int KeyCount() const { return static_cast<int>(keys_.size()); }
    const std::vector<Keyframe>& Keys() const { return keys_; }

private:
    void Sort();
    std::vector<Keyframe> keys_;
};

}  // namespace dw
