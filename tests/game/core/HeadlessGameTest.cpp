#include <gtest/gtest.h>

#include <string>

#include "game/core/GameScenes.h"

namespace dw {
namespace {

GameOptions NewGame(std::uint64_t seed, long long minutes) {
    GameOptions options;
    options.seed = seed;
    options.newGame = true;
    options.gameMinutes = minutes;
    options.echoLog = false;
    return options;
}

TEST(HeadlessGameTest, A1440MinuteRunAdvancesExactlyOneDay) {
    HeadlessGameResult r = RunHeadlessGameFor(NewGame(3, 1440));
    ASSERT_TRUE(r.inGame);
    EXPECT_EQ(r.day, 2);
    EXPECT_EQ(r.hour, 9);
    EXPECT_EQ(r.minute, 0);
    // 1440 ticks of 51 physics steps, less the step of the first (which ticks at once).
    EXPECT_EQ(r.fixedSteps, 1439u * 51 + 1);
}

TEST(HeadlessGameTest, TheSameSeedGivesTheSameWorld) {
    HeadlessGameResult a = RunHeadlessGameFor(NewGame(11, 900));
    HeadlessGameResult b = RunHeadlessGameFor(NewGame(11, 900));
    EXPECT_EQ(a.frames, b.frames);
    EXPECT_EQ(a.fixedSteps, b.fixedSteps);
    EXPECT_EQ(a.day, b.day);
    EXPECT_EQ(a.hour, b.hour);
    EXPECT_EQ(a.minute, b.minute);
    EXPECT_EQ(a.temperature, b.temperature);
    EXPECT_EQ(a.weather, b.weather);
    EXPECT_EQ(a.rainIntensity, b.rainIntensity);
    // Another seed draws other temperatures.
    HeadlessGameResult c = RunHeadlessGameFor(NewGame(12, 900));
    EXPECT_NE(a.temperature, c.temperature);
}

TEST(HeadlessGameTest, WithoutNewGameTheMenuRunsForTheGivenFrames) {
    GameOptions options;
    options.frames = 30;
    options.echoLog = false;
    HeadlessGameResult r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.inGame);
    EXPECT_EQ(r.frames, 30);
}

TEST(HeadlessGameTest, StatsEndWithOneJsonLineOfTheClockAndWeather) {
    GameOptions options = NewGame(4, 30);
    options.stats = true;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(RunHeadlessGame(options), 0);
    std::string out = ::testing::internal::GetCapturedStdout();
    ASSERT_FALSE(out.empty());
    std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
    for (const char* key : {"\"day\":1", "\"hour\":9", "\"minute\":30",
                            "\"temperature\":", "\"weather\":", "\"rain_intensity\":",
                            "\"frames\":", "\"fixed_steps\":", "\"wall_ms\":", "\"peak_rss_mb\":"})
        EXPECT_NE(last.find(key), std::string::npos) << key << " in " << last;
    EXPECT_EQ(last.front(), '{');
}

TEST(HeadlessGameTest, GameMinutesWithoutANewGameStillEnd) {
    GameOptions options;
    options.gameMinutes = 10;
    options.echoLog = false;
    HeadlessGameResult r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.inGame);
    EXPECT_EQ(r.frames, 600);
}

}  // namespace
}  // namespace dw
