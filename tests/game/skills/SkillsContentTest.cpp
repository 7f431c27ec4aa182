/*
 * Checks that the shipped skills file loads without errors and that a damaged one is refused with
 * the place of the damage. The damaged cases take the shipped text, replace one piece and hand the
 * result to Parse, so each differs from valid data in a single spot. Errors come back as a list,
 * which Located joins into one text to search.
 */
#include "game/skills/SkillsContent.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "game/skills/PerkOperations.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

std::string ShippedText() {
    std::stringstream text;
    // The temporary stream lives until the end of this statement, long enough for its buffer to be
    // copied.
    text << std::ifstream(DUSTWARD_SOURCE_DIR "/data/skills.json").rdbuf();
    return text.str();
}

std::string Located(const ContentErrors& errors) {
    std::string all;
    for (const ContentError& e : errors)
        all += e.ToString() + "\n";
    return all;
}

TEST(SkillsContentTest, TheShippedFileHasEveryPerkAndEveryCaption) {
    ContentErrors errors;
    SkillsContent content =
        SkillsContent::Load(FolderContentSource(DUSTWARD_SOURCE_DIR "/data"), errors);
    EXPECT_TRUE(errors.empty()) << Located(errors);
    ASSERT_EQ(content.perks.size(), kPerkOperationNames.size());
    for (std::size_t i = 0; i < content.perks.size(); ++i)
        EXPECT_EQ(content.perks[i].operation, kPerkOperationNames[i]) << "the save order";
    for (const std::string& label : content.passiveLabels)
        EXPECT_FALSE(label.empty());
    // Each icon is a sprite our art generator draws.
    std::stringstream index;
    index << std::ifstream(DUSTWARD_SOURCE_DIR "/tools/artgen/SPRITES.md").rdbuf();
    // The backquotes are part of the search, so an icon name cannot match as a piece of a longer
    // one.
    for (const PerkDefinition& perk : content.perks)
        EXPECT_NE(index.str().find("`" + perk.icon + "`"), std::string::npos) << perk.icon;
}

// One edit of the shipped file, and where the loader must point.
struct BadSkills {
    const char* name;
    const char* from;
    const char* to;
    const char* located;
};

// GoogleTest finds this by argument lookup and prints the case name in place of the raw bytes of
// the struct.
void PrintTo(const BadSkills& c, std::ostream* os) {
    *os << c.name;
}

class BadSkillsTest : public ::testing::TestWithParam<BadSkills> {};

TEST_P(BadSkillsTest, IsRefusedWithALocatedError) {
    const BadSkills& c = GetParam();
    std::string text = ShippedText();
    // Only the first match is replaced, so the text in from has to be long enough to hit the
    // intended place first.
    const auto at = text.find(c.from);
    // Fails when the shipped file no longer contains the text to edit. Without this the case would
    // have no damage to test.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    ContentErrors errors;
    SkillsContent::Parse({"data/skills.json", text}, errors);
    EXPECT_NE(Located(errors).find(c.located), std::string::npos) << Located(errors);
}

// The perk numbers in the expected errors are positions in the shipped file counted from 0, so
// reordering its perks means updating these rows.
const BadSkills kBadSkills[] = {
    {"UnknownOperation", "\"SkillDriver1\"", "\"SkillDriver9\"",
     "data/skills.json: perks[20].operation: unknown perk operation \"SkillDriver9\""},
    {"OperationTwice", "\"operation\": \"SkillNightVision2\"",
     "\"operation\": \"SkillNightVision1\"",
     "perks[1].operation: \"SkillNightVision1\" is listed twice"},
    {"PrerequisiteListedLater", "\"requires\": [\n        \"SkillNightVision1\"",
     "\"requires\": [\n        \"SkillStrength1\"",
     "perks[1].requires[0]: \"SkillStrength1\" is not a perk listed before this one"},
    {"MisspeltKey", "\"description\": \"Your eyes", "\"descripton\": \"Your eyes",
     "perks[0].descripton: unknown key"},
    {"EmptyIcon", "\"icon\": \"icon_furniture_bed\"", "\"icon\": \"\"",
     "perks[17].icon: must not be empty"},
    {"MissingCaption", "\"Shotguns\": \"Shotguns\"", "\"Shotgun\": \"Shotguns\"",
     "passiveSkills.Shotguns"},
    {"LevelTextWithoutTheNumber", "\"Level {0}\"", "\"Level\"", "texts.level: must contain {0}"},
    {"NotJson", "\"perks\": [", "\"perks\" [", "data/skills.json"},
};

INSTANTIATE_TEST_SUITE_P(SkillsContent, BadSkillsTest, ::testing::ValuesIn(kBadSkills),
                         [](const auto& info) { return std::string(info.param.name); });

// The text is valid JSON with nothing in it. Both a missing perk and a missing caption are
// reported, so the first problem does not end the checks.
TEST(SkillsContentTest, AMissingPerkIsNamed) {
    std::string text = R"({"passiveSkills": {}, "perks": []})";
    ContentErrors errors;
    SkillsContent::Parse({"data/skills.json", text}, errors);
    EXPECT_NE(Located(errors).find("perks: the perk \"SkillNightVision1\" is missing"),
              std::string::npos)
        << Located(errors);
    EXPECT_NE(Located(errors).find("passiveSkills.Strength"), std::string::npos);
}

}  // namespace
}  // namespace dw
