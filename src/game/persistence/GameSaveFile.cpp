#include "game/persistence/GameSaveFile.h"

#include "engine/core/Log.h"
#include "game/core/GameController.h"
#include "game/persistence/GameSave.h"
#include "game/persistence/SaveLoadSystem.h"
#include "platform/storage/Storage.h"

namespace dw {

GameSaveRead ReadGameSave(const Storage& storage) {
    GameSaveRead read;
    if (!storage.Exists(SaveLoadSystem::kSaveFile)) {
        read.problem = "No saved game";
        return read;
    }
    std::string error;
    read.ok = SaveLoadSystem::ReadSaveGameFrom(storage, read.record, error);
    if (!read.ok)
        read.problem = error.empty() ? std::string("The saved game cannot be read")
                                     : "The saved game is damaged (" + error + ")";
    return read;
}

std::string SaveRunningGame(GameController& game, Log& log) {
    if (std::string why = WhyNotSaveable(game); !why.empty()) {
        log.Warningf("Not saved: {}", why);
        return why;
    }
    // The snapshot is taken here; the text, cipher and file are the writer's,
    // and the old file stays until the new one has replaced it whole.
    log.Info("Creating save for new game");
    SaveLoadSystem::SaveGameInBackground(BuildSaveGameData(game));
    return {};
}

}  // namespace dw
