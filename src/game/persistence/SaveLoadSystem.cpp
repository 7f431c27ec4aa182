// Placeholder bodies: the file handling is being written on its own branch.
#include "game/persistence/SaveLoadSystem.h"

#include "game/core/GameController.h"

namespace dw {

void SaveLoadSystem::InitSaveSystem(Storage*, Log*) {}
bool SaveLoadSystem::IsSaveExists() {
    return false;
}
bool SaveLoadSystem::IsAchievementDataExists() {
    return false;
}
bool SaveLoadSystem::IsSettingsExists() {
    return false;
}
void SaveLoadSystem::DeleteSave() {}
void SaveLoadSystem::DeleteAchievements() {}
void SaveLoadSystem::DeleteSettings() {}
void SaveLoadSystem::NewGame() {
    GameController::saveGameData = SaveGameData{};
}
void SaveLoadSystem::NewAchievementData() {
    GameController::saveAchievementData = SaveAchievementData{};
}
void SaveLoadSystem::NewSettings() {
    GameController::saveSettingsData = SaveSettingsData{};
}
bool SaveLoadSystem::LoadAchievements() {
    return false;
}
bool SaveLoadSystem::LoadSetting() {
    return false;
}
bool SaveLoadSystem::SaveAchievements() {
    return false;
}
bool SaveLoadSystem::SaveSettings() {
    return false;
}
std::string SaveLoadSystem::Encrypt(std::string_view text) {
    return std::string(text);
}
std::string SaveLoadSystem::Decrypt(std::string_view text) {
    return std::string(text);
}

}  // namespace dw
