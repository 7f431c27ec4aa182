#pragma once
// Frame timing: scaled and unscaled clocks, the fixed physics step, and the
// accumulator that turns scaled frame time into a bounded number of fixed steps.
#include <cstdint>

namespace dw {

struct Time {
    /// Multiplies game time; 0 stops scaled time (and fixed steps), 1 is normal.
    float timeScale = 1.0f;
    /// Scaled seconds of the current frame (or fixedDeltaTime inside a fixed step).
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    /// Scaled seconds since start.
    float time = 0.0f;
    float unscaledTime = 0.0f;
    float fixedDeltaTime = 0.02f;
    float fixedTime = 0.0f;
    /// A long frame counts as at most this many real seconds.
    float maximumDeltaTime = 0.25f;
    /// How far rendering is between the last fixed step and the next one (the
    /// accumulator's remainder over the step, 0..1): a moving thing is drawn at
    /// prev + (cur - prev) * fixedStepAlpha so it glides at any frame rate.
    float fixedStepAlpha = 0.0f;
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    bool inFixedStep = false;

    /// Starts a frame that took `realSeconds` (negative counts as 0).
    void BeginFrame(float realSeconds);
};

/// Collects scaled frame time and hands out whole fixed steps, at most
/// `maxStepsPerFrame` per frame; time beyond the cap is dropped so a slow frame
/// cannot snowball into ever more steps.
class FixedStepAccumulator {
public:
    explicit FixedStepAccumulator(int maxStepsPerFrame = 8) : maxSteps_(maxStepsPerFrame) {}

    /// Returns how many fixed steps of `fixedDelta` to run for this frame.
    int Advance(float scaledDelta, float fixedDelta);
    float Pending() const { return accumulated_; }
    int MaxStepsPerFrame() const { return maxSteps_; }

private:
    int maxSteps_;
    float accumulated_ = 0.0f;
};

}  // namespace dw
