/*
 * Keeps keyframes in time order and evaluates a cubic Hermite curve through them, holding the end
 * values outside their range. Evaluate's binary search relies on the order that the constructor,
 * AddKey and MoveKey keep.
 */
#include "engine/core/Curve.h"

#include <algorithm>

namespace dw {

Curve::Curve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    Sort();
}

void Curve::Sort() {
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int Curve::AddKey(Keyframe key) {
    // A key goes after those with an equal time, which matches the stable sort.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

int Curve::MoveKey(int index, Keyframe key) {
    if (index < 0 || index >= KeyCount()) return -1;
    keys_.erase(keys_.begin() + index);
    return AddKey(key);
}

float Curve::Evaluate(float t) const {
    if (keys_.empty()) return 0.0f;
    // Written as "not after the first key" so that NaN lands here too.
    if (!(t > keys_.front().time)) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t,
                               [](float x, const Keyframe& k) { return x < k.time; });
    // t lies strictly between the first and last times here, so hi is neither begin nor end.
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0.0f) return b.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are slopes per unit of time, hence the dt factor. Keys (0, 0) and (2, 10) with zero
    // tangents give 5 at t = 1.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

}  // namespace dw
