#pragma once
// The settings and what they change at once: the three mixer volumes, the
// frame cap, the control scheme, debug mode, the frame counter, automatic
// doors, the interface scale and the keys. They live in the game controller's
// statics, the mixer, the event system (interface scale) and the settings
// record (keys); StoreSettings writes them to the settings file. In the game
// scene (Manager::IsInGame) the game controller shows each change at once.
#include <string>

namespace dw {

class Engine;
class KeyBindings;

class Settings {
public:
    static constexpr const char* kMasterVolume = "MasterVolume";
    static constexpr const char* kGameVolume = "GameVolume";
    static constexpr const char* kMusicVolume = "MusicVolume";
    /// Percent bounds of the interface scale.
    static constexpr int kMinUiScale = 80, kMaxUiScale = 150;

    static void ChangeMainSound(Engine& engine, float volume);
    static void ChangeGameSound(Engine& engine, float volume);
    static void ChangeMusicSound(Engine& engine, float volume);
    /// Index 0: 30, 1: 60, 2: 120, any other: 999999 (no cap).
    static void ChangeTargetFPS(Engine& engine, int index);
    static void ChangeFPSCounterVisibility(bool newVal);
    static void SetDebugMode(bool enabled);
    static void SetPCInput(bool newValue);
    static void SetAutoDoors(bool newValue);
    /// Percent, clamped to 80..150; every canvas follows at once.
    static void SetUiScale(Engine& engine, int percent);
    /// The defaults of a fresh settings record, applied.
    static void ResetSettings(Engine& engine);

    /// The live keys the game reads: the player's, when a game runs.
    static KeyBindings* LiveKeys();
    /// Gives a rebindable action (by its settings name) a key; false when refused.
    static bool RebindKey(const std::string& action, const std::string& keyName);
    static void ResetKeys();

    /// Applies what the settings record holds beyond the settings file's own
    /// keys: the interface scale (to the event system) and the keys (to the live table).
    static void ApplyRecordExtras(Engine& engine);
    /// Writes the settings file from the live settings. The interface scale and
    /// keys are kept in the record even when writing starts from a fresh one.
    static void StoreSettings();
    /// Reads the settings file when there is one (else a fresh record) and applies it.
    static void LoadSettingsAtStart(Engine& engine);

    // The buttons of the settings screen.
    static void LoadSettingsFromButton(Engine& engine);
    /// Outside the game the menu's Continue button follows.
    static void DeleteSaveFromButton(bool isInGame);
    static void DeleteSettingsFromButton(Engine& engine);
    static void DeleteAchievementsFromButton();
};

}  // namespace dw
