#pragma once
// A door of a building: a world object drawn with one sprite (a simple door,
// hidden while open) or two (closed and open, one shown at a time). While
// closed its leaf blocks the opening. Whether it is locked is decided once when
// a new world is entered (DoorLocks.h); a locked door refuses to open with a
// message to the player.
#include <string>

#include "engine/core/Color.h"
#include "engine/scene/ObjectRef.h"
#include "game/world/WorldObject.h"

namespace dw {

class Collider2D;
class Item;
class Log;
class SpriteRenderer;

class Doors : public WorldObject {
public:
    /// The refusal shown when a locked door is tried, and its colour.
    static constexpr const char* kLockedMessage = "Locked...";
    static constexpr Color32 kLockedColor{255, 235, 4, 255};

    bool IsDoorOpen = false;
    bool IsSimpleDoor = false;
    /// The door may be generated locked.
    bool CanBeDoorClosed = true;
    /// False while the door is locked.
    bool CanOpenDoor = true;
    /// The key card that opens it while locked (KeyCardLocks.h); none for a plain lock.
    const Item* KeyCard = nullptr;
    ObjectRef<SpriteRenderer> SimpDoor, CloseDoor, OpenDoor;
    /// What blocks the opening while the door is closed (may be missing).
    ObjectRef<Collider2D> Leaf;

    /// Opens the door; locked, the player's key card opens it, or without one
    /// the player is told "Locked..." and it stays closed.
    void OnDoorOpen();
    /// Closes the door; a locked door stays as it is unless `IgnoreLock`.
    void OnDoorClose(bool IgnoreLock);
    /// Closes the door whatever its lock, then locks it (a saved locked door).
    void ForceLockDoor();
    void ForceUnlockDoor() { CanOpenDoor = true; }
    /// Draws the door's sprites (both of a two-sprite door) at `alpha`.
    void SetAlpha(float alpha);

    const char* TypeName() const override { return "Doors"; }

private:
    void ShowOpen(bool open);
};

/// Puts `text` on the player's message line in `color` now; written to `log`
/// while no message line is wired (MapController::playerMessage).
void ShowPlayerMessage(const std::string& text, Color32 color, Log& log);

}  // namespace dw
