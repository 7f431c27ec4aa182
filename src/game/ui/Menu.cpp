/*
 * Writes the new-game choices into the statics of MapController and GameController and mirrors
 * them on the menu screen when Controls() returns one. Setters store first and look for the screen
 * afterwards, so they also work with no menu. A difficulty selects a preset, and the preset runs
 * the sandbox setters one by one. The presets, levels, notes and scenario settings come from
 * `tables`; while that is null those parts are skipped.
 */
#include "game/ui/Menu.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/items/Rounding.h"
#include "game/world/MapController.h"
#include "game/world/WorldScene.h"

namespace dw {

namespace {

constexpr int kStartCities = 18;
constexpr int kStartMapSize = 1;
constexpr const char* kFactorPrefix = "X ";
constexpr const char* kChosenButton = "ui_button_green";
constexpr const char* kPlainButton = "ui_button_normal";
// Zombie levels past the table take its last entry.
constexpr std::size_t kLast = static_cast<std::size_t>(-1);

GameStatics& Game() {
    return GameController::statics;
}

/// A counter's text: the value's plain number form.
void ShowCount(ObjectRef<Text>& counter, ObjectRef<Slider>& slider, float value) {
    if (counter) counter->text = FormatShortest(value);
    // Set silently: a slider whose change event leads back to the calling setter would otherwise
    // run it again.
    if (slider) slider->SetValueWithoutNotify(value);
}

/// Factor `level` of `levels`; a level past the end takes entry `fallback`.
float Level(const std::vector<float>& levels, int level, std::size_t fallback) {
    // An empty table gives the neutral factor 1.
    if (levels.empty()) return 1.0f;
    if (level >= 0 && static_cast<std::size_t>(level) < levels.size())
        return levels[static_cast<std::size_t>(level)];
    // Negative levels end here too. With five entries, level 7 gives entry 4 for kLast, because
    // the minimum cuts it to size - 1, and entry 0 for a fallback of 0.
    return levels[std::min(fallback, levels.size() - 1)];
}

}  // namespace

void Menu::OnEnable() {
    instance = this;
}

void Menu::OnDisable() {
    // Clears the pointer only if it is still this screen's own. If another Menu was enabled before
    // this one is disabled, the newer one stays registered.
    if (instance == this) instance = nullptr;
}

Menu* Menu::Controls() {
    // While a game is running the setters change statics only, even if a menu screen is still
    // registered.
    if (Manager::instance && Manager::instance->IsInGame) return nullptr;
    return instance;
}

// Repaints the whole row, so the earlier choice loses its mark without being remembered. An index
// outside the list leaves all buttons plain.
void Menu::MarkChosen(std::vector<ObjectRef<Button>>& buttons, int chosen) {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        Button* button = buttons[i].Get();
        // An empty slot is skipped but keeps its index, so the buttons after it still match their
        // numbers.
        if (!button) continue;
        if (auto* image = button->gameObject().GetComponent<Image>())
            image->sprite = static_cast<int>(i) == chosen ? kChosenButton : kPlainButton;
    }
}

// ---- World size -------------------------------------------------------------

void Menu::SetCitiesCount(float newValue) {
    MapStatics& s = MapController::statics;
    // A third of the cities, rounded up, are started ones and the rest are procedural: 18 splits
    // into 6 and 12, 20 into 7 and 13. Rounding up gives a single city to the started share, and
    // subtracting keeps the sum equal to a whole newValue.
    const auto started = static_cast<std::uint8_t>(std::ceil(newValue / 3.0f));
    s.StartedLocationsCount = started;
    s.ProceduralLocationsCount = static_cast<std::uint8_t>(newValue - started);
    if (Menu* m = Controls()) ShowCount(m->CitiesCounter, m->CitiesSlider, newValue);
}

void Menu::SetRoadLength(float newValue) {
    // The fraction is dropped and the result must fit a byte, so the control has to stay within 0
    // to 255.
    MapController::statics.roadLength = static_cast<std::uint8_t>(newValue);
    if (Menu* m = Controls()) ShowCount(m->RoadLengthCounter, m->RoadLengthSlider, newValue);
}

void Menu::SetTreesCount(float newValue) {
    // Held in 16 bits, so the value must not go above 65535.
    MapController::statics.MaxTreeAmount = static_cast<std::uint16_t>(newValue);
    if (Menu* m = Controls()) ShowCount(m->TreesCounter, m->TreesSlider, newValue);
}

void Menu::SetRandomRoadLengthFactorCounter(float newValue) {
    MapController::statics.roadRand = static_cast<std::uint8_t>(newValue);
    if (Menu* m = Controls())
        ShowCount(m->RandomRoadLengthFactorCounter, m->RandomRoadLengthFactorSlider, newValue);
}

void Menu::SetMapSize(int newValue) {
    // A size without a positive city limit leaves the map length and the slider's maximum as they
    // were, though the dropdown below still shows it.
    if (const int limit = CityLimit(newValue); limit > 0) {
        MapController::statics.MapLength = newValue == 0 ? 200 : newValue == 1 ? 300 : 400;
        SetMaxCitiesCount(static_cast<float>(limit));
    }
    if (Menu* m = Controls(); m && m->MapSizeDropdown)
        m->MapSizeDropdown->SetValueWithoutNotify(newValue);
}

void Menu::SetMaxCitiesCount(float newValue) {
    Menu* m = Controls();
    // The limit is enforced through the slider alone; without one the city statics stay untouched.
    if (!m || !m->CitiesSlider) return;
    Slider& slider = *m->CitiesSlider;
    // Must be compared before SetMaxValue, which lowers the value it looks at. With the slider at
    // 18 and a new limit of 8, the counter turns to 8 here, then the clamp raises the event that
    // splits 8 into 3 and 5.
    if (newValue < slider.value() && m->CitiesCounter)
        m->CitiesCounter->text = FormatShortest(newValue);
    // The slider clamps its value, and its change event sets the city split.
    slider.SetMaxValue(newValue);
}

// ---- Difficulty ---------------------------------------------------------------

void Menu::SetDifficulty(int newValue) {
    // Indexed by difficulty, giving a preset number. Difficulties 0 and 2 both use preset 2 and
    // differ in the achievement flag set below, which is off for 0 and 1.
    static constexpr int kPresetOf[] = {2, 1, 2, 3, 4};
    if (newValue < 0 || newValue > 4) return;
    // This also stores the preset number as DifficultyNumber, so difficulty 0 leaves 2 there.
    SetSandboxDifficultyPreset(kPresetOf[newValue]);
    Game().UseAchivementSystem = newValue >= 2;
    if (Menu* m = Controls()) {
        MarkChosen(m->difficultyButtons, newValue);
        // The notes list may be shorter than the difficulties; the previous note then stays on
        // screen.
        if (tables && static_cast<std::size_t>(newValue) < tables->difficultyNotes.size()) {
            m->difficultyNote = tables->difficultyNotes[static_cast<std::size_t>(newValue)];
            // Each half of the text is kept in its own member, so changing the difficulty keeps
            // the scenario's note and the other way round.
            m->SetDifficultyNote(m->difficultyNote + "\n\n" + m->scenarioNote);
        }
    }
}

void Menu::SetSandboxDifficultyPreset(int val) {
    Game().DifficultyNumber = static_cast<std::uint8_t>(val);
    // Preset returns null for 0, the custom entry, so choosing custom records the number and keeps
    // the current factors.
    const DifficultyPreset* p = tables ? tables->Preset(val) : nullptr;
    if (p) {
        // Goes through the public setters so that each static and its control change together.
        SetSandboxAmountOfSpawnedItems(p->itemsToSpawn);
        SetSandboxOverallMonstersSpawnRate(p->monstersSpawnRate);
        SetSandboxOverallVehicleSpawnRate(p->vehiclesSpawnRate);
        SetSandboxSkillsGainMultiplier(p->skillsGain);
        SetSandboxItemBreakegeSpeed(p->itemBreakage);
        SetSandboxZombieSpeed(p->zombieSpeed);
        SetSandboxZombieStrength(p->zombieStrength);
        SetSandboxZombieAwarness(p->zombieAwareness);
        SetSandboxPlayerNeeds(p->playerNeeds);
        SetSandboxPlayerDurability(p->playerDurability);
        EnableAirDrops(p->airDrops);
        DisableElectricityOnStart(p->powerCutOnStart);
        SetOtherData(p->otherData);
    }
    // Has to come last: the setters above each put this dropdown on 0 through ShowCustom, and this
    // restores the preset's own number.
    if (Menu* m = Controls(); m && m->SandboxDifficultyPreset)
        m->SandboxDifficultyPreset->SetValueWithoutNotify(val);
}

// ---- Sandbox setters ----------------------------------------------------------
// Each writes its statics and, on the menu screen, shows its value without
// raising its control's event and marks the preset dropdown custom.

void Menu::ShowCustom(Menu& m) {
    // Entry 0 stands for custom. It is set silently, since a raised event could select a preset in
    // the middle of a change.
    if (m.SandboxDifficultyPreset) m.SandboxDifficultyPreset->SetValueWithoutNotify(0);
}

// Shared body of the five slider factors. The member pointers name the static to write and the
// slider and text to update, so a new factor needs only a short wrapper.
void Menu::SetFactor(float amount, float GameStatics::*field, ObjectRef<Slider> Menu::*slider,
                     ObjectRef<Text> Menu::*text) {
    // The rounded value is what gets stored as well as shown, so the game uses the number the
    // player reads: 1.256 becomes 1.26 in both places.
    const auto value = static_cast<float>(RoundHalfEven(amount, 2));
    Game().*field = value;
    Menu* m = Controls();
    if (!m) return;
    if (Slider* s = (m->*slider).Get()) s->SetValueWithoutNotify(value);
    if (Text* t = (m->*text).Get()) t->text = kFactorPrefix + FormatRounded(value, 2);
    ShowCustom(*m);
}

// Touches the screen only; the caller writes the statics beforehand, because one dropdown may
// drive several of them.
void Menu::SetLevel(int val, ObjectRef<Dropdown> Menu::*dropdown) {
    Menu* m = Controls();
    if (!m) return;
    if (Dropdown* d = (m->*dropdown).Get()) d->SetValueWithoutNotify(val);
    ShowCustom(*m);
}

void Menu::SetSwitch(bool val, ObjectRef<Toggle> Menu::*toggle) {
    Menu* m = Controls();
    if (!m) return;
    if (Toggle* t = (m->*toggle).Get()) t->SetIsOnWithoutNotify(val);
    ShowCustom(*m);
}

void Menu::SetSandboxAmountOfSpawnedItems(float amount) {
    SetFactor(amount, &GameStatics::LootSpawnrateDifficultyMod,
              &Menu::SandboxAmountOfItemsToSpawnSlider, &Menu::SandboxAmountOfItemsToSpawnText);
}

void Menu::SetSandboxOverallMonstersSpawnRate(float amount) {
    SetFactor(amount, &GameStatics::ZombieSpawnRateDifficultyMod,
              &Menu::SandboxMonstersSpawnRateSlider, &Menu::SandboxMonstersSpawnRateText);
}

void Menu::SetSandboxOverallVehicleSpawnRate(float amount) {
    SetFactor(amount, &GameStatics::VehicleSpawnRateDifficultyMod,
              &Menu::SandboxVehiclesSpawnRateSlider, &Menu::SandboxVehiclesSpawnRateText);
}

void Menu::SetSandboxSkillsGainMultiplier(float amount) {
    SetFactor(amount, &GameStatics::DifficultySkillsGainDifficultyMod,
              &Menu::SandboxSkillsGainMultiplierSlider, &Menu::SandboxSkillsGainMultiplierText);
}

void Menu::SetSandboxItemBreakegeSpeed(float amount) {
    SetFactor(amount, &GameStatics::ItemBreackageSpeedDifficultyMod,
              &Menu::SandboxItemBreackegeSpeedSlider, &Menu::SandboxItemBreackegeSpeedText);
}

void Menu::SetSandboxZombieSpeed(int val) {
    // Without tables the factor keeps its old value, while the dropdown still moves to `val`.
    if (tables) Game().ZombieSpeedDifficultyMod = Level(tables->zombieLevels, val, kLast);
    SetLevel(val, &Menu::SandboxZombieSpeed);
}

void Menu::SetSandboxZombieStrength(int val) {
    if (tables) {
        // One choice sets both damage and durability, so the two stay equal when set from here.
        const float level = Level(tables->zombieLevels, val, kLast);
        Game().ZombieDamageDifficultyMod = level;
        Game().ZombieDurabilityDifficultyMod = level;
    }
    SetLevel(val, &Menu::SandboxZombieStrength);
}

void Menu::SetSandboxZombieAwarness(int val) {
    if (tables) Game().ZombieVisionDifficultyMod = Level(tables->zombieLevels, val, kLast);
    SetLevel(val, &Menu::SandboxZombieAwarness);
}

void Menu::SetSandboxPlayerNeeds(int val) {
    if (tables) {
        // Player levels fall back to the first entry, unlike the zombie levels, which pass kLast.
        const float level = Level(tables->playerNeedsLevels, val, 0);
        Game().HungerDifficultyMod = level;
        Game().ThirstDifficultyMod = level;
    }
    SetLevel(val, &Menu::SandboxPlayerNeeds);
}

void Menu::SetSandboxPlayerDurability(int val) {
    if (tables) {
        const float level = Level(tables->playerDurabilityLevels, val, 0);
        Game().PlayerDurabilityDifficultyMod = level;
        Game().PlayerImunityStrengthDifficultyMod = level;
    }
    SetLevel(val, &Menu::SandboxPlayerDurability);
}

void Menu::SetOtherData(int val) {
    // Returns before SetLevel, so a rejected number also leaves the dropdown and the preset mark
    // alone.
    if (!tables || val < 0 || static_cast<std::size_t>(val) >= tables->otherData.size()) return;
    const OtherDataSet& set = tables->otherData[static_cast<std::size_t>(val)];
    Game().VehicleDurabilityDifficultyMod = set.vehicleDurability;
    Game().VehicleSpawnDurabilityDifficultyMod = set.vehicleSpawnDurability;
    Game().VehicleFuelDifficultyMod = set.vehicleFuel;
    Game().VehicleFuelConsumtionDifficultyMod = set.vehicleFuelConsumption;
    Game().DoorLockedDifficultyMod = set.doorLocked;
    SetLevel(val, &Menu::SandboxOtherDataDifficulty);
}

void Menu::EnableAirDrops(bool val) {
    Game().AirDropEnabled = val;
    SetSwitch(val, &Menu::SandboxEnableAirDrops);
}

void Menu::DisableElectricityOnStart(bool val) {
    Game().DisableElectricityOnStart = val;
    SetSwitch(val, &Menu::SandboxPowerCutOnStart);
}

// ---- Scenario and screen --------------------------------------------------------

void Menu::SetSenario(int newValue) {
    // The number is stored as given, even if the table lacks it. With three scenarios, 7 stays 7
    // here while the temperatures, moving factors and note come from entry 0.
    Game().ScenarioNumber = static_cast<Scenario>(newValue);
    if (tables && !tables->scenarios.empty()) {
        const bool known =
            newValue >= 0 && static_cast<std::size_t>(newValue) < tables->scenarios.size();
        const ScenarioSetting& s =
            tables->scenarios[known ? static_cast<std::size_t>(newValue) : 0];
        Game().MinimalTemperatureScenarioSetting = s.minTemperature;
        Game().MaximumTemperatureScenarioSetting = s.maxTemperature;
        // The scenario's own factors apply while moving, on top of the difficulty's.
        Game().HungerScenarioMod = s.hungerWhileMoving;
        Game().ThirstScenarioMod = s.thirstWhileMoving;
        if (Menu* m = Controls()) {
            MarkChosen(m->scenarioButtons, newValue);
            m->scenarioNote = s.note;
            m->SetDifficultyNote(m->difficultyNote + "\n\n" + m->scenarioNote);
        }
    }
}

void Menu::SetDifficultyNote(const std::string& message) {
    // The text widget is optional; callers have already stored both notes, so a missing widget
    // loses nothing.
    if (DifficultyNotes) DifficultyNotes->text = message;
}

void Menu::StartMenu() {
    const MapStatics& s = MapController::statics;
    // City count and map size go to fixed start values. The three calls between them pass the
    // statics back through their own setters, which keeps the values and brings sliders and
    // counters into line.
    SetCitiesCount(kStartCities);
    SetRoadLength(s.roadLength);
    SetTreesCount(static_cast<float>(s.MaxTreeAmount));
    SetRandomRoadLengthFactorCounter(s.roadRand);
    // Runs after the city count is set, because it applies the size's city limit to the slider and
    // would clamp a larger count.
    SetMapSize(kStartMapSize);
}

void Menu::PrepareNewGame() {
    // Recomputes both city counts from the slider's value, so 18 gives 6 and 12 again. Without a
    // slider the statics stay as they are.
    if (CitiesSlider) SetCitiesCount(CitiesSlider->value());
}

}  // namespace dw
