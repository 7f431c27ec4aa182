/*
 * Tests which achievements hold for given records, flags and game facts, how a run raises the
 * stored records and how they are worded, and what the loader rejects. The item catalogue and the
 * authored list are loaded once for the suite and shared, while each test builds its own stored
 * data and facts. Evaluation also writes into the stored data: a state met in a game sets a flag
 * there, and later calls rely on it. The loader test stands apart and feeds single entries from
 * memory.
 */
#include "game/ui/AchievementRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/content/ContentSource.h"
#include "game/items/ItemCatalogue.h"
#include "platform/storage/FolderContentSource.h"
#include "support/CheckoutFolders.h"
#include "support/ContentErrorsText.h"

namespace dw {
namespace {

// The items the state achievements name, as the catalogue has them.
constexpr const char* kNvg = "305840594b0a46b4fb6a5800f5f48623";
constexpr const char* kBigMilitaryBackpack = "60a645f719b486b4ebb80e1ee073ac64";
constexpr const char* kHeavyArmour = "622a1f5aaae7c024e91be32d079b2d18";
constexpr const char* kMilitaryHelmet = "1f79463582950f4418b98d252c083065";
constexpr const char* kWoodlandJacket = "5f6351c4c73f83d44bd5535f236562e1";
constexpr const char* kDesertJacket = "b6fe043333095f14796a147490a7552f";
constexpr const char* kMilitaryTrousers = "66c1d66491ad28a43b462ba79c28eedc";

// Stands in for a running game. Anything a test does not set is absent: an unknown skill has value
// 0, an item not listed is not owned, and the active skills are not all researched.
class FakeFacts final : public AchievementFacts {
public:
    // The std::less<> comparator lets find and contains take a string_view without building a
    // std::string.
    std::map<std::string, float, std::less<>> skills;
    std::set<std::string, std::less<>> owned;
    bool allActive = false;

    float PassiveSkillValue(std::string_view skill) const override {
        auto it = skills.find(skill);
        return it == skills.end() ? 0.0f : it->second;
    }
    bool AllActiveSkillsResearched() const override { return allActive; }
    int OwnedCount(std::string_view id) const override { return owned.contains(id) ? 1 : 0; }
};

class AchievementRulesTest : public ::testing::Test {
protected:
    // Loading the whole catalogue is done once here, so tests must treat items and content as
    // read-only.
    static void SetUpTestSuite() {
        const FolderContentSource source(test::kCheckoutContent);
        ContentErrors errors;
        items = new ItemCatalogue(ItemCatalogue::Load(source, errors));
        // Needs the loaded catalogue, against which the item IDs in the achievements are checked.
        content = new AchievementContent(AchievementContent::Load(source, items, errors));
        ASSERT_TRUE(errors.empty()) << test::Joined(errors);
    }
    static void TearDownTestSuite() {
        // Goes in the reverse order of creation, as the content was loaded against the items.
        delete content;
        delete items;
    }
    /// The names of the achievements that hold for `stored` (and the game).
    static std::set<std::string> Holding(SaveAchievementData& stored,
                                         const AchievementFacts* game = nullptr) {
        // The result runs parallel to the list: holds[i] belongs to achievements[i]. The call may
        // also set flags in stored, which is why that is not const.
        const auto holds = EvaluateAchievements(content->achievements, stored, game);
        std::set<std::string> names;
        for (std::size_t i = 0; i < holds.size(); ++i)
            if (holds[i]) names.insert(content->achievements[i].name);
        return names;
    }
    static inline ItemCatalogue* items = nullptr;
    static inline AchievementContent* content = nullptr;
};

TEST_F(AchievementRulesTest, TheAuthoredListHasEveryAchievementOnceAndItsItemsExist) {
    // Loading checked every item ID against the catalogue (no errors above).
    ASSERT_EQ(content->achievements.size(), 50u);
    // A set drops repeats, so 50 names out of 50 entries means that no name occurs twice. A new
    // achievement changes both counts.
    std::set<std::string> names;
    for (const auto& a : content->achievements)
        names.insert(a.name);
    EXPECT_EQ(names.size(), 50u);
    for (const char* name :
         {"AchievementNVG", "AchievementFindAllMilitaryClothes", "AchievementKillFirstByCar",
          "AchievementEat100000KCAL", "AchievementSurvive2DaysOnApocalypticDifficulty"})
        EXPECT_TRUE(names.contains(name)) << name;
}

TEST_F(AchievementRulesTest, RecordsRiseOnlyWhenBeatenAndShowTheirValue) {
    SaveAchievementData stored;
    stored.MaxZombiesKilled = 4;
    stored.KmRun = 2.0f;
    RunStatistics run;
    run.ZombiesKilled = 4;  // equal: not rewritten
    run.ZombiesKilledByCar = 1;
    run.KmRun = 2.123456f;
    run.KCALConsumed = 350.5f;
    // Returns the records that rose, and comparing vectors also fixes their order. The 4 kills
    // equal the stored 4 and are missing from it, while 2.123456 km beats 2.
    const auto raised = RaiseRecords(stored, run);
    EXPECT_EQ(raised, (std::vector<AchievementRecord>{AchievementRecord::MaxZombiesKilledByCar,
                                                      AchievementRecord::KmRun,
                                                      AchievementRecord::KCALConsumed}));
    EXPECT_EQ(stored.MaxZombiesKilled, 4);
    EXPECT_EQ(stored.MaxZombiesKilledByCar, 1);

    struct Case {
        AchievementRecord record;
        float value;
        const char* text;
    };
    // Distances are rounded to four decimals without trailing zeros, so 2.123456 gives 2.1235 and
    // 0 gives a bare 0. Counts show no decimals.
    for (const Case& c :
         {Case{AchievementRecord::MaxDaysSurvivedApoc, 3, "Days survived (apocalypse):3"},
          Case{AchievementRecord::MaxZombiesKilledByCar, 1, "By vehicle:1"},
          Case{AchievementRecord::KmRun, 2.123456f, "Km run (best):2.1235km"},
          Case{AchievementRecord::KmRun, 0.0f, "Km run (best):0km"},
          Case{AchievementRecord::KCALConsumed, 350.5f, "Calories consumed:350.5KCAL"},
          Case{AchievementRecord::TotalItemsFound, 0, "Maximum items found:0"}})
        EXPECT_EQ(RecordText(c.record, c.value), c.text);
}

TEST_F(AchievementRulesTest, ThresholdsHoldOnTheStoredRecordsOnly) {
    struct Case {
        const char* what;
        SaveAchievementData stored;
        std::vector<const char*> holding;
        std::vector<const char*> notHolding;
    };
    // Each difficulty is held against its own record: 5 days in total do not help the hard one,
    // which has 1 of the 2 it needs.
    SaveAchievementData days;
    days.MaxDaysSurvivedTotal = 5;
    days.MaxDaysSurvivedNormal = 2;
    days.MaxDaysSurvivedHard = 1;
    SaveAchievementData byCar;
    byCar.MaxZombiesKilled = 1;
    byCar.MaxZombiesKilledByCar = 1;
    SaveAchievementData carOnly;  // the by-vehicle count alone earns nothing
    carOnly.MaxZombiesKilledByCar = 3;
    SaveAchievementData far;
    // Just under 25 km must not count, while the 3000 for calories is met exactly, so a threshold
    // is reached by equality.
    far.KmRun = 24.99f;
    far.KCALConsumed = 3000.0f;
    const std::vector<Case> cases{
        {"days",
         days,
         {"AchievementSurvive2DaysOnNormalDifficulty", "AchievementSurvive5Days"},
         {"AchievementSurvive2DaysOnHardDifficulty", "AchievementSurvive10Days"}},
        {"first kill by car",
         byCar,
         {"AchievementKillFirstByCar", "AchievementKillFirstZomb"},
         {"AchievementKill20Zomb"}},
        {"car count without kills", carOnly, {}, {"AchievementKillFirstByCar"}},
        {"distance and food",
         far,
         {"AchievementRun10km", "AchievementEat3000KCAL"},
         {"AchievementRun25km", "AchievementEat10000KCAL"}},
    };
    // Copied, because the cases are const and Holding needs stored data it can write to.
    for (Case c : cases) {
        const auto names = Holding(c.stored);
        for (const char* n : c.holding)
            EXPECT_TRUE(names.contains(n)) << c.what << ": " << n;
        for (const char* n : c.notHolding)
            EXPECT_FALSE(names.contains(n)) << c.what << ": " << n;
    }
}

TEST_F(AchievementRulesTest, OwningTheMilitaryKitWithEitherJacketEarnsItAndStoresTheFlag) {
    for (const char* jacket : {kWoodlandJacket, kDesertJacket}) {
        FakeFacts game;
        game.owned = {kBigMilitaryBackpack, kHeavyArmour, kMilitaryHelmet, jacket,
                      kMilitaryTrousers};
        // Fresh for each jacket. A flag kept from the first round would let the second pass
        // without its jacket counting.
        SaveAchievementData stored;
        const auto names = Holding(stored, &game);
        EXPECT_TRUE(names.contains("AchievementFindAllMilitaryClothes")) << jacket;
        EXPECT_TRUE(names.contains("AchievementFindHeavyMilitaryBackpack"));
        EXPECT_TRUE(names.contains("AchievementFindHeavyArmour"));
        EXPECT_FALSE(names.contains("AchievementNVG"));
        // The flags outlast the game, so evaluation has to set one for each state that held and
        // leave the goggles' flag alone.
        EXPECT_TRUE(stored.AchievementFindAllMilitaryClothes);
        EXPECT_TRUE(stored.AchievementFindBigMilitaryBackpack);
        EXPECT_FALSE(stored.AchievementFindNVG);
    }
    FakeFacts missingTrousers;
    // One piece short: neither the achievement nor its flag may come from part of the kit.
    missingTrousers.owned = {kBigMilitaryBackpack, kHeavyArmour, kMilitaryHelmet, kWoodlandJacket};
    SaveAchievementData stored;
    EXPECT_FALSE(Holding(stored, &missingTrousers).contains("AchievementFindAllMilitaryClothes"));
    EXPECT_FALSE(stored.AchievementFindAllMilitaryClothes);
}

TEST_F(AchievementRulesTest, SkillsAndStoredFlagsHoldInTheGameAndInTheMenu) {
    FakeFacts game;
    // Value 10 is enough and 9 is not, which pins the threshold between them.
    game.skills = {{"Athletics", 10.0f}, {"Strength", 9.0f}};
    game.owned = {kNvg};
    SaveAchievementData stored;
    // Has to come before the menu check, as this call stores the flags that the menu reads.
    auto inGame = Holding(stored, &game);
    EXPECT_TRUE(inGame.contains("AchievementUpgradeAthletics"));
    EXPECT_FALSE(inGame.contains("AchievementUpgradeStrength"));
    EXPECT_TRUE(inGame.contains("AchievementNVG"));
    EXPECT_FALSE(inGame.contains("AchievementUpgradeAllActiveSkills"));

    // The menu has no game: only what was stored holds, and it stays for life.
    const auto inMenu = Holding(stored, nullptr);
    EXPECT_TRUE(inMenu.contains("AchievementUpgradeAthletics"));
    EXPECT_TRUE(inMenu.contains("AchievementNVG"));
    // These facts are empty, so the goggles can hold only through the stored flag.
    FakeFacts laterGame;  // goggles dropped since
    EXPECT_TRUE(Holding(stored, &laterGame).contains("AchievementNVG"));
}

// Each entry is wrong in its own way, and the error must name both the fault and the file. The
// text is searched, not compared whole, so other errors may stand beside the expected one.
TEST(AchievementContentTest, ABrokenEntryIsALocatedErrorAndIsLeftOut) {
    struct Case {
        const char* entry;
        const char* message;
    };
    for (
        const Case& c : {
            Case{R"({"name": "A", "caption": "c", "icon": "i", "records": {"MaxKills": 1}})",
                 "unknown record \"MaxKills\""},
            Case{
                R"({"name": "A", "caption": "c", "icon": "i", "flag": "Nope", "skill": "Strength"})",
                "unknown achievement flag \"Nope\""},
            Case{
                R"({"name": "A", "caption": "c", "icon": "i", "flag": "AchievementFindNVG", "owns": [["ffff"]]})",
                "no item has the ID \"ffff\""},
            Case{R"({"name": "A", "caption": "c", "icon": "i"})", "needs records or a state"},
            Case{R"({"name": "A", "caption": "c", "icon": "i", "owns": [["ffff"]]})",
                 "needs a flag"},
        }) {
        // Source and errors are new for each case, so a message from an earlier entry cannot
        // satisfy a later one.
        MemoryContentSource source;
        source.Add("achievements.json", std::string(R"({"achievements": [)") + c.entry + "]}");
        ContentErrors errors;
        // An empty catalogue, in which no item ID can be found.
        const ItemCatalogue none;
        const auto loaded = AchievementContent::Load(source, &none, errors);
        EXPECT_TRUE(loaded.achievements.empty()) << c.entry;
        const std::string text = test::Joined(errors);
        EXPECT_NE(text.find(c.message), std::string::npos) << text;
        EXPECT_NE(text.find("achievements.json"), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace dw
