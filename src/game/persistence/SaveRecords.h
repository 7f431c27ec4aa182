#pragma once
// The three persistent records: the running game, the lifetime records and
// achievements, and the user's settings. Plain structs whose field names are
// the files' JSON keys (written in this order); a freshly constructed record
// holds the defaults a missing key keeps. JSON conversion lives in
// SaveRecordsJson so this header stays cheap to include.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/health/HealthSaveData.h"
#include "game/world/MapTypes.h"
#include "game/world/SpawnerRolls.h"

namespace dw {

/// State of one world-object slot in the saved streams.
enum class ObjCode : std::uint8_t { Default = 0, Looted = 1, LockedDoor = 2, Destroyed = 3 };

/// One item: an inventory or equipment slot, or the item of a ground item.
/// An empty `ID` is an empty slot.
struct SaveItem {
    std::string ID;
    std::int16_t Amount = 0;
    float Durability = 0.0f;
    /// Clothes only.
    float Wetness = 0.0f;
    float Dirtyness = 0.0f;
    /// Ranged weapons only: the item ID of each loaded round, in magazine order.
    std::vector<std::string> Ammo;
    /// Liquid containers only; "" when empty.
    std::string LiquidID;
    float LiquidAmount = 0.0f;
};

struct SaveGroundItem {
    SaveItem GroundItem;
    Vec2 Pos;
};

struct SaveAI {
    /// Index into the zombie templates (the zombie's AIIndexType).
    std::uint8_t AI_Index = 0;
    float HP = 0.0f;
    float Speed = 0.0f;
    Vec2 Pos;
};

struct SaveVehicle {
    std::string Vehicle_ID;
    Vec2 Pos;
    Vec2 Direction;
    float Fuel = 0.0f;
    float BatteryCharge = 0.0f;
    float EngineDurability = 0.0f;
    float BatteryDurability = 0.0f;
    float FuelTankDurability = 0.0f;
    float LeftTopWheelDurability = 0.0f;
    float RightTopWheelDurability = 0.0f;
    float LeftBottomWheelDurability = 0.0f;
    float RightBottomWheelDurability = 0.0f;
};

/// Array lengths of a fresh game record (the panels' fixed lists).
struct SaveGameSizes {
    static constexpr int kActiveSkills = 24;
    static constexpr int kPassiveSkills = 24;
    static constexpr int kRecipeBooks = 18;
    static constexpr int kItems = 29;
    static constexpr int kEquippableItems = 18;
    static constexpr int kBodyParts = 16;
};

/// One game in progress (the "Save" file).
struct SaveGameData {
    /// `maxTreeAmount` is the map's tree count at construction (the length of
    /// TreesPositionToSave).
    explicit SaveGameData(int maxTreeAmount = 7500);

    std::string GameVersion = "No Data";
    Vec2 PlayerPosition;
    std::string Name = "No name";
    /// PlayerSpawnProffesion; no operation writes it.
    std::uint8_t PlayerProffesion = 0;
    std::uint8_t Age = 25;
    /// No operation writes it.
    float Weight = 80.0f;
    float Hunger = 2000.0f;
    float Thirst = 1650.0f;
    int XpSkillPointLeft = 0;
    float Xp = 0.0f;
    int Days = 0;
    int ZombiesKilled = 0;
    int ContainersSearched = 0;
    int ItemsFound = 0;
    std::uint8_t Hours = 12;
    std::uint8_t Minutes = 0;
    std::uint8_t Weather = 0;
    std::uint8_t WeatherTime = 0;
    float SunBrightness = 1.25f;
    float RainToReachLimit = 0.0f;
    std::uint8_t StartedLocationsCount = 6;
    std::uint8_t ProceduralLocationsCount = 12;
    std::uint8_t Difficulty = 1;
    std::uint8_t Scenario = 0;
    bool IsInVehicle = false;
    std::vector<bool> ActiveSkills;
    /// x = level value, y = progress-bar fill 0..1.
    std::vector<Vec2> PassiveSkills;
    std::vector<std::string> RecipeBooks;
    std::vector<SaveItem> ItemsToSave;
    std::vector<SaveItem> EquippableItemsToSave;
    std::vector<BodyPartData> AllBodyPartsDataToSave;
    std::vector<SaveGroundItem> GroundItemsToSave;
    std::vector<SaveAI> AIToSave;
    std::vector<SaveVehicle> VehicleToSave;
    std::vector<CityData> SpawnedSitiesToSave;
    std::vector<SaveBuilding> BuildingsToSave;
    std::vector<ObjCode> WorldObjectToSaves;
    std::vector<ObjCode> ExternalLocationObjects;
    std::vector<GeneratedObjectToSave> SpawnedWorldObjectToSaves;
    std::vector<GeneratedObjectToSave> MovedWorldObjectToSaves;
    std::vector<Vec2i> TreesPositionToSave;
    /// The map's half-extent (MapLength). Declared last, written after
    /// PassiveSkills: the file's key order is set by the JSON field list.
    int MapSize = 300;

    // This game's additions, written after the record's own keys so files
    // without them load as before.
    /// The general-experience level; it cannot be derived from Xp, which
    /// counts only the progress within the current level.
    int PlayerLevel = 1;
    /// The tiredness bar (higher is more rested); the default is the bar's start.
    float Tiredness = 1000.0f;
};

/// Lifetime records (best values of any single game) and unlocked
/// achievements (the "Achievements" file).
struct SaveAchievementData {
    int MaxDaysSurvivedTotal = 0;
    int MaxDaysSurvivedNormal = 0;
    int MaxDaysSurvivedHard = 0;
    int MaxDaysSurvivedApoc = 0;
    int MaxZombiesKilled = 0;
    int MaxZombiesKilledNoWeap = 0;
    int MaxZombiesKilledMeleeWeap = 0;
    int MaxZombiesKilledRangeWeap = 0;
    int MaxZombiesKilledByCar = 0;
    int TotalContainersSearched = 0;
    int TotalItemsFound = 0;
    int ObjectsDisassembled = 0;
    float KmRun = 0.0f;
    float KCALConsumed = 0.0f;
    bool AchievementFindBigMilitaryBackpack = false;
    bool AchievementFindHeavyArmour = false;
    bool AchievementFindAllMilitaryClothes = false;
    bool AchievementFindNVG = false;
    bool AchievementUpgradeAthletics = false;
    bool AchievementUpgradeStrength = false;
    bool AchievementUpgradeFortitude = false;
    bool AchievementSurvive2DaysOnNormalDifficulty = false;
    bool AchievementSurvive2DaysOnHardDifficulty = false;
    bool AchievementSurvive2DaysOnApocalypticDifficulty = false;
    bool AchievementUpgradeAllActiveSkills = false;
};

/// One rebindable action's key (SDL-independent key name, e.g. "W", "Tab").
struct SavedKeyBinding {
    std::string Action;
    std::string Key;
};

/// The user's settings (the "Settings" file). The first eight keys are the
/// record's own; the ones after them are this game's additions, appended so
/// files without them load with the defaults.
struct SaveSettingsData {
    /// Decibels of the mixer parameters "MasterVolume", "GameVolume", "MusicVolume".
    float MainVolume = -10.0f;
    float GameVolume = -10.0f;
    float MusicVolume = -10.0f;
    int TargetFPS = 60;
    bool PCInput = false;
    bool DebugMode = false;
    bool UseFPSCounter = false;
    bool AutoDoors = true;

    /// Percent applied to every canvas, 80..150.
    int UiScale = 100;
    /// Overrides of the default key of an action; actions not listed keep theirs.
    std::vector<SavedKeyBinding> KeyBindings;
    /// The ad provider's application key and ad-unit identifiers.
    std::string AdAppKey = "dustward-house-ads";
    std::string AdUnitInterstitial = "interstitial-main";
    std::string AdUnitRewarded = "rewarded-main";
};

}  // namespace dw
