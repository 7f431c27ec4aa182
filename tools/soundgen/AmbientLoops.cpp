// Weather loops (rain light/medium/heavy, wind, sand storm, snow storm), each
// rendered long and folded into a seamless loop, and the power-cut sound.
#include <cmath>

#include "Synths.h"
#include "Voices.h"

namespace dw::sound {

namespace {
constexpr float kLoop = 10.0f, kFade = 0.8f;

/// Smooth random modulation in [0,1] (gusts), from interpolated random points.
class Gusts {
public:
    Gusts(float rate, std::uint64_t seed) : rng_(seed), rate_(rate) {
        a_ = rng_.Range(0, 1), b_ = rng_.Range(0, 1);
    }
    // Glides from a_ to b_, where b_ is the random point numbered next_. Points already passed are
    // gone, so t must not go backwards, though asking twice for the same t gives the same value.
    // At rate 0.3 and t = 5 the position is 1.5: next_ becomes 2, u is 0.5, and the result lies
    // midway between the two points.
    float At(float t) {
        while (t * rate_ >= next_) {
            a_ = b_;
            b_ = rng_.Range(0, 1);
            ++next_;
        }
        float u = t * rate_ - (next_ - 1);
        u = u * u * (3 - 2 * u);
        return a_ + (b_ - a_) * u;
    }

private:
    Rng rng_;
    float rate_, a_, b_;
    int next_ = 1;
};

Buffer Rain(float dropsPerSecond, float bedCutoff, float bed, float rumble, std::uint64_t seed) {
    float seconds = kLoop + kFade;
    PinkNoise pink(seed);
    Biquad lp(Biquad::Type::LowPass, bedCutoff, 0.7f, kRate),
        hp(Biquad::Type::HighPass, 300, 0.7f, kRate);
    Biquad low(Biquad::Type::LowPass, 180, 0.7f, kRate);
    Rng rng(seed + 1);
    Gusts gust(0.3f, seed + 2);
    Buffer b = Render(seconds, [&](float t) {
        float n = pink.Next();
        float body = hp.Process(lp.Process(n)) * bed * (0.8f + 0.2f * gust.At(t));
        return body + low.Process(rng.White()) * rumble * (0.6f + 0.4f * gust.At(t));
    });
    // The count covers the tail too: 25 drops a second make 270 over 10.8 s. Drops that start
    // after 10 s reach the loop through the cross-fade into its head.
    int drops = static_cast<int>(dropsPerSecond * seconds);
    for (int i = 0; i < drops; ++i) {
        float at = rng.Range(0, seconds - 0.02f);
        MixInto(b,
                NoiseBurst(0.015f, 0.0003f, rng.Range(0.0015f, 0.004f), Biquad::Type::BandPass,
                           rng.Range(2000, 7000), 3000, 2, seed + 10 + i),
                static_cast<std::size_t>(at * kRate), rng.Range(0.1f, 0.5f));
    }
    return MakeLoop(b, static_cast<std::size_t>(kLoop * kRate),
                    static_cast<std::size_t>(kFade * kRate));
}

Buffer Wind(float strength, float sand, float whistle, std::uint64_t seed) {
    float seconds = kLoop + kFade;
    PinkNoise pink(seed);
    Rng rng(seed + 1);
    Gusts gust(0.25f + strength * 0.2f, seed + 2), sweep(0.15f, seed + 3);
    Biquad bp(Biquad::Type::BandPass, 500, 0.9f, kRate),
        whistleBp(Biquad::Type::BandPass, 1000, 18, kRate);
    Biquad hiss(Biquad::Type::HighPass, 3500, 0.7f, kRate),
        low(Biquad::Type::LowPass, 160, 0.7f, kRate);
    Buffer b = Render(seconds, [&](float t) {
        float g = gust.At(t);
        float n = pink.Next();
        // One gust value moves both the pitch and the loudness of the roar. At strength 1 the
        // centre runs from 250 to 850 Hz; retuning per sample works because Set leaves the
        // filter's history alone.
        bp.Set(Biquad::Type::BandPass, 250 + 600 * g * (0.6f + strength * 0.4f), 0.9f, kRate);
        float s = bp.Process(n) * (0.4f + 0.8f * g) * 2.5f;
        s += low.Process(rng.White()) * strength * (0.5f + g) * 0.8f;
        if (whistle > 0) {
            // Reuses the pink sample n in a very narrow band that wanders between 800 and 1700 Hz.
            // The factor g lets the whistle fade with the gust.
            whistleBp.Set(Biquad::Type::BandPass, 800 + 900 * sweep.At(t), 18, kRate);
            s += whistleBp.Process(n) * whistle * g * 6;
        }
        if (sand > 0)
            s += hiss.Process(rng.White()) * sand * (0.3f + 0.7f * g) *
                 (0.7f + 0.3f * rng.Range(0, 1));
        return s;
    });
    return MakeLoop(b, static_cast<std::size_t>(kLoop * kRate),
                    static_cast<std::size_t>(kFade * kRate));
}

Buffer PowerCut() {
    Buffer b = Thump(0.5f, 70, 40, 0.12f);
    MixInto(b, Click(500, 0.1f, 501), 0, 1.0f);
    float hum = 0, whine = 0;
    Buffer down = Render(2.5f, [&](float t) {
        float k = std::exp(-t / 0.6f);
        // Adding up phase step by step lets the pitch glide without jumps. The hum falls from 100
        // Hz towards 20 Hz and the whine from 1600 towards 200 Hz, while the same k fades the
        // volume.
        hum += 2 * kPi * 100 * (0.2f + 0.8f * k) / kRate;
        whine += 2 * kPi * (200 + 1400 * k) / kRate;
        return (std::sin(hum) + 0.4f * std::sin(hum * 3) + 0.25f * std::sin(whine)) * k;
    });
    MixInto(b, down, static_cast<std::size_t>(0.02f * kRate), 0.6f);
    return WithReverb(b, kRate, 0.3f, 1.0f, 1.0f);
}
}  // namespace

void AddAmbientLoops(ClipSet& set) {
    // AddSound scales each clip to the peak given after its description, so the layer levels
    // passed to Rain and Wind set the balance inside a clip, not its final level.
    set.AddSound("RainSoundLight", Rain(25, 2500, 0.25f, 0.0f, 601), "Light rain loop", 0.45f,
                 true);
    set.AddSound("RainSoundMedium", Rain(90, 4000, 0.5f, 0.1f, 602), "Rain loop", 0.6f, true);
    set.AddSound("RainSoundHeavy", Rain(260, 6000, 0.9f, 0.35f, 603), "Heavy rain loop", 0.75f,
                 true);
    set.AddSound("wind_loop", Wind(0.4f, 0, 0, 611), "Wind loop", 0.55f, true);
    set.AddSound("sandstorm_loop", Wind(1.0f, 0.35f, 0, 612),
                 "Sand storm loop: roaring wind and hissing sand", 0.75f, true);
    set.AddSound("snowstorm_loop", Wind(0.9f, 0.08f, 0.3f, 613),
                 "Snow storm loop: howling, whistling wind", 0.75f, true);
    set.AddSound("PowerCutSound", PowerCut(), "The power going out: a clunk and a dying hum", 0.8f);
}

}  // namespace dw::sound
