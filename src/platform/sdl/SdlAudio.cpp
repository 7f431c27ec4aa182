/*
 * Plays sound effects and looping music through SDL_mixer. Effects are decoded once into a cache
 * and run on whichever channel is free, each known to the caller by a voice id. Music has two
 * channels of its own, so one track can fade out while the next fades in; PlayMusic and StopMusic
 * only set the fade rates, and Update must be called regularly to carry them out. Until Open
 * succeeds, PlayVoice returns 0 and PlayMusic does nothing. A global pause is kept apart from the
 * pause of single voices, so lifting one does not undo the other.
 */
#include "platform/sdl/SdlAudio.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace dw {
namespace {

// A voice id packs the channel into its low bits and a serial above them, so an
// id kept after its voice ended never touches the channel's next voice.
constexpr int kChannelBits = 8;
// Serial 3 on channel 5 gives the id 3 * 256 + 5 = 773; masking returns 5 and shifting returns 3.
constexpr int kChannelMask = (1 << kChannelBits) - 1;
constexpr int kMusicChannels = 2;  // reserved, channels 0 and 1

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; gains outside the range are clamped.
int Volume(float gain) {
    return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

SdlAudio::SdlAudio(Log& log, SdlAudioConfig config) : log_(log), config_(std::move(config)) {
    // At most 254 effect channels plus 2 for music makes 256, so the highest channel, 255, still
    // fits the id's 8 bits.
    config_.channels = std::clamp(config_.channels, 1, kChannelMask + 1 - kMusicChannels);
    music_[0].channel = 0;
    music_[1].channel = 1;
}

SdlAudio::~SdlAudio() {
    if (open_) {
        // Playback stops before the chunks it reads are freed, and the chunks go before the mixer
        // closes.
        Mix_HaltChannel(-1);
        for (MusicTrack& t : music_)
            t.chunk.reset();
        chunks_.clear();
        Mix_CloseAudio();
    }
    if (subsystemUp_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Leaves nothing open on failure, so Open can call it again with another driver. The hint is reset
// right after the start it was meant for, and subsystemUp_ is set only once both SDL audio and the
// mixer are up.
bool SdlAudio::TryOpen(const std::string& driverName, std::string& error) {
    if (!driverName.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driverName.c_str(), SDL_HINT_OVERRIDE);
    bool ok = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!driverName.empty()) SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!ok) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(config_.frequency, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    subsystemUp_ = true;
    const char* name = SDL_GetCurrentAudioDriver();
    driver_ = name ? name : "";
    return true;
}

bool SdlAudio::Open() {
    if (open_) return true;
    std::string error, fallbackError;
    if (!TryOpen(config_.driver, error)) {
        if (config_.fallbackDriver.empty()) {
            log_.Warningf("Sound is off: no audio device ({})", error);
            return false;
        }
        if (!TryOpen(config_.fallbackDriver, fallbackError)) {
            log_.Warningf("Sound is off: no audio device ({}; {}: {})", error,
                          config_.fallbackDriver, fallbackError);
            return false;
        }
        log_.Infof("No audio device ({}); mixing into the {} driver", error,
                   config_.fallbackDriver);
    }
    open_ = true;
    Mix_AllocateChannels(config_.channels + kMusicChannels);
    // Reserved channels are skipped when the mixer is asked for any free channel, so an effect
    // cannot land on a music channel.
    Mix_ReserveChannels(kMusicChannels);
    channelSerial_.assign(config_.channels + kMusicChannels, 0);
    channelPaused_.assign(config_.channels + kMusicChannels, false);
    return true;
}

// A failed load is cached as null too: the error is logged once and later calls return null
// without trying the file again.
Mix_Chunk* SdlAudio::Load(const std::string& path) {
    if (auto it = chunks_.find(path); it != chunks_.end()) return it->second.get();
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) log_.Errorf("Could not load sound {}: {}", path, Mix_GetError());
    return chunks_.emplace(path, std::move(chunk)).first->second.get();
}

int SdlAudio::PlayVoice(const std::string& path, bool loop, float gain, float pan) {
    if (!open_) return 0;
    Mix_Chunk* chunk = Load(path);
    if (!chunk) return 0;
    // Loops of -1 repeat forever. With no free channel the mixer returns -1, and the sound is
    // dropped with id 0.
    int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0 || channel >= static_cast<int>(channelSerial_.size())) return 0;
    int serial = nextSerial_++;
    // The largest serial is 8388607, which shifted by 8 bits still fits a positive int. Restarting
    // at 1 keeps every id above zero, leaving 0 to mean no voice.
    if (nextSerial_ > (INT32_MAX >> kChannelBits)) nextSerial_ = 1;
    channelSerial_[channel] = serial;
    channelPaused_[channel] = false;
    int voice = (serial << kChannelBits) | channel;
    Mix_Volume(channel, Volume(gain));
    SetVoicePan(voice, pan);  // also clears the pan the channel's last voice had
    // A voice started during a global pause waits; its own flag stays false, so SetPaused(false)
    // sets it going.
    if (paused_) Mix_Pause(channel);
    return voice;
}

// The gate for all voice calls: it turns away 0, the music channels, and ids whose channel has
// since been given to another voice. A paused voice still counts as playing, as the mixer reports
// it so.
bool SdlAudio::IsVoicePlaying(int voice) const {
    if (!open_ || voice <= 0) return false;
    int channel = voice & kChannelMask;
    if (channel < kMusicChannels || channel >= static_cast<int>(channelSerial_.size()))
        return false;
    return channelSerial_[channel] == (voice >> kChannelBits) && Mix_Playing(channel);
}

bool SdlAudio::IsVoicePaused(int voice) const {
    return IsVoicePlaying(voice) && Mix_Paused(voice & kChannelMask);
}

void SdlAudio::SetVoicePan(int voice, float pan) {
    if (!IsVoicePlaying(voice)) return;
    pan = std::clamp(pan, -1.0f, 1.0f);
    // Balance: the far side fades out, the near side stays full (255/255 removes the effect).
    auto side = [](float v) {
        return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    // A pan of 0.5 gives left 128 and right 255.
    Mix_SetPanning(voice & kChannelMask, side(1.0f - pan), side(1.0f + pan));
}

void SdlAudio::PauseVoice(int voice, bool paused) {
    if (!IsVoicePlaying(voice)) return;
    int channel = voice & kChannelMask;
    // The wish is recorded even during a global pause; then the channel stays silent and
    // SetPaused(false) later resumes it only if this flag is clear.
    channelPaused_[channel] = paused;
    if (paused)
        Mix_Pause(channel);
    else if (!paused_)
        Mix_Resume(channel);
}

void SdlAudio::SetVoiceGain(int voice, float gain) {
    if (IsVoicePlaying(voice)) Mix_Volume(voice & kChannelMask, Volume(gain));
}

void SdlAudio::StopVoice(int voice) {
    if (IsVoicePlaying(voice)) Mix_HaltChannel(voice & kChannelMask);
}

void SdlAudio::ApplyMusicVolume(const MusicTrack& track) const {
    Mix_Volume(track.channel, Volume(musicGain_ * track.level));
}

// The channel is halted before its chunk is freed. An empty path marks the track as free for
// PlayMusic.
void SdlAudio::EndTrack(MusicTrack& track) {
    Mix_HaltChannel(track.channel);
    track.chunk.reset();  // music is long: do not keep it decoded once it is gone
    track.path.clear();
    track.level = track.rate = 0.0f;
}

// A negative rate means fading out, so a track on its way out is not current and the same path can
// be started afresh.
std::string SdlAudio::currentMusic() const {
    for (const MusicTrack& t : music_)
        if (!t.path.empty() && t.rate >= 0.0f) return t.path;
    return {};
}

bool SdlAudio::IsMusicPlaying(const std::string& path) const {
    if (!open_ || path.empty()) return false;
    for (const MusicTrack& t : music_)
        if (t.path == path && Mix_Playing(t.channel)) return true;
    return false;
}

void SdlAudio::PlayMusic(const std::string& path, float fadeSeconds, float gain) {
    if (!open_) return;
    musicGain_ = std::clamp(gain, 0.0f, 1.0f);
    // Asking again for the current track only changes its gain, so it plays on without a restart.
    if (currentMusic() == path) {
        SetMusicGain(gain);
        return;
    }
    // Loading comes before StopMusic, so a file that fails to load leaves the old music playing.
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        log_.Errorf("Could not load music {}: {}", path, Mix_GetError());
        return;
    }
    StopMusic(fadeSeconds);
    // A free track, or else the quieter of two still fading out is cut.
    MusicTrack* slot = &music_[0];
    for (MusicTrack& t : music_)
        if (t.path.empty() || (!slot->path.empty() && t.level < slot->level)) slot = &t;
    if (!slot->path.empty()) EndTrack(*slot);

    bool fade = fadeSeconds > 0.0f;
    slot->path = path;
    slot->chunk = std::move(chunk);
    slot->level = fade ? 0.0f : 1.0f;
    // Rate is level per second: a 2 second fade gives 0.5.
    slot->rate = fade ? 1.0f / fadeSeconds : 0.0f;
    ApplyMusicVolume(*slot);
    Mix_PlayChannel(slot->channel, slot->chunk.get(), -1);
    if (paused_) Mix_Pause(slot->channel);
}

void SdlAudio::StopMusic(float fadeSeconds) {
    if (!open_) return;
    for (MusicTrack& t : music_) {
        if (t.path.empty()) continue;
        // The rate starts from the present level, so a track caught at 0.5 with a 2 second fade
        // falls by 0.25 a second and ends on time. The 0.001 floor keeps the rate negative even at
        // level 0, so Update still ends that track.
        if (fadeSeconds <= 0.0f)
            EndTrack(t);
        else
            t.rate = -std::max(t.level, 1e-3f) / fadeSeconds;
    }
}

void SdlAudio::SetMusicGain(float gain) {
    musicGain_ = std::clamp(gain, 0.0f, 1.0f);
    if (!open_) return;
    for (const MusicTrack& t : music_)
        if (!t.path.empty()) ApplyMusicVolume(t);
}

void SdlAudio::Update(float unscaledSeconds) {
    if (!open_ || unscaledSeconds <= 0.0f) return;
    for (MusicTrack& t : music_) {
        if (t.path.empty() || t.rate == 0.0f) continue;
        t.level = std::clamp(t.level + t.rate * unscaledSeconds, 0.0f, 1.0f);
        // A finished fade-out frees the track, and the volume call below must not run for it.
        if (t.level <= 0.0f) {
            EndTrack(t);
            continue;
        }
        if (t.level >= 1.0f) t.rate = 0.0f;
        ApplyMusicVolume(t);
    }
}

void SdlAudio::SetPaused(bool paused) {
    if (!open_ || paused == paused_) return;
    paused_ = paused;
    if (paused) {
        Mix_Pause(-1);
        return;
    }
    // Channels are resumed one by one to leave voices paused by PauseVoice as they are. The music
    // channels always resume, since PauseVoice cannot set their flags.
    for (int channel = 0; channel < static_cast<int>(channelPaused_.size()); ++channel)
        if (!channelPaused_[channel]) Mix_Resume(channel);
}

}  // namespace dw
