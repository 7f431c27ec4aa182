/*
 * Builds the settings screen and ties its widgets to Settings. Changing a slider, list or toggle
 * runs a listener that applies the value and stores the settings, while Refresh goes the other
 * way, copying the current values into the widgets without waking those listeners. Key binding has
 * its own window in place of the main one: clicking a row sets waitingForKey, and Update offers
 * that action the next key pressed. CreateSettingsScreen builds both windows hidden; Open and
 * Close then show or hide them, report to the screen stack and keep the shade in step.
 */
#include "game/ui/SettingsScreen.h"

#include <cmath>
#include <iterator>
#include <string>

#include <fmt/format.h>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/Input.h"
#include "engine/input/KeyNames.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/core/GameController.h"
#include "game/ui/MenuFocus.h"
#include "game/ui/MenuWidgets.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/Settings.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;
using menu::kRowHeight;

constexpr int kSortOrder = 600;
constexpr Vec2 kWindowSize{860, 480};
// The keys window: a row a key under the header, then Default keys.
constexpr float kKeysWidth = 560, kKeysTop = 62, kKeyRowHeight = 44, kKeysFooter = 70;
// The columns leave 24 at either side of the 860 window: the left one runs from 24 to 414, the
// right one from 446 to 836.
constexpr float kColumnWidth = 390, kLeft = 24, kRight = 446;
constexpr float kMinDb = -80, kMaxDb = 0;
// The paired file buttons' captions stay on one line in their share of the row.
constexpr float kSmallButtonFont = 16;
constexpr const char* kPressAKey = "Press a key";

struct ActionCaption {
    PlayerAction action;
    const char* caption;
};
// The order here is the order of the rows, and the window's height is worked out from their
// number, so an added row makes the window taller by itself.
constexpr ActionCaption kActionCaptions[] = {
    {PlayerAction::PickUp, "Pick up / search"},
    {PlayerAction::VehicleOrDoor, "Vehicle or door"},
    {PlayerAction::VehicleLights, "Vehicle lights"},
    {PlayerAction::VehicleEngine, "Vehicle engine"},
    {PlayerAction::VehicleHorn, "Vehicle horn"},
    {PlayerAction::VehiclePanel, "Vehicle panel"},
    {PlayerAction::ToggleInventory, "Inventory"},
    {PlayerAction::NextWeapon, "Next weapon"},
    {PlayerAction::Reload, "Reload"},
    {PlayerAction::ToggleDebug, "Debug panel"},
};

// The test for Off comes before the rounding: -80 gives "Off", but -79.6 gives "-80 dB". A value
// of -12.4 gives "-12 dB".
std::string Decibels(float dB) {
    return dB <= kMinDb ? "Off" : fmt::format("{} dB", static_cast<int>(std::lround(dB)));
}

float MixerValue(Engine& engine, const char* parameter) {
    float dB = AudioMixer::kDefaultDb;
    engine.audio().mixer().GetFloat(parameter, dB);
    return dB;
}

/// The current key of `action`: the live table's, else the record's.
Key CurrentKey(PlayerAction action) {
    // Without a player there is no live table, so one is built from the record in the same way as
    // RebindKey does it.
    if (const KeyBindings* live = Settings::LiveKeys()) return live->Row(action).key;
    KeyBindings keys;
    keys.ApplySaved(GameController::saveSettingsData.KeyBindings);
    return keys.Row(action).key;
}

/// The first key pressed this frame, or Unknown.
Key PressedKey(const Input& input) {
    // Keys are tried in the order of their numbers, so of two pressed in the same frame the lower
    // one wins.
    for (int k = 1; k < static_cast<int>(Key::Count); ++k)
        if (input.GetKeyDown(static_cast<Key>(k))) return static_cast<Key>(k);
    return Key::Unknown;
}

void BuildSound(SettingsScreen& s, GameObject& w, Engine& engine) {
    menu::Heading(w, "SoundHeading", "Sound", {kLeft, 60}, kColumnWidth);
    struct Row {
        const char* name;
        const char* caption;
        const char* parameter;
        // Pointers to members let one loop fill the screen's fields for all three rows; a row must
        // name the slider, the label, the mixer parameter and the setter of the same volume.
        ObjectRef<Slider> SettingsScreen::*slider;
        ObjectRef<Text> SettingsScreen::*value;
        void (*change)(Engine&, float);
    };
    const Row rows[] = {
        {"MainSlider", "Master volume", Settings::kMasterVolume, &SettingsScreen::MainSlider,
         &SettingsScreen::MainValue, &Settings::ChangeMainSound},
        {"GameSlider", "Game sounds", Settings::kGameVolume, &SettingsScreen::GameSlider,
         &SettingsScreen::GameValue, &Settings::ChangeGameSound},
        {"SoundSlider", "Music", Settings::kMusicVolume, &SettingsScreen::SoundSlider,
         &SettingsScreen::SoundValue, &Settings::ChangeMusicSound},
    };
    float y = 92;
    for (const Row& row : rows) {
        Text* value = nullptr;
        Slider* slider = menu::SliderRow(w, row.name, row.caption, {kLeft, y}, kColumnWidth, kMinDb,
                                         kMaxDb, true, &value);
        s.*row.slider = slider;
        s.*row.value = value;
        // The listener runs after this function has returned, so it holds a reference that can be
        // tested rather than the bare label, and its own copy of the setter, since `rows` is gone
        // by then.
        ObjectRef<Text> text(value);
        Engine* e = &engine;
        auto change = row.change;
        slider->onValueChanged.AddListener([e, text, change](float dB) {
            change(*e, dB);
            if (text) text->text = Decibels(dB);
            Settings::StoreSettings();
        });
        y += kRowHeight;
    }
}

void BuildDisplay(SettingsScreen& s, GameObject& w, Engine& engine) {
    menu::Heading(w, "DisplayHeading", "Display", {kLeft, 228}, kColumnWidth);
    // ChangeTargetFPS reads these entries by position, so their order must follow its table, with
    // Unlimited last.
    Dropdown* fps = menu::DropdownRow(w, "TargetFPSDropdown", "Frame rate", {kLeft, 260},
                                      kColumnWidth, {"30", "60", "120", "Unlimited"});
    s.TargetFPSDropdown = fps;
    Engine* e = &engine;
    fps->onValueChanged.AddListener([e](int index) {
        Settings::ChangeTargetFPS(*e, index);
        Settings::StoreSettings();
    });
    Text* value = nullptr;
    Slider* scale =
        menu::SliderRow(w, "UiScaleSlider", "Interface size", {kLeft, 300}, kColumnWidth,
                        Settings::kMinUiScale, Settings::kMaxUiScale, true, &value);
    s.UiScaleSlider = scale;
    s.UiScaleValue = value;
    ObjectRef<Text> text(value);
    scale->onValueChanged.AddListener([e, text](float percent) {
        // Five-percent steps keep the value easy to hit by finger.
        const int stepped = static_cast<int>(std::lround(percent / 5.0f)) * 5;
        Settings::SetUiScale(*e, stepped);
        if (text) text->text = fmt::format("{}%", stepped);
        Settings::StoreSettings();
    });
    Toggle* counter =
        menu::CheckRow(w, "UseFPSCounter", "Show the frame rate", {kLeft, 344}, kColumnWidth);
    s.UseFPSCounter = counter;
    counter->onValueChanged.AddListener([](bool on) {
        Settings::ChangeFPSCounterVisibility(on);
        Settings::StoreSettings();
    });
}

void BuildControls(SettingsScreen& s, GameObject& w) {
    menu::Heading(w, "ControlsHeading", "Controls", {kRight, 60}, kColumnWidth);
    ObjectRef<SettingsScreen> self(&s);
    // The row is 120 short of the column to make room for the Keys button: the check row ends at
    // 716, the button runs from 726 to 836.
    Toggle* pc =
        menu::CheckRow(w, "PCInputToggle", "Keyboard and mouse", {kRight, 92}, kColumnWidth - 120);
    s.PCInputToggle = pc;
    pc->onValueChanged.AddListener([self](bool on) {
        Settings::SetPCInput(on);
        Settings::StoreSettings();
        // Refresh sets the toggle without running this listener, so it repeats this rule for the
        // button; change both together.
        if (self && self->InputSettingsButton)
            self->InputSettingsButton->gameObject().SetActive(on);
    });
    Button* keys = menu::MenuButton(w, "InputSettingsButton", "Keys",
                                    {kRight + kColumnWidth - 110, 94}, {110, 36});
    s.InputSettingsButton = keys;
    keys->onClick.AddListener([self] {
        if (self) self->OpenKeys();
    });
    Toggle* doors =
        menu::CheckRow(w, "AutodoorsToggle", "Doors open by walking", {kRight, 132}, kColumnWidth);
    s.AutodoorsToggle = doors;
    doors->onValueChanged.AddListener([](bool on) {
        Settings::SetAutoDoors(on);
        Settings::StoreSettings();
    });
    Toggle* debug = menu::CheckRow(w, "DebugToggle", "Debug mode", {kRight, 172}, kColumnWidth);
    s.DebugToggle = debug;
    debug->onValueChanged.AddListener([](bool on) {
        Settings::SetDebugMode(on);
        Settings::StoreSettings();
    });
}

void BuildFiles(SettingsScreen& s, GameObject& w, Engine& engine, bool inGame) {
    menu::Heading(w, "FilesHeading", "Files", {kRight, 228}, kColumnWidth);
    // Two buttons and a gap of 10 fill the column: 190 + 10 + 190 = 390.
    const Vec2 size{(kColumnWidth - 10) / 2, 40};
    ObjectRef<SettingsScreen> self(&s);
    Engine* e = &engine;
    s.SaveButton = menu::MenuButton(w, "SaveSettingsButton", "Save settings", {kRight, 262}, size);
    s.SaveButton->onClick.AddListener([] { Settings::StoreSettings(); });
    s.LoadButton = menu::MenuButton(w, "LoadSettingsButton", "Load settings",
                                    {kRight + size.x + 10, 262}, size);
    s.LoadButton->onClick.AddListener([self, e] {
        Settings::LoadSettingsFromButton(*e);
        // Loading changes the live values behind the widgets, so they are read again.
        if (self) self->Refresh();
    });
    // The longer caption takes the wider part of its row.
    const Vec2 reset{kColumnWidth * 0.4f, 40}, wide{kColumnWidth * 0.6f - 10, 40};
    s.DeleteSettingsButton = menu::MenuButton(w, "DeleteSettingsButton", "Reset settings",
                                              {kRight, 312}, reset, "ui_button_red");
    s.DeleteSettingsButton->onClick.AddListener([self, e] {
        Settings::DeleteSettingsFromButton(*e);
        if (self) self->Refresh();
    });
    s.DeleteAchievementsButton =
        menu::MenuButton(w, "DeleteAchievementsButton", "Delete achievements",
                         {kRight + reset.x + 10, 312}, wide, "ui_button_red");
    s.DeleteAchievementsButton->onClick.AddListener(
        [] { Settings::DeleteAchievementsFromButton(); });
    for (Button* b : {s.SaveButton.Get(), s.LoadButton.Get(), s.DeleteSettingsButton.Get(),
                      s.DeleteAchievementsButton.Get()})
        if (auto* text = b->gameObject().GetComponentInChildren<Text>())
            text->fontSize = kSmallButtonFont;
    s.DeleteSaveButton = menu::MenuButton(w, "DeleteSaveButton", "Delete saved game", {kRight, 362},
                                          {kColumnWidth, 40}, "ui_button_red");
    // The flag is fixed when the screen is made: a screen built for the menu also updates the
    // Continue button after deleting.
    s.DeleteSaveButton->onClick.AddListener([inGame] { Settings::DeleteSaveFromButton(inGame); });
    Text* note =
        Label(w, "FilesNote", "Deleting cannot be undone. Settings are kept as you change them.",
              {kRight, 410}, {kColumnWidth, 44}, 14, kDim);
    note->wrap = true;
}

void BuildKeys(SettingsScreen& s, GameObject& canvasRoot) {
    Button* close = nullptr;
    // Ten rows give 62 + 10 x 44 + 70 = 572.
    const float height = kKeysTop + std::size(kActionCaptions) * kKeyRowHeight + kKeysFooter;
    GameObject& w = Window(canvasRoot, "KeysWindow", "Keys", {kKeysWidth, height}, &close);
    s.keysWindow = &w;
    ObjectRef<SettingsScreen> self(&s);
    close->onClick.AddListener([self] {
        if (self) self->CloseKeys();
    });
    float y = kKeysTop;
    for (const ActionCaption& row : kActionCaptions) {
        Label(w, "KeyCaption", row.caption, {28, y}, {280, 40}, 17);
        Button* key = menu::MenuButton(w, std::string(ActionName(row.action)).c_str(), "",
                                       {320, y + 3}, {210, 36});
        s.keyButtons.push_back({row.action, key});
        const PlayerAction action = row.action;
        key->onClick.AddListener([self, action] {
            if (!self) return;
            // Clicking another row while one waits moves the wait there; Refresh then gives the
            // first row its key name back.
            self->waitingForKey = action;
            self->Refresh();
        });
        y += kKeyRowHeight;
    }
    // After the loop y stands below the last row, at 502, so the button fits into the 70 kept for
    // the footer.
    Button* reset = menu::MenuButton(w, "ResetKeysButton", "Default keys", {28, y + 10}, {200, 40});
    reset->onClick.AddListener([self] {
        Settings::ResetKeys();
        Settings::StoreSettings();
        if (self) self->Refresh();
    });
    Label(w, "KeysNote", "Escape always opens the menu.", {240, y + 10}, {300, 40}, 14, kDim);
    w.SetActive(false);
}

}  // namespace

// The window is switched on before the shade, which follows the windows' state. Calling this again
// while the window is open only refreshes the values and moves the screen to the top of the stack,
// because Opened first removes the owner's earlier entry.
void SettingsScreen::Open() {
    if (window) window->SetActive(true);
    ShadeWhileOpen();
    Refresh();
    if (screens) {
        ObjectRef<SettingsScreen> self(this);
        screens->Opened(this, [self] {
            if (self) self->Close();
        });
    }
}

// CloseKeys must come first, since it brings the main window back; the other way round the screen
// would stay visible. The shade is set once both are hidden. When the stack itself started the
// close, its entry is already gone and Closed finds nothing to remove. onClosed runs last, so its
// handler meets a screen that is hidden and off the stack.
void SettingsScreen::Close() {
    CloseKeys();
    if (window) window->SetActive(false);
    ShadeWhileOpen();
    if (screens) screens->Closed(this);
    if (onClosed) onClosed();
}

// False while the keys window is up, since that takes the main window's place; to know whether
// either shows, test both as ShadeWhileOpen does.
bool SettingsScreen::isOpen() const {
    return window && window->activeSelf();
}

void SettingsScreen::ShadeWhileOpen() {
    if (shade) shade->SetActive(isOpen() || (keysWindow && keysWindow->activeSelf()));
}

void SettingsScreen::OpenKeys() {
    if (keysWindow) keysWindow->SetActive(true);
    if (window) window->SetActive(false);
    Refresh();
}

void SettingsScreen::CloseKeys() {
    // Count means that no row is waiting. Without this, a key pressed after closing would still be
    // bound.
    waitingForKey = PlayerAction::Count;
    // Close calls this also when the keys window was not open; the main window is then left alone.
    if (keysWindow && keysWindow->activeSelf()) {
        keysWindow->SetActive(false);
        if (window) window->SetActive(true);
    }
}

// The values come from where they are in force: volumes from the mixer, the interface scale from
// the record, the rest from the statics. Setting them without notice matters, because the
// listeners would otherwise apply and store them again in the middle of the reading.
void SettingsScreen::Refresh() {
    const GameStatics& live = GameController::statics;
    Engine& e = engine();
    for (auto [slider, text, parameter] :
         {std::tuple{MainSlider.Get(), MainValue.Get(), Settings::kMasterVolume},
          {GameSlider.Get(), GameValue.Get(), Settings::kGameVolume},
          {SoundSlider.Get(), SoundValue.Get(), Settings::kMusicVolume}}) {
        const float dB = MixerValue(e, parameter);
        if (slider) slider->SetValueWithoutNotify(dB);
        if (text) text->text = Decibels(dB);
    }
    const int scale = GameController::saveSettingsData.UiScale;
    if (UiScaleSlider) UiScaleSlider->SetValueWithoutNotify(static_cast<float>(scale));
    if (UiScaleValue) UiScaleValue->text = fmt::format("{}%", scale);
    if (TargetFPSDropdown)
        TargetFPSDropdown->SetValueWithoutNotify(
            GameController::TargetFPSDropdownIndex(live.TargetFPS));
    if (UseFPSCounter) UseFPSCounter->SetIsOnWithoutNotify(live.UseFPSCounter);
    if (PCInputToggle) PCInputToggle->SetIsOnWithoutNotify(live.PCController);
    if (DebugToggle) DebugToggle->SetIsOnWithoutNotify(live.DebugMode);
    if (AutodoorsToggle) AutodoorsToggle->SetIsOnWithoutNotify(live.AutoDoors);
    // The keys matter only to the keyboard scheme.
    if (InputSettingsButton) InputSettingsButton->gameObject().SetActive(live.PCController);
    RefreshKeys();
}

void SettingsScreen::RefreshKeys() {
    for (auto& [action, button] : keyButtons) {
        if (!button) continue;
        if (auto* text = button->gameObject().GetComponentInChildren<Text>(true))
            text->text =
                action == waitingForKey ? kPressAKey : std::string(KeyName(CurrentKey(action)));
    }
}

// The component sits on the canvas object, not on a window, so this runs with both windows hidden
// too, hence the early return. While a row waits, frames without a key press leave it waiting; the
// first press ends the wait whether or not the key was accepted, and only an accepted one is
// stored.
void SettingsScreen::Update() {
    if (waitingForKey == PlayerAction::Count) return;
    const Key key = PressedKey(engine().input());
    if (key == Key::Unknown) return;
    // Escape gives up the choice; a key the action cannot take is refused the same way.
    if (key != Key::Escape &&
        Settings::RebindKey(std::string(ActionName(waitingForKey)), std::string(KeyName(key))))
        Settings::StoreSettings();
    waitingForKey = PlayerAction::Count;
    RefreshKeys();
}

SettingsScreen* CreateSettingsScreen(Scene& scene, bool inGame) {
    Canvas* canvas = CreateCanvas(scene, "SettingsCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    auto* screen = root.AddComponent<SettingsScreen>();
    Engine& engine = scene.engine();

    Image* shade = CreateImage(root, "Shade", {}, kShade);
    shade->rectTransform()->StretchToParent();
    shade->gameObject().SetActive(false);
    screen->shade = &shade->gameObject();
    Button* close = nullptr;
    GameObject& w = Window(root, "SettingsWindow", "Settings", kWindowSize, &close);
    screen->window = &w;
    screen->CloseButton = close;
    ObjectRef<SettingsScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    BuildSound(*screen, w, engine);
    BuildDisplay(*screen, w, engine);
    BuildControls(*screen, w);
    BuildFiles(*screen, w, engine, inGame);
    BuildKeys(*screen, root);

    // This must follow the Build calls, which fill the fields read here. The sliders, the frame
    // rate list and the keys window's buttons are not put in the ring.
    auto* ring = w.AddComponent<MenuFocusRing>();
    ring->priority = kSortOrder;
    for (Selectable* s : std::initializer_list<Selectable*>{
             screen->PCInputToggle.Get(), screen->InputSettingsButton.Get(),
             screen->AutodoorsToggle.Get(), screen->DebugToggle.Get(), screen->UseFPSCounter.Get(),
             screen->SaveButton.Get(), screen->LoadButton.Get(), screen->DeleteSettingsButton.Get(),
             screen->DeleteAchievementsButton.Get(), screen->DeleteSaveButton.Get(), close})
        ring->items.push_back(s);
    w.SetActive(false);
    return screen;
}

}  // namespace dw
