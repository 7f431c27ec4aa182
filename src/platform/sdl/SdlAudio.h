#pragma once
// Sound through SDL_mixer at 44100 Hz stereo: cached WAV chunks played on
// voices (one-shot or looping) with a gain, and music as two looping tracks
// cross-faded by hand. Without a sound device it mixes into SDL's dummy driver;
// if even that fails it stays silent and says so in one log line. Every call is
// safe while silent. SDL_mixer has no pitch control: pitch is ignored. One per
// process, since SDL_mixer's channels are global.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/SdlHandles.h"

namespace dw {

class Log;

struct SdlAudioConfig {
    /// SDL audio driver to try first; empty lets SDL (or SDL_AUDIODRIVER) choose.
    std::string driver;
    /// Tried when the first driver fails; empty for none.
    std::string fallbackDriver = "dummy";
    int frequency = 44100;
    int channels = 32;  // voices mixed at once, besides the two music tracks
};

class SdlAudio {
public:
    explicit SdlAudio(Log& log, SdlAudioConfig config = {});
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    /// Opens the device (see the class comment); false when silent.
    bool Open();
    bool silent() const { return !open_; }
    /// The SDL driver in use ("pulseaudio", "alsa", "dummy"...), empty when silent.
    const std::string& driver() const { return driver_; }

    /// Starts `path` (a WAV, loaded once and cached) at `gain` 0..1 and `pan`
    /// −1 (left) .. 1 (right); returns a voice id > 0, or 0 when silent, the
    /// file does not load (logged once) or every voice is busy.
    int PlayVoice(const std::string& path, bool loop, float gain = 1.0f, float pan = 0.0f);
    /// Ids of voices that finished or were stopped are ignored by these.
    void SetVoiceGain(int voice, float gain);
    void SetVoicePan(int voice, float pan);
    void SetVoicePitch(int voice, float pitch) {}
    void PauseVoice(int voice, bool paused);
    void StopVoice(int voice);
    /// True while the voice plays or is paused.
    bool IsVoicePlaying(int voice) const;
    bool IsVoicePaused(int voice) const;

    /// Cross-fades from the current track to `path` (looping) over `fadeSeconds`
    /// (0 cuts); the same track again only changes its gain.
    void PlayMusic(const std::string& path, float fadeSeconds, float gain = 1.0f);
    void StopMusic(float fadeSeconds);
    void SetMusicGain(float gain);
    /// The track fading in or playing (not one fading out), empty when none.
    std::string currentMusic() const;
    bool IsMusicPlaying(const std::string& path) const;

    /// Advances the music fades by `unscaledSeconds`; call once a frame.
    void Update(float unscaledSeconds);
    /// Pauses or resumes everything (the app going to the background); voices
    /// paused one by one stay paused.
    void SetPaused(bool paused);

private:
    struct MusicTrack {
        std::string path;
        ChunkPtr chunk;
        int channel = 0;
        float level = 0.0f;  // 0..1, the fade position
        float rate = 0.0f;   // level change per second (negative: fading out)
    };
    bool TryOpen(const std::string& driverName, std::string& error);
    Mix_Chunk* Load(const std::string& path);
    void ApplyMusicVolume(const MusicTrack& track) const;
    void EndTrack(MusicTrack& track);

    Log& log_;
    SdlAudioConfig config_;
    bool open_ = false;
    bool subsystemUp_ = false;
    std::string driver_;
    std::map<std::string, ChunkPtr> chunks_;  // nullptr entries remember failed loads
    std::vector<int> channelSerial_;          // serial of the voice on each channel
    std::vector<bool> channelPaused_;         // paused by PauseVoice
    bool paused_ = false;
    int nextSerial_ = 1;
    std::array<MusicTrack, 2> music_;
    float musicGain_ = 1.0f;
};

}  // namespace dw
