/*
 * Builds filled save, achievement and settings records for other tests to write out and read back.
 * The save record is put together from numbered items, so items in different lists can be told
 * apart by ID. Each call returns a new record by value, so a test may change its copy freely.
 * RecordsJsonTest checks some of these values and positions directly, so a change here may need
 * one there.
 */
#pragma once
// Records with a value of its own in every field, awkward ones included (the
// float extremes, quotes and control characters in strings, every enum value),
// for the round-trip and file tests.
#include <cfloat>
#include <climits>
#include <string>

#include "game/persistence/SaveRecords.h"

namespace dw::test {

inline SaveItem FilledItem(int seed) {
    SaveItem item;
    item.ID = "item-" + std::to_string(seed);
    // Odd seeds take the lowest 16-bit value and even ones the highest, so seeds 1 and 2 together
    // cover both ends.
    item.Amount = static_cast<std::int16_t>(seed % 2 ? -32768 : 32767);
    item.Durability = 0.1f * static_cast<float>(seed);
    // Rounds to the smallest float above zero, which is lost if a step flushes tiny values to
    // zero.
    item.Wetness = 1e-45f;
    item.Dirtyness = FLT_MAX;
    item.Ammo = {"round \"a\"", "round\\b", "\n\t\x01"};
    item.LiquidID = "water \u00e9\u4e2d\U0001F600";
    item.LiquidAmount = -0.3333333f;
    return item;
}

inline SaveGameData FilledSaveGame() {
    // The 5 sets how many tree positions the record starts with; the two assigned further down
    // replace them.
    SaveGameData r(5);
    r.GameVersion = "0.1.7";
    r.PlayerPosition = {-123.456f, 7.25e6f};
    r.Name = "Ann \"Dusty\" O'Hara";
    r.PlayerProffesion = 3;
    r.Age = 255;
    r.Weight = 61.7f;
    r.Hunger = 1234.5678f;
    r.Thirst = 0.0001f;
    r.XpSkillPointLeft = INT_MAX;
    r.Xp = 98765.43f;
    r.Days = INT_MIN;
    r.ZombiesKilled = 11;
    r.ContainersSearched = 12;
    r.ItemsFound = 13;
    r.Hours = 23;
    r.Minutes = 59;
    r.Weather = 2;
    r.WeatherTime = 200;
    r.SunBrightness = 0.3f;
    r.RainToReachLimit = 0.7f;
    r.StartedLocationsCount = 4;
    r.ProceduralLocationsCount = 9;
    r.Difficulty = 4;
    r.Scenario = 3;
    r.IsInVehicle = true;
    // Shorter than the 24 entries of a fresh record, so a reader that kept the default length
    // would be noticed.
    r.ActiveSkills = {true, false, true};
    r.PassiveSkills = {{3.0f, 0.5f}, {7.0f, 0.99f}};
    r.MapSize = 400;
    r.RecipeBooks = {"", "book-1", ""};
    // The empty item comes first, so the filled ones sit at index 1 and 2, where the tests look
    // for them.
    r.ItemsToSave = {SaveItem{}, FilledItem(1), FilledItem(2)};
    r.EquippableItemsToSave = {FilledItem(3)};
    r.AllBodyPartsDataToSave = {BodyPartData{55.5f, {{"bleed", 2, 1}, {"flu", 0, 0}}},
                                BodyPartData{100.0f, {}}};
    r.GroundItemsToSave = {SaveGroundItem{FilledItem(4), {1.5f, -2.5f}}};
    r.AIToSave = {SaveAI{7, 33.3f, 1.1f, {10.0f, 20.0f}}};
    r.VehicleToSave = {
        SaveVehicle{"car-2", {5, 6}, {0.0f, -1.0f}, 59.9f, 12.5f, 1, 2, 3, 4, 5, 6, 7}};
    r.SpawnedSitiesToSave = {CityData{{100, 200}, 2, CitySize::UltraSmall, {0, 255, 17}},
                             CityData{{-5, 5}, 0, CitySize::UltraLarge, {}}};
    r.BuildingsToSave = {SaveBuilding{5, 1, 3, {40.0f, 41.0f}}};
    // Listed in the order of their numbers, which the tests expect to be written as 0, 1, 2, 3.
    r.WorldObjectToSaves = {ObjCode::Default, ObjCode::Looted, ObjCode::LockedDoor,
                            ObjCode::Destroyed};
    r.ExternalLocationObjects = {ObjCode::Destroyed};
    r.SpawnedWorldObjectToSaves = {GeneratedObjectToSave{"chair", {1, 2}, 1}};
    r.MovedWorldObjectToSaves = {GeneratedObjectToSave{"table", {-3, 4}, 3}};
    r.TreesPositionToSave = {{INT_MIN, INT_MAX}, {0, -1}};
    r.PlayerLevel = 17;
    r.Tiredness = 12.75f;
    return r;
}

inline SaveAchievementData FilledAchievements() {
    SaveAchievementData r;
    // The counters run from 1 to 12, so two fields mixed up in writing or reading would change the
    // text.
    r.MaxDaysSurvivedTotal = 1;
    r.MaxDaysSurvivedNormal = 2;
    r.MaxDaysSurvivedHard = 3;
    r.MaxDaysSurvivedApoc = 4;
    r.MaxZombiesKilled = 5;
    r.MaxZombiesKilledNoWeap = 6;
    r.MaxZombiesKilledMeleeWeap = 7;
    r.MaxZombiesKilledRangeWeap = 8;
    r.MaxZombiesKilledByCar = 9;
    r.TotalContainersSearched = 10;
    r.TotalItemsFound = 11;
    r.ObjectsDisassembled = 12;
    r.KmRun = 3.14159f;
    r.KCALConsumed = 250000.5f;
    r.AchievementFindBigMilitaryBackpack = true;
    r.AchievementFindAllMilitaryClothes = true;
    r.AchievementUpgradeAthletics = true;
    r.AchievementUpgradeFortitude = true;
    r.AchievementSurvive2DaysOnHardDifficulty = true;
    r.AchievementUpgradeAllActiveSkills = true;
    return r;
}

inline SaveSettingsData FilledSettings() {
    SaveSettingsData r;
    r.MainVolume = -80.0f;
    r.GameVolume = 0.0f;
    r.MusicVolume = -12.5f;
    r.TargetFPS = 30;
    r.PCInput = true;
    r.DebugMode = true;
    r.UseFPSCounter = true;
    r.AutoDoors = false;
    r.UiScale = 125;
    r.KeyBindings = {{"Inventory", "Tab"}, {"Up", "W"}};
    r.AdAppKey = "k";
    r.AdUnitInterstitial = "i";
    r.AdUnitRewarded = "r";
    return r;
}

}  // namespace dw::test
