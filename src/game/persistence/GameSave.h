#pragma once
// The running game to its save record and back. Building is the game-thread
// snapshot of a save (the JSON, cipher and file write happen on the save
// writer's worker); applying is the record's part of a loaded game's start-up.
#include <string>

#include "game/persistence/SaveRecords.h"

namespace dw {

class GameController;

/// The application version written into every save.
inline constexpr const char* kGameVersion = "0.1";

/// Why the game cannot be saved now: "" when it can. A world still being
/// generated or a run that ended in death is never written.
std::string WhyNotSaveable(const GameController& game);

/// A fresh record filled from the live game: the player, clock and weather,
/// counters, skills, read books, body, equipment and inventory (arrays sized
/// from the live panels), map statics, and the world's own parts.
SaveGameData BuildSaveGameData(const GameController& game);

/// The record's part of a loaded game's start-up, after the panels have
/// started and before the cities are replayed: the character, needs,
/// difficulty, clock and weather, counters, skills, books, body, items (each
/// into its saved slot; what cannot be placed is dropped where the player was
/// saved), the player's saved position for entering the world, and the
/// world's records. Lengths and indices of the record are not trusted: only
/// entries the live panels have are read, unknown IDs are logged and skipped.
void ApplySaveGameData(GameController& game, const SaveGameData& record);

/// Entering the world of a loaded game: the world's object states are restored.
void ApplySaveOnWorldEntry(const SaveGameData& record);

}  // namespace dw
