#pragma once
// Plays the audio model's voices through the SDL mixer. Pitch and reverb are
// not supported by the mixer and are ignored.
#include "engine/audio/AudioBackend.h"

namespace dw {

class SdlAudio;

class SdlAudioBackend final : public AudioBackend {
public:
    /// `audio` must outlive the backend.
    explicit SdlAudioBackend(SdlAudio& audio) : audio_(audio) {}

    VoiceId PlayVoice(const AudioClip& clip, const VoiceStart& start) override;
    void StopVoice(VoiceId voice) override;
    void PauseVoice(VoiceId voice, bool paused) override;
    void SetVoiceGain(VoiceId voice, float gain) override;
    void SetVoicePitch(VoiceId, float) override {}
    void SetVoicePan(VoiceId voice, float pan) override;
    void SetReverb(ReverbPreset, float) override {}

private:
    SdlAudio& audio_;
};

}  // namespace dw
