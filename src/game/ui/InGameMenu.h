#pragma once
// The menu over a running game (Escape, or the HUD's menu button): Resume,
// Save, Settings and Main menu. Time stops while it is open; the player's
// keys other than the menu's own do nothing then. Escape closes the top
// window first; with none open it opens this menu.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class GameHud;
class Scene;
class ScreenStack;
class SettingsScreen;

class InGameMenu : public Component {
public:
    ObjectRef<GameObject> window;
    ObjectRef<Button> ResumeButton, SaveAndQuitButton, SettingsButton, MainMenuButton;
    ObjectRef<SettingsScreen> settings;
    ObjectRef<ScreenStack> screens;

    void Open();
    void Close();
    bool isOpen() const;
    /// Saves through the manager; the button is not interactable meanwhile.
    void Save();
    void LeaveForMainMenu();

    void Update() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "InGameMenu"; }

private:
    /// Whether no window was open at the end of the last frame: Escape then
    /// opens the menu instead of closing a window.
    bool nothingWasOpen_ = true;
};

/// Builds the in-game menu canvas (closed) and its settings window; `hud`
/// (optional) gains the menu button.
InGameMenu* CreateInGameMenu(Scene& scene, ScreenStack* screens, GameHud* hud);

class Player;

/// The game scene's menus: the in-game menu, its settings and the debug
/// panel; the player's saved keys apply and its keys rest while a menu is open.
void BuildGameMenus(Scene& scene, ScreenStack* screens, GameHud* hud, Player* player);

}  // namespace dw
