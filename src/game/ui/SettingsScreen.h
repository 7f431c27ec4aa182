#pragma once
// The settings window, in both scenes: volumes, frame cap, interface scale,
// frame counter, control scheme, automatic doors, debug mode, the keys of the
// keyboard scheme, and the buttons that save, load and delete the files. Each
// change takes effect at once and is written to the settings file.
#include <functional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/player/KeyBindings.h"

namespace dw {

class Button;
class Dropdown;
class Scene;
class ScreenStack;
class Slider;
class Text;
class Toggle;

class SettingsScreen : public Component {
public:
    ObjectRef<GameObject> window, keysWindow;
    /// Dims what lies behind while the settings or the keys are open.
    ObjectRef<GameObject> shade;
    ObjectRef<Slider> MainSlider, GameSlider, SoundSlider, UiScaleSlider;
    ObjectRef<Text> MainValue, GameValue, SoundValue, UiScaleValue;
    ObjectRef<Dropdown> TargetFPSDropdown;
    ObjectRef<Toggle> UseFPSCounter, PCInputToggle, DebugToggle, AutodoorsToggle;
    /// Shown only with the keyboard-and-mouse scheme.
    ObjectRef<Button> InputSettingsButton;
    ObjectRef<Button> SaveButton, LoadButton, DeleteSaveButton, DeleteSettingsButton,
        DeleteAchievementsButton, CloseButton;
    /// One per rebindable action, its caption the action's key.
    std::vector<std::pair<PlayerAction, ObjectRef<Button>>> keyButtons;
    /// The game scene's windows (Escape closes the top one); none in the menu.
    ObjectRef<ScreenStack> screens;
    /// Told when the window closes (the in-game menu shows itself again).
    std::function<void()> onClosed;

    void Open();
    void Close();
    bool isOpen() const;
    /// The controls show the live settings (without raising their events).
    void Refresh();
    /// The action whose key is being chosen; Count for none.
    PlayerAction waitingForKey = PlayerAction::Count;
    void OpenKeys();
    void CloseKeys();

    /// Catches the key pressed for the action waiting for one.
    void Update() override;
    const char* TypeName() const override { return "SettingsScreen"; }

private:
    void RefreshKeys();
    void ShadeWhileOpen();
};

/// Builds the settings canvas (closed) in `scene`.
SettingsScreen* CreateSettingsScreen(Scene& scene, bool inGame);

}  // namespace dw
