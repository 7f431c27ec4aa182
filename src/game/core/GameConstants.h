#pragma once
// The fixed numbers of the game controller. GameController derives from this,
// so they read as GameController::NAME; the rule files use them without it.

namespace dw {

struct GameConstants {
    /// Passed to each switched-on powered item's discharge every world tick.
    static constexpr float POWER_ITEMS_DISCHARGING_SPEED = 0.1f;
    /// Chance out of 10000 that a container of a new world starts looted.
    static constexpr int CHANCE_ALREADY_LOOTED_OBJ = 2000;
    /// The random spread, plus or minus degrees Celsius, of the daily temperature keys.
    static constexpr float MAX_TEMPERATURE_RANGE = 10.0f;
    /// Global scale of every loot chance.
    static constexpr float RANDOM_WORLD_LOOT_SPAWNRATE = 0.3075f;
    /// Squared distances within which interactable objects and zombies are active.
    static constexpr float DIST_TO_ACTIVATE_INTERACTABLE_SQT = 280.0f;
    static constexpr float SQT_DISTANCE_TO_ACTIVATE_ZOMB = 260.0f;
    static constexpr float SQT_DISTANCE_TO_ACTIVATE_ZOMB_IN_CAR = 520.0f;
    /// The indoor temperature, degrees Celsius, that shelter pulls towards.
    static constexpr float AvgBuildingTemperatureToReach = 24.0f;
    /// Share of the gap to the indoor temperature closed by a heated shelter.
    static constexpr float BuildingTemperatureIsolationFactor = 0.75f;
    /// Share closed by an unheated shelter.
    static constexpr float BuildingTemperatureNoElectricityIsolationFactor = 0.25f;
    /// Policy switches of the save storage.
    static constexpr bool RequireNewSaves = false;
    static constexpr bool RequireNewSettingsFile = false;
    static constexpr bool RequireNewAchievementFile = false;
};

}  // namespace dw
