#pragma once
// The game record in the "Save" file: reading it for a loaded game (a missing
// or damaged file is reported, never thrown, and the file is kept) and
// writing the running game into it.
#include <string>

#include "game/persistence/SaveRecords.h"

namespace dw {

class GameController;
class Log;
class Storage;

struct GameSaveRead {
    bool ok = false;
    SaveGameData record{0};
    /// One line for the player when !ok: "No saved game" or why it is damaged.
    std::string problem;
};

/// Reads, deciphers and parses the save file; the file is left as it is.
GameSaveRead ReadGameSave(const Storage& storage);

/// The save of the running game: nothing while the world is still generated
/// or after the player's death; otherwise a fresh record built from the live
/// game (the game thread's whole share of the save) is handed to the save
/// writer, which replaces the file atomically and reports through
/// SaveLoadSystem::PollSave ("Game saved" is logged then). Returns "" when
/// handed over, else why not (also logged).
std::string SaveRunningGame(GameController& game, Log& log);

}  // namespace dw
