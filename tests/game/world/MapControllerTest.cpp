// The map grid, its limits and position queries.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/ResetGameStatics.h"
#include "game/world/MapController.h"

namespace dw {
namespace {

// Checks the static map functions against a map of MapLength 400, which gives a grid of 400 by 400
// cells, each two units wide. MapLength has to be set before ResetMap, which lays out the grid for
// it. The length, the grid and the city list live in MapController::statics and are read by the
// queries, so the state is reset both before and after a test. Functions that can complain write
// to the fixture's own log, where the tests look for the message.
class MapControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        MapController::statics.MapLength = 400;
        MapController::ResetMap();
    }
    void TearDown() override { ResetGameStatics(); }

    // Appends to the list that the distance queries read. Position and size vary between the
    // tests; the other fields stay at zero and empty.
    static void AddCity(Vec2 position, CitySize size) {
        MapController::statics.TempSitiesList.push_back({position, 0, size, {}});
    }
    Log log;
};

TEST_F(MapControllerTest, PositionsFallInTheirCells) {
    struct Case {
        Vec2 position;
        Vec2i cell;
    };
    // Each axis is first cut toward zero to a whole number n, and the cell is then (n + 400) / 2
    // in integers. So 3.9 becomes 3 and 403 / 2 gives 201, while -0.5 becomes 0 and gives 200,
    // where rounding down first would give 199.
    const Case cases[] = {
        {{-400, -400}, {0, 0}},      {{399.5f, 399.5f}, {399, 399}}, {{1, 1}, {200, 200}},
        {{0, 0}, {200, 200}},        {{-1, -1}, {199, 199}},         {{-0.5f, 3.9f}, {200, 201}},
        {{-1.5f, 2.0f}, {199, 201}},
    };
    for (const Case& c : cases) {
        auto cell = MapController::statics.MapStructures.CellOf(c.position);
        ASSERT_TRUE(cell) << c.position.x << ", " << c.position.y;
        EXPECT_EQ(*cell, c.cell) << c.position.x << ", " << c.position.y;
    }
    // The range is half open: -400 is in cell 0, but 400 would give index 400, one past the last.
    EXPECT_FALSE(MapController::statics.MapStructures.CellOf(Vec2{400.0f, 0.0f}));
    // Here -401 + 400 is -1, and -1 / 2 is 0 in integer division, so the range must be checked
    // before dividing or the point would land in the first cell.
    EXPECT_FALSE(MapController::statics.MapStructures.CellOf(Vec2{0.0f, -401.0f}));
    // This value does not fit an int, so it has to be turned away before any conversion.
    EXPECT_FALSE(MapController::statics.MapStructures.CellOf(Vec2{1e30f, 0.0f}));
}

TEST_F(MapControllerTest, LimitsOfRoadsAndCities) {
    struct Case {
        Vec2 position;
        bool roadOut, cityOut;
    };
    // The limits are the same on both sides and count as outside themselves, unlike the grid,
    // which still takes -400. Roads may go up to 400, cities up to 360.
    const Case cases[] = {
        {{400, 0}, true, true},           {{-400, 0}, true, true},      {{0, 400}, true, true},
        {{399.9f, -399.9f}, false, true}, {{360, 0}, false, true},      {{0, -360}, false, true},
        {{359, 359}, false, false},       {{-359.5f, 0}, false, false}, {{0, 0}, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MapController::IsRoadOutOfMapLimits(c.position), c.roadOut)
            << c.position.x << ", " << c.position.y;
        EXPECT_EQ(MapController::IsCityOutOfMapLimits(c.position), c.cityOut)
            << c.position.x << ", " << c.position.y;
    }
    // With a length of 400, cities keep 40 units from the edge and trees 4.
    EXPECT_EQ(MapController::CityMapLength(), 360);
    EXPECT_EQ(MapController::TreeMapLength(), 396);
}

TEST_F(MapControllerTest, OutsideTheGridNothingIsEmpty) {
    EXPECT_TRUE(MapController::IsThisPosEmpty(Vec2{0, 0}));
    EXPECT_TRUE(MapController::IsThisPosEmpty(-400, -400));
    // Outside counts as occupied, so a search for a free place cannot walk off the map.
    EXPECT_FALSE(MapController::IsThisPosEmpty(Vec2{400, 0}));
    EXPECT_FALSE(MapController::IsThisPosEmpty(-402, 0));
    // A null object does not mean a free place: out here there is no object, yet IsThisPosEmpty is
    // false.
    EXPECT_EQ(MapController::GetObjInThisPos(500, 500), nullptr);
}

TEST_F(MapControllerTest, DisplacementByDirection) {
    struct Case {
        Direction direction;
        Vec2 expected;
    };
    // The distance is added to one axis only: from 10, Top and Right reach 10 + 14 = 24, Bottom
    // and Left 10 - 14 = -4.
    const Case cases[] = {{Direction::Top, {10, 24}},
                          {Direction::Right, {24, 10}},
                          {Direction::Bottom, {10, -4}},
                          {Direction::Left, {-4, 10}}};
    for (const Case& c : cases)
        EXPECT_EQ(MapController::CalculateDisplacement({10, 10}, c.direction, 14, log), c.expected);
    EXPECT_FALSE(log.Contains("Invalid direction"));

    // Values that name no side, even one cast from outside the four, leave the position unchanged
    // and log an error. Clearing the log first makes each value produce its own message.
    for (Direction bad : {Direction::Finish, Direction::None, static_cast<Direction>(9)}) {
        log.Clear();
        EXPECT_EQ(MapController::CalculateDisplacement({10, 10}, bad, 14, log), Vec2(10, 10));
        EXPECT_TRUE(log.Contains("Invalid direction in CalculateDisplacement()"));
    }
}

TEST_F(MapControllerTest, NegatedDirections) {
    EXPECT_EQ(MapController::NegateDirection(Direction::Top, log), Direction::Bottom);
    EXPECT_EQ(MapController::NegateDirection(Direction::Bottom, log), Direction::Top);
    EXPECT_EQ(MapController::NegateDirection(Direction::Right, log), Direction::Left);
    EXPECT_EQ(MapController::NegateDirection(Direction::Left, log), Direction::Right);
    // None is its own opposite and logs nothing, whereas the values below become Finish with a
    // message.
    EXPECT_EQ(MapController::NegateDirection(Direction::None, log), Direction::None);
    EXPECT_FALSE(log.Contains("unknown direction"));
    for (Direction bad : {Direction::Finish, static_cast<Direction>(7)}) {
        log.Clear();
        EXPECT_EQ(MapController::NegateDirection(bad, log), Direction::Finish);
        EXPECT_TRUE(log.Contains("Returned unknown direction in NegateDirection()"));
    }
}

TEST_F(MapControllerTest, DistanceToCitiesUsesEachCitysOwnRadius) {
    EXPECT_TRUE(MapController::IsEnoughDistanceToCities({0, 0}));
    AddCity({0, 0}, CitySize::Small);
    // A Small city keeps 8 units clear and an UltraLarge one 30. The limit itself is far enough:
    // 7.9 fails and 8 passes.
    EXPECT_FALSE(MapController::IsEnoughDistanceToCities({7.9f, 0}));
    EXPECT_TRUE(MapController::IsEnoughDistanceToCities({8, 0}));
    AddCity({100, 0}, CitySize::UltraLarge);
    EXPECT_FALSE(MapController::IsEnoughDistanceToCities({100, 29.9f}));
    EXPECT_TRUE(MapController::IsEnoughDistanceToCities({100, 30}));
}

TEST_F(MapControllerTest, ALocationFitsWhereNoCityOrRoadIsNear) {
    AddCity({0, 0}, CitySize::Medium);
    const auto large = static_cast<std::uint8_t>(CitySize::Large);
    // For a Large location beside a Medium city the limit is 34 units, and 34 itself is allowed.
    EXPECT_FALSE(MapController::CheckFullLocationSpawn({33.9f, 0}, large));
    EXPECT_TRUE(MapController::CheckFullLocationSpawn({34, 0}, large));
    EXPECT_FALSE(MapController::CheckFullLocationSpawn({360, 0}, large));  // outside the city zone
}

TEST_F(MapControllerTest, ARandomPositionAwayFromCitiesGivesUpAfterItsCap) {
    Random rng(3);
    Vec2 p = MapController::GetRandomPositionExeptLocations(rng, log);
    EXPECT_TRUE(MapController::IsEnoughDistanceToCities(p));
    EXPECT_FALSE(log.Contains("No position away"));

    // One city covering the whole map: no draw can qualify.
    MapController::statics.MapLength = 20;
    // The farthest corner lies 20 * sqrt(2), about 28.3 units, from the center, which is inside
    // the 30 units of an UltraLarge city.
    AddCity({0, 0}, CitySize::UltraLarge);
    p = MapController::GetRandomPositionExeptLocations(rng, log);
    EXPECT_TRUE(log.Contains("No position away from the cities after 10000 draws"));
    // After giving up, the function still returns a position on the map, so a caller has to take
    // the log message as the sign that it is not clear of cities.
    EXPECT_LT(p.x, 20.0f);
    EXPECT_GE(p.x, -20.0f);
}

TEST_F(MapControllerTest, SavedMapSizesOutsideTheMenuFallBackTo300) {
    for (int size : {200, 300, 400}) {
        MapController::ApplySavedMapSize(size, log);
        EXPECT_EQ(MapController::statics.MapLength, size);
    }
    EXPECT_FALSE(log.Contains("not 200, 300 or 400"));
    // The loop above left the length at 400, so reading 300 afterwards shows that the fallback is
    // really written.
    MapController::ApplySavedMapSize(0, log);
    EXPECT_EQ(MapController::statics.MapLength, 300);
    EXPECT_TRUE(log.Contains("Saved map size 0 is not 200, 300 or 400; using 300"));
}

}  // namespace
}  // namespace dw
