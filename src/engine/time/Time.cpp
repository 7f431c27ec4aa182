/*
 * Turns real frame durations into clamped, scaled game time and splits that time into whole fixed
 * steps.
 */
#include "engine/time/Time.h"

#include <algorithm>

namespace dw {

void Time::BeginFrame(float realSeconds) {
    realSeconds = std::max(0.0f, realSeconds);
    unscaledDeltaTime = realSeconds;
    unscaledTime += realSeconds;
    deltaTime = std::min(realSeconds, maximumDeltaTime) * std::max(0.0f, timeScale);
    time += deltaTime;
    ++frameCount;
}

int FixedStepAccumulator::Advance(float scaledDelta, float fixedDelta) {
    if (fixedDelta <= 0.0f) return 0;
    accumulated_ += std::max(0.0f, scaledDelta);
    int steps = 0;
    while (accumulated_ >= fixedDelta && steps < maxSteps_) {
        accumulated_ -= fixedDelta;
        ++steps;
    }
    // At the cap the whole backlog goes, fraction included: 0.25 s at 0.02 runs 8 steps and drops
    // 0.09.
    if (steps == maxSteps_ && accumulated_ >= fixedDelta) accumulated_ = 0.0f;
    return steps;
}

}  // namespace dw
