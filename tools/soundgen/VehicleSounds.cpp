// Car doors (entering and leaving), the engine starting and its idle loop
// (CarWork), the horn, a crash, and the air-drop plane passing over.
#include "Synths.h"
#include "Voices.h"

namespace dw::sound {

namespace {
// Both variants share one recipe. The inner one starts its thump lower (90 against 120 Hz),
// darkens the noise and halves the latch click. The noise and the two clicks use seed, seed + 1
// and seed + 2.
Buffer CarDoor(bool inner, std::uint64_t seed) {
    Buffer b = Thump(0.5f, inner ? 90 : 120, 45, 0.08f);
    MixInto(
        b,
        NoiseBurst(0.3f, 0.001f, 0.04f, Biquad::Type::LowPass, inner ? 900 : 2200, 300, 0.8f, seed),
        0, 0.7f);
    MixInto(b, Click(inner ? 900 : 1400, 0.06f, seed + 1), static_cast<std::size_t>(0.005f * kRate),
            inner ? 0.4f : 0.8f);
    // Rattle of the panel settling.
    MixInto(b, Click(600, 0.08f, seed + 2), static_cast<std::size_t>(0.06f * kRate), 0.3f);
    if (inner) {
        // Runs after the layers are mixed, so thump, latch and rattle are muffled together as if
        // heard through the cabin.
        Biquad lp(Biquad::Type::LowPass, 1200, 0.7f, kRate);
        for (float& v : b)
            v = lp.Process(v);
    }
    return b;
}

/// Engine firing pulses at `rate` Hz: each a short low burst; `rough` adds variation.
Buffer Engine(float seconds, float rateStart, float rateEnd, float rough, std::uint64_t seed) {
    Rng rng(seed);
    Buffer out(static_cast<std::size_t>(seconds * kRate), 0.0f);
    float t = 0;
    int n = 0;
    while (t < seconds) {
        // The rate is read at the time of the current pulse and sets the gap to the next: 26 Hz
        // gives about 38 ms, 60 Hz about 17 ms. Both rates must be positive, because a negative
        // one would move t backwards.
        float u = t / seconds;
        float r = rateStart + (rateEnd - rateStart) * u;
        Buffer pulse = Thump(0.06f, 95 + rng.Range(-5, 5) * rough, 55, 0.012f);
        MixInto(pulse,
                NoiseBurst(0.05f, 0.001f, 0.01f, Biquad::Type::LowPass, 700, 300, 0.8f, seed + n),
                0, 0.6f);
        // Every fourth pulse is louder, which gives the engine an uneven beat; at 25 pulses a
        // second the accent returns about six times a second.
        MixInto(out, pulse, static_cast<std::size_t>(t * kRate),
                (n % 4 == 0 ? 1.0f : 0.8f) * (1 + rng.Range(-0.1f, 0.1f) * rough));
        t += 1.0f / r;
        ++n;
    }
    // A pulse lasts 60 ms and can start just before the end, so mixing may lengthen the buffer;
    // this cuts it back to the requested length.
    out.resize(static_cast<std::size_t>(seconds * kRate));
    Biquad lp(Biquad::Type::LowPass, 600, 0.9f, kRate);
    for (float& v : out)
        v = lp.Process(v);
    return out;
}
}  // namespace

void AddVehicleSounds(ClipSet& set) {
    set.AddSound("DoorInner", CarDoor(true, 401), "Car door shutting, heard from inside (entering)",
                 0.8f);
    set.AddSound("DoorOuter", CarDoor(false, 402),
                 "Car door shutting, heard from outside (leaving)", 0.85f);
    {
        // The starter grinds, the engine catches, revs and settles.
        Rng rng(410);
        float phase = 0;
        Buffer b = Render(1.0f, [&](float t) {
            phase += 2 * kPi * (260 + 40 * t) / kRate;
            // Swings between 0 and 1 nine times a second, so the whine and noise pulse like a
            // motor turning against compression.
            float crank = 0.5f + 0.5f * std::sin(t * 2 * kPi * 9);
            return (std::sin(phase) * 0.3f + rng.White() * 0.15f) * crank *
                   Asr(t, 0.05f, 0.9f, 0.1f);
        });
        Buffer rev = Engine(0.8f, 26, 60, 0.5f, 412);
        // The rev enters at 0.85 s, just before the starter begins to fade at 0.9 s. It lasts 0.8
        // s, so the settling part follows at 1.65 s and takes over at the same 60 Hz. That part
        // ends at 25 Hz, the rate of the idle loop.
        MixInto(b, rev, static_cast<std::size_t>(0.85f * kRate), 1.0f);
        Buffer settle = Engine(1.2f, 60, 25, 0.5f, 413);
        MixInto(b, settle, static_cast<std::size_t>(1.65f * kRate), 1.0f);
        set.AddSound("EngineStart", b, "Engine starting: starter, catch, rev and settle", 0.85f);
    }
    {
        // 25 firings a second; the render runs past the loop end so it wraps seamlessly.
        Buffer idle = Engine(2.4f, 25, 25, 0.6f, 421);
        set.AddSound("CarWork", MakeLoop(idle, 2 * kRate, kRate / 10), "Engine running loop", 0.7f,
                     true);
    }
    {
        float p1 = 0, p2 = 0;
        Buffer b = Render(0.9f, [&](float t) {
            p1 += 420.0f / kRate;
            p2 += 525.0f / kRate;
            // The phases count cycles, so the fractional part picks the high or low half of each
            // square wave. The sum is -2, 0 or 2, which the 0.4 below brings to at most 0.8. 525
            // to 420 Hz is a ratio of 1.25, a major third.
            float sq = (std::fmod(p1, 1.0f) < 0.5f ? 1.0f : -1.0f) +
                       (std::fmod(p2, 1.0f) < 0.5f ? 1.0f : -1.0f);
            return sq * 0.4f * Asr(t, 0.02f, 0.8f, 0.1f);
        });
        Biquad lp(Biquad::Type::LowPass, 2000, 0.8f, kRate);
        for (float& v : b)
            v = lp.Process(v);
        set.AddSound("car_horn", b, "Car horn", 0.75f);
    }
    {
        Buffer b = NoiseBurst(1.5f, 0.002f, 0.25f, Biquad::Type::LowPass, 4000, 400, 0.7f, 431);
        MixInto(b, Thump(0.8f, 80, 35, 0.15f), 0, 1.2f);
        Rng rng(432);
        // Eight heavier clicks fall within the first 0.4 s as metal, then forty very short, high
        // ones spread up to 0.8 s as glass.
        for (int i = 0; i < 8; ++i)
            MixInto(b, Click(rng.Range(600, 2500), rng.Range(0.1f, 0.4f), 433 + i),
                    static_cast<std::size_t>(rng.Range(0, 0.4f) * kRate), rng.Range(0.3f, 0.7f));
        for (int i = 0; i < 40; ++i)
            MixInto(b, Click(rng.Range(4000, 7000), 0.01f, 450 + i),
                    static_cast<std::size_t>(rng.Range(0.05f, 0.8f) * kRate),
                    rng.Range(0.1f, 0.3f));
        SoftClip(b, 2);
        set.AddSound("car_crash", b, "Vehicle crash: metal crunch and glass", 0.95f);
    }
    {
        // A propeller plane: approaches, passes over, recedes, with a Doppler shift.
        float seconds = 30;
        float phase = 0;
        Rng rng(460);
        Biquad lp(Biquad::Type::LowPass, 1200, 0.7f, kRate);
        Buffer b = Render(seconds, [&](float t) {
            // Runs from -1 at the start through 0 overhead at 15 s to 1 at the end. The level
            // rises from 1/13 to 1 and falls back, while the pitch slides from about 95 Hz to 75
            // Hz, fastest near the middle.
            float u = (t - seconds / 2) / (seconds / 2);
            float doppler = 1 - 0.12f * std::tanh(u * 3);
            float level = 1 / (1 + 12 * u * u);
            phase += 85 * doppler / kRate;
            // The saw below needs a phase from 0 to 1, and wrapping also keeps float precision
            // over 30 s of accumulation.
            phase -= std::floor(phase);
            float buzz =
                (1 - 2 * phase) + 0.5f * std::sin(phase * 2 * kPi * 2) + rng.White() * 0.2f;
            return lp.Process(buzz) * level;
        });
        set.AddSound("airdrop_plane", WithReverb(b, kRate, 0.3f, 1.5f, 2.0f),
                     "Air-drop plane passing overhead", 0.7f);
    }
}

}  // namespace dw::sound
