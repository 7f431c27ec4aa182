/*
 * Checks the text form of the save, achievement and settings records in both directions. Records
 * are written to text and examined through nlohmann's ordered parser, which serves as a second
 * opinion on the game's own writer. Texts made by hand or altered through that parser go the other
 * way, into the game's reader, to show what it accepts, what it replaces with defaults and what it
 * refuses. The tests share no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/persistence/RecordsFixture.h"
#include "game/persistence/SaveRecordsJson.h"

namespace dw::test {
namespace {

using ordered = nlohmann::ordered_json;

// Gives the keys in the order of the text, because ordered_json keeps insertion order where the
// plain nlohmann type would sort them. An object without members gives an empty list.
std::vector<std::string> KeysOf(const ordered& object) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : object.items())
        keys.push_back(key);
    return keys;
}

TEST(RecordsJsonTest, AFreshGameIsWrittenWithEveryKeyInOrderAndTheFixedArraySizes) {
    // The 40 becomes the number of tree positions, which is checked further down.
    std::string text = SaveGameToJsonText(SaveGameData(40));
    // The text is exactly what a four-space pretty printer makes of its own content.
    ordered doc = ordered::parse(text);
    // Comparing with the parser's own four-space output pins indentation, spacing and number
    // format without a stored sample file.
    EXPECT_EQ(text, doc.dump(4));

    // The complete list in file order. A new field of the save has to be added here at the place
    // where it is written, or the comparison below fails.
    std::vector<std::string> expected = {"GameVersion",
                                         "PlayerPosition",
                                         "Name",
                                         "PlayerProffesion",
                                         "Age",
                                         "Weight",
                                         "Hunger",
                                         "Thirst",
                                         "XpSkillPointLeft",
                                         "Xp",
                                         "Days",
                                         "ZombiesKilled",
                                         "ContainersSearched",
                                         "ItemsFound",
                                         "Hours",
                                         "Minutes",
                                         "Weather",
                                         "WeatherTime",
                                         "SunBrightness",
                                         "RainToReachLimit",
                                         "StartedLocationsCount",
                                         "ProceduralLocationsCount",
                                         "Difficulty",
                                         "Scenario",
                                         "IsInVehicle",
                                         "ActiveSkills",
                                         "PassiveSkills",
                                         "MapSize",
                                         "RecipeBooks",
                                         "ItemsToSave",
                                         "EquippableItemsToSave",
                                         "AllBodyPartsDataToSave",
                                         "GroundItemsToSave",
                                         "AIToSave",
                                         "VehicleToSave",
                                         "SpawnedSitiesToSave",
                                         "BuildingsToSave",
                                         "WorldObjectToSaves",
                                         "ExternalLocationObjects",
                                         "SpawnedWorldObjectToSaves",
                                         "MovedWorldObjectToSaves",
                                         "TreesPositionToSave",
                                         "PlayerLevel",
                                         "Tiredness"};
    EXPECT_EQ(KeysOf(doc), expected);

    // The sizes a new record has before any game has filled it.
    EXPECT_EQ(doc["ActiveSkills"].size(), 24u);
    EXPECT_EQ(doc["PassiveSkills"].size(), 24u);
    EXPECT_EQ(doc["RecipeBooks"].size(), 18u);
    EXPECT_EQ(doc["ItemsToSave"].size(), 29u);
    EXPECT_EQ(doc["EquippableItemsToSave"].size(), 18u);
    EXPECT_EQ(doc["AllBodyPartsDataToSave"].size(), 16u);
    // A list without entries must still be written as [] and not be left out or written as null.
    for (const char* stream : {"WorldObjectToSaves", "ExternalLocationObjects",
                               "SpawnedWorldObjectToSaves", "MovedWorldObjectToSaves"})
        EXPECT_EQ(doc[stream], ordered::array()) << stream;
    // An ASSERT, because the next line reads element 39, the last of 40.
    ASSERT_EQ(doc["TreesPositionToSave"].size(), 40u);
    EXPECT_EQ(doc["TreesPositionToSave"][39], ordered::parse(R"({"x": 0, "y": 0})"));

    EXPECT_EQ(doc["GameVersion"], "No Data");
    // nlohmann compares numbers by value across its integer and floating types, so a float field
    // can be checked against a plain 2000.
    EXPECT_EQ(doc["Hunger"], 2000);
    EXPECT_EQ(doc["SunBrightness"], 1.25);
    EXPECT_EQ(doc["MapSize"], 300);
    EXPECT_EQ(doc["PassiveSkills"][0], ordered::parse(R"({"x": 0, "y": 0})"));
    // dump() without an argument prints on one line without spaces, so this checks order and
    // values but not layout.
    EXPECT_EQ(doc["AllBodyPartsDataToSave"][0].dump(), R"({"BodyPartHP":0,"AllWounds":[]})");

    // An empty slot, character for character as it stands in the file.
    std::string emptyItem =
        "        {\n"
        "            \"ID\": \"\",\n"
        "            \"Amount\": 0,\n"
        "            \"Durability\": 0,\n"
        "            \"Wetness\": 0,\n"
        "            \"Dirtyness\": 0,\n"
        "            \"Ammo\": [],\n"
        "            \"LiquidID\": \"\",\n"
        "            \"LiquidAmount\": 0\n"
        "        }";
    // The comma after the item shows that another one follows, and the opening bracket before it
    // ties the match to the first element of this array.
    EXPECT_NE(text.find("\"ItemsToSave\": [\n" + emptyItem + ",\n"), std::string::npos);
}

TEST(RecordsJsonTest, NestedRecordsAndEnumsUseTheirKeysAndNumbers) {
    ordered doc = ordered::parse(SaveGameToJsonText(FilledSaveGame()));
    // Index 1, because the fixture puts an empty item at index 0.
    EXPECT_EQ(KeysOf(doc["ItemsToSave"][1]),
              (std::vector<std::string>{"ID", "Amount", "Durability", "Wetness", "Dirtyness",
                                        "Ammo", "LiquidID", "LiquidAmount"}));
    EXPECT_EQ(KeysOf(doc["GroundItemsToSave"][0]), (std::vector<std::string>{"GroundItem", "Pos"}));
    EXPECT_EQ(KeysOf(doc["AllBodyPartsDataToSave"][0]["AllWounds"][0]),
              (std::vector<std::string>{"InjuryID", "WoundTypeIndex", "WoundArrayIndex"}));
    EXPECT_EQ(KeysOf(doc["AIToSave"][0]),
              (std::vector<std::string>{"AI_Index", "HP", "Speed", "Pos"}));
    EXPECT_EQ(
        KeysOf(doc["VehicleToSave"][0]),
        (std::vector<std::string>{"Vehicle_ID", "Pos", "Direction", "Fuel", "BatteryCharge",
                                  "EngineDurability", "BatteryDurability", "FuelTankDurability",
                                  "LeftTopWheelDurability", "RightTopWheelDurability",
                                  "LeftBottomWheelDurability", "RightBottomWheelDurability"}));
    EXPECT_EQ(
        KeysOf(doc["SpawnedSitiesToSave"][0]),
        (std::vector<std::string>{"position", "index", "citySizeToSave", "SpawnersSaveList"}));
    EXPECT_EQ(KeysOf(doc["BuildingsToSave"][0]),
              (std::vector<std::string>{"Width", "Height", "Type", "Pos", "Slots"}));
    EXPECT_EQ(KeysOf(doc["MovedWorldObjectToSaves"][0]),
              (std::vector<std::string>{"ID", "Pos", "objCode"}));
    EXPECT_EQ(doc["Difficulty"], 4);
    // The fixture stores this state as a plain 3, so the key is expected to hold a number and not
    // a name.
    EXPECT_EQ(doc["MovedWorldObjectToSaves"][0]["objCode"], 3);
    EXPECT_EQ(doc["WorldObjectToSaves"], ordered::parse("[0, 1, 2, 3]"));
    // The second city of the fixture is UltraLarge. Its number in the file is 30, so the sizes
    // must not be renumbered while old saves are to stay readable.
    EXPECT_EQ(doc["SpawnedSitiesToSave"][1]["citySizeToSave"], 30);
    // Floats are written in their shortest form, not as the widened double.
    EXPECT_EQ(doc["SunBrightness"].dump(), "0.3");
}

// Every field survives the trip: the parsed record writes the same text, and
// the floats come back bit for bit.
TEST(RecordsJsonTest, EveryRecordRoundTrips) {
    std::string error;
    SaveGameData game = FilledSaveGame();
    std::string text = SaveGameToJsonText(game);
    // A default record, so the filled values found in it afterwards can only have come from the
    // text.
    SaveGameData parsed;
    ASSERT_TRUE(ParseSaveGame(text, parsed, error)) << error;
    // Covers whatever the writer puts out. A field that the writer left out would be missing from
    // both texts, which is why some fields are also compared directly below.
    EXPECT_EQ(SaveGameToJsonText(parsed), text);
    EXPECT_EQ(parsed.ItemsToSave[2].Ammo, game.ItemsToSave[2].Ammo);
    EXPECT_EQ(parsed.Name, game.Name);
    EXPECT_EQ(parsed.ItemsToSave[1].LiquidID, game.ItemsToSave[1].LiquidID);
    // The value is the smallest float above zero. Comparing the bits leaves no room for rounding
    // to a neighbour.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.ItemsToSave[1].Wetness),
              std::bit_cast<std::uint32_t>(game.ItemsToSave[1].Wetness));
    EXPECT_EQ(parsed.ItemsToSave[1].Dirtyness, game.ItemsToSave[1].Dirtyness);
    EXPECT_EQ(parsed.PlayerPosition, game.PlayerPosition);
    EXPECT_EQ(parsed.TreesPositionToSave[0].x, game.TreesPositionToSave[0].x);
    EXPECT_EQ(parsed.SpawnedSitiesToSave[0].SpawnersSaveList,
              game.SpawnedSitiesToSave[0].SpawnersSaveList);
    EXPECT_EQ(parsed.ActiveSkills, game.ActiveSkills);

    SaveAchievementData achievements;
    text = AchievementsToJsonText(FilledAchievements());
    ASSERT_TRUE(ParseAchievements(text, achievements, error)) << error;
    EXPECT_EQ(AchievementsToJsonText(achievements), text);
    // The fixture sets 20 fields, but the text must have 25 keys, so fields left at their defaults
    // are written as well.
    EXPECT_EQ(ordered::parse(text).size(), 25u);

    SaveSettingsData settings;
    text = SettingsToJsonText(FilledSettings());
    ASSERT_TRUE(ParseSettings(text, settings, error)) << error;
    EXPECT_EQ(SettingsToJsonText(settings), text);
    EXPECT_EQ(settings.KeyBindings.size(), 2u);
    EXPECT_EQ(KeysOf(ordered::parse(text)).front(), "MainVolume");
}

TEST(RecordsJsonTest, FloatsOfEveryMagnitudeReadBackExactly) {
    // Holds values that are easy to lose: fractions without an exact binary form, the smallest
    // float above zero, the smallest normal one, both ends of the range and negative zero.
    // 16777217 is 2^24 + 1, which a float cannot hold, so the literal itself already becomes
    // 16777216.
    std::vector<float> values = {0.1f,    1.0f / 3.0f, 16777217.0f, 1e-45f, 1.17549435e-38f,
                                 FLT_MAX, -FLT_MAX,    123456.789f, -0.0f,  2.5e-7f};
    std::string error;
    for (float value : values) {
        SaveAchievementData record;
        // KmRun merely carries the value; the record around it stays at its defaults.
        record.KmRun = value;
        SaveAchievementData parsed;
        ASSERT_TRUE(ParseAchievements(AchievementsToJsonText(record), parsed, error)) << error;
        // Compared as bits because -0.0f == 0.0f is true, so a lost sign would pass an ordinary
        // comparison.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(parsed.KmRun), std::bit_cast<std::uint32_t>(value))
            << value;
    }
}

TEST(RecordsJsonTest, NonFiniteFloatsAreWrittenAsZero) {
    SaveGameData record(0);
    // JSON has no way to write NaN or infinity. The three cases cover NaN and both infinities, the
    // last one inside a nested record.
    record.Hunger = std::numeric_limits<float>::quiet_NaN();
    record.Xp = std::numeric_limits<float>::infinity();
    record.PlayerPosition.x = -std::numeric_limits<float>::infinity();
    std::string text = SaveGameToJsonText(record);
    ordered doc = ordered::parse(text);
    EXPECT_EQ(doc["Hunger"], 0);
    EXPECT_EQ(doc["Xp"], 0);
    EXPECT_EQ(doc["PlayerPosition"]["x"], 0);
    SaveGameData parsed;
    std::string error;
    // The reader must accept what the writer made of them, or a single bad float would make the
    // save unreadable.
    EXPECT_TRUE(ParseSaveGame(text, parsed, error)) << error;
}

TEST(RecordsJsonTest, AnOlderFileKeepsDefaultsAndANewerOneLoadsWithItsExtraKeys) {
    // Starts from the filled record, because its values differ from the defaults: Hunger is
    // 1234.5678 against 2000 and MapSize 400 against 300. A default found afterwards shows that
    // the missing key was handled.
    ordered doc = ordered::parse(SaveGameToJsonText(FilledSaveGame()));
    doc.erase("Hunger");
    doc.erase("MapSize");
    doc.erase("PlayerLevel");  // files of before the level was kept
    doc.erase("Tiredness");
    doc["Name"] = nullptr;  // null reads as missing
    // This is item-1, still at index 1 here. Once the empty item at index 0 is erased two steps
    // below it moves to index 0, where the checks look for it.
    doc["ItemsToSave"][1].erase("Ammo");
    doc["AllBodyPartsDataToSave"][0].erase("AllWounds");
    doc["ItemsToSave"].erase(0);  // arrays take the file's length
    // Mixes nested objects and arrays with null, a string, a boolean and a number with an
    // exponent, so skipping an unknown key has to cope with each of them.
    doc["FutureKey"] = ordered::parse(R"({"deep": [[1, {"x": null}], "s", true, -1.5e3]})");
    doc["AIToSave"][0]["Mood"] = "grumpy";
    doc["PlayerPosition"]["z"] = 4;

    SaveGameData parsed;
    std::string error;
    // Written with two spaces, unlike the game's own four, so the reader must not depend on the
    // layout.
    ASSERT_TRUE(ParseSaveGame(doc.dump(2), parsed, error)) << error;
    SaveGameData fresh;
    EXPECT_EQ(parsed.Hunger, fresh.Hunger);
    EXPECT_EQ(parsed.MapSize, fresh.MapSize);
    EXPECT_EQ(parsed.PlayerLevel, 1);
    EXPECT_EQ(parsed.Tiredness, fresh.Tiredness);
    EXPECT_EQ(parsed.Name, fresh.Name);
    // Three items in the fixture less the erased one. A reader that filled the array of a fresh
    // record in place would show 29.
    ASSERT_EQ(parsed.ItemsToSave.size(), 2u);
    EXPECT_TRUE(parsed.ItemsToSave[0].Ammo.empty());
    EXPECT_EQ(parsed.ItemsToSave[0].ID, "item-1");
    EXPECT_TRUE(parsed.AllBodyPartsDataToSave[0].AllWounds.empty());
    EXPECT_EQ(parsed.AllBodyPartsDataToSave[0].BodyPartHP, 55.5f);
    EXPECT_EQ(parsed.AIToSave[0].HP, 33.3f);
    // The unknown z must not disturb the x and y next to it.
    EXPECT_EQ(parsed.PlayerPosition, (Vec2{-123.456f, 7.25e6f}));
    EXPECT_EQ(parsed.Days, INT_MIN);

    // A document of one key: everything else is the fresh record.
    SaveGameData sparse;
    // 30.0 is accepted for an integer field because it has no fractional part, while 2.5 is
    // refused in the test of bad values.
    ASSERT_TRUE(ParseSaveGame(R"({"Age": 30.0})", sparse, error)) << error;
    EXPECT_EQ(sparse.Age, 30);
    // The expected text comes from a fresh record with the age changed, so this holds whatever the
    // defaults are.
    EXPECT_EQ(SaveGameToJsonText(sparse), [] {
        SaveGameData expected;
        expected.Age = 30;
        return SaveGameToJsonText(expected);
    }());
}

// One text the reader must refuse. errorPart needs to be just a piece of the message, so most
// cases can leave out the line number at its end.
struct BadDocument {
    const char* name;
    std::string text;
    const char* errorPart;
};

std::string WithMember(const std::string& member) {
    return "{\"GameVersion\": \"x\",\n" + member + "}";
}

TEST(RecordsJsonTest, BadValuesFailWithTheirPlaceAndLeaveTheRecordAlone) {
    // Several limits are missed narrowly: 2147483648 is one above the largest int and 300 is above
    // the 255 of a byte. The truncated text is cut at 30 characters, just after the quote that
    // opens the name. In 012 the 0 is a complete number, so the 1 stands where a comma or brace
    // should be. The 100000 brackets must be stopped by a depth limit and not by the stack running
    // out.
    std::vector<BadDocument> cases = {
        {"empty text", "", "document: expected an object"},
        {"array document", "[]", "document: expected an object"},
        {"byte of 300", WithMember("\"Age\": 300"),
         "Age: expected an integer from 0 to 255 (line 2)"},
        {"negative byte", WithMember("\"Hours\": -1"), "Hours: expected an integer from 0 to 255"},
        {"fractional byte", WithMember("\"Age\": 2.5"), "Age: expected an integer"},
        {"short too large", WithMember(R"("ItemsToSave": [{}, {"Amount": 40000}])"),
         "ItemsToSave[1].Amount: expected an integer from -32768 to 32767"},
        {"int too large", WithMember("\"Days\": 2147483648"), "Days: expected an integer"},
        {"huge integer", WithMember("\"Days\": 123456789012345678901234567890"),
         "Days: expected an integer"},
        {"float out of range", WithMember("\"Hunger\": 1e39"), "Hunger: expected a number within"},
        {"double overflow", WithMember("\"Hunger\": -1e400"), "Hunger: expected a number within"},
        {"string for float", WithMember("\"Hunger\": \"lots\""), "Hunger: expected a number"},
        {"number for string", WithMember("\"Name\": 5"), "Name: expected a string"},
        {"object for array", WithMember("\"RecipeBooks\": {}"), "RecipeBooks: expected an array"},
        {"number for bool", WithMember("\"IsInVehicle\": 1"),
         "IsInVehicle: expected true or false"},
        {"unknown object state", WithMember(R"("WorldObjectToSaves": [0, 3, 4])"),
         "WorldObjectToSaves[2]: expected an object state"},
        {"unknown city size", WithMember(R"("SpawnedSitiesToSave": [{"citySizeToSave": 3}])"),
         "SpawnedSitiesToSave[0].citySizeToSave: expected a city size"},
        {"null element", WithMember(R"("RecipeBooks": ["", null])"),
         "RecipeBooks[1]: expected a string"},
        {"truncated", WithMember("\"Name\": \"abc").substr(0, 30), "Name: unterminated string"},
        {"missing comma", "{\"Age\": 1 \"Days\": 2}", "expected ',' or '}'"},
        {"trailing comma", "{\"Age\": 1,}", "expected a key"},
        {"text after the document", "{} {}", "unexpected text after the document"},
        {"bad escape", R"({"Name": "a\qb"})", "Name: bad escape"},
        {"raw control character", "{\"Name\": \"a\x01\"}", "Name: control character"},
        {"leading zero", R"({"Days": 012})", "document: expected ',' or '}'"},
        {"bare minus", R"({"Days": -})", "Days: expected a number"},
        {"deep unknown value", "{\"Extra\": " + std::string(100000, '[') + "}",
         "document: nested too deeply"},
        {"unterminated unknown value", "{\"Extra\": {\"a\": [1, 2",
         "document: expected ',' or ']'"},
    };
    for (const BadDocument& c : cases) {
        // The name and the three tree positions mark the record, so a reader that filled or reset
        // it before failing would be noticed.
        SaveGameData out(3);
        out.Name = "untouched";
        std::string error;
        EXPECT_FALSE(ParseSaveGame(c.text, out, error)) << c.name;
        // The whole message is printed on a mismatch, since the search itself says only that the
        // piece was not found.
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
        EXPECT_EQ(out.Name, "untouched") << c.name;
        EXPECT_EQ(out.TreesPositionToSave.size(), 3u) << c.name;
    }
}

TEST(RecordsJsonTest, EscapesAndSurrogatesReadAsUtf8) {
    SaveGameData out;
    std::string error;
    // A raw string, so the escapes reach the reader as they stand. The pair d83d and de00 joins
    // into U+1F600, while d800 has no second half and must become the replacement character
    // U+FFFD, with the x after it kept.
    ASSERT_TRUE(
        ParseSaveGame(R"({"Name": "\u00e9\ud83d\ude00\u4e2d\/\"\\\b\f\n\r\t\ud800x"})", out, error))
        << error;
    EXPECT_EQ(out.Name, "\u00e9\U0001F600\u4e2d/\"\\\b\f\n\r\t\uFFFDx");
}

}  // namespace
}  // namespace dw::test
