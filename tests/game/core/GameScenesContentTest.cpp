// The game refuses to start on any content error, wherever it is (tuning,
// audio, world, skills), and its log says where: file and key.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "game/core/GameScenes.h"
#include "game/core/ResetGameStatics.h"
#include "support/CheckoutFolders.h"

namespace dw {
namespace {

namespace fs = std::filesystem;

// One edit of a copy of the shipped data folder.
struct DamagedData {
    // Used for the test's name and for the temporary folder, so it must be unique and made of
    // letters and digits.
    const char* name;
    const char* file;  // relative to data/
    const char* from;
    const char* to;
    const char* located;  // expected in the log: "file: key path"
};

// GoogleTest finds this overload by the argument's type and prints the case name in place of the
// struct's raw bytes.
void PrintTo(const DamagedData& c, std::ostream* os) {
    *os << c.name;
}

// Gives each case a private copy of the data folder, so an edit cannot reach the checkout or
// another case.
class DamagedDataTest : public ::testing::TestWithParam<DamagedData> {
protected:
    // The process id and case name keep parallel runs apart. The last folder is called data
    // because the expected messages begin with that name. Leftovers of an interrupted run are
    // removed before copying.
    void SetUp() override {
        data = fs::temp_directory_path() /
               ("dustward_damaged_" + std::to_string(::getpid()) + "_" + GetParam().name) / "data";
        fs::remove_all(data.parent_path());
        fs::create_directories(data);
        fs::copy(DUSTWARD_SOURCE_DIR "/data", data, fs::copy_options::recursive);
    }
    void TearDown() override {
        fs::remove_all(data.parent_path());
        ResetGameStatics();
    }
    // Replaces the first occurrence only. If the shipped file no longer holds the text, the
    // assertion stops here, since an undamaged copy would test nothing.
    void Edit(const DamagedData& c) {
        const fs::path path = data / c.file;
        std::stringstream text;
        text << std::ifstream(path).rdbuf();
        std::string s = text.str();
        const auto at = s.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        s.replace(at, std::string(c.from).size(), c.to);
        // The temporary stream closes at the end of this statement, so the edited file is complete
        // before the game reads it.
        std::ofstream(path, std::ios::trunc) << s;
    }
    fs::path data;
};

TEST_P(DamagedDataTest, RefusesToStartAndNamesTheFileAndKey) {
    const DamagedData& c = GetParam();
    // A fatal assertion inside Edit returns only from Edit, so the test has to check for it and
    // stop as well.
    ASSERT_NO_FATAL_FAILURE(Edit(c));
    Engine engine;
    GameOptions options = test::CheckoutGameOptions();
    options.contentDir = data.string();
    EXPECT_FALSE(RegisterGameScenes(engine, options));
    // This is a substring match, so a row may give the whole message or only its file and key.
    EXPECT_TRUE(engine.log().Contains(c.located)) << c.located;
    EXPECT_TRUE(engine.log().Contains("refusing to start"));
}

const DamagedData kDamagedData[] = {
    {"MisspeltSunKey", "tuning/sun.json", "\"nightVisionCoef\"", "\"nightVisoinCoef\"",
     "data/tuning/sun.json: nightVisoinCoef: unknown key"},
    {"GarbageSunColour", "tuning/sun.json", "\"#fff3dc\"", "\"#zzzzzz\"",
     "data/tuning/sun.json: color: expected a colour"},
    {"HugeParticleCount", "tuning/weather.json", "\"maxParticles\": 1200",
     "\"maxParticles\": 2147483647", "data/tuning/weather.json: particles.rain.maxParticles"},
    {"NoMetresPerUnit", "tuning/world.json", "3", "0",
     "data/tuning/world.json: metresPerWorldUnit: number out of range"},
    {"EmptyClipName", "audio.json", "\"PowerCutSound\"", "\"\"",
     "data/audio.json: powerCut: a clip name must not be empty"},
    {"EmptyGroundTiles", "world/legend.json", R"({"tiles": ["pavement_0"]})", R"({"tiles": []})",
     "data/world/legend.json: ground.:.tiles"},
    {"NumberBeyondADouble", "world/trees.json", "\"trunk\": 0.07", "\"trunk\": 1e400",
     "data/world/trees.json"},
    {"MisspeltPerkOperation", "skills.json", "\"SkillBetterSleep\"", "\"SkillBetterSlep\"",
     "data/skills.json: perks[17].operation: unknown perk operation \"SkillBetterSlep\""},
};

INSTANTIATE_TEST_SUITE_P(GameScenes, DamagedDataTest, ::testing::ValuesIn(kDamagedData),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GameScenesContentTest, TheShippedContentStartsWithoutAnError) {
    Engine engine;
    EXPECT_TRUE(RegisterGameScenes(engine, test::CheckoutGameOptions()));
    // Content errors name their file under data/, so finding no such text means that nothing was
    // reported even though the start succeeded.
    for (const auto& m : engine.log().Messages())
        EXPECT_EQ(m.text.find("data/"), std::string::npos) << m.text;
    // There is no fixture here, so the test clears the statics itself.
    ResetGameStatics();
}

}  // namespace
}  // namespace dw
