/*
 * Turns the difficulty modifier into a chance out of 10000, then draws once for each lockable
 * door, building by building, and locks it by clearing CanOpenDoor. The counting function reads
 * that same flag and draws nothing.
 */
#include "game/world/DoorLocks.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/world/Building.h"
#include "game/world/Doors.h"

namespace dw {

int DoorLockChance(float DoorLockedDifficultyMod) {
    // Clamped first: a modifier from a file may be anything, and casting a float
    // beyond an int is undefined. 10000 locks every lockable door.
    if (!(DoorLockedDifficultyMod > 0.0f)) return 0;
    // A modifier of 0.5 gives 750, which is 7.5 percent; from about 6.67 upwards the result stays
    // at 10000.
    return static_cast<int>(std::min(DoorLockedDifficultyMod * 1500.0f, 10000.0f));
}

bool DrawDoorLocked(Random& rng, float DoorLockedDifficultyMod) {
    return rng.Range(0, 10000) < DoorLockChance(DoorLockedDifficultyMod);
}

int LockNewWorldDoors(const std::vector<ObjectRef<Building>>& buildings, Random& rng,
                      float DoorLockedDifficultyMod) {
    int locked = 0;
    for (const ObjectRef<Building>& building : buildings) {
        if (!building) continue;
        for (const ObjectRef<Doors>& door : building->DoorsToDecreaseVisibility) {
            // Skipped doors take no number from the generator, so changing this test shifts the
            // draws of the doors after them.
            if (!door || !door->CanBeDoorClosed) continue;
            if (DrawDoorLocked(rng, DoorLockedDifficultyMod)) {
                door->CanOpenDoor = false;
                ++locked;
            }
        }
    }
    return locked;
}

int CountLockedDoors(const std::vector<ObjectRef<Building>>& buildings) {
    int locked = 0;
    for (const ObjectRef<Building>& building : buildings) {
        if (!building) continue;
        for (const ObjectRef<Doors>& door : building->DoorsToDecreaseVisibility)
            if (door && !door->CanOpenDoor) ++locked;
    }
    return locked;
}

}  // namespace dw
