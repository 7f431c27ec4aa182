#pragma once
// Paces the window loop to a target frame rate: each frame has a deadline one
// period after the last; a loop that falls behind starts afresh instead of
// rushing to catch up. Pure arithmetic on seconds, so it is testable.

namespace dw {

class FramePacer {
public:
    /// 30, 60, 120...; 0, negative or 1000 and above mean unlimited (no waiting).
    explicit FramePacer(int targetFps = 60) { SetTargetFps(targetFps); }

    void SetTargetFps(int fps);
    bool unlimited() const { return period_ <= 0.0; }
    /// Seconds per frame, 0 when unlimited.
    double period() const { return period_; }

    /// Seconds to wait at time `now` before the next frame may start (0 if due).
    double SecondsToWait(double now) const;
    /// Records that a frame started at `now` and sets the next deadline.
    void FrameStarted(double now);
    /// Forgets the deadline (after a pause), so the next frame starts at once.
    void Reset() { hasDeadline_ = false; }

private:
    double period_ = 0.0;
    double deadline_ = 0.0;
    bool hasDeadline_ = false;
};

}  // namespace dw
