#pragma once
// The menu over a running game (Escape, or the HUD's menu button): Resume,
// Save, Settings and Main menu. Time stops while it is open; the player's
// keys other than the menu's own do nothing then. Escape closes the top
// window first; with none open it opens this menu.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class Text;
class GameHud;
class Scene;
class ScreenStack;
class SettingsScreen;

class InGameMenu : public Component {
public:
    ObjectRef<GameObject> window;
    ObjectRef<Button> ResumeButton, SaveAndQuitButton, SettingsButton, MainMenuButton;
    /// Under the buttons: "Saving...", then "Game saved" or why not.
    ObjectRef<Text> SaveStatus;
    ObjectRef<SettingsScreen> settings;
    ObjectRef<ScreenStack> screens;

    void Open();
    void Close();
    bool isOpen() const;
    /// Saves through the manager; the button is not interactable until the
    /// save has ended, and the menu says how it ended.
    void Save();
    void LeaveForMainMenu();
    /// Once the save this menu asked for has ended: the button back, the outcome shown.
    void ShowSaveOutcome();

    void Update() override;
    void LateUpdate() override;
    const char* TypeName() const override { return "InGameMenu"; }

private:
    /// Whether no window was open at the end of the last frame: Escape then
    /// opens the menu instead of closing a window.
    bool nothingWasOpen_ = true;
    /// The manager's count of ended saves when this menu asked for one; -1 when not waiting.
    int waitingForSave_ = -1;
};

/// Builds the in-game menu canvas (closed) and its settings window; `hud`
/// (optional) gains the menu button.
InGameMenu* CreateInGameMenu(Scene& scene, ScreenStack* screens, GameHud* hud);

class Player;

/// The game scene's menus: the in-game menu, its settings and the debug
/// panel; the player's saved keys apply and its keys rest while a menu is open.
void BuildGameMenus(Scene& scene, ScreenStack* screens, GameHud* hud, Player* player);

}  // namespace dw
