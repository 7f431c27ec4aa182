#pragma once
// The new-game menu's operations: world size, difficulty presets, the sandbox
// choices and the scenario. They write the statics of the map and game
// controllers, which outlive the scene, so the game scene generates its world
// from what the menu left there. They are static because a loaded game calls
// SetDifficulty and SetSenario without any menu; the controls of the menu
// screen (when one exists, in the menu scene) follow what they set.
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/MenuDifficulty.h"

namespace dw {

class Button;
class Dropdown;
class GameObject;
class Slider;
class Text;
class Toggle;
struct GameStatics;

class Menu : public Component {
public:
    /// The menu screen of the menu scene; null elsewhere.
    static inline Menu* instance = nullptr;
    /// The presets and levels (data/difficulty.json), set when content loads.
    static inline const DifficultyTables* tables = nullptr;

    ObjectRef<Text> VersionNumberText, GameVersionWarningText;
    ObjectRef<Slider> CitiesSlider, RoadLengthSlider, TreesSlider, RandomRoadLengthFactorSlider;
    ObjectRef<Text> CitiesCounter, RoadLengthCounter, TreesCounter, RandomRoadLengthFactorCounter;
    ObjectRef<Dropdown> MapSizeDropdown;
    ObjectRef<Button> ContinueButton;
    ObjectRef<Text> DifficultyNotes;
    ObjectRef<Slider> SandboxAmountOfItemsToSpawnSlider, SandboxMonstersSpawnRateSlider,
        SandboxVehiclesSpawnRateSlider, SandboxSkillsGainMultiplierSlider,
        SandboxItemBreackegeSpeedSlider;
    ObjectRef<Text> SandboxAmountOfItemsToSpawnText, SandboxMonstersSpawnRateText,
        SandboxVehiclesSpawnRateText, SandboxSkillsGainMultiplierText,
        SandboxItemBreackegeSpeedText;
    ObjectRef<Dropdown> SandboxZombieSpeed, SandboxZombieStrength, SandboxZombieAwarness,
        SandboxPlayerNeeds, SandboxPlayerDurability, SandboxDifficultyPreset,
        SandboxOtherDataDifficulty;
    ObjectRef<Toggle> SandboxEnableAirDrops, SandboxPowerCutOnStart;
    /// One button per difficulty (0..4) and per scenario (0..4); the chosen one is marked.
    std::vector<ObjectRef<Button>> difficultyButtons, scenarioButtons;

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Menu"; }

    // World size.
    static void SetCitiesCount(float newValue);
    static void SetRoadLength(float newValue);
    static void SetTreesCount(float newValue);
    static void SetRandomRoadLengthFactorCounter(float newValue);
    /// 0: 200 and up to 8 cities; 1: 300 and 20; 2: 400 and 50.
    static void SetMapSize(int newValue);
    static void SetMaxCitiesCount(float newValue);

    // Difficulty and sandbox.
    static void SetDifficulty(int newValue);
    static void SetSandboxDifficultyPreset(int val);
    static void SetSandboxAmountOfSpawnedItems(float amount);
    static void SetSandboxOverallMonstersSpawnRate(float amount);
    static void SetSandboxOverallVehicleSpawnRate(float amount);
    static void SetSandboxSkillsGainMultiplier(float amount);
    static void SetSandboxItemBreakegeSpeed(float amount);
    static void SetSandboxZombieSpeed(int val);
    static void SetSandboxZombieStrength(int val);
    static void SetSandboxZombieAwarness(int val);
    static void SetSandboxPlayerNeeds(int val);
    static void SetSandboxPlayerDurability(int val);
    static void SetOtherData(int val);
    static void EnableAirDrops(bool val);
    static void DisableElectricityOnStart(bool val);

    /// The scenario and its temperature range and moving needs.
    static void SetSenario(int newValue);
    void SetDifficultyNote(const std::string& message);
    /// The chosen difficulty's and scenario's notes, shown together.
    std::string difficultyNote, scenarioNote;

    /// The menu start: the controls show the statics, 18 cities on map size 1.
    void StartMenu();
    /// The world-size split is spent as cities are placed: a new game sets it
    /// again from the cities control before the scene loads.
    void PrepareNewGame();

private:
    /// The menu screen's controls, when they should follow the statics.
    static Menu* Controls();
    static void MarkChosen(std::vector<ObjectRef<Button>>& buttons, int chosen);
    static void ShowCustom(Menu& m);
    static void SetFactor(float amount, float GameStatics::*field, ObjectRef<Slider> Menu::*slider,
                          ObjectRef<Text> Menu::*text);
    static void SetLevel(int val, ObjectRef<Dropdown> Menu::*dropdown);
    static void SetSwitch(bool val, ObjectRef<Toggle> Menu::*toggle);
};

}  // namespace dw
