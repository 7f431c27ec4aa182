// Two loopable music tracks: a calm day track (warm pads, a soft arpeggio,
// a round bass) and a darker night track (low drone, dim pads, distant bells).
// Each is rendered with its reverb tail, which is folded back into the start
// so the track loops without a seam.
#include <algorithm>
#include <cmath>
#include <future>
#include <vector>

#include "Synths.h"

namespace dw::sound {

namespace {
constexpr int kR = kMusicRate;

float Midi(float note) {
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

struct Stereo {
    Buffer l, r;
    explicit Stereo(float seconds)
        : l(static_cast<std::size_t>(seconds * kR), 0.0f), r(l.size(), 0.0f) {}
    /// A sample before the start or past the end of the clip is dropped.
    void Add(long long i, float v, float pan) {
        if (i < 0 || i >= static_cast<long long>(l.size())) return;
        // Equal-power panning: 0 left, 0.5 centre, 1 right.
        l[i] += v * std::sqrt(1 - pan);
        r[i] += v * std::sqrt(pan);
    }
};

/// A pad chord: per note three detuned saws, one-pole low-passed, slow attack and release.
void Pad(Stereo& out, const std::vector<float>& notes, float start, float length, float cutoff,
         float gain) {
    float attack = 1.2f, release = 1.8f;
    // A pad may start before the clip, already sounding when it begins.
    long long s0 = static_cast<long long>(start * kR);
    std::size_t n = static_cast<std::size_t>((length + release) * kR);
    for (std::size_t k = 0; k < notes.size(); ++k) {
        float f = Midi(notes[k]);
        const float detune[3] = {-0.006f, 0.0f, 0.0065f}, pans[3] = {0.15f, 0.5f, 0.85f};
        for (int v = 0; v < 3; ++v) {
            float phase = 0.31f * (k + v), lp = 0, alpha = 1 - std::exp(-2 * kPi * cutoff / kR);
            float inc = f * (1 + detune[v]) / kR;
            for (std::size_t i = 0; i < n; ++i) {
                float t = static_cast<float>(i) / kR;
                phase += inc;
                phase -= std::floor(phase);
                lp += alpha * ((2 * phase - 1) - lp);
                float env = Asr(t, attack, length, release);
                out.Add(s0 + static_cast<long long>(i), lp * env * gain * 0.33f, pans[v]);
            }
        }
    }
}

/// A soft plucked note: a sine with a touch of its octave, quick decay.
void Pluck(Stereo& out, float note, float start, float decay, float gain, float pan) {
    float f = Midi(note);
    std::size_t s0 = static_cast<std::size_t>(start * kR),
                n = static_cast<std::size_t>(decay * 6 * kR);
    float p = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kR;
        p += 2 * kPi * f / kR;
        float v = (std::sin(p) + 0.25f * std::sin(2 * p) + 0.08f * std::sin(3 * p)) *
                  AttackDecay(t, 0.004f, decay);
        out.Add(s0 + i, v * gain, pan);
    }
}

void Bass(Stereo& out, float note, float start, float length, float gain) {
    float f = Midi(note);
    std::size_t s0 = static_cast<std::size_t>(start * kR),
                n = static_cast<std::size_t>((length + 0.5f) * kR);
    float p = 0;
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kR;
        p += 2 * kPi * f / kR;
        out.Add(s0 + i,
                (std::sin(p) + 0.15f * std::sin(2 * p)) * Asr(t, 0.08f, length, 0.5f) * gain, 0.5f);
    }
}

void Bell(Stereo& out, float note, float start, float gain, float pan) {
    float f = Midi(note);
    const float ratios[] = {1.0f, 2.76f, 5.4f, 8.93f};
    std::size_t s0 = static_cast<std::size_t>(start * kR), n = static_cast<std::size_t>(5 * kR);
    float ph[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kR, v = 0;
        for (int k = 0; k < 4; ++k) {
            ph[k] += 2 * kPi * f * ratios[k] / kR;
            v += std::sin(ph[k]) * AttackDecay(t, 0.003f, 1.6f / (1 + k * 1.5f)) / (1 + k);
        }
        out.Add(s0 + i, v * gain, pan);
    }
}

/// Adds an echo (feedback delay) to both channels, crossing sides for width.
void PingPong(Stereo& s, float delay, float feedback, float wet) {
    std::size_t d = static_cast<std::size_t>(delay * kR);
    Buffer l = s.l, r = s.r;
    for (std::size_t i = d; i < l.size(); ++i) {
        l[i] += r[i - d] * feedback;
        r[i] += l[i - d] * feedback;
    }
    for (std::size_t i = 0; i < l.size(); ++i) {
        s.l[i] += (l[i] - s.l[i]) * wet;
        s.r[i] += (r[i] - s.r[i]) * wet;
    }
}

std::vector<float> Finish(Stereo& s, float loopSeconds, float wet, float gain) {
    Reverb rl(kR, 1.4f, 0.86f, 0.4f, 0), rr(kR, 1.4f, 0.86f, 0.4f, 23);
    for (std::size_t i = 0; i < s.l.size(); ++i) {
        float m = (s.l[i] + s.r[i]) * 0.5f;
        s.l[i] += rl.Process(m) * wet;
        s.r[i] += rr.Process(m) * wet;
    }
    std::size_t length = static_cast<std::size_t>(loopSeconds * kR),
                fade = static_cast<std::size_t>(4.0f * kR);
    // The tail past the loop end (release and reverb) lands on the start.
    Buffer l = MakeLoop(s.l, length, fade), r = MakeLoop(s.r, length, fade);
    float peak = 0;
    for (std::size_t i = 0; i < length; ++i)
        peak = std::max(peak, std::max(std::fabs(l[i]), std::fabs(r[i])));
    float k = peak > 0 ? gain / peak : 0;
    std::vector<float> out(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        out[2 * i] = std::tanh(l[i] * k * 1.1f) / std::tanh(1.1f);
        out[2 * i + 1] = std::tanh(r[i] * k * 1.1f) / std::tanh(1.1f);
    }
    // Start where the left channel crosses zero with both channels quiet.
    std::size_t frame = QuietZeroCrossing(out, 2, 0);
    std::rotate(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(frame * 2), out.end());
    return out;
}

std::vector<float> DayTrack() {
    // D major at 80 bpm: 32 bars of 3 s, a four-bar progression eight times.
    const float bar = 3.0f, beat = bar / 4;
    const int bars = 32;
    Stereo s(bars * bar + 6);
    const std::vector<std::vector<float>> chords = {
        {50, 57, 61, 66}, {47, 54, 57, 62}, {43, 50, 54, 59}, {45, 52, 57, 61}};
    const float roots[] = {38, 35, 31, 33};
    Rng rng(801);
    for (int b = 0; b < bars; ++b) {
        int c = b % 4, cycle = b / 4;
        float t0 = b * bar;
        Pad(s, chords[c], t0, bar, 1400, 0.16f);
        if (cycle >= 1) Bass(s, roots[c], t0, bar * 0.9f, 0.22f);
        if (cycle >= 1 && cycle != 5) {
            // Eighth-note arpeggio up and down the chord, an octave above the pad.
            const int pattern[8] = {0, 1, 2, 3, 2, 1, 2, 3};
            for (int e = 0; e < 8; ++e) {
                if (cycle == 1 && e % 2) continue;
                float note = chords[c][pattern[e]] + 12 + (e == 3 && cycle >= 4 ? 12 : 0);
                Pluck(s, note, t0 + e * beat / 2, 0.35f, 0.11f * (e == 0 ? 1.2f : 1),
                      e % 2 ? 0.3f : 0.7f);
            }
        }
        if (cycle >= 3 && cycle <= 6 && rng.Range(0, 1) < 0.7f) {
            float note = chords[c][static_cast<int>(rng.Range(0, 3.99f))] + 24;
            Bell(s, note, t0 + beat * (rng.Range(0, 1) < 0.5f ? 0 : 2), 0.05f,
                 rng.Range(0.3f, 0.7f));
        }
    }
    PingPong(s, beat * 0.75f, 0.35f, 0.35f);
    return Finish(s, bars * bar, 0.45f, 0.7f);
}

std::vector<float> NightTrack() {
    // D minor at 60 bpm: 24 bars of 4 s; a low drone under slow, dim chords.
    const float bar = 4.0f;
    const int bars = 24;
    Stereo s(bars * bar + 6);
    const std::vector<std::vector<float>> chords = {
        {50, 53, 57, 64}, {46, 50, 53, 57}, {43, 46, 50, 53}, {45, 50, 52, 57}};
    Rng rng(811);
    // The drone spans the whole loop, so it is continuous across the seam.
    Pad(s, {26, 33}, -2.0f, bars * bar + 4, 300, 0.22f);
    for (int b = 0; b < bars; ++b) {
        int c = b % 4, cycle = b / 4;
        float t0 = b * bar;
        Pad(s, chords[c], t0, bar, 650, 0.14f);
        if (cycle >= 1) {
            for (int e = 0; e < 4; ++e) {
                if (rng.Range(0, 1) < 0.45f) continue;
                float note = chords[c][static_cast<int>(rng.Range(0, 3.99f))] + 12;
                Pluck(s, note, t0 + e * 1.0f + 0.5f, 0.6f, 0.07f, rng.Range(0.2f, 0.8f));
            }
        }
        if (b % 2 == 1)
            Bell(s, chords[c][0] + 24 + (cycle % 2 ? 3 : 0), t0 + 2.0f, 0.045f,
                 b % 4 == 1 ? 0.25f : 0.75f);
    }
    PingPong(s, 0.75f, 0.45f, 0.4f);
    return Finish(s, bars * bar, 0.6f, 0.65f);
}
}  // namespace

void AddMusicTracks(ClipSet& set) {
    // The two tracks are independent; render them side by side.
    auto day = std::async(std::launch::async, DayTrack),
         night = std::async(std::launch::async, NightTrack);
    set.AddMusic("music_day_0", day.get(),
                 "Day music: calm pads and a soft arpeggio in D major, 96 s loop");
    set.AddMusic("music_night_0", night.get(),
                 "Night music: a dark drone, dim chords and distant bells, 96 s loop");
}

}  // namespace dw::sound
