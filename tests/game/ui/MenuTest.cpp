/*
 * Checks the rules by which the menu turns difficulty, sandbox, scenario and world-size choices
 * into shared game values. The tables are read once from the checkout's content, and Menu reaches
 * them through a static pointer that the fixture sets before each test and clears afterwards. The
 * setters write to the statics of GameController and MapController, which the tests compare with
 * expected numbers. The last test instead gives the loader bad data held in memory and looks for
 * its messages.
 */
#include "game/ui/Menu.h"

#include <gtest/gtest.h>

#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/world/MapController.h"
#include "platform/storage/FolderContentSource.h"
#include "support/CheckoutFolders.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

class MenuRulesTest : public ::testing::Test {
protected:
    // Loaded once for the whole suite, since the tests only read the tables. A content error is
    // reported here with its messages rather than surfacing later as odd numbers.
    static void SetUpTestSuite() {
        const FolderContentSource source(test::kCheckoutContent);
        ContentErrors errors;
        loaded = DifficultyTables::Load(source, errors);
        ASSERT_TRUE(errors.empty()) << test::Joined(errors);
    }
    void SetUp() override {
        ResetGameStatics();
        Menu::tables = &loaded;
    }
    // Drops the pointer so that no later test in the process reads this fixture's tables by
    // accident.
    void TearDown() override {
        Menu::tables = nullptr;
        ResetGameStatics();
    }
    static inline DifficultyTables loaded;
    GameStatics& g = GameController::statics;
};

// A flat copy of the statics a difficulty sets. Read and the presets fill it by position, so a
// field added or moved here must be added or moved there too.
struct Modifiers {
    float loot, zombieSpawn, vehicleSpawn, skills, breakage, zombieSpeed, zombieStrength,
        zombieVision, needs, durability;
    bool airDrops, powerCut;
    float vehicleDurability, vehicleSpawnDurability, fuel, fuelUse, doors;
};

// Folds statics that must hold the same value into one field: each pair is compared first, so
// zombie damage also stands for zombie durability, hunger for thirst, and player durability for
// immunity.
Modifiers Read(const GameStatics& g) {
    EXPECT_EQ(g.ZombieDamageDifficultyMod, g.ZombieDurabilityDifficultyMod);
    EXPECT_EQ(g.HungerDifficultyMod, g.ThirstDifficultyMod);
    EXPECT_EQ(g.PlayerDurabilityDifficultyMod, g.PlayerImunityStrengthDifficultyMod);
    return {g.LootSpawnrateDifficultyMod,
            g.ZombieSpawnRateDifficultyMod,
            g.VehicleSpawnRateDifficultyMod,
            g.DifficultySkillsGainDifficultyMod,
            g.ItemBreackageSpeedDifficultyMod,
            g.ZombieSpeedDifficultyMod,
            g.ZombieDamageDifficultyMod,
            g.ZombieVisionDifficultyMod,
            g.HungerDifficultyMod,
            g.PlayerDurabilityDifficultyMod,
            g.AirDropEnabled,
            g.DisableElectricityOnStart,
            g.VehicleDurabilityDifficultyMod,
            g.VehicleSpawnDurabilityDifficultyMod,
            g.VehicleFuelDifficultyMod,
            g.VehicleFuelConsumtionDifficultyMod,
            g.DoorLockedDifficultyMod};
}

// Goes field by field so that a failure names the modifier; floats may differ by up to four units
// in the last place.
void ExpectSame(const Modifiers& got, const Modifiers& want) {
    EXPECT_FLOAT_EQ(got.loot, want.loot);
    EXPECT_FLOAT_EQ(got.zombieSpawn, want.zombieSpawn);
    EXPECT_FLOAT_EQ(got.vehicleSpawn, want.vehicleSpawn);
    EXPECT_FLOAT_EQ(got.skills, want.skills);
    EXPECT_FLOAT_EQ(got.breakage, want.breakage);
    EXPECT_FLOAT_EQ(got.zombieSpeed, want.zombieSpeed);
    EXPECT_FLOAT_EQ(got.zombieStrength, want.zombieStrength);
    EXPECT_FLOAT_EQ(got.zombieVision, want.zombieVision);
    EXPECT_FLOAT_EQ(got.needs, want.needs);
    EXPECT_FLOAT_EQ(got.durability, want.durability);
    EXPECT_EQ(got.airDrops, want.airDrops);
    EXPECT_EQ(got.powerCut, want.powerCut);
    EXPECT_FLOAT_EQ(got.vehicleDurability, want.vehicleDurability);
    EXPECT_FLOAT_EQ(got.vehicleSpawnDurability, want.vehicleSpawnDurability);
    EXPECT_FLOAT_EQ(got.fuel, want.fuel);
    EXPECT_FLOAT_EQ(got.fuelUse, want.fuelUse);
    EXPECT_FLOAT_EQ(got.doors, want.doors);
}

TEST_F(MenuRulesTest, EachDifficultySetsEveryModifierOfItsPreset) {
    const Modifiers easy{1.5f, 0.85f, 1.35f, 1.25f, 0.75f, 0.8f, 0.8f,  0.8f, 0.85f,
                         1.0f, true,  false, 0.5f,  1.25f, 2.0f, 0.75f, 0.5f};
    const Modifiers normal{1, 1, 1, 1, 1, 1, 1, 1, 1, 1.15f, true, false, 1, 1, 1, 1, 1};
    const Modifiers hard{0.9f,  1.1f,  0.9f,  0.9f, 1.15f, 1.25f, 1.25f, 1.25f, 1.0f,
                         1.15f, false, false, 1.2f, 0.9f,  0.75f, 1.1f,  2.0f};
    const Modifiers apocalyptic{0.75f, 1.25f, 0.75f, 0.75f, 1.35f, 1.5f, 1.5f,  1.5f, 1.35f,
                                1.4f,  false, true,  1.35f, 0.8f,  0.6f, 1.25f, 3.0f};
    struct Case {
        int difficulty;
        // Refers to a local preset instead of copying it; the presets outlive the loop, and two
        // cases share normal.
        const Modifiers& want;
        int number;
        bool achievements;
    };
    // Difficulty 0 gives the normal modifiers and the number 2, and differs from difficulty 2 only
    // in leaving achievements off. Easy has them off as well.
    for (const Case& c :
         {Case{0, normal, 2, false}, Case{1, easy, 1, false}, Case{2, normal, 2, true},
          Case{3, hard, 3, true}, Case{4, apocalyptic, 4, true}}) {
        SCOPED_TRACE(c.difficulty);
        ResetGameStatics();
        // Start from the far end so every modifier has to move.
        Menu::SetDifficulty(c.difficulty == 4 ? 1 : 4);
        Menu::SetDifficulty(c.difficulty);
        ExpectSame(Read(g), c.want);
        EXPECT_EQ(g.DifficultyNumber, c.number);
        EXPECT_EQ(g.UseAchivementSystem, c.achievements);
    }
}

// A choice outside the tables must be ignored. Hard is set first, so that falling back to another
// preset would show in the comparison.
TEST_F(MenuRulesTest, AnUnknownDifficultyOrOtherDataChangesNothing) {
    Menu::SetDifficulty(3);
    const Modifiers before = Read(g);
    Menu::SetDifficulty(7);
    Menu::SetOtherData(4);
    Menu::SetOtherData(-1);
    ExpectSame(Read(g), before);
    EXPECT_EQ(g.DifficultyNumber, 3);
    EXPECT_TRUE(g.UseAchivementSystem);
}

TEST_F(MenuRulesTest, SandboxLevelsOutsideTheirDropdownTakeTheTablesFallback) {
    struct Case {
        int level;
        float zombie, needs, durability;
    };
    // Speed and awareness are expected to match at each level. Out of range both take 1.5, which
    // none of levels 0 to 3 gives, while needs and durability take 1.35 and 1.4, the same as level
    // 0.
    for (const Case& c :
         {Case{0, 0.6f, 1.35f, 1.4f}, Case{1, 0.8f, 1.0f, 1.15f}, Case{2, 1.0f, 0.85f, 1.0f},
          Case{3, 1.25f, 0.6f, 0.75f}, Case{9, 1.5f, 1.35f, 1.4f}, Case{-1, 1.5f, 1.35f, 1.4f}}) {
        SCOPED_TRACE(c.level);
        Menu::SetSandboxZombieSpeed(c.level);
        Menu::SetSandboxZombieAwarness(c.level);
        Menu::SetSandboxPlayerNeeds(c.level);
        Menu::SetSandboxPlayerDurability(c.level);
        EXPECT_FLOAT_EQ(g.ZombieSpeedDifficultyMod, c.zombie);
        EXPECT_FLOAT_EQ(g.ZombieVisionDifficultyMod, c.zombie);
        EXPECT_FLOAT_EQ(g.HungerDifficultyMod, c.needs);
        EXPECT_FLOAT_EQ(g.PlayerDurabilityDifficultyMod, c.durability);
    }
    // The amount is rounded to two decimals: 1.237 becomes 1.24, while 1.125, which a float holds
    // exactly, is a true tie between 1.12 and 1.13.
    Menu::SetSandboxAmountOfSpawnedItems(1.237f);
    EXPECT_FLOAT_EQ(g.LootSpawnrateDifficultyMod, 1.24f);
    Menu::SetSandboxAmountOfSpawnedItems(1.125f);  // a tie goes to the even neighbour
    EXPECT_FLOAT_EQ(g.LootSpawnrateDifficultyMod, 1.12f);
}

TEST_F(MenuRulesTest, ScenariosSetTheirTemperaturesAndMovingNeedsOverTheDifficultys) {
    Menu::SetDifficulty(1);  // easy: hunger and thirst 0.85
    struct Case {
        int scenario;
        float min, max, hungerMoving, thirstMoving;
    };
    // Scenario 9 keeps its number, yet gets the temperatures and factors of scenario 0. On easy,
    // scenario 1 scales thirst while moving by 0.85 * 1.1 = 0.935.
    for (const Case& c :
         {Case{0, 18, 30, 1, 1}, Case{1, 30, 56, 1, 1.1f}, Case{2, -52, -10, 1.1f, 1},
          Case{3, 18, 30, 1, 1}, Case{4, 12, 24, 1, 1}, Case{9, 18, 30, 1, 1}}) {
        SCOPED_TRACE(c.scenario);
        Menu::SetSenario(c.scenario);
        EXPECT_EQ(static_cast<int>(g.ScenarioNumber), c.scenario);
        EXPECT_FLOAT_EQ(g.MinimalTemperatureScenarioSetting, c.min);
        EXPECT_FLOAT_EQ(g.MaximumTemperatureScenarioSetting, c.max);
        EXPECT_FLOAT_EQ(g.HungerScenarioMod, c.hungerMoving);
        EXPECT_FLOAT_EQ(g.ThirstScenarioMod, c.thirstMoving);
        // The difficulty's own factors are kept: the two multiply while moving.
        EXPECT_FLOAT_EQ(g.HungerDifficultyMod, 0.85f);
        EXPECT_FLOAT_EQ(g.ThirstDifficultyMod, 0.85f);
    }
}

TEST_F(MenuRulesTest, WorldSizeWritesTheMapStatics) {
    MapStatics& s = MapController::statics;
    struct Case {
        float cities;
        int started, later;
    };
    // The counts fit a third rounded up for the start and the rest for later: 20 / 3 = 6.67 gives
    // 7 and 13, and a single city gives 1 and 0, so even then there is one to start from.
    for (const Case& c : {Case{18, 6, 12}, Case{20, 7, 13}, Case{1, 1, 0}, Case{50, 17, 33}}) {
        Menu::SetCitiesCount(c.cities);
        EXPECT_EQ(s.StartedLocationsCount, c.started) << c.cities;
        EXPECT_EQ(s.ProceduralLocationsCount, c.later) << c.cities;
    }
    for (auto [size, length] : {std::pair{0, 200}, {1, 300}, {2, 400}}) {
        Menu::SetMapSize(size);
        EXPECT_EQ(s.MapLength, length);
    }
    Menu::SetMapSize(5);
    EXPECT_EQ(s.MapLength, 400);
    // Fractions are cut off, not rounded: 14.9 gives 14 and 4000.7 gives 4000.
    Menu::SetRoadLength(14.9f);
    Menu::SetRandomRoadLengthFactorCounter(33.5f);
    Menu::SetTreesCount(4000.7f);
    EXPECT_EQ(s.roadLength, 14);
    EXPECT_EQ(s.roadRand, 33);
    EXPECT_EQ(s.MaxTreeAmount, 4000);
}

// The data breaks three rules at once: one preset where four are required, level 7 in a zombie
// table with a single entry, and a minimum of 30 above a maximum of 10. One load must report all
// three, so the loader may not stop at the first.
TEST(DifficultyTablesLoad, RejectsAPresetNamingALevelTheTablesLack) {
    MemoryContentSource source;
    source.Add("difficulty.json", R"({
      "presets": [{"name": "Only", "itemsToSpawn": 1, "monstersSpawnRate": 1,
                   "vehiclesSpawnRate": 1, "skillsGain": 1, "itemBreakage": 1,
                   "zombieSpeed": 7, "zombieStrength": 0, "zombieAwareness": 0,
                   "playerNeeds": 0, "playerDurability": 0, "airDrops": true,
                   "powerCutOnStart": false, "otherData": 0}],
      "zombieLevels": [1], "playerNeedsLevels": [1], "playerDurabilityLevels": [1],
      "otherData": [{"vehicleDurability": 1, "vehicleSpawnDurability": 1, "vehicleFuel": 1,
                     "vehicleFuelConsumption": 1, "doorLocked": 1}],
      "scenarios": [{"name": "Default", "minTemperature": 30, "maxTemperature": 10}]
    })");
    ContentErrors errors;
    DifficultyTables::Load(source, errors);
    const std::string text = test::Joined(errors);
    EXPECT_NE(text.find("presets[0].zombieSpeed"), std::string::npos) << text;
    EXPECT_NE(text.find("four presets"), std::string::npos) << text;
    EXPECT_NE(text.find("minimum must not exceed"), std::string::npos) << text;
}

}  // namespace
}  // namespace dw
