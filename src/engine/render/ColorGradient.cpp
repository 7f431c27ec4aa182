/*
 * Keeps colour keys sorted by time, which Evaluate's binary search relies on, and blends the two
 * keys around the asked time.
 */
#include "engine/render/ColorGradient.h"

#include <algorithm>

namespace dw {

ColorGradient::ColorGradient(std::vector<Key> keys) : keys_(std::move(keys)) {
    Sort();
}

void ColorGradient::AddKey(float time, Color color) {
    keys_.push_back({time, color});
    Sort();
}

void ColorGradient::Sort() {
    // Stable, so keys with equal times keep their insertion order and form a hard step.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
}

Color ColorGradient::Evaluate(float t) const {
    if (keys_.empty()) return Color::White();
    if (t <= keys_.front().time) return keys_.front().color;
    if (t >= keys_.back().time) return keys_.back().color;
    // The returns above guarantee a key on both sides of t here.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), t,
                                 [](float v, const Key& k) { return v < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    float span = b.time - a.time;
    return span > 0 ? Color::Lerp(a.color, b.color, (t - a.time) / span) : b.color;
}

}  // namespace dw
