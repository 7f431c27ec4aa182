#pragma once
// What the player changed in the world, to and from the game record. The
// generator rebuilds the same cities and buildings from the saved city and
// building lists; these functions carry the rest: the state of every world
// object of a building or a city's outdoor area (two code streams in world
// order), the objects made by the markers, the objects the player moved or
// dropped, the items on the ground and the zombies.
#include "game/persistence/SaveRecords.h"

namespace dw {

/// Writes the world into `record`: map size and city counts, the city,
/// building and tree lists, both object-state streams, the generated and
/// moved objects, the ground items and the zombies (not the vehicles).
void SaveWorldInto(SaveGameData& record);

/// At the start of a restored game: the map statics and lists from `record`,
/// then the buildings in their slots, the ground items and the zombies.
void RestoreWorldRecords(const SaveGameData& record);

/// When a restored game's world is entered: the indoor and outdoor object
/// states, then the generated and the moved objects.
void RestoreWorldOnEntry(const SaveGameData& record);

}  // namespace dw
