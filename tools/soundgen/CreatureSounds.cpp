// Zombie groans, attacks, hurt and death cries, the bomber's explosion, and
// the distant noises the world plays at random (screams, shots, howls, crows).
#include <string>

#include "Synths.h"
#include "Voices.h"

namespace dw::sound {

namespace {
// Makes a clip sound far away: the low-pass dulls it and the large, damped reverb adds echoes,
// lengthening it by 2 s. A lower cutoff and a higher wet push it farther off; the horde uses 900
// and 1.0, the crows 3500 and 0.3. The buffer is taken by value, so filtering in place leaves the
// caller's copy alone.
Buffer Distant(Buffer b, float cutoff, float wet) {
    Biquad lp(Biquad::Type::LowPass, cutoff, 0.7f, kRate);
    for (float& v : b)
        v = lp.Process(v);
    return WithReverb(b, kRate, wet, 1.5f, 2.0f, 0.5f);
}

Buffer Explosion(std::uint64_t seed) {
    Buffer b = NoiseBurst(2.5f, 0.004f, 0.35f, Biquad::Type::LowPass, 3000, 120, 0.7f, seed);
    for (float& v : b)
        v *= 1.5f;
    MixInto(b, Thump(2.0f, 90, 28, 0.45f), 0, 1.2f);
    Rng rng(seed);
    for (int i = 0; i < 30; ++i)
        MixInto(b,
                NoiseBurst(0.04f, 0.0005f, 0.008f, Biquad::Type::BandPass, rng.Range(800, 4000),
                           1500, 2, seed + i),
                static_cast<std::size_t>(rng.Range(0.05f, 1.2f) * kRate), rng.Range(0.1f, 0.35f));
    // Saturates the stacked layers together: a level of 0.4 rises to about 0.77 while 1.0 stays at
    // 1.0, which thickens the blast. It comes before the reverb so that the added tail is not
    // itself distorted.
    SoftClip(b, 2.5f);
    return WithReverb(b, kRate, 0.35f, 1.5f, 1.5f, 0.5f);
}

Buffer Crows(std::uint64_t seed) {
    Buffer out;
    Rng rng(seed);
    float t = 0;
    for (int i = 0; i < 4; ++i) {
        // The braces make the draws happen from left to right; adding or swapping one changes the
        // values that follow for the same seed.
        VoiceDef caw{rng.Range(520, 620),
                     rng.Range(420, 500),
                     rng.Range(0.22f, 0.32f),
                     0.5f,
                     0.8f,
                     0.9f,
                     0.6f,
                     0.02f,
                     0.08f,
                     seed + i};
        // out starts empty and MixInto lengthens it as needed; the fourth caw begins between 1.05
        // and 1.8 s in.
        MixInto(out, Voice(caw), static_cast<std::size_t>(t * kRate), rng.Range(0.6f, 1.0f));
        t += rng.Range(0.35f, 0.6f);
    }
    return Distant(out, 3500, 0.3f);
}

Buffer DistantShots(std::uint64_t seed) {
    Buffer out;
    Rng rng(seed);
    float t = 0;
    for (int i = 0; i < 5; ++i) {
        GunshotDef d{110, 0.06f, 0.2f, 2500, 0.0f, seed + i};
        MixInto(out, Gunshot(d), static_cast<std::size_t>(t * kRate), rng.Range(0.5f, 1.0f));
        // The long gap follows the third shot, so the pattern is three quick shots, a 0.9 s wait,
        // then two more. The fourth shot therefore starts 1.14 to 1.5 s in.
        t += i == 2 ? 0.9f : rng.Range(0.12f, 0.3f);
    }
    return Distant(out, 1200, 0.9f);
}
}  // namespace

void AddCreatureSounds(ClipSet& set) {
    const VoiceDef groans[] = {
        {85, 70, 2.2f, 0.35f, 0.5f, 0.1f, 0.9f, 0.3f, 0.6f, 201},
        {95, 78, 1.8f, 0.4f, 0.6f, 0.8f, 0.2f, 0.2f, 0.5f, 202},
        {72, 60, 2.6f, 0.3f, 0.45f, 0.3f, 1.0f, 0.4f, 0.8f, 203},
        {105, 88, 1.5f, 0.45f, 0.7f, 0.6f, 0.1f, 0.15f, 0.5f, 204},
    };
    // The count must match the rows of groans, and it also fixes the names zombie_groan_0 to
    // zombie_groan_3.
    for (int i = 0; i < 4; ++i)
        set.AddSound("zombie_groan_" + std::to_string(i), Voice(groans[i]), "Zombie groan", 0.75f);
    for (int i = 0; i < 2; ++i) {
        // Values are given by position, so their order must follow VoiceDef. The two variants
        // differ in the first value, 150 or 170, and in the seed. The seed needs the cast because
        // braces refuse an implicit conversion from a signed int variable to an unsigned type.
        VoiceDef attack{150.0f + i * 20,
                        120,
                        0.7f,
                        0.7f,
                        1.0f,
                        0.4f,
                        1.0f,
                        0.03f,
                        0.25f,
                        static_cast<std::uint64_t>(211 + i)};
        Buffer b = Voice(attack);
        MixInto(b, NoiseBurst(0.5f, 0.02f, 0.15f, Biquad::Type::BandPass, 1200, 600, 1.5f, 213 + i),
                0, 0.4f);
        set.AddSound("zombie_attack_" + std::to_string(i), b, "Zombie attack snarl", 0.9f);
        VoiceDef hurt{130.0f + i * 15,
                      95,
                      0.35f,
                      0.5f,
                      0.9f,
                      0.9f,
                      0.5f,
                      0.01f,
                      0.15f,
                      static_cast<std::uint64_t>(221 + i)};
        set.AddSound("zombie_hit_" + std::to_string(i), Voice(hurt),
                     "Zombie hurt grunt (non-lethal hit)", 0.85f);
        VoiceDef death{110.0f - i * 10,
                       45,
                       1.8f,
                       0.5f,
                       0.9f,
                       1.0f,
                       0.0f,
                       0.05f,
                       1.0f,
                       static_cast<std::uint64_t>(231 + i)};
        Buffer d = Voice(death);
        // Places the thud 1.2 s after the groan starts, at sample 26460; MixInto would lengthen d
        // if the thud ran past its end.
        MixInto(d, Thump(0.4f, 100, 50, 0.1f), static_cast<std::size_t>(1.2f * kRate), 0.6f);
        set.AddSound("zombie_death_" + std::to_string(i), d,
                     "Zombie death: a falling, gurgling groan and a thud", 0.85f);
    }
    // Gets the highest peak of the creature clips, 0.97, against 0.45 to 0.5 for the distant
    // noises below.
    set.AddSound("bomber_explosion", Explosion(241), "Bomber zombie bursting (explosion)", 0.97f);

    VoiceDef scream{520, 380, 1.6f, 0.25f, 0.35f, 1.0f, 0.7f, 0.1f, 0.6f, 251};
    set.AddSound("noise_scream", Distant(Voice(scream), 2500, 0.8f),
                 "Distant scream (random world noise)", 0.5f);
    set.AddSound("noise_shots", DistantShots(252), "Distant gunfire (random world noise)", 0.5f);
    VoiceDef howl{380, 560, 2.8f, 0.1f, 0.15f, 0.0f, 0.6f, 0.6f, 1.2f, 253};
    set.AddSound("noise_howl", Distant(Voice(howl), 2000, 0.8f),
                 "Distant howl (random world noise)", 0.5f);
    set.AddSound("noise_crows", Crows(254), "Crows cawing (random world noise)", 0.5f);
    VoiceDef moan{90, 70, 3.0f, 0.3f, 0.4f, 0.2f, 0.9f, 0.8f, 1.2f, 255};
    set.AddSound("noise_horde", Distant(Voice(moan), 900, 1.0f),
                 "A far-off moaning crowd (random world noise)", 0.45f);
}

}  // namespace dw::sound
