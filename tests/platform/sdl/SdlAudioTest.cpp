/*
 * Plays generated WAV tones through the audio layer on SDL's dummy driver, so that no sound device
 * is needed, and checks what it reports about its voices, its music and the log. Voices are known
 * by the id PlayVoice returns, with 0 meaning that nothing was started. Music is known by its file
 * path, and its fades move only when Update is given elapsed seconds, so the tests step through
 * them exactly. Pausing the app and pausing a single voice are tracked apart.
 */
#include "platform/sdl/SdlAudio.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

// A short 16-bit mono sine tone as a WAV file in the test's own folder, which
// goes away with the test.
std::string WriteTone(const test::TempFolder& folder, const std::string& name,
                      float seconds = 0.5f) {
    std::string path = folder.path() + "/" + name;
    const int rate = 22050;
    // Half a second gives 22050 × 0.5 = 11025 samples; the fixture's two-second tones have 44100.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(rate * seconds));
    // A step of 0.06 radians a sample is about 210 Hz at this rate; the peak of 8000 is roughly a
    // quarter of the 16-bit range.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(8000 * std::sin(i * 0.06));
    auto u32 = [](std::ofstream& f, std::uint32_t v) { f.write(reinterpret_cast<char*>(&v), 4); };
    auto u16 = [](std::ofstream& f, std::uint16_t v) { f.write(reinterpret_cast<char*>(&v), 2); };
    std::uint32_t bytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::ofstream f(path, std::ios::binary);
    f.write("RIFF", 4);
    // The RIFF size counts everything after this field: 36 more header bytes plus the samples. For
    // 11025 samples that is 36 + 22050 = 22086.
    u32(f, 36 + bytes);
    f.write("WAVEfmt ", 8);
    u32(f, 16);
    u16(f, 1);  // PCM
    u16(f, 1);  // mono
    u32(f, rate);
    // Bytes a second, at two bytes for each mono sample. The next two fields are the bytes per
    // sample frame and the bits per sample, and must agree with it.
    u32(f, rate * 2);
    u16(f, 2);
    u16(f, 16);
    f.write("data", 4);
    u32(f, bytes);
    f.write(reinterpret_cast<const char*>(samples.data()), bytes);
    // The stream is closed as the function returns, so the file is complete before a caller plays
    // it.
    return path;
}

SdlAudioConfig Dummy(int channels = 32) {
    SdlAudioConfig c;
    c.driver = "dummy";
    c.channels = channels;
    return c;
}

TEST(SdlAudioTest, WithNoDriverAtAllItRunsSilentlyAndSaysSoOnce) {
    Log log;
    SdlAudioConfig config;
    config.driver = "no_such_driver";
    // The fallback has to fail as well; left at its default it would open the dummy driver, as the
    // next test shows.
    config.fallbackDriver = "no_such_driver_either";
    SdlAudio audio(log, config);
    EXPECT_FALSE(audio.Open());
    EXPECT_TRUE(audio.silent());
    EXPECT_EQ(log.Messages().size(), 1u);
    EXPECT_TRUE(log.Contains("Sound is off"));

    test::TempFolder folder;
    std::string tone = WriteTone(folder, "dw_silent.wav");
    // From here on each call must be harmless without a device. Voice id 1 was never handed out,
    // and the log still holds its single message at the end.
    EXPECT_EQ(audio.PlayVoice(tone, true), 0);
    audio.SetVoiceGain(1, 0.5f);
    audio.StopVoice(1);
    audio.PlayMusic(tone, 1.0f);
    audio.Update(0.5f);
    audio.SetPaused(true);
    EXPECT_FALSE(audio.IsMusicPlaying(tone));
    EXPECT_EQ(log.Messages().size(), 1u);
}

TEST(SdlAudioTest, FallsBackToTheDummyDriver) {
    Log log;
    SdlAudioConfig config;
    config.driver = "no_such_driver";
    SdlAudio audio(log, config);
    ASSERT_TRUE(audio.Open());
    EXPECT_EQ(audio.driver(), "dummy");
    EXPECT_TRUE(log.Contains("dummy"));
}

class SdlAudioVoiceTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(audio.Open()) << "the dummy driver must open"; }
    test::TempFolder folder;  // first, so that it outlives the voices playing from it
    Log log;
    // Four voice channels, few enough for a test to fill them all. Members are built in order, so
    // the log exists before the audio that takes it, and the folder before the tones written into
    // it.
    SdlAudio audio{log, Dummy(4)};
    std::string tone = WriteTone(folder, "dw_tone.wav", 2.0f);
    std::string other = WriteTone(folder, "dw_other.wav", 2.0f);
};

TEST_F(SdlAudioVoiceTest, VoicesPlayAndStop) {
    int voice = audio.PlayVoice(tone, true, 0.5f);
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(audio.IsVoicePlaying(voice));
    audio.SetVoiceGain(voice, 0.25f);
    audio.SetVoicePan(voice, -0.5f);
    audio.SetVoicePitch(voice, 1.5f);
    audio.StopVoice(voice);
    EXPECT_FALSE(audio.IsVoicePlaying(voice));
}

TEST_F(SdlAudioVoiceTest, AVoicePausedAloneStaysPausedWhenTheAppResumes) {
    int alone = audio.PlayVoice(tone, true);
    int other = audio.PlayVoice(tone, true);
    audio.PauseVoice(alone, true);
    EXPECT_TRUE(audio.IsVoicePlaying(alone)) << "paused still counts as playing";
    // A voice is paused while either its own pause or the app's holds. Resuming the app lifts the
    // second only: alone stays paused, while other and started play on.
    audio.SetPaused(true);
    EXPECT_TRUE(audio.IsVoicePaused(other));
    int started = audio.PlayVoice(tone, true);
    EXPECT_TRUE(audio.IsVoicePaused(started)) << "a voice started in the background waits";
    audio.SetPaused(false);
    EXPECT_TRUE(audio.IsVoicePaused(alone));
    EXPECT_FALSE(audio.IsVoicePaused(other));
    EXPECT_FALSE(audio.IsVoicePaused(started));
    audio.PauseVoice(alone, false);
    EXPECT_FALSE(audio.IsVoicePaused(alone));
}

TEST_F(SdlAudioVoiceTest, AStaleIdDoesNotStopTheChannelsNextVoice) {
    int first = audio.PlayVoice(tone, true);
    audio.StopVoice(first);
    std::vector<int> voices;
    // Four new voices fill all four channels, so one of them sits on the channel that first had.
    // Stopping the old id again must not touch it, so an id has to stand for one playing and not
    // for the channel.
    for (int i = 0; i < 4; ++i)
        voices.push_back(audio.PlayVoice(tone, true));
    audio.StopVoice(first);
    for (int v : voices)
        EXPECT_TRUE(audio.IsVoicePlaying(v));
}

TEST_F(SdlAudioVoiceTest, AllVoicesBusyGivesZero) {
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(audio.PlayVoice(tone, true), 0);
    EXPECT_EQ(audio.PlayVoice(tone, true), 0) << "music channels are not taken by voices";
}

TEST_F(SdlAudioVoiceTest, MissingFileIsLoggedOnce) {
    EXPECT_EQ(audio.PlayVoice("/nonexistent/a.wav", false), 0);
    EXPECT_EQ(audio.PlayVoice("/nonexistent/a.wav", false), 0);
    int errors = 0;
    for (const LogMessage& m : log.Messages())
        if (m.text.find("/nonexistent/a.wav") != std::string::npos) ++errors;
    EXPECT_EQ(errors, 1);
}

TEST_F(SdlAudioVoiceTest, MusicCrossFades) {
    audio.PlayMusic(tone, 0.0f);
    EXPECT_EQ(audio.currentMusic(), tone);
    EXPECT_TRUE(audio.IsMusicPlaying(tone));

    // A one-second fade: the update of 0.5 leaves it halfway with both tracks sounding, and 0.6
    // more passes its end at 1.1, which stops the old track.
    audio.PlayMusic(other, 1.0f);
    EXPECT_EQ(audio.currentMusic(), other);
    audio.Update(0.5f);
    EXPECT_TRUE(audio.IsMusicPlaying(tone)) << "both play during the fade";
    EXPECT_TRUE(audio.IsMusicPlaying(other));
    audio.Update(0.6f);
    EXPECT_FALSE(audio.IsMusicPlaying(tone));
    EXPECT_TRUE(audio.IsMusicPlaying(other));

    audio.PlayMusic(other, 1.0f, 0.5f);  // same track: keeps playing, only the gain changes
    audio.Update(2.0f);
    EXPECT_TRUE(audio.IsMusicPlaying(other));

    // The current track is cleared at once, although the sound itself goes on fading for half a
    // second.
    audio.StopMusic(0.5f);
    EXPECT_EQ(audio.currentMusic(), "");
    audio.Update(0.6f);
    EXPECT_FALSE(audio.IsMusicPlaying(other));
}

TEST_F(SdlAudioVoiceTest, AThirdTrackDuringAFadeCutsTheQuieterOne) {
    std::string third = WriteTone(folder, "dw_third.wav", 2.0f);
    audio.PlayMusic(tone, 0.0f);
    audio.PlayMusic(other, 1.0f);
    // A tenth into the fade, other has barely come in and tone has barely gone down. Two tracks
    // can sound together, so the third has to take the place of one, and cutting the quieter is
    // less audible.
    audio.Update(0.1f);  // other is still quiet
    audio.PlayMusic(third, 1.0f);
    EXPECT_TRUE(audio.IsMusicPlaying(tone));
    EXPECT_FALSE(audio.IsMusicPlaying(other));
    EXPECT_TRUE(audio.IsMusicPlaying(third));
    EXPECT_EQ(audio.currentMusic(), third);
}

}  // namespace
}  // namespace dw
