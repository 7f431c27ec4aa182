#pragma once
// Acoustic presets a reverb zone can apply, with the few numbers a backend
// needs to approximate them.
#include <cstdint>

namespace dw {

enum class ReverbPreset : std::uint8_t { Off, Generic, Outdoors, Room, Hallway, Cave };

struct ReverbParams {
    /// Seconds for the tail to fall by 60 dB.
    float decayTime = 0.0f;
    /// Linear level of the reverberated signal added to the dry one, 0..1.
    float wetLevel = 0.0f;
};

constexpr ReverbParams ParamsOf(ReverbPreset preset) {
    switch (preset) {
        case ReverbPreset::Off:
            return {0.0f, 0.0f};
        case ReverbPreset::Generic:
            return {1.5f, 0.25f};
        case ReverbPreset::Outdoors:
            return {0.8f, 0.08f};
        case ReverbPreset::Room:
            return {0.4f, 0.3f};
        case ReverbPreset::Hallway:
            return {1.5f, 0.35f};
        case ReverbPreset::Cave:
            return {2.9f, 0.5f};
    }
    return {};
}

}  // namespace dw
