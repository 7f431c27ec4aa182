/*
 * Runs the save system against a real folder and compares the bytes on disk, the records in memory
 * and the log with what is expected. Damage is handled in two ways: achievements and settings are
 * moved to a .bad file and start fresh, while a game save stays where it is and the caller gets a
 * reason. GameController's static records and flags carry data between the calls, so the tests set
 * them before a save and clear or change them before a load.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/persistence/RecordsFixture.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/persistence/StorageFilesFixture.h"
#include "platform/crypto/Cipher.h"

namespace dw::test {
namespace {

TEST_F(SaveFilesTest, APlainFileIsExactlyTheJsonAndEitherFormReadsWithTheCipherOnOrOff) {
    struct Case {
        const char* name;
        bool writeEnciphered;
        bool readEnciphered;
    };
    for (const Case& c : {Case{"plain, read plain", false, false},
                          Case{"plain, read with the cipher on", false, true},
                          Case{"enciphered, read with the cipher off", true, false},
                          Case{"enciphered, read enciphered", true, true}}) {
        // The flag decides the form at the moment of writing. It is set again before the load, so
        // a reader has to tell the form from the content and not from the flag.
        GameController::statics.UseEncryptor = c.writeEnciphered;
        GameController::saveAchievementData = FilledAchievements();
        ASSERT_TRUE(SaveLoadSystem::SaveAchievements()) << c.name;
        SaveGameData game = FilledSaveGame();
        ASSERT_TRUE(SaveLoadSystem::WriteSaveGame(game)) << c.name;

        const std::string json = AchievementsToJsonText(FilledAchievements());
        if (c.writeEnciphered) {
            EXPECT_NE(Raw("Achievements"), json) << c.name;
            EXPECT_EQ(SaveLoadSystem::Decrypt(Raw("Achievements")), json) << c.name;
        } else {
            EXPECT_EQ(Raw("Achievements"), json) << c.name;
            EXPECT_EQ(Raw("Save"), SaveGameToJsonText(game)) << c.name;
        }

        GameController::statics.UseEncryptor = c.readEnciphered;
        // Cleared so that the comparison below can succeed only with values taken from the file.
        GameController::saveAchievementData = SaveAchievementData{};
        EXPECT_TRUE(SaveLoadSystem::LoadAchievements()) << c.name;
        EXPECT_EQ(AchievementsToJsonText(GameController::saveAchievementData), json) << c.name;
        SaveGameData read;
        SaveFileResult result = SaveLoadSystem::ReadSaveGame(read);
        EXPECT_TRUE(result) << c.name << ": " << result.reason;
        EXPECT_EQ(SaveGameToJsonText(read), SaveGameToJsonText(game)) << c.name;
    }
    EXPECT_TRUE(log.Contains("Achievements saved"));
    EXPECT_TRUE(log.Contains("Achievements loaded"));
}

TEST_F(SaveFilesTest, TheSameTextEnciphersTheSameWayAndTheKeyIsASetting) {
    GameController::statics.UseEncryptor = true;
    std::string once = SaveLoadSystem::Encrypt(R"({"a": 1})");
    // Pinned text for the key in force when the test starts. The second call gives the same
    // result, so nothing random goes into the enciphering.
    EXPECT_EQ(once, "3gl5j7JGyxVgxpCGqRCgSg==");
    EXPECT_EQ(SaveLoadSystem::Encrypt(R"({"a": 1})"), once);

    // The key is static state and TearDown has no call that sets it, so the test puts the default
    // back itself for the tests that run later.
    SaveLoadSystem::SetCipherKey("an0therKey-of-exactly-32-bytes!!");
    std::string other = SaveLoadSystem::Encrypt(R"({"a": 1})");
    EXPECT_NE(other, once);
    EXPECT_EQ(SaveLoadSystem::Decrypt(other), R"({"a": 1})");
    // Text enciphered with another key does not decipher: it comes back as it is.
    EXPECT_EQ(SaveLoadSystem::Decrypt(once), once);
    SaveLoadSystem::SetCipherKey(kDefaultCipherKey);
    // The key must not turn up in a log message; its opening characters are enough to find it.
    for (const LogMessage& m : log.Messages())
        EXPECT_EQ(m.text.find("an0therKey"), std::string::npos) << m.text;
}

struct DamagedFile {
    const char* name;
    std::string content;
};

std::vector<DamagedFile> DamagedContents() {
    // The same text goes into both files, so the entries with fields name one from either record:
    // KmRun belongs to the achievements, TargetFPS and MainVolume to the settings. The binary
    // entry passes its length, 5, because its leading zero byte would otherwise end the string at
    // once.
    return {{"not json", "garbage"},
            {"empty", ""},
            {"wrong types", R"({"KmRun": "far", "TargetFPS": "fast"})"},
            {"array", "[1, 2]"},
            {"truncated", "{\"MainVolume\": -5,\n\"KmRun\": 4"},
            {"Base64 that is no cipher text", "AAAAAAAAAAAAAAAAAAAAAA=="},
            {"binary", std::string("\0\xff\xfe{\x01", 5)}};
}

TEST_F(SaveFilesTest, ADamagedAchievementsOrSettingsFileIsSetAsideAndTheStartGoesOn) {
    for (const DamagedFile& c : DamagedContents()) {
        WriteRaw("Achievements", c.content);
        WriteRaw("Settings", c.content);
        // Values unlike the fresh ones, so that a reset shows: KmRun must go from 99 to 0 and the
        // settings' TargetFPS from 30 to 60, while the statics keep their 120.
        GameController::saveAchievementData.KmRun = 99.0f;
        GameController::saveSettingsData.TargetFPS = 30;
        GameController::statics.TargetFPS = 120;
        // Without this a message from an earlier case would satisfy the log checks.
        log.Clear();

        SaveLoadSystem::StartUpRecords(&storage, &log, &mixer);

        EXPECT_FALSE(Has("Achievements")) << c.name;
        EXPECT_FALSE(Has("Settings")) << c.name;
        // From the second case on a .bad file is already there, and the newer damaged content has
        // to replace it.
        EXPECT_EQ(Raw("Achievements.bad"), c.content) << c.name;
        EXPECT_EQ(Raw("Settings.bad"), c.content) << c.name;
        EXPECT_EQ(GameController::saveAchievementData.KmRun, 0.0f) << c.name;
        EXPECT_EQ(GameController::saveSettingsData.TargetFPS, 60) << c.name;
        EXPECT_EQ(GameController::statics.TargetFPS, 120)
            << c.name << ": fresh settings are not applied";
        EXPECT_TRUE(log.Contains("The Achievements file is damaged")) << c.name;
        EXPECT_TRUE(log.Contains("it was set aside as Settings.bad")) << c.name;
        EXPECT_TRUE(log.Contains("Creating achievement data file")) << c.name;
        EXPECT_FALSE(log.Contains("Settings loaded")) << c.name;
    }
    // The next save of each record starts a good file again.
    EXPECT_TRUE(SaveLoadSystem::SaveSettings());
    EXPECT_TRUE(SaveLoadSystem::LoadSetting());
}

TEST_F(SaveFilesTest, LoadedSettingsDriveTheMixerAndStaticsAndSavingGathersThemBack) {
    WriteRaw("Settings", SettingsToJsonText(FilledSettings()));
    ASSERT_TRUE(SaveLoadSystem::LoadSetting());
    float dB = 0.0f;
    ASSERT_TRUE(mixer.GetFloat("MasterVolume", dB));
    EXPECT_EQ(dB, -80.0f);
    ASSERT_TRUE(mixer.GetFloat("MusicVolume", dB));
    EXPECT_EQ(dB, -12.5f);
    const GameStatics& statics = GameController::statics;
    EXPECT_EQ(statics.TargetFPS, 30);
    EXPECT_TRUE(statics.PCController);
    EXPECT_TRUE(statics.DebugMode);
    EXPECT_TRUE(statics.UseFPSCounter);
    EXPECT_FALSE(statics.AutoDoors);
    EXPECT_TRUE(log.Contains("Settings loaded"));

    // Without a file the record starts fresh, then every field comes from the
    // live state; what only the record carries (the interface size) is kept.
    std::filesystem::remove(folder / "Settings");
    GameController::saveSettingsData.UiScale = 150;
    mixer.SetFloat("GameVolume", 3.0f);
    GameController::statics.TargetFPS = 120;
    GameController::statics.AutoDoors = true;
    ASSERT_TRUE(SaveLoadSystem::SaveSettings());
    // Parsing the raw bytes needs a plain file: with UseEncryptor on, parse would throw here.
    auto doc = nlohmann::json::parse(Raw("Settings"));
    EXPECT_EQ(doc["UiScale"], 150);
    EXPECT_EQ(doc["GameVolume"], 3);
    // MainVolume in the file is the mixer's MasterVolume. Nothing has changed it since the load
    // above, so the -80 applied then comes back.
    EXPECT_EQ(doc["MainVolume"], -80);
    EXPECT_EQ(doc["TargetFPS"], 120);
    EXPECT_EQ(doc["PCInput"], true);
    EXPECT_EQ(doc["AutoDoors"], true);
    EXPECT_TRUE(log.Contains("Creating settings for new game"));
    EXPECT_TRUE(log.Contains("Settings saved"));
}

TEST_F(SaveFilesTest, ANewGameKeepsTheSaveUntilANewOneReplacesItAndTheOldOneIsKeptAsBackup) {
    SaveGameData first = FilledSaveGame();
    ASSERT_TRUE(SaveLoadSystem::WriteSaveGame(first));
    // The first write finds no earlier save to keep, so there is no backup yet.
    EXPECT_FALSE(Has("Save.bak"));

    // Resets the record in memory and leaves the file alone; the disk changes at the next
    // WriteSaveGame.
    SaveLoadSystem::NewGame();
    EXPECT_TRUE(log.Contains("Creating save for new game"));
    EXPECT_TRUE(SaveLoadSystem::IsSaveExists());
    EXPECT_EQ(GameController::saveGameData.Name, "No name");

    GameController::saveGameData.Name = "second";
    ASSERT_TRUE(SaveLoadSystem::WriteSaveGame(GameController::saveGameData));
    EXPECT_EQ(Raw("Save.bak"), SaveGameToJsonText(first));
    EXPECT_EQ(Raw("Save"), SaveGameToJsonText(GameController::saveGameData));
    // The backup follows every write: it is always the one before.
    GameController::saveGameData.Name = "third";
    ASSERT_TRUE(SaveLoadSystem::WriteSaveGame(GameController::saveGameData));
    EXPECT_NE(Raw("Save.bak").find("\"second\""), std::string::npos);

    // Death takes both: a backup must not bring the game back.
    SaveLoadSystem::DeleteSave();
    EXPECT_FALSE(Has("Save"));
    EXPECT_FALSE(Has("Save.bak"));
    SaveLoadSystem::DeleteSave();  // nothing there: no error
    EXPECT_FALSE(SaveLoadSystem::IsSaveExists());
}

TEST_F(SaveFilesTest, ADamagedSaveIsReportedInOneLineAndKeptAsItIs) {
    SaveGameData out;
    // With no file at all the result converts to false and still carries a reason.
    SaveFileResult missing = SaveLoadSystem::ReadSaveGame(out);
    EXPECT_FALSE(missing);
    EXPECT_EQ(missing.reason, "the save file could not be read");

    // Age stands on the third line of this text and 300 is above 255, hence the line number in the
    // reason. Name comes before it and is valid, so a reader that filled the caller's record as it
    // went would leave "half" there instead of "untouched".
    const std::string damaged = "{\n\"Name\": \"half\",\n\"Age\": 300\n}";
    WriteRaw("Save", damaged);
    out.Name = "untouched";
    SaveFileResult result = SaveLoadSystem::ReadSaveGame(out);
    EXPECT_FALSE(result);
    EXPECT_EQ(result.reason,
              "the save file is damaged: Age: expected an integer from 0 to 255 (line 3)");
    EXPECT_EQ(result.reason.find('\n'), std::string::npos);
    EXPECT_EQ(out.Name, "untouched");
    EXPECT_EQ(Raw("Save"), damaged);
}

TEST_F(SaveFilesTest, WithoutAFolderNothingIsWrittenAndNothingBreaks) {
    // Without a storage the direct saves return false, and the background save leaves no result
    // behind, so PollSave comes back empty instead of reporting a failure.
    SaveLoadSystem::InitSaveSystem(nullptr, &log, nullptr);
    EXPECT_FALSE(SaveLoadSystem::IsSaveExists());
    EXPECT_FALSE(SaveLoadSystem::SaveSettings());
    EXPECT_FALSE(SaveLoadSystem::WriteSaveGame(SaveGameData(0)));
    SaveLoadSystem::SaveGameInBackground(SaveGameData(0));
    SaveLoadSystem::WaitForSave();
    EXPECT_FALSE(SaveLoadSystem::PollSave());
    SaveLoadSystem::DeleteSave();
    // Building the fixture's Storage does not create the folder either; it appears with the first
    // write.
    EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
}  // namespace dw::test
