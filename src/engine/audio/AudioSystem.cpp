/*
 * Turns the state of the registered components into backend calls once per frame. Update finds the
 * scene's listener, passes each source of that scene through UpdateSource, then picks one reverb
 * zone. Register sets a component's pointer back to the system, and Unregister or the destructor
 * clears it. A voice's started flag says whether it was handed to the backend: once cleared, the
 * voice starts again from its stored time when it is next run.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ReverbZone.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace dw {

namespace {

template <typename T>
void AddOnce(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

// Changes smaller than this are not worth a call into the device.
bool Differs(float a, float b) {
    return std::abs(a - b) > 1e-4f;
}

}  // namespace

AudioSystem::AudioSystem(Log& log)
    : log_(log), mixer_(log), clips_(log), backend_(std::make_unique<NullAudioBackend>()) {}

// Sources and zones may outlive the system; with system_ cleared, their destructors and OnDisable
// leave it alone.
AudioSystem::~AudioSystem() {
    for (AudioSource* s : sources_)
        s->system_ = nullptr;
    for (AudioListener* l : listeners_)
        l->system_ = nullptr;
    for (ReverbZone* z : zones_)
        z->system_ = nullptr;
}

void AudioSystem::Register(AudioSource* s) {
    s->system_ = this;
    AddOnce(sources_, s);
}
void AudioSystem::Unregister(AudioSource* s) {
    std::erase(sources_, s);
    s->system_ = nullptr;
}
void AudioSystem::Register(AudioListener* l) {
    l->system_ = this;
    AddOnce(listeners_, l);
}
void AudioSystem::Unregister(AudioListener* l) {
    std::erase(listeners_, l);
    l->system_ = nullptr;
}
void AudioSystem::Register(ReverbZone* z) {
    z->system_ = this;
    AddOnce(zones_, z);
}
void AudioSystem::Unregister(ReverbZone* z) {
    std::erase(zones_, z);
    z->system_ = nullptr;
}

// Only the backend side is forgotten: play times and playing_ stay. Clearing reverbSent_ makes the
// next Update send the reverb even if it has not changed.
void AudioSystem::ForgetVoices() {
    for (AudioSource* s : sources_) {
        s->StopVoice(s->main_);
        for (AudioSource::Voice& v : s->oneShots_)
            s->StopVoice(v);
    }
    reverbSent_ = false;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Stop on the old device while it still exists; the sources keep their
    // times, so the next update restarts them on the new one.
    ForgetVoices();
    backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>();
}

const AudioListener* AudioSystem::Listener(const Scene& scene) const {
    for (const AudioListener* l : listeners_)
        if (&l->gameObject().scene() == &scene) return l;
    return nullptr;
}

void AudioSystem::SetListenerVolume(float volume) {
    // NaN would pass through clamp into the gains, so a value that is not finite counts as full
    // volume.
    listenerVolume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 1.0f;
}

float AudioSystem::DistanceGain(const AudioSource& source, Vec2 listener) {
    const float blend = std::clamp(source.spatialBlend, 0.0f, 1.0f);
    if (blend <= 0.0f) return 1.0f;
    const float d = Vec2::Distance(source.transform().position(), listener);
    const float lo = std::max(0.0f, source.minDistance), hi = source.maxDistance;
    float rolloff = 1.0f;
    // Testing hi first means the division only runs with lo < d < hi, so hi - lo is above zero.
    // With hi at or below lo the sound cuts off at hi.
    if (d >= hi)
        rolloff = 0.0f;
    else if (d > lo)
        rolloff = 1.0f - (d - lo) / (hi - lo);
    // With distances 1 and 500, d = 250.5 gives a rolloff of 0.5; a blend of 0.5 then gives 0.75.
    return 1.0f + (rolloff - 1.0f) * blend;
}

void AudioSystem::Update(Scene& scene, float unscaledDelta) {
    const float dt = std::max(0.0f, unscaledDelta);
    const AudioListener* listener = Listener(scene);
    Vec2 listenerPos;
    if (listener) listenerPos = listener->transform().position();

    // By index: a log listener reacting to a message may add sources meanwhile.
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        AudioSource& s = *sources_[i];
        if (&s.gameObject().scene() == &scene)
            UpdateSource(s, listener ? &listenerPos : nullptr, dt);
    }

    ReverbPreset preset = ReverbPreset::Off;
    float mix = 0.0f;
    if (listener)
        for (const ReverbZone* z : zones_) {
            if (&z->gameObject().scene() != &scene) continue;
            float m = z->MixAt(listenerPos);
            // Zones do not add up: the strongest wins, the earlier registered on a tie, and a mix
            // of 0 leaves the preset Off.
            if (m > mix) {
                mix = m;
                preset = z->preset;
            }
        }
    if (!reverbSent_ || preset != reverbPreset_ || Differs(mix, reverbMix_)) {
        backend_->SetReverb(preset, mix);
        reverbSent_ = true;
    }
    reverbPreset_ = preset;
    reverbMix_ = mix;
}

void AudioSystem::UpdateSource(AudioSource& s, const Vec2* listener, float dt) {
    // The name is looked up only when it changes, so an unknown group is logged once and keeps id
    // 0 until outputGroup changes again.
    if (s.outputGroup != s.groupName_) {
        s.groupName_ = s.outputGroup;
        s.groupId_ = mixer_.FindGroup(s.outputGroup);
        if (s.groupId_ < 0) {
            log_.Errorf(
                "AudioSource on '{}' sends to an unknown mixer group '{}'; using \"Master\"",
                s.gameObject().name, s.outputGroup);
            s.groupId_ = 0;
        }
    }
    if (!listener && s.spatialBlend > 0.0f && !warnedNoListener_) {
        warnedNoListener_ = true;
        log_.Warning("No AudioListener in the scene; positional sounds are heard as 2D");
    }

    float gain =
        s.mute ? 0.0f
               : std::clamp(s.volume, 0.0f, 1.0f) * mixer_.GroupGain(s.groupId_) * listenerVolume_;
    float pan = 0.0f;
    if (listener) {
        gain *= DistanceGain(s, *listener);
        const Vec2 offset = s.transform().position() - *listener;
        // Within minDistance the divisor stays at minDistance, so the pan slides to the centre as
        // the source comes near; 1e-3 prevents division by zero. An offset of (3, 4) with
        // minDistance 1 and full blend gives 0.8 * 3 / 5 = 0.48.
        const float d = std::max(offset.Length(), std::max(s.minDistance, 1e-3f));
        // Not hard-panned even when the source is straight to the side.
        pan = std::clamp(s.spatialBlend, 0.0f, 1.0f) * 0.8f * std::clamp(offset.x / d, -1.0f, 1.0f);
    }
    s.effectiveGain_ = gain;
    const float pitch = s.pitch;
    const float rate = std::max(0.0f, pitch);

    // Starts, adjusts and advances one voice; false once it has ended.
    auto run = [&](AudioSource::Voice& v, float voiceGain) {
        if (!v.clip) return false;
        if (!v.started) {
            v.id = backend_->PlayVoice(*v.clip, {v.loop, voiceGain, pitch, pan, v.time});
            v.started = true;
            v.sentGain = voiceGain;
            v.sentPitch = pitch;
            v.sentPan = pan;
            return true;  // it starts now: time runs from the next frame
        }
        // Compared with the last value sent, not last frame's, so slow changes add up until they
        // are worth a call.
        if (Differs(v.sentGain, voiceGain)) backend_->SetVoiceGain(v.id, v.sentGain = voiceGain);
        if (Differs(v.sentPitch, pitch)) backend_->SetVoicePitch(v.id, v.sentPitch = pitch);
        if (Differs(v.sentPan, pan)) backend_->SetVoicePan(v.id, v.sentPan = pan);
        v.time += dt * rate;
        const float length = v.clip->length;
        if (v.loop) {
            // Keeps the overshoot: 2.03 s into a 2 s clip becomes 0.03 s. A zero length is skipped
            // because fmod by zero gives NaN.
            if (length > 0.0f) v.time = std::fmod(v.time, length);
            return true;
        }
        // The slack absorbs float drift of summed frame times.
        return v.time < length - 1e-4f;
    };

    // Returns after the gain is updated but before any voice is run, so time spent paused is not
    // added.
    if (s.paused_) return;
    if (s.playing_) {
        if (s.main_.started && s.main_.loop != s.loop)
            s.StopVoice(s.main_);  // restarts with the new loop flag
        s.main_.loop = s.loop;
        if (!run(s.main_, gain)) {
            s.StopVoice(s.main_);
            s.main_.time = 0.0f;
            s.playing_ = false;
        }
    }
    // The predicate does the work: it runs each one-shot once and drops those that have ended,
    // after stopping them.
    std::erase_if(s.oneShots_, [&](AudioSource::Voice& v) {
        if (run(v, gain * v.volumeScale)) return false;
        s.StopVoice(v);
        return true;
    });
}

}  // namespace dw
