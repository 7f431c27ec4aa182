#pragma once
// The player's side of driving, on the player's object: which vehicle is in
// reach (NearVehicleController), entering and leaving it, starting and
// stopping its engine, its lights and horn, sleeping in it, and each physics step while
// inside the driving input, the vehicle's move and the camera that follows.
#include <functional>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class Player;
class VehicleController;
struct VehicleWorld;

class VehicleDriver : public Component {
public:
    static constexpr const char* kSlowDownToExit = "Slow down vehicle to exit";
    static constexpr const char* kNoNearVehicle = "Error! NearVehicleController is null";
    /// The camera's share of the way to its target each physics step.
    static constexpr float CAMERA_FOLLOW_SHARE = 0.15f;

    ObjectRef<Player> player;
    VehicleWorld* world = nullptr;
    /// The vehicle the player is in or touches.
    ObjectRef<VehicleController> NearVehicleController;
    /// Hidden while inside (the player's drawn body and shadow).
    ObjectRef<GameObject> ObjectsToDisableInCar;
    /// The touch buttons' input this step, summed (see VehicleMoveButton).
    Vec2 heldInput;
    /// The HUD follows: on foot near a vehicle, inside one, or neither.
    std::function<void()> onStateChanged;
    /// The state panel is to close (entering hides it).
    std::function<void()> hideStatePanel;

    void EnterVehicleFromButton(bool NeedSound);
    /// Refused above speed 10 forwards; leaving while reversing is always allowed.
    void ExitVehicleFromButton(bool NeedSound);
    void StartEnginePlayerHandler();
    void StopEnginePlayerHandler();
    void ChangeVehicleLightState();
    void SlowDownVehicleOnRotationHandler();
    void HornHandler();
    /// A car is a sleeping place of medium quality.
    void SleepInVehicle();
    /// F: in a vehicle leaves it, near one enters it.
    void ToggleVehicle();
    /// X: stops the running engine, else starts it.
    void ToggleEngine();
    bool InVehicle() const;
    /// The vehicle's touch area began or ended touching the player's body.
    void Touch(VehicleController& vehicle, bool touching);

    void FixedUpdate() override;
    const char* TypeName() const override { return "VehicleDriver"; }

private:
    VehicleController* Near() const;
    void Changed() const;
};

}  // namespace dw
