#pragma once
// What the audio model asks of a sound device: start, stop, pause and adjust
// voices, and set the reverb. The SDL mixer implements it; the null backend
// (the default) accepts everything and plays nothing.
#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ReverbPreset.h"

namespace dw {

/// A playing voice; 0 means none.
using VoiceId = std::uint32_t;

struct VoiceStart {
    bool loop = false;
    /// Final linear gain 0..1 (volume, mixer groups and distance applied).
    float gain = 1.0f;
    /// Playback rate; 1 is the clip's own speed.
    float pitch = 1.0f;
    /// −1 left .. 1 right.
    float pan = 0.0f;
    /// Seconds into the clip to start from.
    float startTime = 0.0f;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// Starts the clip's file; returns a new id > 0, or 0 when it cannot play.
    virtual VoiceId PlayVoice(const AudioClip& clip, const VoiceStart& start) = 0;
    /// Stopping a voice that has already ended (or 0) is harmless.
    virtual void StopVoice(VoiceId voice) = 0;
    virtual void PauseVoice(VoiceId voice, bool paused) = 0;
    virtual void SetVoiceGain(VoiceId voice, float gain) = 0;
    virtual void SetVoicePitch(VoiceId voice, float pitch) = 0;
    virtual void SetVoicePan(VoiceId voice, float pan) = 0;
    /// The reverb the listener is in, with its mix 0..1 (a backend may ignore it).
    virtual void SetReverb(ReverbPreset preset, float mix) = 0;
};

class NullAudioBackend final : public AudioBackend {
public:
    VoiceId PlayVoice(const AudioClip&, const VoiceStart&) override { return ++lastId_; }
    void StopVoice(VoiceId) override {}
    void PauseVoice(VoiceId, bool) override {}
    void SetVoiceGain(VoiceId, float) override {}
    void SetVoicePitch(VoiceId, float) override {}
    void SetVoicePan(VoiceId, float) override {}
    void SetReverb(ReverbPreset, float) override {}

private:
    VoiceId lastId_ = 0;
};

}  // namespace dw
