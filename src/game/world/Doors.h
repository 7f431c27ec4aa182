#pragma once
// A door of a building: a world object drawn with one sprite (a simple door,
// hidden while open) or two (closed and open, one shown at a time). Whether it
// is locked is decided when the world is made; opening and closing it belong
// to the door rules built on it.
#include "engine/scene/ObjectRef.h"
#include "game/world/WorldObject.h"

namespace dw {

class SpriteRenderer;

class Doors : public WorldObject {
public:
    bool IsDoorOpen = false;
    bool IsSimpleDoor = false;
    /// The door may be generated locked.
    bool CanBeDoorClosed = true;
    /// False while the door is locked.
    bool CanOpenDoor = true;
    ObjectRef<SpriteRenderer> SimpDoor, CloseDoor, OpenDoor;

    void ForceUnlockDoor() { CanOpenDoor = true; }
    /// Draws the door's sprites (both of a two-sprite door) at `alpha`.
    void SetAlpha(float alpha);

    const char* TypeName() const override { return "Doors"; }
};

}  // namespace dw
