/*
 * Turns a few numbers per sound into sample buffers that the sound families layer into clips.
 * Render calls a function for successive sample times, and the generators pass it lambdas that
 * carry oscillator phase, filter memory or random state from one sample to the next. Samples must
 * therefore be computed once each and in order. That state is local to a call, and noise comes
 * from a generator seeded by the caller. Gunshot is built by layering the simpler generators.
 */
#include "Voices.h"

#include <algorithm>
#include <cmath>

namespace dw::sound {

Buffer Render(float seconds, const std::function<float(float t)>& fn) {
    Buffer b(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < b.size(); ++i)
        b[i] = fn(static_cast<float>(i) / kRate);
    return b;
}

Buffer NoiseBurst(float seconds, float attack, float decay, Biquad::Type type, float f0, float f1,
                  float q, std::uint64_t seed) {
    Rng rng(seed);
    Biquad f(type, f0, q, kRate);
    return Render(seconds, [&](float t) {
        // Interpolates by ratio, so equal times cover equal musical intervals: 4000 to 400 Hz
        // passes about 1265 Hz halfway. Both frequencies must be above zero.
        float freq = f0 * std::pow(f1 / f0, std::min(1.0f, t / seconds));
        f.Set(type, freq, q, kRate);
        return f.Process(rng.White()) * AttackDecay(t, attack, decay);
    });
}

Buffer Thump(float seconds, float f0, float f1, float decay) {
    float phase = 0;
    return Render(seconds, [&](float t) {
        // The pitch falls with half the time constant of the loudness, so the drop is heard before
        // the sound fades. From 90 to 45 Hz with decay 0.08, it is near 62 Hz after 0.04 s.
        float freq = f1 + (f0 - f1) * std::exp(-t / (decay * 0.5f));
        phase += 2 * kPi * freq / kRate;
        return std::sin(phase) * AttackDecay(t, 0.002f, decay);
    });
}

Buffer Click(float freq, float ring, std::uint64_t seed) {
    Rng rng(seed);
    const float ratios[] = {1.0f, 1.47f, 2.09f, 2.76f};
    float amps[4], phases[4] = {0, 0, 0, 0};
    for (float& a : amps)
        a = rng.Range(0.4f, 1.0f);
    Biquad hp(Biquad::Type::HighPass, 1500, 0.7f, kRate);
    // Five time constants let the longest partial fall below one percent before the clip ends; a
    // ring of 0.06 gives 0.32 s.
    return Render(0.02f + ring * 5, [&](float t) {
        float s = hp.Process(rng.White()) * AttackDecay(t, 0.0005f, 0.004f);
        for (int i = 0; i < 4; ++i) {
            phases[i] += 2 * kPi * freq * ratios[i] / kRate;
            s += std::sin(phases[i]) * amps[i] * 0.25f *
                 AttackDecay(t, 0.0005f, ring / (1 + i * 0.5f));
        }
        return s;
    });
}

Buffer Gunshot(const GunshotDef& d) {
    Buffer out =
        NoiseBurst(0.6f, 0.0008f, d.decay, Biquad::Type::LowPass, d.tone, 300, 0.8f, d.seed);
    for (float& v : out)
        v *= 1.6f;
    MixInto(out, Thump(0.5f, d.body, d.body * 0.35f, d.decay * 1.4f), 0, 0.9f);
    if (d.crack > 0)
        MixInto(out,
                NoiseBurst(0.02f, 0.0002f, 0.0025f, Biquad::Type::HighPass, 3000, 2000, 0.7f,
                           d.seed + 1),
                0, d.crack * 1.2f);
    // Clipping comes before the reverb, so the echo repeats the saturated blast and its tail is
    // not distorted itself.
    SoftClip(out, 2.2f);
    // The outdoor slap: a low-passed echo off distant walls.
    Buffer verb = WithReverb(out, kRate, d.echo, 1.4f, 1.2f, 0.5f);
    return verb;
}

Buffer Voice(const VoiceDef& d) {
    Rng rng(d.seed);
    // Formants for "oo" and "aa", blended over the sound.
    const float oo[3] = {320, 800, 2400}, aa[3] = {750, 1200, 2600};
    Biquad formants[3];
    float phase = 0, jitter = 0;
    Buffer b = Render(d.seconds, [&](float t) {
        float u = t / d.seconds;
        // A leaky random walk: the 0.995 pulls it back towards zero, so the pitch wanders without
        // drifting away.
        jitter = jitter * 0.995f + rng.White() * 0.005f * d.rasp * 40;
        float pitch =
            (d.pitch + (d.pitchEnd - d.pitch) * u) * (1 + 0.03f * std::sin(t * 2 * kPi * 5.5f)) +
            jitter * 20;
        phase += pitch / kRate;
        phase -= std::floor(phase);
        // A glottal-ish pulse: a falling saw rounded a little.
        float src = (1 - 2 * phase) * 0.7f + (phase < 0.1f ? 0.6f : 0) + rng.White() * d.breath;
        // The cosine eases the blend from vowelA to vowelB, with half the change done at
        // mid-sound.
        float vowel = d.vowelA + (d.vowelB - d.vowelA) * (0.5f - 0.5f * std::cos(u * kPi));
        float s = 0;
        for (int i = 0; i < 3; ++i) {
            float f = oo[i] + (aa[i] - oo[i]) * vowel;
            formants[i].Set(Biquad::Type::BandPass, f, 6 + i * 2, kRate);
            s += formants[i].Process(src) * (i == 0 ? 1.0f : (i == 1 ? 0.6f : 0.25f));
        }
        return s * Asr(t, d.attack, d.seconds - d.release, d.release);
    });
    if (d.rasp > 0) SoftClip(b, 1 + d.rasp * 3);
    return b;
}

Buffer Bell(float freq, float seconds, float decay, const std::vector<float>& ratios) {
    std::vector<float> phases(ratios.size(), 0.0f);
    return Render(seconds, [&](float t) {
        float s = 0;
        for (std::size_t i = 0; i < ratios.size(); ++i) {
            phases[i] += 2 * kPi * freq * ratios[i] / kRate;
            // Higher partials start quieter and die sooner, so the tone is bright when struck and
            // then mellows.
            s += std::sin(phases[i]) * AttackDecay(t, 0.002f, decay / (1 + i * 0.6f)) /
                 (1 + i * 0.7f);
        }
        return s;
    });
}

}  // namespace dw::sound
