/*
 * Keeps the play state of one source and leaves the sound itself to the audio system. Play,
 * PlayOneShot and SetTime only prepare voices that are not started; the system's next update hands
 * them to the backend. Stopping and pausing reach the backend at once, but only for voices already
 * started.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace dw {

AudioSource::~AudioSource() {
    if (system_) {
        StopVoice(main_);
        for (Voice& v : oneShots_)
            StopVoice(v);
        system_->Unregister(this);
    }
}

void AudioSource::OnEnable() {
    engine().audio().Register(this);
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    // Stop comes first because Unregister clears system_, which StopVoice needs to reach the
    // backend.
    Stop();
    if (system_) system_->Unregister(this);
}

// Leaves voice.time alone, so a voice stopped here can start again where it was.
void AudioSource::StopVoice(Voice& voice) {
    if (voice.started && system_) system_->backend().StopVoice(voice.id);
    voice.started = false;
    voice.id = 0;
}

void AudioSource::SetClip(const AudioClip* clip) {
    if (clip == clip_) return;
    // playing_ stays true while paused, so a paused clip is stopped too; Stop also drops the
    // one-shots.
    if (playing_) Stop();
    clip_ = clip;
}

bool AudioSource::CanPlay(const char* what) {
    if (isActiveAndEnabled()) return true;
    engine().log().Warningf("{} refused: the AudioSource on '{}' is disabled", what,
                            gameObject().name);
    return false;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) return;
    if (!clip_) {
        if (!warnedNoClip_) {
            warnedNoClip_ = true;
            engine().log().Warningf("AudioSource on '{}' has no clip to play", gameObject().name);
        }
        return;
    }
    // One-shots share paused_, so this resumes them too; without it the new voice would stay held.
    UnPause();
    StopVoice(main_);
    main_ = Voice{clip_, 0.0f, 1.0f, loop};
    playing_ = true;
}

void AudioSource::Stop() {
    StopVoice(main_);
    main_.time = 0.0f;
    for (Voice& v : oneShots_)
        StopVoice(v);
    oneShots_.clear();
    playing_ = false;
    paused_ = false;
}

void AudioSource::Pause() {
    if (paused_) return;
    // UpdateSource runs no voices of a paused source, so one-shots added from now on wait for
    // UnPause as well.
    paused_ = true;
    PauseVoices(true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    PauseVoices(false);
}

void AudioSource::PauseVoices(bool paused) {
    if (!system_) return;
    if (main_.started) system_->backend().PauseVoice(main_.id, paused);
    for (Voice& v : oneShots_)
        if (v.started) system_->backend().PauseVoice(v.id, paused);
}

void AudioSource::PlayOneShot(const AudioClip* clip, float volumeScale) {
    if (!CanPlay("PlayOneShot")) return;
    if (!clip) {
        engine().log().Warningf("PlayOneShot on '{}' was given no clip", gameObject().name);
        return;
    }
    Voice v;
    v.clip = clip;
    v.volumeScale = std::max(0.0f, volumeScale);
    oneShots_.push_back(v);
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    StopVoice(main_);  // the next mix restarts it at the new position
    main_.clip = clip_;
    main_.time = std::clamp(seconds, 0.0f, clip_->length);
}

}  // namespace dw
