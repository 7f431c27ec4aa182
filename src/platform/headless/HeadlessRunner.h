#pragma once
// Runs the engine loop without a window: a fixed frame time, no pacing, as fast
// as the machine allows.
#include <cstdint>
#include <functional>

namespace dw {

class Engine;

struct HeadlessRunResult {
    std::int64_t frames = 0;
    std::uint64_t fixedSteps = 0;
    double wallMs = 0.0;
};

/// Calls Engine::Frame with `frameSeconds` until `frames` frames have run or
/// `shouldStop` returns true (checked after each frame).
HeadlessRunResult RunHeadless(Engine& engine, std::int64_t frames,
                              float frameSeconds = 1.0f / 60.0f,
                              const std::function<bool()>& shouldStop = {});

/// Peak resident memory of this process in MiB.
double PeakResidentMegabytes();

}  // namespace dw
