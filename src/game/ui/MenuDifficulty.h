#pragma once
// The new-game menu's tables (data/difficulty.json): the four difficulty
// presets as the sandbox choices they make, the levels behind the sandbox
// dropdowns, the vehicle-and-door sets, and the scenarios with their
// temperature ranges. Read once with the rest of the content.
#include <array>
#include <string>
#include <vector>

#include "engine/content/ContentSource.h"

namespace dw {

/// What one difficulty preset chooses in the sandbox controls.
struct DifficultyPreset {
    std::string name;
    float itemsToSpawn = 1.0f;
    float monstersSpawnRate = 1.0f;
    float vehiclesSpawnRate = 1.0f;
    float skillsGain = 1.0f;
    float itemBreakage = 1.0f;
    // Dropdown entries of the level tables below.
    int zombieSpeed = 2;
    int zombieStrength = 2;
    int zombieAwareness = 2;
    int playerNeeds = 1;
    int playerDurability = 1;
    bool airDrops = true;
    bool powerCutOnStart = false;
    int otherData = 1;
};

/// One entry of the vehicles-and-doors dropdown.
struct OtherDataSet {
    std::string caption;
    float vehicleDurability = 1.0f;
    float vehicleSpawnDurability = 1.0f;
    float vehicleFuel = 1.0f;
    float vehicleFuelConsumption = 1.0f;
    float doorLocked = 1.0f;
};

struct ScenarioSetting {
    std::string name;
    std::string note;
    float minTemperature = 18.0f;
    float maxTemperature = 30.0f;
    /// The needs' factors while the player moves (they multiply the difficulty's).
    float hungerWhileMoving = 1.0f;
    float thirstWhileMoving = 1.0f;
};

struct DifficultyTables {
    /// Presets 1 (easy) to 4 (apocalyptic), in that order.
    std::vector<DifficultyPreset> presets;
    /// A level past the end takes the last entry (zombies) or the first (player).
    std::vector<float> zombieLevels;
    std::vector<std::string> zombieLevelCaptions;
    std::vector<float> playerNeedsLevels;
    std::vector<std::string> playerNeedsCaptions;
    std::vector<float> playerDurabilityLevels;
    std::vector<std::string> playerDurabilityCaptions;
    /// A set past the end changes nothing.
    std::vector<OtherDataSet> otherData;
    /// By scenario number; a number past the end takes entry 0's temperatures.
    std::vector<ScenarioSetting> scenarios;
    /// By difficulty number 0..4.
    std::vector<std::string> difficultyNotes;

    /// The preset of difficulty `number` (1..4), or null.
    const DifficultyPreset* Preset(int number) const;
    /// Loads data/difficulty.json; problems are recorded in `errors`.
    static DifficultyTables Load(const ContentSource& source, ContentErrors& errors);
};

}  // namespace dw
