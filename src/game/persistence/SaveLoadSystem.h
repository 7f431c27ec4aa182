#pragma once
// The three persistent files ("Save", "Achievements", "Settings") in the
// persistent data folder, their fresh records and the optional text cipher
// every file passes through. Static operations over the storage handed to
// InitSaveSystem; the in-memory records are GameController::saveGameData,
// saveAchievementData and saveSettingsData.
#include <optional>
#include <string>
#include <string_view>

namespace dw {

class AudioMixer;
class Log;
class Storage;
struct SaveGameData;

/// Outcome of reading or writing the game save; `reason` is one line.
struct SaveFileResult {
    bool ok = true;
    std::string reason;
    explicit operator bool() const { return ok; }
};

class SaveLoadSystem {
public:
    static constexpr const char* kSaveFile = "Save";
    static constexpr const char* kAchievementsFile = "Achievements";
    static constexpr const char* kSettingsFile = "Settings";
    /// The previous save, kept when a new one is written.
    static constexpr const char* kSaveBackupFile = "Save.bak";
    /// Where a damaged file is set aside so the game can start without it.
    static constexpr const char* kAchievementsBadFile = "Achievements.bad";
    static constexpr const char* kSettingsBadFile = "Settings.bad";
    /// Environment variable that overrides the cipher key setting.
    static constexpr const char* kCipherKeyVariable = "DUSTWARD_SAVE_KEY";

    /// Binds the folder (and the log, and the mixer the settings drive) every
    /// other operation uses; null unbinds. Waits for a save still being written
    /// to another folder.
    static void InitSaveSystem(Storage* storage, Log* log, AudioMixer* mixer = nullptr);
    /// A scene's start-up: InitSaveSystem, then the achievements and settings
    /// from their files when they exist (a damaged one is set aside), fresh
    /// records otherwise.
    static void StartUpRecords(Storage* storage, Log* log, AudioMixer* mixer);
    /// The cipher key setting (32 ASCII characters); its default is the
    /// documented key, or the environment variable's value. Never logged.
    static void SetCipherKey(std::string_view key);

    static bool IsSaveExists();
    static bool IsAchievementDataExists();
    static bool IsSettingsExists();

    /// Deletes the save and its backup; a save still pending is dropped first.
    static void DeleteSave();
    static void DeleteAchievements();
    static void DeleteSettings();

    /// Fresh in-memory records; nothing is written. NewGame leaves the save
    /// file alone: it goes only when a new one replaces it or the game ends.
    static void NewGame();
    static void NewAchievementData();
    static void NewSettings();

    /// Read the file into its record (LoadSetting also applies it). A damaged
    /// or unreadable file is renamed to its ".bad" name, logged, and a fresh
    /// record used (not applied); false then.
    static bool LoadAchievements();
    static bool LoadSetting();
    /// Write the record (SaveSettings gathers the live settings first).
    static bool SaveAchievements();
    static bool SaveSettings();

    /// Reads, deciphers and parses the save into `out`. The file is never
    /// changed, whatever it holds; on failure `out` is untouched.
    static SaveFileResult ReadSaveGame(SaveGameData& out);
    /// The same from `storage` (bound or not), without waiting for the writer:
    /// false when it cannot be read (`error` empty) or does not parse (`error`
    /// the parser's place and reason).
    static bool ReadSaveGameFrom(const Storage& storage, SaveGameData& out, std::string& error);
    /// Writes `record` now, on this thread, keeping the previous save as
    /// "Save.bak". Logs failures; "Game saved" is the caller's to log.
    static SaveFileResult WriteSaveGame(const SaveGameData& record);
    /// Hands a finished record to the save writer thread (the newest pending
    /// one wins). Without a bound folder nothing is written.
    static void SaveGameInBackground(SaveGameData&& record);
    /// Blocks until the writer is idle; leaving the game and quitting call it.
    static void WaitForSave();
    /// Game thread, each frame: forwards the writer's messages to the log
    /// ("Game saved" on success) and returns the newest finished write, if any.
    static std::optional<SaveFileResult> PollSave();

    static std::string Encrypt(std::string_view text);
    static std::string Decrypt(std::string_view text);
};

}  // namespace dw
