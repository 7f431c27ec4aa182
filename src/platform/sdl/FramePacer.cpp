#include "platform/sdl/FramePacer.h"

namespace dw {

void FramePacer::SetTargetFps(int fps) {
    period_ = (fps <= 0 || fps >= 1000) ? 0.0 : 1.0 / fps;
    hasDeadline_ = false;
}

double FramePacer::SecondsToWait(double now) const {
    if (unlimited() || !hasDeadline_) return 0.0;
    return deadline_ > now ? deadline_ - now : 0.0;
}

void FramePacer::FrameStarted(double now) {
    if (unlimited()) return;
    // Keep a steady cadence from the previous deadline; after a stall of more
    // than a frame, restart from now rather than running frames back to back.
    if (hasDeadline_ && now - deadline_ < period_)
        deadline_ += period_;
    else
        deadline_ = now + period_;
    hasDeadline_ = true;
}

}  // namespace dw
