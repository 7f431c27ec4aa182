#include "game/persistence/GameSaveFile.h"

#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/persistence/GameSave.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/persistence/SaveRecordsJson.h"
#include "platform/storage/Storage.h"

namespace dw {

GameSaveRead ReadGameSave(const Storage& storage) {
    GameSaveRead read;
    if (!storage.Exists(SaveLoadSystem::kSaveFile)) {
        read.problem = "No saved game";
        return read;
    }
    std::optional<std::string> text = storage.ReadText(SaveLoadSystem::kSaveFile);
    if (!text) {
        read.problem = "The saved game cannot be read";
        return read;
    }
    std::string error;
    if (!ParseSaveGame(SaveLoadSystem::Decrypt(*text), read.record, error)) {
        read.problem = "The saved game is damaged (" + error + ")";
        return read;
    }
    read.ok = true;
    return read;
}

std::string SaveRunningGame(GameController& game, Storage& storage, Log& log) {
    if (std::string why = WhyNotSaveable(game); !why.empty()) {
        log.Warningf("Not saved: {}", why);
        return why;
    }
    // The old file stays until the new one has replaced it whole.
    log.Info("Creating save for new game");
    SaveGameData record = BuildSaveGameData(game);
    const std::string text = SaveLoadSystem::Encrypt(SaveGameToJsonText(record));
    if (StorageResult written = storage.WriteText(SaveLoadSystem::kSaveFile, text); !written)
        return "The game could not be saved: " + written.error;
    GameController::saveGameData = std::move(record);
    log.Info("Game saved");
    return {};
}

}  // namespace dw
