// The authored body and health effects in data/health, and the loader's
// refusals of broken content.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include <nlohmann/json.hpp>

#include "../../support/ContentErrorsText.h"
#include "engine/content/ContentSource.h"
#include "game/health/HealthContent.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/SlotLayout.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

// Built from the source directory set at compile time, so the tests find the data from whatever
// directory they are run in.
const std::filesystem::path kDataDir = std::filesystem::path(DUSTWARD_SOURCE_DIR) / "data";

// A file that cannot be opened leaves the text empty, and parsing empty text throws, so a missing
// file fails the test at once.
nlohmann::json ReadJson(const char* path) {
    std::ifstream in(kDataDir / path);
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Holds the real items and slot layout, since health content refers to both by name or ID. Each
// test then loads health content against them, either as authored or with one edit.
class HealthContentTest : public ::testing::Test {
protected:
    HealthContentTest()
        : items_(ItemCatalogue::Load(FolderContentSource(kDataDir), itemErrors_)),
          layout_(SlotLayout::Load(FolderContentSource(kDataDir), itemErrors_)) {}

    /// Loads the authored files after `change` has edited them.
    ContentErrors LoadChanged(
        const std::function<void(nlohmann::json& body, nlohmann::json& effects)>& change) {
        // Both files are read afresh on each call, so an edit from one case cannot leak into the
        // next. The edited pair is served from memory, and the loaded content is dropped because
        // only the errors matter here.
        nlohmann::json body = ReadJson(HealthContent::kBodyFile);
        nlohmann::json effects = ReadJson(HealthContent::kEffectsFile);
        change(body, effects);
        MemoryContentSource source;
        source.Add(HealthContent::kBodyFile, body.dump());
        source.Add(HealthContent::kEffectsFile, effects.dump());
        ContentErrors errors;
        HealthContent::Load(source, items_, layout_, errors);
        return errors;
    }

    // Declared before the two members that are loaded with it, because members are built in this
    // order and both loaders write to it.
    ContentErrors itemErrors_;
    ItemCatalogue items_;
    SlotLayout layout_;
};

// Checks the authored data for links the game relies on: part positions, the total of the hit
// points, injury IDs, treatments and neighbours.
TEST_F(HealthContentTest, TheAuthoredBodyAndEffectsLoadCleanly) {
    ContentErrors errors;
    const HealthContent health =
        HealthContent::Load(FolderContentSource(kDataDir), items_, layout_, errors);
    ASSERT_TRUE(errors.empty()) << test::Joined(errors);
    // Stops the test on a wrong size, because parts 7 and 8 are read by index just below.
    ASSERT_EQ(health.bodyParts.size(), 16u);
    // The unarmed attack hurts the hands by their numbers.
    EXPECT_EQ(health.bodyParts[7].name, "LeftHand");
    EXPECT_EQ(health.bodyParts[8].name, "RightHand");
    // With 100 entries, each one in the table stands for one percent of the hits.
    EXPECT_EQ(health.BodyPartAttackChance.size(), 100u);
    // The hit-point bar (range 0..301, offset 499) is made for 800 HP in all.
    float sum = 0;
    for (const BodyPartDefinition& part : health.bodyParts)
        sum += part.MaxBodyPartHp;
    EXPECT_FLOAT_EQ(sum, 800.0f);
    // Every injury grade has its effect, and every effect a treatment.
    for (const std::string* id : {&health.BluntInjury, &health.LightInjury, &health.MediumInjury,
                                  &health.HeavyInjury, &health.DeadlyInjury})
        EXPECT_NE(health.FindEffect(*id), nullptr) << *id;
    for (const HealthEffect& effect : health.AllHealthEffects)
        EXPECT_FALSE(effect.ItemsToTreat.empty()) << effect.ID;
    // Overflow goes both ways between neighbours.
    for (std::size_t i = 0; i < health.bodyParts.size(); ++i)
        for (int near : health.bodyParts[i].NearBodyParts) {
            // For each neighbour listed, this part's own index must appear in that neighbour's
            // list. If part 0 names part 1, then part 1 must name part 0.
            const auto& back = health.bodyParts[static_cast<std::size_t>(near)].NearBodyParts;
            EXPECT_NE(std::find(back.begin(), back.end(), static_cast<int>(i)), back.end())
                << health.bodyParts[i].name;
        }
}

// Each case spoils one thing in otherwise good content and expects an error that names it, so an
// author can find the place from the message alone.
TEST_F(HealthContentTest, BrokenContentIsRefusedWithItsPlace) {
    using Json = nlohmann::json;
    // The expected text is only a piece of the message, either the field's name or the telling
    // words. The edit gets both files but changes just one of them.
    struct Case {
        const char* expected;
        std::function<void(Json&, Json&)> change;
    };
    // The cases cover numbers out of range, names that match no part, slot, item or effect, a key
    // the loader does not know, and required entries that are gone.
    const Case cases[] = {
        {"hitTable", [](Json& b, Json&) { b["hitTable"][0]["entries"] = 5; }},
        {"no body part is named \"Tail\"",
         [](Json& b, Json&) { b["hitTable"][0]["part"] = "Tail"; }},
        {"\"Tail\" is no other body part",
         [](Json& b, Json&) { b["bodyParts"][0]["NearBodyParts"].push_back("Tail"); }},
        {"no equipment slot is named \"Cape\"",
         [](Json& b, Json&) { b["bodyParts"][1]["attachedEquippableSlot"].push_back("Cape"); }},
        {"needs at least one \"heavy\" mark",
         [](Json& b, Json&) {
             // Turns the heavy marks of this part into light ones. The marks stay valid one by
             // one, so the error can only come from the rule that each part needs a heavy mark.
             Json& marks = b["bodyParts"][2]["wounds"];
             for (Json& mark : marks)
                 if (mark["type"] == "heavy") mark["type"] = "light";
         }},
        {"unknown wound mark \"scratch\"",
         [](Json& b, Json&) { b["bodyParts"][0]["wounds"][0]["type"] = "scratch"; }},
        {"Colour", [](Json& b, Json&) { b["bodyParts"][0]["Colour"] = 1; }},
        {"no item has the ID",
         [](Json&, Json& e) { e["effects"][1]["ItemsToTreat"][0][0]["item"] = "feed"; }},
        {"needs an icon", [](Json&, Json& e) { e["effects"][6].erase("Icon"); }},
        {"no effect has the ID \"scrape\"",
         [](Json&, Json& e) { e["injuries"]["LightInjury"] = "scrape"; }},
        {"HoursToRecover", [](Json&, Json& e) { e["effects"][0]["HoursToRecover"] = 0; }},
        {"must contain {0}",
         [](Json&, Json& e) { e["texts"]["hoursToRecover"] = "Hours to recover"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // All errors are joined into one text and searched, so a case still passes if its edit
        // causes further errors besides the expected one.
        const std::string text = test::Joined(LoadChanged(c.change));
        EXPECT_NE(text.find(c.expected), std::string::npos) << text;
    }
}

}  // namespace
}  // namespace dw
