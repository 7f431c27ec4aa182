#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "game/core/GameScenes.h"
#include "support/SceneFixture.h"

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

TEST(HeadlessGameTest, TheFrameBudgetCoversTheMinutesAndNeverOverflows) {
    // Table: frames asked, new game, game minutes asked, the budget.
    struct Case {
        long long frames;
        bool newGame;
        long long minutes;
        long long budget;
    };
    constexpr long long kMost = std::numeric_limits<long long>::max();
    for (Case c : {Case{50, true, 10, 50}, Case{-1, true, 10, 1700}, Case{-1, false, 10, 600},
                   Case{-1, true, -1, 20000}, Case{-1, true, kMost, kMost},
                   Case{-1, true, kMost / 100, kMost}}) {
        GameOptions options;
        options.frames = c.frames;
        options.newGame = c.newGame;
        options.gameMinutes = c.minutes;
        EXPECT_EQ(HeadlessFrameBudget(options), c.budget) << c.frames << " " << c.minutes;
    }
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

namespace dw {
namespace {

TEST(HeadlessGameTest, ANewGameStartsWithAKitFromTheWholeCatalogue) {
    HeadlessGameResult r = RunHeadlessGameFor(NewGame(5, 0));
    ASSERT_TRUE(r.inGame);
    EXPECT_GT(r.itemsInCatalogue, 100);
    EXPECT_GT(r.carriedUnits, 0) << "the starting kit is in the inventory on the first frame";
}

TEST(HeadlessGameTest, BrokenContentRefusesToStart) {
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / ("dustward_broken_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::copy(DUSTWARD_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    {
        std::ofstream food(data / "items" / "food.json", std::ios::app);
        food << "\n{ not json";
    }
    GameOptions options = NewGame(5, 10);
    options.contentDir = data.string();
    HeadlessGameResult r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.contentOk);
    EXPECT_FALSE(r.inGame);
    EXPECT_EQ(RunHeadlessGame(options), 1);
    fs::remove_all(data);
}

}  // namespace
}  // namespace dw

namespace dw {
namespace {

TEST(HeadlessGameTest, BrokenAssetsRefuseToStart) {
    test::TempFolder assets;
    std::filesystem::create_directories(assets.path() + "/atlas");
    // The page names an image that is not there.
    assets.Write("atlas/page.json",
                 R"({"image": "page.png", "width": 8, "height": 8, "sprites": {}})");
    GameOptions options = NewGame(5, 10);
    options.assetsDir = assets.path();
    HeadlessGameResult r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.assetsOk);
    EXPECT_FALSE(r.inGame);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(RunHeadlessGame(options), 1);
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(
                  "The game's assets have errors (listed above); refusing to start."),
              std::string::npos);
}

TEST(HeadlessGameTest, WithoutAnAssetFolderTheGameRunsWithoutArt) {
    GameOptions options;
    options.frames = 5;
    options.echoLog = false;
    options.assetsDir.clear();
    HeadlessGameResult r = RunHeadlessGameFor(options);
    EXPECT_TRUE(r.assetsOk);
    EXPECT_TRUE(r.contentOk);
    EXPECT_EQ(r.frames, 5);
}

}  // namespace
}  // namespace dw
