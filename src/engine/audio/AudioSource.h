#pragma once
// Plays clips from its object: one main clip (looping or not) and any number of
// one-shots on top. Volume, pitch, the mixer group and, for positional sound
// (spatialBlend > 0), the distance to the listener set what the backend gets.
// Play time runs in unscaled time, so sounds go on while the game is paused.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/scene/Component.h"

namespace dw {

class AudioSystem;

class AudioSource : public Component {
public:
    ~AudioSource() override;

    /// 0..1 (clamped when mixed).
    float volume = 1.0f;
    /// Playback rate: a clip lasts length / pitch seconds; 0 or less holds it.
    float pitch = 1.0f;
    bool loop = false;
    /// Plays the clip whenever the component becomes enabled.
    bool playOnAwake = false;
    /// Silent but still advancing.
    bool mute = false;
    /// Mixer group: "Master", "Game", "Music" (an unknown one is logged and gives "Master").
    std::string outputGroup = "Master";
    /// 0: heard the same everywhere; 1: fully positional.
    float spatialBlend = 0.0f;
    /// Linear rolloff: full volume within minDistance, silent beyond maxDistance.
    float minDistance = 1.0f;
    float maxDistance = 500.0f;

    const AudioClip* clip() const { return clip_; }
    /// Changing the clip of a playing source stops it.
    void SetClip(const AudioClip* clip);

    /// Plays the clip from the start (restarting it if it was playing). Without
    /// a clip, or on a disabled source, it logs a warning and does nothing.
    void Play();
    /// Stops the clip and every one-shot.
    void Stop();
    /// Holds the clip and the one-shots where they are until UnPause.
    void Pause();
    void UnPause();
    /// Plays `clip` once over whatever is playing, at volume × volumeScale.
    void PlayOneShot(const AudioClip* clip, float volumeScale = 1.0f);

    /// Playing and not paused; a non-looping clip stops by itself at its end.
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// Seconds into the clip.
    float time() const { return main_.time; }
    /// Jumps within the clip (restarting the voice there); clamped to the clip.
    void SetTime(float seconds);
    int oneShotCount() const { return static_cast<int>(oneShots_.size()); }
    /// The gain last sent for the main clip (volume × groups × distance).
    float effectiveGain() const { return effectiveGain_; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "AudioSource"; }

private:
    friend class AudioSystem;
    struct Voice {
        const AudioClip* clip = nullptr;
        float time = 0.0f;
        float volumeScale = 1.0f;
        bool loop = false;
        bool started = false;  // handed to the backend (id may still be 0 if it refused)
        VoiceId id = 0;
        float sentGain = -1.0f, sentPitch = -1.0f, sentPan = -2.0f;
    };
    void StopVoice(Voice& voice);
    /// False (logged) while the source is disabled or its object inactive.
    bool CanPlay(const char* what);
    void PauseVoices(bool paused);

    AudioSystem* system_ = nullptr;
    const AudioClip* clip_ = nullptr;
    Voice main_;
    std::vector<Voice> oneShots_;
    bool playing_ = false;
    bool paused_ = false;
    bool warnedNoClip_ = false;
    float effectiveGain_ = 0.0f;
    int groupId_ = 0;
    std::string groupName_ = "Master";
};

}  // namespace dw
