#pragma once
// Moving through a screen's buttons without a pointer: the gamepad's d-pad
// moves a focus between the active, interactable buttons of the top-most
// canvas that has any (so a window opened over the HUD takes the focus), and
// A presses the focused button. The focus is shown by a frame drawn over the
// button. Any screen built from Buttons works without further wiring; a
// screen that wants to choose where the focus starts calls Focus().
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/input/Gamepad.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class Canvas;
class RectTransform;
class Scene;

class GamepadNavigator : public Component {
public:
    /// The pad button that presses the focused button.
    static constexpr GamepadButton kConfirmButton = GamepadButton::A;
    /// The pad button that closes the top window (the screen stack reads it).
    static constexpr GamepadButton kBackButton = GamepadButton::B;

    /// The frame over the focused button; hidden while nothing has the focus.
    ObjectRef<RectTransform> marker;

    Button* focused() const { return focused_.Get(); }
    /// Puts the focus on `button` (null clears it).
    void Focus(Button* button);
    /// The buttons the focus may move between, in screen order (top to bottom, left to right).
    std::vector<Button*> Candidates() const;
    /// Moves the focus to the nearest candidate in `direction` (screen axes, y
    /// down); with no focus yet, or a focus that left the screen, the first
    /// candidate takes it. False when nothing could take it.
    bool Move(Vec2 direction);
    /// Presses the focused button; false when there is none to press.
    bool Confirm();
    /// The confirm button belongs to the interface this frame: a button has
    /// the focus, or the press went to one already (it may have closed its
    /// window on the way). Game input reading the same button asks this first.
    bool ClaimsConfirm() const;

    void Update() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "GamepadNavigator"; }

private:
    bool IsCandidate(const Button* button) const;
    ObjectRef<Button> focused_;
    std::int64_t confirmedFrame_ = -1;
};

/// A navigator on its own canvas above every other, with its focus frame
/// (the sliced sprite `frameSprite`).
GamepadNavigator* CreateGamepadNavigator(Scene& scene, const char* frameSprite);

}  // namespace dw
