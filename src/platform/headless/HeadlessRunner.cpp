/*
 * Drives an Engine for a number of equal frames and measures the fixed steps and wall time they
 * took, and reads the process's peak memory.
 */
#include "platform/headless/HeadlessRunner.h"

#include <sys/resource.h>

#include <chrono>

#include "engine/runtime/Engine.h"

namespace dw {

HeadlessRunResult RunHeadless(Engine& engine, std::int64_t frames, float frameSeconds,
                              const std::function<bool()>& shouldStop) {
    HeadlessRunResult result;
    // The engine's counter is a running total, so the run's own steps are the difference.
    std::uint64_t stepsBefore = engine.totalFixedSteps();
    auto start = std::chrono::steady_clock::now();
    for (std::int64_t i = 0; i < frames; ++i) {
        engine.Frame(frameSeconds);
        ++result.frames;
        // The frame is already counted here, so a stop at the first check reports 1 frame.
        if (shouldStop && shouldStop()) break;
    }
    auto end = std::chrono::steady_clock::now();
    result.fixedSteps = engine.totalFixedSteps() - stepsBefore;
    result.wallMs = std::chrono::duration<double, std::milli>(end - start).count();
    return result;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace dw
