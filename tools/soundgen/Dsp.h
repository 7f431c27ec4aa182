#pragma once
// The synthesis toolkit: a seeded generator, oscillators, noise, biquad
// filters, envelopes, a stereo reverb and the buffer operations every clip
// uses (mixing, normalising, making loops seamless).
#include <cstdint>
#include <vector>

namespace dw::sound {

using Buffer = std::vector<float>;  // mono samples in [-1, 1]

inline constexpr float kPi = 3.14159265f;
inline constexpr int kRate = 22050;       // sound effects
inline constexpr int kMusicRate = 44100;  // music

/// Seeded generator (splitmix64): the same seed always gives the same sound.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 7) {}
    std::uint64_t Next();
    /// Uniform in [lo, hi].
    float Range(float lo, float hi);
    /// White noise sample in [-1, 1].
    float White() { return Range(-1, 1); }

private:
    std::uint64_t state_;
};

/// Second-order filter (the usual low, high and band-pass forms); one sample at a time.
class Biquad {
public:
    enum class Type { LowPass, HighPass, BandPass };
    Biquad() = default;
    Biquad(Type type, float freq, float q, int rate) { Set(type, freq, q, rate); }
    /// Re-tunes without clearing the state, so sweeps stay click-free.
    void Set(Type type, float freq, float q, int rate);
    float Process(float x);

private:
    float b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

/// Pink-ish noise (three one-pole stages over white), roughly -3 dB per octave.
class PinkNoise {
public:
    explicit PinkNoise(std::uint64_t seed) : rng_(seed) {}
    float Next();

private:
    Rng rng_;
    float b0_ = 0, b1_ = 0, b2_ = 0;
};

/// Attack-decay envelope value at time t (seconds): linear rise, exponential fall.
float AttackDecay(float t, float attack, float decay);
/// Attack-sustain-release over a note of `length` seconds.
float Asr(float t, float attack, float length, float release);

/// A plucked string (a noise burst circulating in a damped delay line) of `seconds` at `freq` Hz.
Buffer Pluck(float freq, float seconds, float damping, int rate, std::uint64_t seed);

/// Adds `src` into `dst` starting at sample `at`, scaled by `gain`; grows `dst` as needed.
void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain = 1.0f);
/// Scales so the peak is `peak`; a silent buffer stays silent.
void Normalize(Buffer& b, float peak);
/// Short fades at both ends so one-shots never start or stop with a click.
void Declick(Buffer& b, int rate, float seconds = 0.004f);
/// Gentle saturation that keeps every sample inside [-1, 1].
void SoftClip(Buffer& b, float drive = 1.0f);
/// Makes a loop of `length` samples from a longer render by cross-fading its
/// tail into its head; the last sample runs straight on into the first.
Buffer MakeLoop(const Buffer& longer, std::size_t length, std::size_t fade);
/// Index of the quietest upward zero crossing of the channels at `offset`
/// every `stride` samples (0 when there is none); a loop rotated to start
/// there begins and ends at a zero crossing.
std::size_t QuietZeroCrossing(const std::vector<float>& samples, std::size_t stride,
                              std::size_t offset);

/// A classic reverb: parallel damped combs into series all-passes.
class Reverb {
public:
    /// `size` scales the delay lengths (0.5 small room .. 1.5 hall); `damp` in [0,1].
    Reverb(int rate, float size, float feedback, float damp, int spread = 0);
    float Process(float x);

private:
    struct Comb {
        std::vector<float> buf;
        std::size_t pos = 0;
        float store = 0;
    };
    struct Allpass {
        std::vector<float> buf;
        std::size_t pos = 0;
    };
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
    float feedback_, damp_;
};

/// Mixes a reverberated copy under the dry signal; the result is longer by `tail` seconds.
Buffer WithReverb(const Buffer& dry, int rate, float wet, float size, float tail,
                  float damp = 0.3f);

}  // namespace dw::sound
