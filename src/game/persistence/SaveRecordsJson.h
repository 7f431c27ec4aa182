#pragma once
// The three records as JSON text, both ways. Writing: keys in field order,
// pretty-printed (four spaces), enums as integers, Vec2 as {"x", "y"}, floats in
// the shortest form that reads back to the same float, a non-finite float as 0.
// Reading is tolerant of age: a missing (or null) key keeps the constructor
// default, unknown keys are ignored, arrays take the file's length. It is strict
// about values: a wrong type, an integer outside its field's range or an unknown
// enum value fails the whole parse with a located message ("ItemsToSave[3].Amount:
// ..."), and `out` is left untouched. Reading never throws.
#include <string>
#include <string_view>

#include "game/persistence/SaveRecords.h"

namespace dw {

std::string SaveGameToJsonText(const SaveGameData& record);
std::string AchievementsToJsonText(const SaveAchievementData& record);
std::string SettingsToJsonText(const SaveSettingsData& record);

/// On failure `out` keeps its value and `error` says where and why.
bool ParseSaveGame(std::string_view text, SaveGameData& out, std::string& error);
bool ParseAchievements(std::string_view text, SaveAchievementData& out, std::string& error);
bool ParseSettings(std::string_view text, SaveSettingsData& out, std::string& error);

}  // namespace dw
