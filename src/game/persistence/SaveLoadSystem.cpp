/*
 * Moves the achievement and settings records between GameController's static data and their files,
 * and the game record to and from the save file. InitSaveSystem binds the storage, log and mixer
 * that the other calls share; without a storage, reads and writes fail and existence checks say
 * no. The two small records are written at once on the calling thread. A background save goes to
 * the writer instead, and its outcome is logged and returned only when PollSave is called.
 */
#include "game/persistence/SaveLoadSystem.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <system_error>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/persistence/SaveWriter.h"
#include "game/world/MapController.h"
#include "platform/crypto/Cipher.h"
#include "platform/storage/Storage.h"

namespace dw {
namespace {

// What the service is bound to (the scenes' start-up binds it).
struct Binding {
    // These three are borrowed and may be null; they must stay alive until InitSaveSystem binds
    // others. Only the writer is owned here.
    Storage* storage = nullptr;
    Log* log = nullptr;
    AudioMixer* mixer = nullptr;
    std::unique_ptr<SaveWriter> writer;
};

Binding& Bound() {
    static Binding binding;
    return binding;
}

// The cipher key setting; the key itself is never logged.
Cipher& KeyedCipher() {
    // The environment is read once, on first use. After that only SetCipherKey changes the key.
    static Cipher cipher = [] {
        const char* fromEnvironment = std::getenv(SaveLoadSystem::kCipherKeyVariable);
        return Cipher(fromEnvironment ? std::string_view(fromEnvironment) : kDefaultCipherKey);
    }();
    return cipher;
}

void Info(const std::string& text) {
    if (Log* log = Bound().log) log->Info(text);
}

void Error(const std::string& text) {
    if (Log* log = Bound().log) log->Error(text);
}

void CreateFolder() {
    if (Storage* storage = Bound().storage) storage->CreateFolder();
}

// Reads a small record's file into a temporary. A file that cannot be read or
// parsed is renamed to `badName` and reported; the caller then starts fresh.
template <class R, class Parse>
bool ReadRecordFile(const char* name, const char* badName, R& out, Parse parse) {
    Storage* storage = Bound().storage;
    if (!storage) return false;
    std::string reason;
    // Parsing goes into a temporary, so a file that fails half-way leaves the caller's record
    // untouched.
    R parsed{};
    if (std::optional<std::string> text = storage->ReadText(name)) {
        if (parse(SaveLoadSystem::Decrypt(*text), parsed, reason)) {
            out = std::move(parsed);
            return true;
        }
    } else {
        reason = "it could not be read";
    }
    auto from = storage->PathOf(name);
    auto to = storage->PathOf(badName);
    // With the error code a failed rename is reported in the message instead of thrown. An earlier
    // file under the bad name is replaced, so only the latest one is kept.
    std::error_code ec;
    if (from && to) std::filesystem::rename(*from, *to, ec);
    Error("The " + std::string(name) + " file is damaged (" + reason + "); " +
          (ec ? "it could not be set aside: " + ec.message()
              : "it was set aside as " + std::string(badName)) +
          ", and a fresh record is used");
    return false;
}

bool WriteRecordFile(const char* name, const std::string& json) {
    Storage* storage = Bound().storage;
    if (!storage) return false;
    return static_cast<bool>(storage->WriteText(name, SaveLoadSystem::Encrypt(json)));
}

// Hands out a copy of the cipher, so a key set later does not change a save already submitted. No
// value means enciphering is switched off.
std::optional<Cipher> CipherForWriting() {
    if (!GameController::statics.UseEncryptor) return std::nullopt;
    return KeyedCipher();
}

}  // namespace

void SaveLoadSystem::InitSaveSystem(Storage* storage, Log* log, AudioMixer* mixer) {
    Binding& binding = Bound();
    // The writer keeps running across scenes of the same folder; a save in
    // flight to another folder is finished first.
    if (binding.writer && (!storage || binding.writer->folder() != storage->folder())) {
        // The order matters: the wait lets the last save finish, PollSave then collects its result
        // and reports it to the log still bound, and only after that may the writer go.
        binding.writer->Wait();
        PollSave();
        binding.writer.reset();
    }
    binding.storage = storage;
    binding.log = log;
    binding.mixer = mixer;
    // A writer kept from above already serves this folder. With a null storage there is none, and
    // background saves are not taken.
    if (storage && !binding.writer)
        binding.writer = std::make_unique<SaveWriter>(storage->folder());
}

void SaveLoadSystem::SetCipherKey(std::string_view key) {
    // The new key replaces the old one even when it is unusable; the check below only reports it.
    KeyedCipher() = Cipher(key);
    if (!KeyedCipher().IsValid())
        Error("The save cipher key is not 32 bytes; enciphered files cannot be read or written");
}

// Both loaders fall back to a fresh record when their file is damaged, so the two records are
// usable afterwards either way.
void SaveLoadSystem::StartUpRecords(Storage* storage, Log* log, AudioMixer* mixer) {
    InitSaveSystem(storage, log, mixer);
    if (IsAchievementDataExists())
        LoadAchievements();
    else
        NewAchievementData();
    if (IsSettingsExists())
        LoadSetting();
    else
        NewSettings();
}

bool SaveLoadSystem::IsSaveExists() {
    return Bound().storage && Bound().storage->Exists(kSaveFile);
}

bool SaveLoadSystem::IsAchievementDataExists() {
    return Bound().storage && Bound().storage->Exists(kAchievementsFile);
}

bool SaveLoadSystem::IsSettingsExists() {
    return Bound().storage && Bound().storage->Exists(kSettingsFile);
}

void SaveLoadSystem::DeleteSave() {
    // A save still queued would bring the deleted game back.
    if (Bound().writer) Bound().writer->Cancel();
    // Collects results of saves that had already finished, so they are not reported after the
    // deletion.
    PollSave();
    if (Storage* storage = Bound().storage) {
        storage->Delete(kSaveFile);
        storage->Delete(kSaveBackupFile);
    }
}

void SaveLoadSystem::DeleteAchievements() {
    if (Storage* storage = Bound().storage) storage->Delete(kAchievementsFile);
}

void SaveLoadSystem::DeleteSettings() {
    if (Storage* storage = Bound().storage) storage->Delete(kSettingsFile);
}

void SaveLoadSystem::NewGame() {
    // The old save stays until a new one is written over it: a game that
    // fails before its first save does not cost the player the last one.
    GameController::saveGameData = SaveGameData(MapController::statics.MaxTreeAmount);
    // Only the record in memory and the folder are prepared; no save file is written here.
    CreateFolder();
    Info("Creating save for new game");
}

// Resets the record in memory and makes sure the folder exists. The file itself appears with the
// first SaveAchievements.
void SaveLoadSystem::NewAchievementData() {
    GameController::saveAchievementData = SaveAchievementData{};
    CreateFolder();
    Info("Creating achievement data file");
}

void SaveLoadSystem::NewSettings() {
    GameController::saveSettingsData = SaveSettingsData{};
    CreateFolder();
    Info("Creating settings for new game");
}

bool SaveLoadSystem::LoadAchievements() {
    if (!ReadRecordFile(kAchievementsFile, kAchievementsBadFile,
                        GameController::saveAchievementData, ParseAchievements)) {
        // The failed read left the old record in place, so it is reset here. The false result
        // tells the caller that a fresh record is in use.
        NewAchievementData();
        return false;
    }
    Info("Achievements loaded");
    return true;
}

// False means that no storage is bound or the write failed; neither case is logged here.
bool SaveLoadSystem::SaveAchievements() {
    bool written = WriteRecordFile(kAchievementsFile,
                                   AchievementsToJsonText(GameController::saveAchievementData));
    if (written) Info("Achievements saved");
    return written;
}

bool SaveLoadSystem::LoadSetting() {
    bool loaded = ReadRecordFile(kSettingsFile, kSettingsBadFile, GameController::saveSettingsData,
                                 ParseSettings);
    if (!loaded) {
        // Fresh settings are not applied: the live state keeps what the device chose.
        NewSettings();
        return false;
    }
    // The loaded values are pushed into the live mixer and statics. SaveSettings copies the same
    // fields back, so a setting added here has to be added there as well, or the next save would
    // write the old value.
    const SaveSettingsData& settings = GameController::saveSettingsData;
    if (AudioMixer* mixer = Bound().mixer) {
        mixer->SetFloat("MasterVolume", settings.MainVolume);
        mixer->SetFloat("GameVolume", settings.GameVolume);
        mixer->SetFloat("MusicVolume", settings.MusicVolume);
    }
    GameStatics& statics = GameController::statics;
    statics.TargetFPS = settings.TargetFPS;
    statics.PCController = settings.PCInput;
    statics.DebugMode = settings.DebugMode;
    statics.UseFPSCounter = settings.UseFPSCounter;
    statics.AutoDoors = settings.AutoDoors;
    Info("Settings loaded");
    return true;
}

bool SaveLoadSystem::SaveSettings() {
    // Without a file the record starts again from defaults. Only the five fields moved back below
    // survive from the old one; the others come from the live state.
    if (!IsSettingsExists()) {
        // The fresh record is overwritten by the live state below, except for
        // what lives only in the record (interface size, keys, ad identifiers).
        SaveSettingsData kept = std::move(GameController::saveSettingsData);
        NewSettings();
        SaveSettingsData& fresh = GameController::saveSettingsData;
        fresh.UiScale = kept.UiScale;
        fresh.KeyBindings = std::move(kept.KeyBindings);
        fresh.AdAppKey = std::move(kept.AdAppKey);
        fresh.AdUnitInterstitial = std::move(kept.AdUnitInterstitial);
        fresh.AdUnitRewarded = std::move(kept.AdUnitRewarded);
    }
    SaveSettingsData& settings = GameController::saveSettingsData;
    // With no mixer bound, the volumes already in the record are written unchanged.
    if (AudioMixer* mixer = Bound().mixer) {
        mixer->GetFloat("MasterVolume", settings.MainVolume);
        mixer->GetFloat("GameVolume", settings.GameVolume);
        mixer->GetFloat("MusicVolume", settings.MusicVolume);
    }
    const GameStatics& statics = GameController::statics;
    settings.TargetFPS = statics.TargetFPS;
    settings.PCInput = statics.PCController;
    settings.DebugMode = statics.DebugMode;
    settings.UseFPSCounter = statics.UseFPSCounter;
    settings.AutoDoors = statics.AutoDoors;
    bool written = WriteRecordFile(kSettingsFile, SettingsToJsonText(settings));
    if (written) Info("Settings saved");
    return written;
}

SaveFileResult SaveLoadSystem::ReadSaveGame(SaveGameData& out) {
    Storage* storage = Bound().storage;
    if (!storage) return {false, "no data folder is set"};
    // A write in flight would be read half-way through its replacement otherwise.
    if (Bound().writer) Bound().writer->Wait();
    std::string error;
    if (ReadSaveGameFrom(*storage, out, error)) return {};
    // The error text is cleared before reading and filled by the parser, so an empty one here
    // means the file gave no text at all.
    if (error.empty()) return {false, "the save file could not be read"};
    return {false, "the save file is damaged: " + error};
}

// Uses the storage it is given, not the bound one, but the shared cipher key. Unlike ReadSaveGame
// it does not wait for a save in flight.
bool SaveLoadSystem::ReadSaveGameFrom(const Storage& storage, SaveGameData& out,
                                      std::string& error) {
    error.clear();
    std::optional<std::string> text = storage.ReadText(kSaveFile);
    return text && ParseSaveGame(Decrypt(*text), out, error);
}

SaveFileResult SaveLoadSystem::WriteSaveGame(const SaveGameData& record) {
    Storage* storage = Bound().storage;
    if (!storage) return {false, "no data folder is set"};
    // An older save still queued would otherwise finish later and replace this newer one.
    if (Bound().writer) Bound().writer->Wait();
    SaveFileResult result = SaveWriter::WriteSave(*storage, record, CipherForWriting());
    if (!result) Error("The game could not be saved: " + result.reason);
    return result;
}

void SaveLoadSystem::SaveGameInBackground(SaveGameData&& record) {
    if (SaveWriter* writer = Bound().writer.get())
        writer->Submit(std::move(record), CipherForWriting());
}

// Waiting reports nothing; the outcome still has to be fetched with PollSave.
void SaveLoadSystem::WaitForSave() {
    if (Bound().writer) Bound().writer->Wait();
}

// No value means that no save has finished since the last call. Each finished save is logged, but
// only the last outcome is returned: a failure followed by a success logs both and returns the
// success.
std::optional<SaveFileResult> SaveLoadSystem::PollSave() {
    if (!Bound().writer) return std::nullopt;
    std::optional<SaveFileResult> newest;
    for (SaveWriter::Result& result : Bound().writer->TakeResults()) {
        // Messages gathered during the save are written to the log here, on the polling thread,
        // ahead of the line with its outcome.
        if (Log* log = Bound().log)
            for (LogMessage& message : result.messages)
                log->Write(message.level, message.text);
        if (result.outcome)
            Info("Game saved");
        else
            Error("The game could not be saved: " + result.outcome.reason);
        // Must come after the logging above, because the move may empty the reason text.
        newest = std::move(result.outcome);
    }
    return newest;
}

// Always gives back something to write: the enciphered text, or the plain text when enciphering is
// off or fails.
std::string SaveLoadSystem::Encrypt(std::string_view text) {
    if (!GameController::statics.UseEncryptor) return std::string(text);
    if (std::optional<std::string> enciphered = KeyedCipher().Encrypt(text)) return *enciphered;
    // An unusable key: the record is kept in the clear rather than lost.
    Error("The save cipher could not encipher; the file is written plain");
    return std::string(text);
}

std::string SaveLoadSystem::Decrypt(std::string_view text) {
    // Runs whatever UseEncryptor says, so text that Encrypt left plain passes through the cipher
    // here as well.
    return KeyedCipher().Decrypt(text);
}

}  // namespace dw
