#pragma once
// The game-wide settings and scenario state that outlive a scene: one copy for
// the application, held by GameController::statics. The initialisers are the
// values at application start; ResetGameStatics() restores them.
#include <cstdint>

#include "engine/core/Color.h"
#include "game/core/Scenario.h"

namespace dw {

struct GameStatics {
    // Interface and debug settings (restored from the settings file).
    bool UseEncryptor = false;
    bool PCController = false;
    bool DebugMode = false;
    bool UseFPSCounter = false;
    /// 30, 60, 120, or 999999 for no cap.
    int TargetFPS = 60;
    bool AutoDoors = true;
    bool GodMode = false;

    // Debug scales.
    /// Game minutes per second of scaled time.
    float TimeMod = 1.0f;
    float HpRegenSpeedMod = 1.0f;
    float ItemSpawnChanceMod = 1.0f;
    float XPGainMultiplier = 1.0f;

    // Difficulty and sandbox choices of the running game.
    bool UseAchivementSystem = true;
    bool AirDropEnabled = true;
    /// An air drop falls at 12:00 of every day whose number is a multiple of this.
    std::uint8_t AirDropInterval = 3;
    bool DisableElectricityOnStart = false;
    /// 0 custom, 1 easy, 2 normal, 3 hard, 4 apocalyptic.
    std::uint8_t DifficultyNumber = 2;
    float HungerDifficultyMod = 1.0f;
    float ThirstDifficultyMod = 1.0f;
    float HungerScenarioMod = 1.0f;
    float ThirstScenarioMod = 1.0f;
    float ZombieSpawnRateDifficultyMod = 1.0f;
    float PlayerDurabilityDifficultyMod = 1.0f;
    float PlayerImunityStrengthDifficultyMod = 1.0f;
    float HpRegenSpeedDifficultyMod = 1.0f;
    float LootSpawnrateDifficultyMod = 1.0f;
    float ItemBreackageSpeedDifficultyMod = 1.0f;
    float ZombieDamageDifficultyMod = 1.0f;
    float ZombieSpeedDifficultyMod = 1.0f;
    float ZombieDurabilityDifficultyMod = 1.0f;
    float ZombieVisionDifficultyMod = 1.0f;
    float VehicleSpawnRateDifficultyMod = 1.0f;
    float VehicleDurabilityDifficultyMod = 1.0f;
    float VehicleSpawnDurabilityDifficultyMod = 1.0f;
    float VehicleFuelDifficultyMod = 1.0f;
    float VehicleFuelConsumtionDifficultyMod = 1.0f;
    float DoorLockedDifficultyMod = 1.0f;
    float DifficultySkillsGainDifficultyMod = 1.0f;
    float ChangingPlayerTemperatureSpeedModifier = 1.0f;

    // Scenario.
    /// Chosen in the menu before a new game.
    Scenario ScenarioNumber = Scenario::Normal;
    /// Night base temperature, degrees Celsius.
    float MinimalTemperatureScenarioSetting = 18.0f;
    /// Afternoon base temperature, degrees Celsius.
    float MaximumTemperatureScenarioSetting = 30.0f;

    // Life of the game scene.
    bool NeedToLoadGame = false;
    /// While set, trigger-exit, trigger-stay and collision reactions do nothing:
    /// it is set when the game scene closes or the application quits, and
    /// cleared when a game controller starts. Each such reaction (the building
    /// areas, the doors in reach) returns at once while this is set.
    bool SafetyBlockerActive = false;

    Color32 SandColor{195, 150, 85, 125};
    Color32 SnowColor{220, 220, 220, 225};

    // Clock and weather counters.
    /// Current rain level, nominally 0..1 (it swings by 0.01 around its target).
    float RainIntensity = 0.0f;
    /// Seconds left of the current music track, lowered by one physics step per tick.
    float TimeToEndMusic = 0.0f;
    /// Scaled seconds until the next world tick.
    float TickTime = 0.0f;
};

}  // namespace dw
