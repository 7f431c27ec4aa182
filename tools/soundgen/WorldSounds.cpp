// Footsteps (one-shots and a walking loop), doors, searching containers,
// picking up, eating, drinking and the scenery's rustles and birds.
#include <string>

#include "Synths.h"
#include "Voices.h"

namespace dw::sound {

namespace {
Buffer StepGrass(std::uint64_t seed) {
    Rng rng(seed);
    Buffer b = NoiseBurst(0.22f, 0.01f, 0.05f, Biquad::Type::BandPass, rng.Range(1800, 2600), 1200,
                          1.2f, seed);
    // Eight tiny crackles scattered over the first 0.12 s stand for single blades. At 20 ms each
    // they finish inside the 0.22 s burst, so the length of the step does not change.
    for (int i = 0; i < 8; ++i)
        MixInto(
            b,
            NoiseBurst(0.02f, 0.001f, 0.004f, Biquad::Type::HighPass, 3500, 3000, 0.8f, seed + i),
            static_cast<std::size_t>(rng.Range(0.0f, 0.12f) * kRate), rng.Range(0.2f, 0.5f));
    MixInto(b, Thump(0.12f, 90, 60, 0.03f), 0, 0.4f);
    return b;
}

Buffer StepAsphalt(std::uint64_t seed) {
    Rng rng(seed);
    Buffer b = NoiseBurst(0.12f, 0.0008f, 0.012f, Biquad::Type::BandPass, rng.Range(900, 1300), 700,
                          1.5f, seed);
    MixInto(b, Thump(0.1f, 130, 70, 0.02f), 0, 0.7f);
    // A quieter, brighter scrape 45 ms after the impact, like the sole following the heel.
    MixInto(b,
            NoiseBurst(0.08f, 0.001f, 0.015f, Biquad::Type::HighPass, 2500, 2000, 0.7f, seed + 1),
            static_cast<std::size_t>(0.045f * kRate), 0.35f);
    return b;
}

Buffer Creak(float seconds, float f0, float f1, std::uint64_t seed) {
    // Stick-slip friction: a buzzy tone whose pitch wanders, chopped into grains.
    Rng rng(seed);
    Biquad bp(Biquad::Type::BandPass, 900, 3, kRate);
    float phase = 0;
    return Render(seconds, [&](float t) {
        float u = t / seconds;
        // The pitch glides evenly from f0 to f1 with a 30 Hz wobble on top, a little under four
        // times a second.
        float f = f0 + (f1 - f0) * u + 30 * std::sin(t * 23);
        phase += f / kRate;
        phase -= std::floor(phase);
        // Level between 0.2 and 1, seventeen times a second; the small random phase roughens the
        // grains so they do not sound like a clean tremolo.
        float grain = 0.6f + 0.4f * std::sin(t * 2 * kPi * 17 + rng.Range(0, 0.3f));
        // The pulse is 1 for a fifth of the cycle and -0.25 for the rest, which averages to zero,
        // so no constant offset enters the filter. The half sine brings the creak in and out from
        // silence.
        return bp.Process((phase < 0.2f ? 1.0f : -0.25f) + rng.White() * 0.2f) * grain *
               std::sin(u * kPi);
    });
}

// Scatters short noise grains; density is grains per second, so 0.25 s at 40 gives ten. The length
// must be above 0.08 s, or the range of start times turns negative. That margin also lets the last
// 60 ms grain end inside the buffer.
Buffer Rustle(float seconds, float density, std::uint64_t seed) {
    Rng rng(seed);
    Buffer b(static_cast<std::size_t>(seconds * kRate), 0.0f);
    int grains = static_cast<int>(seconds * density);
    for (int i = 0; i < grains; ++i) {
        float at = rng.Range(0, seconds - 0.08f);
        // Grains near the middle are the loudest, so the rustle swells and fades as a whole.
        float env = std::sin(at / seconds * kPi);
        MixInto(b,
                NoiseBurst(0.06f, 0.004f, 0.015f, Biquad::Type::BandPass, rng.Range(1500, 5000),
                           rng.Range(1500, 4000), 1.2f, seed + i),
                static_cast<std::size_t>(at * kRate), env * rng.Range(0.3f, 1.0f));
    }
    return b;
}

/// A flock taking off: each bird's wings beat fast, soft and low, fading as
/// they climb away; the birds start a little apart.
Buffer Flutter(int birds, std::uint64_t seed) {
    Rng rng(seed);
    Buffer b(static_cast<std::size_t>(1.1f * kRate), 0.0f);
    for (int bird = 0; bird < birds; ++bird) {
        const float start = rng.Range(0.0f, 0.18f);
        const float rate = rng.Range(14.0f, 20.0f);
        const float tone = rng.Range(700.0f, 1400.0f);
        // Steps from one wing beat to the next at this bird's own rate, so the birds drift in and
        // out of time. The last beat starts before 0.95 s and lasts 40 ms, which fits the 1.1 s
        // buffer.
        for (float at = start; at < 0.95f; at += 1.0f / rate) {
            // Falls from 1 at the bird's first beat to 0 at 0.95 s. It is squared when used, so
            // halfway through a beat has a quarter of its level.
            const float fade = 1.0f - (at - start) / (0.95f - start);
            MixInto(b,
                    NoiseBurst(0.04f, 0.003f, 0.018f, Biquad::Type::LowPass, tone, tone * 0.6f, 1,
                               seed + bird * 97 + static_cast<std::uint64_t>(at * 1000)),
                    static_cast<std::size_t>(at * kRate), fade * fade * rng.Range(0.5f, 1.0f));
        }
    }
    return b;
}

Buffer Gulp(std::uint64_t seed) {
    float phase = 0;
    Buffer b = Render(0.12f, [&](float t) {
        // The pitch rises from 180 to about 288 Hz over the clip, the upward bend that makes a low
        // sine sound like swallowed liquid.
        float f = 180 + 900 * t;
        phase += 2 * kPi * f / kRate;
        return std::sin(phase) * AttackDecay(t, 0.01f, 0.03f);
    });
    MixInto(b, NoiseBurst(0.1f, 0.005f, 0.02f, Biquad::Type::LowPass, 700, 400, 1, seed), 0, 0.4f);
    return b;
}

// A gliding sine under a half-sine envelope, which starts and ends at zero and so needs no
// separate fade.
Buffer Chirp(float f0, float f1, float seconds) {
    float phase = 0;
    return Render(seconds, [&](float t) {
        float u = t / seconds;
        phase += 2 * kPi * (f0 + (f1 - f0) * u) / kRate;
        return std::sin(phase) * std::sin(u * kPi);
    });
}
}  // namespace

void AddWorldSounds(ClipSet& set) {
    for (int i = 0; i < 4; ++i) {
        set.AddSound("footstep_grass_" + std::to_string(i), StepGrass(301 + i), "Footstep on grass",
                     0.6f);
        set.AddSound("footstep_asphalt_" + std::to_string(i), StepAsphalt(311 + i),
                     "Footstep on asphalt", 0.6f);
    }
    {
        // Eight steps over 4 s; rendered past the end so the loop wraps seamlessly.
        Buffer walk(static_cast<std::size_t>(4.6f * kRate), 0.0f);
        Rng rng(320);
        // Ten steps are laid down for a loop of eight. The index i % 8 gives steps 8 and 9 the
        // seeds of steps 0 and 1, so what lies past the 4 s mark matches the start of the loop.
        // Alternate steps are quieter, like a left and a right foot.
        for (int i = 0; i < 10; ++i)
            MixInto(walk, StepGrass(321 + i % 8),
                    static_cast<std::size_t>((i * 0.5f + rng.Range(0.0f, 0.015f)) * kRate),
                    i % 2 ? 0.85f : 1.0f);
        set.AddSound("footsteps_loop", MakeLoop(walk, 4 * kRate, kRate / 5),
                     "Walking loop, two steps a second", 0.6f, true);
    }
    {
        Buffer b = Creak(0.7f, 240, 420, 331);
        MixInto(b, Click(900, 0.05f, 332), 0, 0.8f);
        set.AddSound("door_open", b, "Door opening: latch and creak", 0.7f);
    }
    {
        Buffer b = Creak(0.35f, 400, 260, 333);
        Buffer slam = Thump(0.4f, 120, 55, 0.07f);
        MixInto(slam, NoiseBurst(0.2f, 0.001f, 0.03f, Biquad::Type::LowPass, 1500, 400, 0.8f, 334),
                0, 0.6f);
        // The slam enters at 0.3 s, while the 0.35 s creak is fading out, and the latch clicks 20
        // ms after it. Keep these offsets in step if the creak's length changes.
        MixInto(b, slam, static_cast<std::size_t>(0.3f * kRate), 1.2f);
        MixInto(b, Click(1100, 0.04f, 335), static_cast<std::size_t>(0.32f * kRate), 0.6f);
        set.AddSound("door_close", b, "Door closing with a thud", 0.8f);
    }
    {
        Buffer b;
        // Three rattles 0.11 s apart; the click and the thump share a start time so they are heard
        // as one knock.
        for (int i = 0; i < 3; ++i) {
            MixInto(b, Click(700 + i * 40.0f, 0.05f, 336 + i),
                    static_cast<std::size_t>(i * 0.11f * kRate), 1.0f);
            MixInto(b, Thump(0.08f, 160, 90, 0.02f), static_cast<std::size_t>(i * 0.11f * kRate),
                    0.5f);
        }
        set.AddSound("door_locked", b, "Locked door: the handle rattles", 0.7f);
    }
    for (int i = 0; i < 2; ++i) {
        Buffer b = Rustle(1.3f, 40, 341 + i);
        MixInto(b, Thump(0.1f, 140, 80, 0.03f), static_cast<std::size_t>(0.5f * kRate), 0.4f);
        set.AddSound("container_search_" + std::to_string(i), b, "Searching a container: rummaging",
                     0.6f);
    }
    {
        Buffer b = Rustle(0.25f, 40, 351);
        MixInto(b, Thump(0.08f, 220, 120, 0.02f), static_cast<std::size_t>(0.12f * kRate), 0.5f);
        set.AddSound("item_pickup", b, "Picking up an item", 0.6f);
    }
    {
        Buffer b;
        Rng rng(360);
        for (int i = 0; i < 4; ++i) {
            Buffer bite = NoiseBurst(0.12f, 0.002f, 0.03f, Biquad::Type::BandPass,
                                     rng.Range(1500, 2500), 800, 1.2f, 361 + i);
            // A tenth of a second of dense rustle adds crunch. Its grains all start in the first
            // 20 ms, so it sits on the front of the bite.
            MixInto(bite, Rustle(0.1f, 120, 365 + i), 0, 0.5f);
            MixInto(b, bite, static_cast<std::size_t>(i * 0.32f * kRate), i == 0 ? 1.0f : 0.7f);
        }
        set.AddSound("eat", b, "Eating: bites and chewing", 0.65f);
    }
    {
        Buffer b;
        for (int i = 0; i < 3; ++i)
            MixInto(b, Gulp(371 + i), static_cast<std::size_t>(i * 0.42f * kRate), 1.0f);
        set.AddSound("drink", b, "Drinking: three gulps", 0.65f);
    }
    for (int i = 0; i < 2; ++i)
        set.AddSound("bush_rustle_" + std::to_string(i), Rustle(0.7f, 80, 381 + i),
                     "Walking through a bush", 0.55f);
    // The variants differ in flock size, four birds and then five, as well as in seed.
    for (int i = 0; i < 2; ++i)
        set.AddSound("bird_flutter_" + std::to_string(i), Flutter(4 + i, 1701 + i),
                     "A flock of birds taking off", 0.6f);
    {
        Buffer b;
        Rng rng(390);
        // Ten wing beats 70 ms apart, fading from full level to 0.37 at the last, which starts at
        // 0.63 s.
        for (int i = 0; i < 10; ++i)
            MixInto(b,
                    NoiseBurst(0.05f, 0.005f, 0.012f, Biquad::Type::LowPass, 900, 500, 1, 391 + i),
                    static_cast<std::size_t>(i * 0.07f * kRate), 1 - i * 0.07f);
        // The start range ends at 3600 Hz, below the 3800 Hz where the end range begins, so the
        // chirps always rise.
        for (int i = 0; i < 5; ++i)
            MixInto(b, Chirp(rng.Range(2800, 3600), rng.Range(3800, 4800), 0.08f),
                    static_cast<std::size_t>(rng.Range(0.05f, 0.7f) * kRate), 0.25f);
        set.AddSound("birds_fly_off", b, "Birds flapping away with chirps", 0.6f);
    }
}

}  // namespace dw::sound
