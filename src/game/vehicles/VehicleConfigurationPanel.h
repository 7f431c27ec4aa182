#pragma once
// The vehicle state panel: the condition of the seven parts of the vehicle the
// player stands at, each as a whole percentage. Opened by the configure button
// or C on foot at a vehicle, closed by entering it; it only shows.
#include <array>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class ScreenStack;
class Scene;
class Text;
class VehicleController;
class VehicleDriver;

class VehicleConfigurationPanel : public Component {
public:
    ObjectRef<Text> EngineDurability, BatteryDurability, FuelTankDurability, LeftTopWDurability,
        RightTopWDurability, LeftBottomWDurability, RightBottomWDurability;
    /// The panel object (VehicleStatePanel): shown and hidden.
    ObjectRef<GameObject> VehicleStatePanel;
    ObjectRef<VehicleDriver> driver;
    ObjectRef<ScreenStack> screens;

    /// Fills the labels from `vehicle`'s parts.
    void UpdateVehicleConfigurationPanel(const VehicleController& vehicle);
    /// The same for the vehicle the player stands at (nothing without one).
    void UpdCofigurationPanelFromPlayer();
    /// Shows or hides the panel, then refreshes it.
    void Toggle();
    void Hide();
    bool IsShown() const;

    const char* TypeName() const override { return "VehicleConfigurationPanel"; }
};

/// Builds the panel on its own canvas, hidden, bound to `driver` (the
/// configure button, the C key and closing on entering).
VehicleConfigurationPanel* CreateVehicleConfigurationPanel(Scene& scene, VehicleDriver& driver,
                                                           ScreenStack* screens);

}  // namespace dw
