#pragma once
// The menu scene's screens: the main menu (New game, Continue, Settings,
// Quit, the version and its warning) and the new-game screen (world size,
// difficulty, scenario and the sandbox), with the loading cover while the
// game scene loads. The Menu component on the same canvas carries the
// new-game operations and the controls they keep current.
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/persistence/GameSave.h"

namespace dw {

class Button;
class LoadingScreen;
class Manager;
class Menu;
class Scene;
class SettingsScreen;
struct DifficultyTables;
struct GameOptions;

/// The application's version, as shown and as stored in a save.
inline constexpr const char* kApplicationVersion = kGameVersion;

class MenuScreen : public Component {
public:
    ObjectRef<GameObject> mainPage, newGamePage;
    ObjectRef<Button> NewGameButton, ContinueButton, SettingsButton, AchievementsButton, QuitButton;
    ObjectRef<Button> StartButton, BackButton;
    ObjectRef<Menu> menu;
    ObjectRef<SettingsScreen> settings;
    ObjectRef<LoadingScreen> loadingScreen;
    /// The saved game's version text, or "" when there is no save (set by the
    /// save wiring); a different one shows the version warning.
    std::function<std::string()> savedGameVersion;

    void ShowMainPage();
    void ShowNewGamePage();
    /// The menu start: the controls show the statics, the warning follows the save.
    void Start() override;
    const char* TypeName() const override { return "MenuScreen"; }
};

/// Builds the menu canvas and wires its buttons to `manager`.
MenuScreen* CreateMenuScreen(Scene& scene, Manager& manager);

/// The new-game tables for the menu's operations, and the command line's
/// difficulty and scenario for a game started without the menu.
void ApplyMenuOptions(const DifficultyTables& tables, const GameOptions& options);

}  // namespace dw
