#pragma once
// The three persistent files ("Save", "Achievements", "Settings") in the
// persistent data folder, their fresh records and the optional text cipher
// every file passes through. Static operations over the storage handed to
// InitSaveSystem; the in-memory records are GameController::saveGameData,
// saveAchievementData and saveSettingsData.
#include <string>
#include <string_view>

namespace dw {

class Log;
class Storage;

class SaveLoadSystem {
public:
    static constexpr const char* kSaveFile = "Save";
    static constexpr const char* kAchievementsFile = "Achievements";
    static constexpr const char* kSettingsFile = "Settings";

    /// Binds the folder (and the log) every other operation uses; null unbinds.
    static void InitSaveSystem(Storage* storage, Log* log);

    static bool IsSaveExists();
    static bool IsAchievementDataExists();
    static bool IsSettingsExists();

    static void DeleteSave();
    static void DeleteAchievements();
    static void DeleteSettings();

    /// Fresh in-memory records; nothing is written.
    static void NewGame();
    static void NewAchievementData();
    static void NewSettings();

    /// Read the file into its record (LoadSetting also applies it). A damaged
    /// file is set aside and a fresh record used; false then.
    static bool LoadAchievements();
    static bool LoadSetting();
    /// Write the record (SaveSettings gathers the live settings first).
    static bool SaveAchievements();
    static bool SaveSettings();

    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
};

}  // namespace dw
