#pragma once
// The game's movement stick: wraps the engine's floating Joystick widget (which
// reports the raw deflection) and applies the game's rules to it — the input
// the player reads, the sprint flag, and the handle with its two rings.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/player/JoystickRules.h"

namespace dw {

class Joystick;
class RectTransform;
class Player;

class PlayerJoystick : public Component, public JoystickConstants {
public:
    ObjectRef<Joystick> stick;
    ObjectRef<RectTransform> Background, Handle, LargeSubHandle, SmallSubHandle;
    /// The player whose sprint flag and notice distance the stick drives.
    ObjectRef<Player> player;
    /// The movement input (see JoystickReading).
    Vec2 input;

    float Horizontal() const { return input.x; }
    float Vertical() const { return input.y; }

    /// Applies a deflection in radii (the drag handler).
    void OnDeflection(Vec2 deflection);
    /// The end of a drag: input zero, handles home, not sprinting.
    void OnEndDrag();

    void Start() override;
    const char* TypeName() const override { return "PlayerJoystick"; }

private:
    void PlaceHandles();
};

}  // namespace dw
