#pragma once
// Building blocks shared by the sound families: noise bursts with swept
// filters, pitched thumps, metallic clicks, gunshots and a formant voice.
#include <cmath>
#include <functional>

#include "Dsp.h"

namespace dw::sound {

/// Renders `seconds` of audio from a function of time (s) at the effects rate.
Buffer Render(float seconds, const std::function<float(float t)>& fn);

/// Noise through a filter whose centre glides exponentially from f0 to f1 Hz,
/// with an attack-decay envelope (decay = time constant in seconds).
Buffer NoiseBurst(float seconds, float attack, float decay, Biquad::Type type, float f0, float f1,
                  float q, std::uint64_t seed);
/// A sine whose pitch drops from f0 to f1 Hz, for kicks, thuds and booms.
Buffer Thump(float seconds, float f0, float f1, float decay);
/// A short metallic click with a few inharmonic ringing partials around `freq`.
Buffer Click(float freq, float ring, std::uint64_t seed);

struct GunshotDef {
    float body = 130;     // low thump start pitch, Hz
    float decay = 0.07f;  // main blast time constant
    float crack = 1.0f;   // level of the supersonic crack
    float tone = 3500;    // blast filter start, Hz
    float echo = 0.25f;   // reverb amount
    std::uint64_t seed = 1;
};
Buffer Gunshot(const GunshotDef& d);

struct VoiceDef {
    float pitch = 90;     // glottal pitch, Hz
    float pitchEnd = 80;  // pitch at the end
    float seconds = 1.5f;
    float breath = 0.3f;  // noise mixed into the source
    float rasp = 0.4f;    // roughness (pitch jitter and distortion)
    float vowelA = 0.0f;  // 0 = "oo", 1 = "aa": formant blend at the start
    float vowelB = 1.0f;  // and at the end
    float attack = 0.15f, release = 0.4f;
    std::uint64_t seed = 1;
};
/// A rough vocal sound: a buzzing source through moving formants.
Buffer Voice(const VoiceDef& d);

/// Sum of decaying sine partials (bells, chimes); ratios are multiples of `freq`.
Buffer Bell(float freq, float seconds, float decay, const std::vector<float>& ratios);

}  // namespace dw::sound
