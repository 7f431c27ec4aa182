/*
 * Builds the driving HUD and keeps it in step with a driver. BuildVehicleControls creates the
 * widgets, stores references to them in a VehicleDashboard and points buttons and keys at the
 * VehicleDriver's handlers. Two paths then refresh it: the driver's onStateChanged runs
 * RefreshState, which decides what is visible, while Update runs RefreshDashboard inside a vehicle
 * to turn the needles and colour the lamps. The held driving buttons take a third route, adding
 * their direction to the driver's heldInput, which the driver's own FixedUpdate uses and clears.
 */
#include "game/vehicles/VehicleDashboard.h"

#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerJoystick.h"
#include "game/ui/GameHud.h"
#include "game/ui/UiSkin.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDriver.h"
#include "game/vehicles/VehicleRules.h"

namespace dw {

namespace {

constexpr Color kDisc{0.05f, 0.06f, 0.07f, 0.6f};
constexpr Color kLampOff{0.35f, 0.35f, 0.35f, 0.55f};
constexpr Color kLampWarning{1.0f, 0.8f, 0.15f, 1.0f};
constexpr Color kLampError{0.95f, 0.2f, 0.15f, 1.0f};
constexpr Color kLightOn{0.45f, 0.75f, 1.0f, 1.0f};
constexpr Vec2 kRoundButton{84, 84};
constexpr Vec2 kDriveButton{120, 120};
// The needle's turning point as a share of its height: 0.8 from the top, as y grows downwards
// here, so the long end sweeps the dial and a short tail stays behind the hub.
constexpr float kNeedleHub = 64.0f / 80.0f;

/// A dark disc with an icon: readable over grass, floors and snow alike.
Button* DiscButton(GameObject& parent, const char* name, const char* icon, Vec2 anchor, Vec2 size,
                   Vec2 offset) {
    Button* button = CreateButton(parent, name, "");
    auto* disc = button->gameObject().GetComponent<Image>();
    disc->sprite = "ui_circle";
    disc->color = kDisc;
    disc->rectTransform()->SetFixedSize(anchor, size, offset);
    Image* picture = CreateImage(button->gameObject(), "Icon", icon);
    // The picture ignores the pointer so that presses reach the disc, which is the button's own
    // image.
    picture->raycastTarget = false;
    picture->preserveAspect = true;
    // A fifth of the size stays free on each side: an 84 wide button has margins of 16.8 and an
    // icon of 50.4.
    picture->rectTransform()->StretchToParent(size.x * 0.2f, size.y * 0.2f, size.x * 0.2f,
                                              size.y * 0.2f);
    return button;
}

// A lamp starts grey and RefreshDashboard recolours it later. The callers step x by 40 for lamps
// 34 wide, which makes one row with gaps of 6.
Image* Lamp(GameObject& parent, const char* name, const char* icon, float x) {
    Image* lamp = CreateImage(parent, name, icon);
    lamp->raycastTarget = false;
    lamp->preserveAspect = true;
    lamp->color = kLampOff;
    skin::Place(lamp->rectTransform(), {x, 112}, {34, 34});
    return lamp;
}

RectTransform* Needle(GameObject& dial, float length) {
    Image* needle = CreateImage(dial, "Needle", "ui_dash_needle");
    needle->raycastTarget = false;
    RectTransform* rt = needle->rectTransform();
    rt->SetFixedSize({0.5f, 0.5f}, {length * 0.2f, length}, {});
    // Turn rotates about this pivot. A needle of length 64 has 51.2 above the hub and 12.8 below
    // it.
    rt->pivot = {0.5f, kNeedleHub};
    return rt;
}

Color LampColour(LampState state) {
    switch (state) {
        case LampState::Warning:
            return kLampWarning;
        case LampState::Error:
            return kLampError;
        case LampState::Off:
            break;
    }
    return kLampOff;
}

LampState Grade(float value, float warning, float error) {
    if (value < error) return LampState::Error;
    if (value < warning) return LampState::Warning;
    return LampState::Off;
}

// An empty reference is skipped, since a widget such as MoveStick may never be set. SetActive is
// called only on a real change, so RefreshState can run repeatedly without toggling objects.
void Show(const ObjectRef<GameObject>& object, bool shown) {
    if (GameObject* go = object.Get(); go && go->activeSelf() != shown) go->SetActive(shown);
}

// A dial angle of 90 therefore means no rotation, and 180 means a quarter turn.
void Turn(const ObjectRef<RectTransform>& needle, float degrees) {
    // The needle art points up: 90 degrees on the dial.
    if (RectTransform* rt = needle.Get()) rt->gameObject().transform.SetRotation(degrees - 90.0f);
}

}  // namespace

// Adds instead of assigning, so buttons held together combine: accelerating and steering left give
// (-1, 1), and left with right cancel to 0. The driver clears the sum in its own step, so a held
// button has to add itself again each time.
void VehicleMoveButton::FixedUpdate() {
    if (!IsHold) return;
    if (VehicleDriver* d = driver.Get()) d->heldInput += ButtonMoveDir;
}

// With no engine fitted the lamp stays off instead of showing an error.
LampState EngineLamp(const VehicleController& v) {
    return v.Engine ? Grade(v.Engine->Durability, 35.0f, 10.0f) : LampState::Off;
}

LampState BatteryLamp(const VehicleController& v) {
    return Grade(v.BatteryLevel, 35.0f, 10.0f);
}

// The lowest durability decides: wheels at 80, 60, 24 and 90 are graded as 24, which is a warning.
LampState WheelLamp(const VehicleController& v) {
    if (!v.LeftTopWheel) return LampState::Off;
    const float worst = std::min({v.LeftTopWheel->Durability, v.RightTopWheel->Durability,
                                  v.LeftBottomWheel->Durability, v.RightBottomWheel->Durability});
    return Grade(worst, 25.0f, 10.0f);
}

// Exactly 15 does not count as low. There is no error stage, so the lamp stays yellow down to an
// empty tank.
bool FuelLowLamp(const VehicleController& v) {
    return v.FuelLevel < 15.0f;
}

// Derives the whole visibility from the driver's present state and keeps nothing between calls, so
// it may be called at any time. `near` and `inside` exclude each other. Without a driver both are
// false, which leaves the HUD as it is on foot away from vehicles.
void VehicleDashboard::RefreshState() {
    const VehicleDriver* d = driver.Get();
    const bool inside = d && d->InVehicle();
    const bool near = d && d->NearVehicleController && !inside;
    Show(EnterButton, near);
    Show(ConfigureButton, near);
    Show(VehicleUI, inside);
    Show(RideButtonsHandler, inside);
    Show(WeaponButtonsHandler, !inside);
    // The driving buttons and the walking stick belong to the touch scheme: with PCController set
    // both stay hidden, otherwise exactly one of them is wanted.
    Show(DriveButtons, inside && !GameController::statics.PCController);
    Show(MoveStick, !inside && !GameController::statics.PCController);
    const VehicleController* v = d ? d->NearVehicleController.Get() : nullptr;
    const bool running = v && v->IsEngineStarted;
    // Inside a vehicle exactly one of the two key buttons is shown. They lie on the same spot, so
    // showing both would stack them.
    Show(StartEngine, inside && !running);
    Show(StopEngine, inside && running);
}

void VehicleDashboard::RefreshDashboard(const VehicleController& v) {
    const Rigidbody2D* body = v.Rb.Get();
    // The needle follows the length of the body's velocity, which has no sign, so reversing moves
    // it as well. Without a body it rests at the angle for 0.
    Turn(SpeedometerPointer, SpeedometerAngle(body ? body->velocity().Length() : 0.0f));
    Turn(FuelPointer, FuelGaugeAngle(v.FuelLevel));
    if (Image* i = EngineLampImage.Get()) i->color = LampColour(EngineLamp(v));
    if (Image* i = BatteryLampImage.Get()) i->color = LampColour(BatteryLamp(v));
    if (Image* i = WheelLampImage.Get()) i->color = LampColour(WheelLamp(v));
    if (Image* i = FuelLowWarningImage.Get()) i->color = FuelLowLamp(v) ? kLampWarning : kLampOff;
    if (Image* i = CarLightImage.Get()) i->color = v.IsLightActive ? kLightOn : kLampOff;
}

void VehicleDashboard::Update() {
    const VehicleDriver* d = driver.Get();
    if (!d || !d->InVehicle()) return;
    if (const VehicleController* v = d->NearVehicleController.Get()) {
        RefreshDashboard(*v);
        // An engine stopped by the tick (fuel, a stall) swaps the key buttons.
        const bool running = v->IsEngineStarted;
        // The start button should be active exactly when the engine is not running, so equal
        // values mean the buttons are out of date. RefreshState then makes them differ, and the
        // next frames skip this call.
        if (GameObject* start = StartEngine.Get(); start && start->activeSelf() == running)
            RefreshState();
    }
}

// The references in `dash` have to be filled before the closing RefreshState, which works through
// them. The returned component belongs to the created root object under the HUD.
VehicleDashboard* BuildVehicleControls(GameHud& hud, VehicleDriver& driver) {
    GameObject& root = CreateWidget(hud.gameObject(), "VehicleControls")->gameObject();
    root.GetComponent<RectTransform>()->StretchToParent();
    auto* dash = root.AddComponent<VehicleDashboard>();
    dash->driver = &driver;
    dash->WeaponButtonsHandler = &hud.WeaponButtons();
    // Captured by value in the listeners below, which outlive this call; each tests it before
    // using the driver.
    ObjectRef<VehicleDriver> who(&driver);

    Button* enter =
        DiscButton(root, "EnterVehicle", "ui_icon_car", {1, 1}, kRoundButton, {-150, -46});
    enter->onClick.AddListener([who] {
        if (who) who->EnterVehicleFromButton(true);
    });
    dash->EnterButton = &enter->gameObject();
    Button* configure =
        DiscButton(root, "ConfigureVehicle", "ui_icon_settings", {1, 1}, kRoundButton, {-246, -46});
    dash->ConfigureButton = &configure->gameObject();

    // The dashboard, bottom centre.
    GameObject& panel = CreateImage(root, "VehicleUI", "ui_panel")->gameObject();
    auto* panelImage = panel.GetComponent<Image>();
    panelImage->color = {0.1f, 0.1f, 0.11f, 0.85f};
    // The space is shared out by hand: the dials and the lamp row end at x 208, and the ride
    // buttons take 214 to 382 of the 386 width. Widening one group means moving the other.
    panelImage->rectTransform()->SetFixedSize({0.5f, 1}, {386, 156}, {0, -8});
    Image* speedo = CreateImage(panel, "Speedometer", "ui_dash_speedometer");
    speedo->raycastTarget = false;
    skin::Place(speedo->rectTransform(), {8, 4}, {104, 104});
    dash->SpeedometerPointer = Needle(speedo->gameObject(), 64);
    Image* fuel = CreateImage(panel, "FuelGauge", "ui_dash_fuel");
    fuel->raycastTarget = false;
    skin::Place(fuel->rectTransform(), {122, 20}, {80, 80});
    dash->FuelPointer = Needle(fuel->gameObject(), 48);
    dash->EngineLampImage = Lamp(panel, "EngineLamp", "ui_icon_engine", 14);
    dash->BatteryLampImage = Lamp(panel, "BatteryLamp", "ui_icon_battery", 54);
    dash->WheelLampImage = Lamp(panel, "WheelLamp", "ui_icon_wheel", 94);
    dash->FuelLowWarningImage = Lamp(panel, "FuelLowLamp", "ui_icon_fuel", 134);
    dash->CarLightImage = Lamp(panel, "CarLightLamp", "ui_icon_light", 174);
    dash->VehicleUI = &panel;

    // The ride buttons along the panel's right side: the key and the lights
    // above, the horn, sleeping and the door below.
    GameObject& ride = CreateWidget(panel, "RideButtonsHandler")->gameObject();
    skin::Place(ride.GetComponent<RectTransform>(), {214, 8}, {168, 140});
    Button* start = DiscButton(ride, "StartEngine", "ui_icon_key_start", {0, 0}, {52, 52}, {2, 2});
    start->onClick.AddListener([who] {
        if (who) who->StartEnginePlayerHandler();
    });
    // Has the same anchor, size and offset as the start button, so the key seems to change in
    // place.
    Button* stop = DiscButton(ride, "StopEngine", "ui_icon_engine", {0, 0}, {52, 52}, {2, 2});
    stop->onClick.AddListener([who] {
        if (who) who->StopEnginePlayerHandler();
    });
    Button* lights = DiscButton(ride, "Lights", "ui_icon_light", {1, 0}, {52, 52}, {-2, 2});
    lights->onClick.AddListener([who] {
        if (who) who->ChangeVehicleLightState();
    });
    Button* horn = DiscButton(ride, "Horn", "ui_icon_horn", {0, 1}, {52, 52}, {2, -2});
    horn->onClick.AddListener([who] {
        if (who) who->HornHandler();
    });
    Button* sleep =
        DiscButton(ride, "SleepInVehicle", "ui_icon_sleep", {0.5f, 1}, {52, 52}, {0, -2});
    sleep->onClick.AddListener([who] {
        if (who) who->SleepInVehicle();
    });
    Button* exit = DiscButton(ride, "ExitVehicle", "ui_icon_exit", {1, 1}, {52, 52}, {-2, -2});
    exit->onClick.AddListener([who] {
        if (who) who->ExitVehicleFromButton(true);
    });
    dash->StartEngine = &start->gameObject();
    dash->StopEngine = &stop->gameObject();
    dash->RideButtonsHandler = &ride;

    // Touch driving: steering bottom left, throttle and brake bottom right.
    GameObject& drive = CreateWidget(root, "DriveButtons")->gameObject();
    drive.GetComponent<RectTransform>()->StretchToParent();
    // `dir` goes into the driver's input, while `anchor` and `offset` place the button in its
    // screen corner.
    struct Pad {
        const char* name;
        const char* icon;
        Vec2 dir, anchor, offset;
    };
    // Offsets lead inwards from the corner. The second button of a pair starts at 176, which is
    // the margin of 40, one button of 120 and a gap of 16.
    const Pad pads[] = {
        {"SteerLeft", "ui_icon_arrow_left", {-1, 0}, {0, 1}, {40, -40}},
        {"SteerRight", "ui_icon_arrow_right", {1, 0}, {0, 1}, {176, -40}},
        {"Accelerate", "ui_icon_arrow_up", {0, 1}, {1, 1}, {-40, -176}},
        {"Brake", "ui_icon_arrow_down", {0, -1}, {1, 1}, {-40, -40}},
    };
    for (const Pad& pad : pads) {
        Button* button =
            DiscButton(drive, pad.name, pad.icon, pad.anchor, kDriveButton, pad.offset);
        // Driving needs to know whether the button is still down at each physics step, which a
        // click listener would not tell, so a component tracks the hold.
        auto* hold = button->gameObject().AddComponent<VehicleMoveButton>();
        hold->ButtonMoveDir = pad.dir;
        hold->driver = &driver;
    }
    dash->DriveButtons = &drive;

    Player* p = driver.player.Get();
    // Without a joystick MoveStick stays empty, and Show passes over it.
    if (p && p->joystick) dash->MoveStick = &p->joystick->gameObject();
    if (p) {
        // Bound without a condition, because ToggleVehicle itself chooses between leaving,
        // entering and doing nothing. The lights, engine and horn keys also pass a test for being
        // in a vehicle.
        p->keys.Bind(PlayerAction::VehicleOrDoor, [who] {
            if (who) who->ToggleVehicle();
        });
        p->keys.Bind(
            PlayerAction::VehicleLights,
            [who] {
                if (who) who->ChangeVehicleLightState();
            },
            [who] { return who && who->InVehicle(); });
        p->keys.Bind(
            PlayerAction::VehicleEngine,
            [who] {
                if (who) who->ToggleEngine();
            },
            [who] { return who && who->InVehicle(); });
        p->keys.Bind(
            PlayerAction::VehicleHorn,
            [who] {
                if (who) who->HornHandler();
            },
            [who] { return who && who->InVehicle(); });
    }
    ObjectRef<VehicleDashboard> self(dash);
    // This assignment replaces an earlier callback, so a driver reports to one dashboard at a
    // time.
    driver.onStateChanged = [self] {
        if (self) self->RefreshState();
    };
    // Sets the first visibility. Update returns early on foot, so without this call the widgets
    // would keep their state from creation until the driver's first change.
    dash->RefreshState();
    return dash;
}

}  // namespace dw
