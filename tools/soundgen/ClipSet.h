#pragma once
// Every synthesised clip with where it goes (sounds or music), and the writer
// of the WAV files with their sounds.json / music.json indexes.
#include <string>
#include <vector>

#include "Dsp.h"

namespace dw::sound {

struct Clip {
    std::string name;
    bool music = false;
    int rate = kRate;
    int channels = 1;
    std::vector<float> samples;  // interleaved when stereo
    std::string meaning;         // one line for SOUNDS.md
    bool loop = false;
};

class ClipSet {
public:
    /// Adds a mono one-shot or loop; normalises it to `peak`.
    void AddSound(const std::string& name, Buffer b, const std::string& meaning, float peak = 0.85f,
                  bool loop = false);
    /// Adds an interleaved stereo music track at the music rate.
    void AddMusic(const std::string& name, std::vector<float> interleaved,
                  const std::string& meaning);
    const std::vector<Clip>& clips() const { return clips_; }
    /// Writes <dir>/sounds/*.wav + sounds.json and <dir>/music/*.wav + music.json.
    bool Write(const std::string& dir) const;
    /// Writes the clip index with lengths and meanings.
    bool WriteIndex(const std::string& path) const;

private:
    std::vector<Clip> clips_;
};

/// Writes 16-bit PCM; samples are clamped to [-1, 1].
bool WriteWav(const std::string& path, const std::vector<float>& samples, int channels, int rate);

}  // namespace dw::sound
