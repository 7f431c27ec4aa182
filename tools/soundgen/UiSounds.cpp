// Interface sounds: button click, notification chime and level-up fanfare.
#include "Synths.h"
#include "Voices.h"

namespace dw::sound {

// Each braced block builds one clip in its own buffer and adds it, so the blocks share no state
// and can be reordered or retuned alone.
void AddUiSounds(ClipSet& set) {
    {
        Buffer b = Bell(1800, 0.06f, 0.012f, {1.0f, 2.0f});
        MixInto(b,
                NoiseBurst(0.01f, 0.0003f, 0.002f, Biquad::Type::HighPass, 4000, 4000, 0.7f, 701),
                0, 0.5f);
        set.AddSound("ui_click", b, "Button click", 0.5f);
    }
    {
        // The ratios 2.01 and 4.2 sit slightly off whole multiples (2.01 gives about 2103 Hz, not
        // 2093), which makes the chime shimmer like metal.
        Buffer b = Bell(1046.5f, 1.2f, 0.35f, {1.0f, 2.01f, 3.0f, 4.2f});
        MixInto(b, Bell(1318.5f, 1.2f, 0.4f, {1.0f, 2.01f, 3.0f, 4.2f}),
                static_cast<std::size_t>(0.12f * kRate), 0.9f);
        set.AddSound("notification", WithReverb(b, kRate, 0.25f, 0.8f, 0.6f), "Notification chime",
                     0.6f);
    }
    {
        Buffer b;
        // A rising C major arpeggio. Notes start at 0, 0.11, 0.22 and 0.33 s, and the last rings
        // twice as long; the noise below starts at 0.33 s to land on it, so change both timings
        // together.
        const float notes[] = {523.25f, 659.25f, 783.99f, 1046.5f};
        for (int i = 0; i < 4; ++i)
            MixInto(b, Bell(notes[i], 1.2f, i == 3 ? 0.5f : 0.25f, {1.0f, 2.0f, 3.01f}),
                    static_cast<std::size_t>(i * 0.11f * kRate), 1.0f);
        MixInto(b, NoiseBurst(0.8f, 0.3f, 0.2f, Biquad::Type::HighPass, 6000, 8000, 0.7f, 711),
                static_cast<std::size_t>(0.33f * kRate), 0.15f);
        set.AddSound("level_up", WithReverb(b, kRate, 0.3f, 1.0f, 0.8f),
                     "Level up / skill improved fanfare", 0.65f);
    }
    {
        float p = 0;
        Buffer b = Render(0.25f, [&](float t) {
            p += 2 * kPi * 140 / kRate;
            return (std::sin(p) + 0.5f * std::sin(p * 3)) * AttackDecay(t, 0.005f, 0.08f);
        });
        set.AddSound("ui_error", b, "Refusal buzz (cannot do that)", 0.5f);
    }
}

}  // namespace dw::sound
