/*
 * Forwards voice calls to the shared SdlAudio and converts between its int ids and the engine's
 * VoiceId, with 0 meaning no voice on both sides.
 */
#include "platform/sdl/SdlAudioBackend.h"

#include "platform/sdl/SdlAudio.h"

namespace dw {

VoiceId SdlAudioBackend::PlayVoice(const AudioClip& clip, const VoiceStart& start) {
    int id = audio_.PlayVoice(clip.path, start.loop, start.gain, start.pan);
    return id > 0 ? static_cast<VoiceId>(id) : 0;
}

void SdlAudioBackend::StopVoice(VoiceId voice) {
    // A voice that never started has id 0, so its later calls stop here.
    if (voice) audio_.StopVoice(static_cast<int>(voice));
}

void SdlAudioBackend::PauseVoice(VoiceId voice, bool paused) {
    if (voice) audio_.PauseVoice(static_cast<int>(voice), paused);
}

void SdlAudioBackend::SetVoiceGain(VoiceId voice, float gain) {
    if (voice) audio_.SetVoiceGain(static_cast<int>(voice), gain);
}

void SdlAudioBackend::SetVoicePan(VoiceId voice, float pan) {
    if (voice) audio_.SetVoicePan(static_cast<int>(voice), pan);
}

}  // namespace dw
