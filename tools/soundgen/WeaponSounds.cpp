// Gunshots per weapon class, reloads, the empty click, bullet impacts and
// melee swings and hits.
#include <string>

#include "Synths.h"
#include "Voices.h"

namespace dw::sound {

namespace {
/// Places clicks and slides on a timeline (seconds) into one clip.
struct Timeline {
    // Starts empty and takes its length from the pieces placed on it, so pieces may overlap, and
    // gaps between them are silent.
    Buffer out;
    void At(float seconds, const Buffer& b, float gain = 1) {
        MixInto(out, b, static_cast<std::size_t>(seconds * kRate), gain);
    }
};

// Attack and decay scale with the length, so short and long slides keep the same shape: 0.15 s
// gives a 45 ms attack and a 60 ms decay. The callers let the pitch fall or rise to suggest the
// direction of the movement.
Buffer Slide(float seconds, float f0, float f1, std::uint64_t seed) {
    return NoiseBurst(seconds, seconds * 0.3f, seconds * 0.4f, Biquad::Type::BandPass, f0, f1, 2.5f,
                      seed);
}

Buffer Bow(std::uint64_t seed) {
    Buffer twang = Pluck(98, 0.5f, 0.996f, kRate, seed);
    // An extra fade on top of the string's own decay, down to about 37 percent after 0.12 s, so
    // the twang stays short instead of ringing like an instrument.
    for (std::size_t i = 0; i < twang.size(); ++i)
        twang[i] *= std::exp(-static_cast<float>(i) / kRate / 0.12f);
    Buffer whoosh =
        NoiseBurst(0.35f, 0.03f, 0.08f, Biquad::Type::BandPass, 2500, 900, 1.5f, seed + 1);
    MixInto(twang, whoosh, 0, 0.5f);
    MixInto(twang, Thump(0.1f, 180, 90, 0.02f), 0, 0.5f);
    return twang;
}

/// Subsonic rounds through a suppressor: a dull thump with no crack and hardly
/// any echo, so the action's clack carries as much as the shot.
Buffer SuppressedShot(std::uint64_t seed) {
    // The values follow the field order of GunshotDef: body, decay, crack, tone, echo, seed. A
    // crack of 0 makes Gunshot skip its high-pass layer, and the low tone of 1300 Hz keeps the
    // blast dull.
    Buffer b = Gunshot({90, 0.03f, 0.0f, 1300, 0.08f, seed});
    MixInto(b, Click(1700, 0.04f, seed + 1), static_cast<std::size_t>(0.012f * kRate), 0.35f);
    return b;
}

// A kind other than 0 or 1 falls through to the metal sound at the end.
Buffer Impact(int kind, std::uint64_t seed) {
    // 0 flesh, 1 wall, 2 metal
    if (kind == 0) {
        Buffer b = Thump(0.25f, 140, 60, 0.05f);
        MixInto(b, NoiseBurst(0.2f, 0.001f, 0.03f, Biquad::Type::LowPass, 1800, 400, 0.8f, seed), 0,
                0.8f);
        return b;
    }
    if (kind == 1) {
        Buffer b = NoiseBurst(0.3f, 0.0005f, 0.02f, Biquad::Type::HighPass, 2500, 1200, 0.7f, seed);
        Rng rng(seed);
        // Six bits of debris start 20 to 200 ms after the hit. Each lasts 30 ms, so they end
        // within the 0.3 s of the main burst.
        for (int i = 0; i < 6; ++i)
            MixInto(b,
                    NoiseBurst(0.03f, 0.0005f, 0.006f, Biquad::Type::BandPass,
                               rng.Range(1500, 4000), 2000, 3, seed + i),
                    static_cast<std::size_t>(rng.Range(0.02f, 0.2f) * kRate),
                    rng.Range(0.2f, 0.5f));
        MixInto(b, Thump(0.1f, 200, 100, 0.02f), 0, 0.5f);
        return b;
    }
    // Two ringing clicks at unrelated pitches. The lower one rings for about 0.6 s and the upper
    // for half as long, so the ricochet darkens as it fades.
    Buffer b = Click(2200, 0.12f, seed);
    MixInto(b, Click(3400, 0.06f, seed + 1), 0, 0.6f);
    return b;
}

Buffer Swing(float seconds, float f0, float f1, std::uint64_t seed) {
    Rng rng(seed);
    Biquad f(Biquad::Type::BandPass, f0, 1.2f, kRate);
    return Render(seconds, [&](float t) {
        float u = t / seconds;
        // One half sine drives both pitch and loudness: the filter climbs from f0 to f1 at
        // mid-swing and returns. Squaring it for the level makes the whoosh swell late and start
        // and end at silence, so the clip has no edge to click.
        float bell = std::sin(u * kPi);
        f.Set(Biquad::Type::BandPass, f0 + (f1 - f0) * bell, 1.2f, kRate);
        return f.Process(rng.White()) * bell * bell;
    });
}

Buffer Hit(bool sharp, std::uint64_t seed) {
    if (sharp) {
        Buffer b = NoiseBurst(0.25f, 0.001f, 0.05f, Biquad::Type::HighPass, 3000, 1500, 0.8f, seed);
        MixInto(b, Thump(0.2f, 160, 80, 0.04f), 0, 0.6f);
        // Starts 20 ms after the cut as a softer, lower layer, so the sharp hit is heard first and
        // the body of it second.
        MixInto(b, NoiseBurst(0.3f, 0.01f, 0.08f, Biquad::Type::LowPass, 900, 300, 1, seed + 1),
                static_cast<std::size_t>(0.02f * kRate), 0.5f);
        return b;
    }
    Buffer b = Thump(0.35f, 110, 45, 0.08f);
    MixInto(b, NoiseBurst(0.25f, 0.0008f, 0.04f, Biquad::Type::LowPass, 2200, 500, 0.9f, seed), 0,
            0.9f);
    MixInto(b, NoiseBurst(0.15f, 0.001f, 0.02f, Biquad::Type::BandPass, 1200, 700, 2, seed + 2),
            static_cast<std::size_t>(0.01f * kRate), 0.6f);
    // Applied after all three layers are in, so their shared peak is squashed into one dense blow.
    SoftClip(b, 2);
    return b;
}
}  // namespace

void AddWeaponSounds(ClipSet& set) {
    struct Shot {
        const char* name;
        GunshotDef def;
        const char* meaning;
    };
    // The numbers are positional and follow GunshotDef: body, decay, crack, tone, echo, seed.
    // Reordering those fields would change the sounds without an error wherever the types still
    // fit. Heavier weapons use a lower body and a longer decay, such as 75 Hz and 0.13 s for the
    // shotgun against 150 Hz and 0.05 s for the pistol.
    const Shot shots[] = {
        {"shot_pistol", {150, 0.05f, 0.8f, 3800, 0.22f, 11}, "Pistol shot"},
        {"shot_revolver", {115, 0.07f, 0.9f, 3200, 0.28f, 12}, "Revolver shot, heavier"},
        {"shot_shotgun", {75, 0.13f, 0.5f, 2400, 0.35f, 13}, "Shotgun blast"},
        {"shot_rifle",
         {95, 0.1f, 1.4f, 4200, 0.4f, 14},
         "Rifle shot with a sharp crack and a long echo"},
        {"shot_automatic",
         {120, 0.045f, 1.0f, 4000, 0.2f, 15},
         "Automatic weapon, one shot of a burst (SMG, assault rifle)"},
        {"shot_sniper", {80, 0.14f, 1.6f, 4500, 0.5f, 16}, "Sniper rifle shot"},
    };
    for (const Shot& s : shots)
        set.AddSound(s.name, Gunshot(s.def), s.meaning, 0.95f);
    // The variants repeat the settings of shot_automatic but for a slightly higher body and their
    // own seeds, so a burst can vary without seeming to change weapon. Their names end in _1 and
    // _2.
    for (int i = 0; i < 2; ++i) {
        GunshotDef d{125, 0.045f, 1.0f, 4000, 0.2f, static_cast<std::uint64_t>(17 + i)};
        set.AddSound("shot_automatic_" + std::to_string(i + 1), Gunshot(d),
                     "Automatic weapon shot, variant", 0.95f);
    }
    set.AddSound("shot_suppressed", SuppressedShot(19),
                 "Suppressed shot: a dull thump and the action's clack (special rifle)", 0.6f);
    set.AddSound("shot_bow", Bow(21), "Bow release: string twang and arrow whoosh", 0.8f);

    // Slides are timed to finish just before the click that stops them: the one at 0.55 s lasts
    // 0.1 s and its click comes at 0.66 s. Changing a slide's length means moving its click too.
    Timeline pistol;
    pistol.At(0.0f, Click(1800, 0.03f, 31));
    pistol.At(0.05f, Slide(0.15f, 1200, 700, 32), 0.5f);
    pistol.At(0.55f, Slide(0.1f, 900, 1500, 33), 0.6f);
    pistol.At(0.66f, Click(1500, 0.05f, 34), 1.2f);
    pistol.At(0.95f, Slide(0.12f, 2000, 1200, 35), 0.7f);
    pistol.At(1.08f, Click(2100, 0.06f, 36), 1.2f);
    set.AddSound("reload_pistol", pistol.out, "Pistol reload: magazine out, in, slide", 0.8f);

    Timeline revolver;
    revolver.At(0.0f, Click(1400, 0.08f, 41), 1.0f);
    // The rounds go in from 0.25 to 1.05 s, 0.16 s apart, each 40 Hz higher so that they do not
    // sound copied. The last has faded before the cylinder closes at 1.35 s.
    for (int i = 0; i < 6; ++i)
        revolver.At(0.25f + i * 0.16f, Click(2600 + i * 40.0f, 0.03f, 42 + i), 0.8f);
    revolver.At(1.35f, Click(1200, 0.1f, 49), 1.3f);
    set.AddSound("reload_revolver", revolver.out,
                 "Revolver reload: cylinder out, six rounds, close", 0.8f);

    Timeline shotgun;
    // A shell is a rising slide followed by a click as it ends; the second repeats this 0.4 s
    // later with other seeds.
    for (int i = 0; i < 2; ++i) {
        shotgun.At(0.0f + i * 0.4f, Slide(0.12f, 800, 1400, 51 + i), 0.7f);
        shotgun.At(0.12f + i * 0.4f, Click(1300, 0.05f, 53 + i), 1.0f);
    }
    // The pump's two strokes mirror each other: a falling slide from 1400 to 700 Hz, then a rising
    // one, each ending in a click.
    shotgun.At(0.95f, Slide(0.14f, 1400, 700, 55), 1.0f);
    shotgun.At(1.1f, Click(1100, 0.06f, 56), 1.3f);
    shotgun.At(1.2f, Slide(0.12f, 700, 1500, 57), 1.0f);
    shotgun.At(1.33f, Click(1600, 0.06f, 58), 1.3f);
    set.AddSound("reload_shotgun", shotgun.out, "Shotgun reload: two shells and a pump", 0.8f);

    Timeline rifle;
    rifle.At(0.0f, Click(1700, 0.05f, 61));
    // The backward stroke falls in pitch and the forward one at 0.8 s rises, with the lighter
    // click of the round between them.
    rifle.At(0.12f, Slide(0.18f, 1500, 800, 62), 0.9f);
    rifle.At(0.5f, Click(2500, 0.03f, 63), 0.7f);
    rifle.At(0.8f, Slide(0.16f, 800, 1600, 64), 0.9f);
    rifle.At(0.97f, Click(1900, 0.05f, 65), 1.2f);
    set.AddSound("reload_rifle", rifle.out,
                 "Bolt rifle reload: bolt up, back, round in, forward, down", 0.8f);

    Timeline automatic;
    automatic.At(0.0f, Click(1500, 0.04f, 71));
    automatic.At(0.04f, Slide(0.2f, 900, 500, 72), 0.5f);
    automatic.At(0.6f, Slide(0.08f, 700, 1300, 73), 0.6f);
    automatic.At(0.68f, Click(1300, 0.06f, 74), 1.3f);
    automatic.At(1.0f, Slide(0.1f, 1800, 1000, 75), 0.8f);
    automatic.At(1.1f, Click(2000, 0.05f, 76), 1.2f);
    set.AddSound("reload_automatic", automatic.out,
                 "Automatic weapon reload: magazine swap and charging handle", 0.8f);

    Timeline bow;
    bow.At(0.0f, Slide(0.5f, 400, 1200, 81), 0.6f);
    // Placed inside the half-second draw, so the click is heard while the string is still moving.
    bow.At(0.45f, Click(900, 0.03f, 82), 0.5f);
    set.AddSound("reload_bow", bow.out, "Bow: arrow nocked, string drawn", 0.7f);

    set.AddSound("empty_click", Click(2300, 0.025f, 91),
                 "Dry fire click: no ammo, broken or jammed weapon", 0.7f);
    set.AddSound("bullet_impact_flesh", Impact(0, 101), "Bullet hitting a body", 0.85f);
    set.AddSound("bullet_impact_wall", Impact(1, 102), "Bullet hitting a wall, with debris", 0.8f);
    set.AddSound("bullet_impact_metal", Impact(2, 103), "Bullet ricochet off metal", 0.75f);
    // The second of each pair is a variant with its own seed; the second swing is also longer
    // (0.34 against 0.28 s) and higher. These names count from 0, unlike the automatic shots.
    for (int i = 0; i < 2; ++i) {
        set.AddSound("melee_swing_" + std::to_string(i),
                     Swing(0.28f + i * 0.06f, 500 + i * 150.0f, 1800 + i * 300.0f, 111 + i),
                     "Melee swing whoosh", 0.7f);
        set.AddSound("melee_hit_blunt_" + std::to_string(i), Hit(false, 121 + i), "Blunt melee hit",
                     0.9f);
        set.AddSound("melee_hit_sharp_" + std::to_string(i), Hit(true, 131 + i), "Sharp melee hit",
                     0.85f);
    }
}

}  // namespace dw::sound
