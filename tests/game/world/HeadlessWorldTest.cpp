// A headless new game grows and enters its world, then stops and reports it.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/core/HeadlessGameSupport.h"
#include "support/CheckoutFolders.h"

namespace dw {
namespace {

TEST(HeadlessWorldTest, ANewGameStopsOnceItsWorldIsEnteredAndReportsIt) {
    GameOptions options = test::CheckoutGameOptions();
    options.newGame = true;
    options.seed = 9;
    options.worldSize = 0;
    options.echoLog = false;
    const test::HeadlessGameRun run = test::RunHeadlessGameFor(options);
    ASSERT_TRUE(run.contentOk);
    const nlohmann::json& stats = run.stats;
    EXPECT_EQ(stats["entered"], 1);
    for (const char* key :
         {"worldgen_ms", "cities", "road_pieces", "trees", "buildings", "player_x", "player_y"})
        EXPECT_TRUE(stats.contains(key)) << key;
    EXPECT_GE(stats["cities"].get<int>(), 3);
    EXPECT_GT(stats["buildings"].get<int>(), 0);
    // The player left the holding corner for a building of a town.
    EXPECT_LT(std::abs(stats["player_x"].get<float>()), 200.0f);
    EXPECT_LT(stats["frames"].get<int>(), 1000);
}

}  // namespace
}  // namespace dw
