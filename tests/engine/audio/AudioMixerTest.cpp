/*
 * Checks the volume arithmetic of AudioMixer without playing any sound. Volumes are set in
 * decibels through named parameters, each tied to a group, and a group's gain is its own linear
 * gain multiplied by those of its parents up to Master.
 */
#include "engine/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace dw {
namespace {

TEST(AudioMixerTest, DecibelsToLinearGain) {
    struct Case {
        float dB;
        float linear;
    };
    // The gain is 10 to the power dB/20, so -20 gives 0.1. From -80 down it is exactly zero, and
    // above 20 dB it stays at 10. The tolerance grows with gains above one.
    for (Case c :
         {Case{0, 1}, Case{-20, 0.1f}, Case{-6, 0.50119f}, Case{-40, 0.01f},
          Case{-79.9f, 0.000101f}, Case{-80, 0}, Case{-200, 0}, Case{20, 10}, Case{40, 10}})
        EXPECT_NEAR(AudioMixer::DbToLinear(c.dB), c.linear, 1e-4f * std::max(1.0f, c.linear))
            << c.dB << " dB";
}

TEST(AudioMixerTest, ExposedParametersStartAtTheGameDefault) {
    Log log;
    AudioMixer mixer(log);
    for (const char* p : {"MasterVolume", "GameVolume", "MusicVolume"}) {
        // 99 lies outside the range the mixer keeps, so a GetFloat that wrote nothing would show
        // up.
        float dB = 99;
        ASSERT_TRUE(mixer.GetFloat(p, dB)) << p;
        EXPECT_FLOAT_EQ(dB, -10.0f) << p;
    }
    // Game sound passes through Game and Master: −10 dB twice is −20 dB.
    EXPECT_NEAR(mixer.GroupGain(mixer.FindGroup("Game")), 0.1f, 1e-5f);
}

TEST(AudioMixerTest, GroupGainsMultiplyDownTheTree) {
    Log log;
    AudioMixer mixer(log);
    mixer.SetFloat("MasterVolume", -6.0f);
    mixer.SetFloat("GameVolume", 0.0f);
    mixer.SetFloat("MusicVolume", -20.0f);
    const int master = mixer.FindGroup("Master"), game = mixer.FindGroup("Game"),
              music = mixer.FindGroup("Music");
    EXPECT_NEAR(mixer.GroupGain(master), 0.50119f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain(game), 0.50119f, 1e-4f);
    EXPECT_NEAR(mixer.GroupGain(music), 0.050119f, 1e-5f);

    // A group added later joins the same tree: Master 0.50119 times Game 1 times its own 0.1 gives
    // 0.050119.
    const int footsteps = mixer.AddGroup("Footsteps", "Game");
    ASSERT_GE(footsteps, 0);
    ASSERT_TRUE(mixer.Expose("FootstepsVolume", "Footsteps"));
    mixer.SetFloat("FootstepsVolume", -20.0f);
    EXPECT_NEAR(mixer.GroupGain(footsteps), 0.050119f, 1e-5f);

    mixer.SetFloat("MasterVolume", -80.0f);  // the settings' lowest slider value mutes everything
    // Compared exactly, because a zero at Master makes every product below it a true zero.
    for (int g : {master, game, music, footsteps})
        EXPECT_EQ(mixer.GroupGain(g), 0.0f);
}

TEST(AudioMixerTest, ValuesAreClampedAndNaNIsSilence) {
    Log log;
    AudioMixer mixer(log);
    float dB = 0;
    mixer.SetFloat("GameVolume", -300.0f);
    mixer.GetFloat("GameVolume", dB);
    EXPECT_FLOAT_EQ(dB, -80.0f);
    mixer.SetFloat("GameVolume", 50.0f);
    mixer.GetFloat("GameVolume", dB);
    EXPECT_FLOAT_EQ(dB, 20.0f);
    // Comparisons with NaN are false, so a plain clamp would let it through and spoil each gain it
    // is multiplied into.
    mixer.SetFloat("GameVolume", std::nanf(""));
    EXPECT_EQ(mixer.GroupGain(mixer.FindGroup("Game")), 0.0f);
}

TEST(AudioMixerTest, UnknownParameterIsFalseAndLoggedOnce) {
    Log log;
    AudioMixer mixer(log);
    float dB = 7.0f;
    EXPECT_FALSE(mixer.SetFloat("SoundVolume", -5.0f));
    EXPECT_FALSE(mixer.GetFloat("SoundVolume", dB));
    // A failed read leaves the caller's value as it was.
    EXPECT_FLOAT_EQ(dB, 7.0f);
    // One message covers both the failed write and the failed read, since they name the same
    // parameter.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("'SoundVolume'"));
    // AddGroup answers -1 both for a parent that does not exist and for a name already taken.
    EXPECT_EQ(mixer.AddGroup("Voices", "Nowhere"), -1);
    EXPECT_EQ(mixer.AddGroup("Game", "Master"), -1);
}

}  // namespace
}  // namespace dw
