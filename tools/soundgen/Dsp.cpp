/*
 * Generates and shapes the raw audio that clips are built from. Random numbers become noise or
 * plucked strings, filters and envelopes shape a signal sample by sample, and buffer functions
 * then layer, level, fade, loop or echo whole clips. Biquad and Reverb objects remember earlier
 * samples, so each should serve one signal, fed in time order. MakeLoop relies on
 * QuietZeroCrossing to pick its starting point, and WithReverb runs a fresh Reverb over a whole
 * buffer.
 */
#include "Dsp.h"

#include <algorithm>
#include <cmath>

namespace dw::sound {

std::uint64_t Rng::Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

float Rng::Range(float lo, float hi) {
    return lo + (hi - lo) * static_cast<float>((Next() >> 40) / 16777216.0);
}

void Biquad::Set(Type type, float freq, float q, int rate) {
    // At 22050 Hz this limits freq to 9922.5 Hz, below the 11025 Hz half-rate where the filter
    // formulas stop working.
    freq = std::clamp(freq, 10.0f, rate * 0.45f);
    float w = 2 * kPi * freq / rate, cs = std::cos(w), sn = std::sin(w);
    float alpha = sn / (2 * q);
    // The denominator is the same for all three shapes.
    float b0, b1, b2, a0 = 1 + alpha, a1 = -2 * cs, a2 = 1 - alpha;
    switch (type) {
        case Type::LowPass:
            b0 = (1 - cs) / 2;
            b1 = 1 - cs;
            b2 = (1 - cs) / 2;
            break;
        case Type::HighPass:
            b0 = (1 + cs) / 2;
            b1 = -(1 + cs);
            b2 = (1 + cs) / 2;
            break;
        case Type::BandPass:
        default:
            b0 = alpha;
            b1 = 0;
            b2 = -alpha;
            break;
    }
    b0_ = b0 / a0;
    b1_ = b1 / a0;
    b2_ = b2 / a0;
    a1_ = a1 / a0;
    a2_ = a2 / a0;
}

float Biquad::Process(float x) {
    float y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
}

float PinkNoise::Next() {
    float w = rng_.White();
    b0_ = 0.99765f * b0_ + w * 0.0990460f;
    b1_ = 0.96300f * b1_ + w * 0.2965164f;
    b2_ = 0.57000f * b2_ + w * 1.0526913f;
    return (b0_ + b1_ + b2_ + w * 0.1848f) * 0.18f;
}

float AttackDecay(float t, float attack, float decay) {
    if (t < 0) return 0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / decay);
}

float Asr(float t, float attack, float length, float release) {
    if (t < 0 || t > length + release) return 0;
    if (t < attack) return t / attack;
    if (t < length) return 1;
    return 1 - (t - length) / release;
}

Buffer Pluck(float freq, float seconds, float damping, int rate, std::uint64_t seed) {
    Rng rng(seed);
    // The delay is a whole number of samples, so the pitch is approximate: 22050 / 440 = 50.1
    // becomes 50.
    std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(rate / freq));
    std::vector<float> ring(period);
    for (float& v : ring)
        v = rng.White();
    Buffer out(static_cast<std::size_t>(seconds * rate));
    std::size_t pos = 0;
    for (float& s : out) {
        std::size_t next = (pos + 1) % period;
        float v = ring[pos];
        // Averaging with the next sample wears down high harmonics faster than low ones, as in a
        // real string; damping below 1 shortens the ring as a whole.
        ring[pos] = (v + ring[next]) * 0.5f * damping;
        s = v;
        pos = next;
    }
    return out;
}

void MixInto(Buffer& dst, const Buffer& src, std::size_t at, float gain) {
    if (dst.size() < at + src.size()) dst.resize(at + src.size(), 0.0f);
    for (std::size_t i = 0; i < src.size(); ++i)
        dst[at + i] += src[i] * gain;
}

void Normalize(Buffer& b, float peak) {
    float m = 0;
    for (float v : b)
        m = std::max(m, std::fabs(v));
    if (m < 1e-9f) return;
    for (float& v : b)
        v *= peak / m;
}

void Declick(Buffer& b, int rate, float seconds) {
    // Half the buffer at most, so the two fades cannot overlap; at 22050 Hz the default 4 ms is 88
    // samples.
    std::size_t n = std::min(b.size() / 2, static_cast<std::size_t>(seconds * rate));
    for (std::size_t i = 0; i < n; ++i) {
        float k = static_cast<float>(i) / n;
        b[i] *= k;
        b[b.size() - 1 - i] *= k;
    }
}

void SoftClip(Buffer& b, float drive) {
    float norm = std::tanh(drive);
    for (float& v : b)
        v = std::tanh(v * drive) / norm;
}

Buffer MakeLoop(const Buffer& longer, std::size_t length, std::size_t fade) {
    fade = std::min(fade, length / 2);
    // longer needs at least length samples here, and length + fade for a full blend. After the
    // blend the first sample is almost longer[length], which in the render directly followed the
    // last one kept, longer[length - 1], so the wrap has no jump.
    Buffer out(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(length));
    for (std::size_t i = 0; i < fade && length + i < longer.size(); ++i) {
        // Equal-power blend: the head fades in while the tail past the loop point fades out.
        float t = (i + 0.5f) / fade;
        float in = std::sin(t * kPi / 2), outGain = std::cos(t * kPi / 2);
        out[i] = longer[i] * in + longer[length + i] * outGain;
    }
    // The loop is continuous all the way round, so rotating it keeps it seamless.
    std::rotate(out.begin(),
                out.begin() + static_cast<std::ptrdiff_t>(QuietZeroCrossing(out, 1, 0)), out.end());
    return out;
}

std::size_t QuietZeroCrossing(const std::vector<float>& samples, std::size_t stride,
                              std::size_t offset) {
    std::size_t frames = samples.size() / stride, best = 0;
    float bestLevel = 1e9f;
    for (std::size_t f = 1; f < frames; ++f) {
        float prev = samples[(f - 1) * stride + offset], cur = samples[f * stride + offset];
        if (!(prev < 0 && cur >= 0)) continue;
        // offset chooses the channel tested for the crossing, while the level adds up all channels
        // of the frame. The result is a frame number, so a caller with stereo data must double it.
        float level = 0;
        for (std::size_t c = 0; c < stride; ++c)
            level += std::fabs(samples[f * stride + c]);
        if (level < bestLevel) {
            bestLevel = level;
            best = f;
        }
    }
    return best;
}

Reverb::Reverb(int rate, float size, float feedback, float damp, int spread)
    : feedback_(feedback), damp_(damp) {
    const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const int allpasses[] = {556, 441, 341, 225};
    // The delay lengths are samples at 44100 Hz, and k converts them. At 22050 Hz and size 1 the
    // 1116 comb becomes 558, plus 1 that keeps a buffer from being empty.
    float k = rate / 44100.0f * size;
    for (int d : combs)
        combs_.push_back(
            {std::vector<float>(static_cast<std::size_t>((d + spread) * k) + 1), 0, 0});
    for (int d : allpasses)
        allpasses_.push_back(
            {std::vector<float>(static_cast<std::size_t>((d + spread) * k) + 1), 0});
}

float Reverb::Process(float x) {
    float out = 0;
    for (Comb& c : combs_) {
        float y = c.buf[c.pos];
        // A one-pole low-pass inside the feedback path: each trip round loses more treble, faster
        // with a higher damp_. feedback_ must stay below 1 or the echoes would not die away.
        c.store = y * (1 - damp_) + c.store * damp_;
        c.buf[c.pos] = x + c.store * feedback_;
        c.pos = (c.pos + 1) % c.buf.size();
        out += y;
    }
    out *= 0.125f;
    for (Allpass& a : allpasses_) {
        float b = a.buf[a.pos];
        a.buf[a.pos] = out + b * 0.5f;
        a.pos = (a.pos + 1) % a.buf.size();
        out = b - out;
    }
    return out;
}

Buffer WithReverb(const Buffer& dry, int rate, float wet, float size, float tail, float damp) {
    Buffer out(dry.size() + static_cast<std::size_t>(tail * rate), 0.0f);
    Reverb r(rate, size, 0.84f, damp);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Past the end of dry the reverb is fed silence, so its echoes can ring out during the
        // tail.
        float x = i < dry.size() ? dry[i] : 0.0f;
        out[i] = x + r.Process(x) * wet;
    }
    return out;
}

}  // namespace dw::sound
