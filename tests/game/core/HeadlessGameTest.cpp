/*
 * Runs the game from its start through the headless loop and checks how far it got, how many
 * frames and steps it took and what its stats report. Options go into RunHeadlessGameFor, which
 * stops early when assets or content are broken and otherwise collects the figures after the last
 * frame. The cases cover new games, the menu, runs cut short, repeated seeds and damaged input.
 * Damaged files are written to temporary folders, so the checkout stays as it is.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <string>

#include "game/core/HeadlessGameSupport.h"
#include "support/CheckoutFolders.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// The frame count is left at its default, so the budget is worked out from the minutes unless a
// test sets frames itself.
GameOptions NewGame(std::uint64_t seed, long long minutes) {
    GameOptions options = test::CheckoutGameOptions();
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
    // An explicit frame count wins over the minutes. With -1 the budget depends on the minutes and
    // on whether a new game is asked for. The last two rows would pass the largest value when
    // converted to frames, and must stop at it instead of wrapping to a negative number.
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

TEST(HeadlessGameTest, A600MinuteRunAdvancesTheClockExactly) {
    // From 09:00 to 19:00: an untended player dies of thirst later in the
    // evening (death stops the clock) and falls asleep after 1000 minutes
    // awake (the clock then runs faster); the day change is the tick's own test.
    HeadlessGameRun r = RunHeadlessGameFor(NewGame(3, 600));
    ASSERT_TRUE(r.game.inGame);
    EXPECT_EQ(r.game.day, 1);
    EXPECT_EQ(r.game.hour, 19);
    EXPECT_EQ(r.game.minute, 0);
    // 600 ticks of 51 physics steps, less the step of the first (which ticks at once).
    EXPECT_EQ(r.loop.fixedSteps, 599u * 51 + 1);
}

TEST(HeadlessGameTest, TheSameSeedGivesTheSameWorld) {
    HeadlessGameRun a = RunHeadlessGameFor(NewGame(11, 900));
    HeadlessGameRun b = RunHeadlessGameFor(NewGame(11, 900));
    EXPECT_EQ(a.loop.frames, b.loop.frames);
    EXPECT_EQ(a.loop.fixedSteps, b.loop.fixedSteps);
    EXPECT_EQ(a.game.day, b.game.day);
    EXPECT_EQ(a.game.hour, b.game.hour);
    EXPECT_EQ(a.game.minute, b.game.minute);
    // Compared exactly, floats included: the same seed must repeat the same draws in the same
    // order, so any difference means that something else entered the run.
    EXPECT_EQ(a.game.temperature, b.game.temperature);
    EXPECT_EQ(a.game.weather, b.game.weather);
    EXPECT_EQ(a.game.rainIntensity, b.game.rainIntensity);
    // Another seed draws other temperatures.
    HeadlessGameRun c = RunHeadlessGameFor(NewGame(12, 900));
    EXPECT_NE(a.game.temperature, c.game.temperature);
}

TEST(HeadlessGameTest, WithoutNewGameTheMenuRunsForTheGivenFrames) {
    GameOptions options = test::CheckoutGameOptions();
    // No minutes and no new game are asked for, so the frame count alone ends the loop.
    options.frames = 30;
    options.echoLog = false;
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.game.inGame);
    EXPECT_EQ(r.loop.frames, 30);
}

TEST(HeadlessGameTest, StatsEndWithOneJsonLineOfTheClockAndWeather) {
    GameOptions options = NewGame(4, 30);
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_TRUE(r.contentOk);
    // The line --stats prints (the app prints it last).
    const std::string last = r.stats.dump();
    ASSERT_FALSE(last.empty());
    // Clock keys are matched with their values, since 30 minutes from 09:00 is known. Weather and
    // timings vary, so only their keys are looked for.
    for (const char* key : {"\"day\":1", "\"hour\":9", "\"minute\":30",
                            "\"temperature\":", "\"weather\":", "\"rain_intensity\":",
                            "\"frames\":", "\"fixed_steps\":", "\"wall_ms\":", "\"peak_rss_mb\":"})
        EXPECT_NE(last.find(key), std::string::npos) << key << " in " << last;
    EXPECT_EQ(last.front(), '{');
}

// A run stopped before its world is entered still reports what it reached.
struct EarlyStop {
    const char* name;
    // Also the exact frame count that the stats must report.
    long long frames;
    /// The game controller is up by then (the clock keys are reported).
    bool clockReported;
};

class HeadlessEarlyStopTest : public ::testing::TestWithParam<EarlyStop> {};

// No minutes are requested, so the run ends on the frame count. One frame is too early for a
// controller. By fifty it is up and reports the clock, but the world has still not been entered.
TEST_P(HeadlessEarlyStopTest, ReportsEnteredAsZeroAndTheKeysItHas) {
    GameOptions options = NewGame(7, -1);
    options.frames = GetParam().frames;
    HeadlessGameRun r = RunHeadlessGameFor(options);
    ASSERT_TRUE(r.contentOk);
    EXPECT_EQ(r.stats["frames"], GetParam().frames);
    // The key is checked before it is indexed, because indexing a non-const JSON object with a
    // missing key inserts a null.
    ASSERT_TRUE(r.stats.contains("entered")) << r.stats.dump();
    EXPECT_EQ(r.stats["entered"], 0);
    EXPECT_EQ(r.stats.contains("day"), GetParam().clockReported) << r.stats.dump();
    EXPECT_FALSE(r.stats.contains("cities")) << "no world keys before the world is entered";
}

INSTANTIATE_TEST_SUITE_P(HeadlessGameTest, HeadlessEarlyStopTest,
                         ::testing::Values(EarlyStop{"OneFrame", 1, false},
                                           EarlyStop{"FiftyFrames", 50, true}),
                         [](const ::testing::TestParamInfo<EarlyStop>& info) {
                             // Becomes part of the test's name, so it may hold only letters,
                             // digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(HeadlessGameTest, TheMenuReportsThatNoWorldWasEntered) {
    GameOptions options = test::CheckoutGameOptions();
    options.frames = 30;
    options.echoLog = false;
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_EQ(r.stats["entered"], 0);
    EXPECT_FALSE(r.stats.contains("day"));
}

TEST(HeadlessGameTest, GameMinutesWithoutANewGameStillEnd) {
    GameOptions options = test::CheckoutGameOptions();
    options.gameMinutes = 10;
    options.echoLog = false;
    // The menu has no game clock that could reach the ten minutes, so the loop ends on its budget
    // of 600 frames, the same figure as in the budget table.
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.game.inGame);
    EXPECT_EQ(r.loop.frames, 600);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

TEST(HeadlessGameTest, ANewGameStartsWithAKitFromTheWholeCatalogue) {
    // Zero minutes are reached as soon as the game is entered, so the figures show the inventory
    // before any play has changed it.
    HeadlessGameRun r = RunHeadlessGameFor(NewGame(5, 0));
    ASSERT_TRUE(r.game.inGame);
    EXPECT_GT(r.game.itemsInCatalogue, 100);
    EXPECT_GT(r.game.carriedUnits, 0) << "the starting kit is in the inventory on the first frame";
}

TEST(HeadlessGameTest, BrokenContentRefusesToStart) {
    namespace fs = std::filesystem;
    fs::path data = fs::temp_directory_path() / ("dustward_broken_" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::copy(DUSTWARD_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    {
        // The inner scope closes the stream, so the broken text is on disk before the game reads
        // the file.
        std::ofstream food(data / "items" / "food.json", std::ios::app);
        food << "\n{ not json";
    }
    GameOptions options = NewGame(5, 10);
    options.contentDir = data.string();
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.contentOk);
    EXPECT_FALSE(r.game.inGame);
    // The helper returns before it collects any stats, so the JSON value keeps its default of
    // null.
    EXPECT_TRUE(r.stats.is_null()) << "nothing ran, so there is nothing to report";
    fs::remove_all(data);
}

}  // namespace
}  // namespace dw::test

namespace dw::test {
namespace {

TEST(HeadlessGameTest, BrokenAssetsRefuseToStart) {
    TempFolder assets;
    std::filesystem::create_directories(assets.path() + "/atlas");
    // The page names an image that is not there.
    assets.Write("atlas/page.json",
                 R"({"image": "page.png", "width": 8, "height": 8, "sprites": {}})");
    GameOptions options = NewGame(5, 10);
    // The content stays intact, so the refusal can only come from the assets. They are checked
    // first, which is why contentOk keeps reporting true.
    options.assetsDir = assets.path();
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_FALSE(r.assetsOk);
    EXPECT_TRUE(r.contentOk) << "the content was never read";
    EXPECT_FALSE(r.game.inGame);
    EXPECT_TRUE(r.stats.is_null()) << "nothing ran, so there is nothing to report";
}

TEST(HeadlessGameTest, WithoutAnAssetFolderTheGameRunsWithoutArt) {
    GameOptions options = CheckoutGameOptions();
    options.frames = 5;
    options.echoLog = false;
    // An empty folder name means no art was asked for, which is not an error, unlike a folder
    // whose page names a missing image.
    options.assetsDir.clear();
    HeadlessGameRun r = RunHeadlessGameFor(options);
    EXPECT_TRUE(r.assetsOk);
    EXPECT_TRUE(r.contentOk);
    EXPECT_EQ(r.loop.frames, 5);
}

}  // namespace
}  // namespace dw::test
