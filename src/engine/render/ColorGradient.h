#pragma once
// Colour keys over a normalised time 0..1, linearly interpolated (alpha too);
// used for a particle's colour over its lifetime.
#include <vector>

#include "engine/core/Color.h"

namespace dw {

class ColorGradient {
public:
    struct Key {
        float time = 0;
        Color color;
    };

    ColorGradient() = default;
    explicit ColorGradient(std::vector<Key> keys);

    /// Colour at `t`, clamped to the first and last key; an empty gradient is white.
    Color Evaluate(float t) const;
    void AddKey(float time, Color color);
    bool empty() const { return keys_.empty(); }
    const std::vector<Key>& keys() const { return keys_; }

private:
    void Sort();
    std::vector<Key> keys_;
};

}  // namespace dw
