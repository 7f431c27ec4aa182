#pragma once
// Which doors of a new world are locked. The draw is made once the world has
// been entered, after the forest: drawn while the buildings are created it
// would take numbers from the shared generator and so grow another world from
// the same seed.
#include <vector>

#include "engine/scene/ObjectRef.h"

namespace dw {

class Building;
class Random;

/// The lock chance of a lockable door out of 10000: trunc(modifier x 1500).
int DoorLockChance(float DoorLockedDifficultyMod);

/// One lockable door's draw: an integer in [0, 10000) below the chance locks it.
bool DrawDoorLocked(Random& rng, float DoorLockedDifficultyMod);

/// Draws the lock of every door of every building with CanBeDoorClosed, in the
/// buildings' order; returns how many were locked.
int LockNewWorldDoors(const std::vector<ObjectRef<Building>>& buildings, Random& rng,
                      float DoorLockedDifficultyMod);

/// How many doors of the buildings are locked now (a restored world's locks
/// come from its save).
int CountLockedDoors(const std::vector<ObjectRef<Building>>& buildings);

}  // namespace dw
