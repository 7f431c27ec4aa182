#pragma once
// The driving HUD: the enter and configure buttons while the player stands at
// a vehicle; inside one the dashboard (speedometer and fuel needles, warning
// and error lamps for the engine, battery and wheels, low fuel and the lights),
// the engine, lights, horn, sleep and exit buttons, and on the touch scheme the four
// driving buttons.
#include <array>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "engine/ui/EventHandlers.h"

namespace dw {

class Button;
class GameHud;
class GameObject;
class Image;
class RectTransform;
class VehicleController;
class VehicleDriver;

/// A held driving button: while pressed, each physics step adds its direction
/// to the driver's input.
class VehicleMoveButton : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// (0, 1) accelerates, (0, -1) brakes or reverses, (±1, 0) steers.
    Vec2 ButtonMoveDir;
    bool IsHold = false;
    ObjectRef<VehicleDriver> driver;

    void OnPointerDown(PointerEventData&) override { IsHold = true; }
    void OnPointerUp(PointerEventData&) override { IsHold = false; }
    void OnDisable() override { IsHold = false; }
    void FixedUpdate() override;
    const char* TypeName() const override { return "VehicleMoveButton"; }
};

/// How a part's lamp shows: off, warning (yellow) or error (red).
enum class LampState { Off, Warning, Error };
/// The lamps' rules: the engine warns below 35 durability and errs below 10,
/// the battery by its charge (35 / 10), the wheels by the worst wheel (25 / 10).
LampState EngineLamp(const VehicleController& v);
LampState BatteryLamp(const VehicleController& v);
LampState WheelLamp(const VehicleController& v);
/// Low fuel: under 15 litres.
bool FuelLowLamp(const VehicleController& v);

class VehicleDashboard : public Component {
public:
    ObjectRef<VehicleDriver> driver;
    /// On foot, touching a vehicle.
    ObjectRef<GameObject> EnterButton, ConfigureButton;
    /// Inside: the dashboard and the ride buttons.
    ObjectRef<GameObject> VehicleUI, RideButtonsHandler, DriveButtons;
    ObjectRef<GameObject> StartEngine, StopEngine;
    /// The HUD's weapon and grab buttons: hidden while inside.
    ObjectRef<GameObject> WeaponButtonsHandler;
    /// The touch scheme's walking stick: hidden while inside, where it sat
    /// under the steering buttons.
    ObjectRef<GameObject> MoveStick;
    ObjectRef<RectTransform> SpeedometerPointer, FuelPointer;
    ObjectRef<Image> EngineLampImage, BatteryLampImage, WheelLampImage, FuelLowWarningImage,
        CarLightImage;

    /// Shows what fits the driver's state (on foot near, inside, neither).
    void RefreshState();
    /// Moves the needles and lights the lamps for `vehicle`.
    void RefreshDashboard(const VehicleController& vehicle);

    void Update() override;
    const char* TypeName() const override { return "VehicleDashboard"; }
};

/// Builds the driving HUD on `hud` for `driver` and binds the keyboard's
/// vehicle keys (F, X, V, Space) on the driver's player.
VehicleDashboard* BuildVehicleControls(GameHud& hud, VehicleDriver& driver);

}  // namespace dw
