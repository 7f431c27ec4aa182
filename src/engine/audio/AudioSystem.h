#pragma once
// Mixes the scene's audio sources through the mixer into a backend. Each frame
// it works out every playing voice's gain (volume × mixer groups × distance to
// the listener), pitch and pan, advances play times in unscaled time, ends
// finished clips, and hands the changes to the AudioBackend (the null backend
// by default). The mixer and the clip bank hang off it.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Vec2.h"

namespace dw {

class AudioListener;
class AudioSource;
class Log;
class ReverbZone;
class Scene;

class AudioSystem {
public:
    explicit AudioSystem(Log& log);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    AudioClipBank& clips() { return clips_; }
    const AudioClipBank& clips() const { return clips_; }
    AudioBackend& backend() { return *backend_; }

    /// Swaps the device (null restores the null backend): voices on the old one
    /// are stopped and restart on the new one where they were.
    void SetBackend(std::unique_ptr<AudioBackend> backend);

    /// Called once per frame by the engine loop.
    void Update(Scene& scene, float unscaledDelta);

    /// The global listener volume, 0..1 over every source (0 mutes the world
    /// while it is being built).
    float listenerVolume() const { return listenerVolume_; }
    void SetListenerVolume(float volume);

    /// The scene's first enabled listener, or nullptr (positional sound is then
    /// heard as 2D, and a warning is logged once).
    const AudioListener* Listener(const Scene& scene) const;
    /// The strongest reverb zone around the listener at the last update.
    ReverbPreset reverbPreset() const { return reverbPreset_; }
    float reverbMix() const { return reverbMix_; }

    /// 0..1: the linear rolloff of `source` for a listener at `listener`,
    /// blended by its spatialBlend (1 for 2D sound).
    static float DistanceGain(const AudioSource& source, Vec2 listener);

    // Called by the components from OnEnable / OnDisable.
    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void Register(AudioListener* l);
    void Unregister(AudioListener* l);
    void Register(ReverbZone* z);
    void Unregister(ReverbZone* z);

private:
    void UpdateSource(AudioSource& source, const Vec2* listener, float dt);
    void ForgetVoices();

    Log& log_;
    AudioMixer mixer_;
    AudioClipBank clips_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
    std::vector<AudioListener*> listeners_;
    std::vector<ReverbZone*> zones_;
    ReverbPreset reverbPreset_ = ReverbPreset::Off;
    float reverbMix_ = 0.0f;
    bool reverbSent_ = false;
    bool warnedNoListener_ = false;
    float listenerVolume_ = 1.0f;
};

}  // namespace dw
