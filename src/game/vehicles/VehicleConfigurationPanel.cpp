/*
 * Builds a hidden window with one row per vehicle part and copies the durabilities of the vehicle
 * near the driver into its labels. After creation, visibility changes run through Toggle, which
 * keeps the screen stack in step; the close button, the driver's hideStatePanel hook and the key
 * binding all lead there. The labels are a snapshot: they change on a toggle or on the refresh
 * button, not as the parts wear.
 */
#include "game/vehicles/VehicleConfigurationPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/player/Player.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDriver.h"
#include "game/vehicles/VehicleRules.h"

namespace dw {

namespace {
constexpr Vec2 kWindowSize{380, 420};
constexpr float kRowTop = skin::kHeaderHeight + 14;
constexpr float kRowHeight = 40;

// A null part, as in a vehicle whose Init has not run, shows "-"; a label that no longer exists is
// skipped.
void SetLabel(const ObjectRef<Text>& label, const VehiclePartItem* part) {
    if (Text* t = label.Get()) t->text = part ? DurabilityLabel(part->Durability) : "-";
}
}  // namespace

void VehicleConfigurationPanel::UpdateVehicleConfigurationPanel(const VehicleController& v) {
    SetLabel(EngineDurability, v.Engine.get());
    SetLabel(BatteryDurability, v.Battery.get());
    SetLabel(FuelTankDurability, v.FuelTank.get());
    SetLabel(LeftTopWDurability, v.LeftTopWheel.get());
    SetLabel(RightTopWDurability, v.RightTopWheel.get());
    SetLabel(LeftBottomWDurability, v.LeftBottomWheel.get());
    SetLabel(RightBottomWDurability, v.RightBottomWheel.get());
}

// Without a driver or a vehicle nearby the labels keep their last text instead of going back to
// dashes.
void VehicleConfigurationPanel::UpdCofigurationPanelFromPlayer() {
    const VehicleDriver* d = driver.Get();
    if (const VehicleController* v = d ? d->NearVehicleController.Get() : nullptr)
        UpdateVehicleConfigurationPanel(*v);
}

bool VehicleConfigurationPanel::IsShown() const {
    const GameObject* panel = VehicleStatePanel.Get();
    return panel && panel->activeSelf();
}

void VehicleConfigurationPanel::Toggle() {
    GameObject* panel = VehicleStatePanel.Get();
    if (!panel) return;
    const bool show = !panel->activeSelf();
    panel->SetActive(show);
    // The stack is given Hide as its way to close the panel. Hide comes back through Toggle, so a
    // close from the stack's side also ends in Closed.
    if (ScreenStack* stack = screens.Get()) {
        if (show) {
            // The callback holds an ObjectRef, not a bare pointer, because the stack may keep it
            // longer than the panel lives; it is tested before use.
            ObjectRef<VehicleConfigurationPanel> self(this);
            stack->Opened(this, [self] {
                if (self) self->Hide();
            });
        } else {
            stack->Closed(this);
        }
    }
    UpdCofigurationPanelFromPlayer();
}

// Toggle only flips the state, so without this test a second Hide would open the panel again.
void VehicleConfigurationPanel::Hide() {
    if (IsShown()) Toggle();
}

VehicleConfigurationPanel* CreateVehicleConfigurationPanel(Scene& scene, VehicleDriver& driver,
                                                           ScreenStack* screens) {
    Canvas* canvas = CreateCanvas(scene, "VehicleStateCanvas");
    canvas->sortOrder = 9;
    GameObject& root = canvas->gameObject();
    auto* panel = root.AddComponent<VehicleConfigurationPanel>();
    panel->driver = &driver;
    panel->screens = screens;

    // The component sits on the canvas root and only this child is switched, so hiding the window
    // leaves the component's own object active.
    GameObject& holder = CreateWidget(root, "VehicleStatePanel")->gameObject();
    holder.GetComponent<RectTransform>()->StretchToParent();
    Button* close = nullptr;
    GameObject& window = skin::Window(holder, "Window", "Vehicle condition", kWindowSize, &close);
    ObjectRef<VehicleConfigurationPanel> self(panel);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    struct Row {
        const char* name;
        const char* icon;
        ObjectRef<Text> VehicleConfigurationPanel::*label;
    };
    const Row rows[] = {
        {"Engine", "ui_icon_engine", &VehicleConfigurationPanel::EngineDurability},
        {"Battery", "ui_icon_battery", &VehicleConfigurationPanel::BatteryDurability},
        {"Fuel tank", "ui_icon_fuel", &VehicleConfigurationPanel::FuelTankDurability},
        {"Front left wheel", "ui_icon_wheel", &VehicleConfigurationPanel::LeftTopWDurability},
        {"Front right wheel", "ui_icon_wheel", &VehicleConfigurationPanel::RightTopWDurability},
        {"Rear left wheel", "ui_icon_wheel", &VehicleConfigurationPanel::LeftBottomWDurability},
        {"Rear right wheel", "ui_icon_wheel", &VehicleConfigurationPanel::RightBottomWDurability},
    };
    float y = kRowTop;
    for (const Row& row : rows) {
        Image* icon = CreateImage(window, std::string(row.name) + "Icon", row.icon);
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        // The 28-high icon sits 4 lower to centre on the 36-high texts: (36 - 28) / 2. Rows are 40
        // apart, which leaves a gap of 4.
        skin::Place(icon->rectTransform(), {20, y + 4}, {28, 28});
        skin::Label(window, row.name, row.name, {58, y}, {200, 36}, 18);
        panel->*row.label = skin::Label(window, "Durability", "-", {260, y}, {96, 36}, 18,
                                        skin::kWarm, TextAlign::Right);
        y += kRowHeight;
    }
    Button* refresh = skin::SkinnedButton(window, "Refresh", "Refresh");
    refresh->gameObject().GetComponent<RectTransform>()->SetFixedSize({0.5f, 1}, {150, 38},
                                                                      {0, -14});
    refresh->onClick.AddListener([self] {
        if (self) self->UpdCofigurationPanelFromPlayer();
    });
    panel->VehicleStatePanel = &holder;
    holder.SetActive(false);

    ObjectRef<VehicleDriver> who(&driver);
    driver.hideStatePanel = [self] {
        if (self) self->Hide();
    };
    // The key is bound only if the driver already has a player here; one assigned later gets no
    // binding from this code. The last argument limits the key to being on foot with a vehicle
    // near.
    if (Player* p = driver.player.Get())
        p->keys.Bind(
            PlayerAction::VehiclePanel,
            [self] {
                if (self) self->Toggle();
            },
            [who] { return who && !who->InVehicle() && who->NearVehicleController; });
    return panel;
}

}  // namespace dw
