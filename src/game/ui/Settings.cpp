/*
 * Applies settings and keeps their lasting copies in step. A setter puts its value where it takes
 * effect, be it the mixer, the controller's statics or the settings record, and for some settings
 * asks the running game's controller to update as well. The setters do not write the file, so a
 * caller that wants a change to last follows with StoreSettings. For keys the record leads, and
 * the running player's table is rebuilt from it.
 */
#include "game/ui/Settings.h"

#include <algorithm>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/KeyNames.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/EventSystem.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/player/KeyBindings.h"
#include "game/player/Player.h"

namespace dw {

namespace {

constexpr int kUnlimitedFps = 999999;

GameStatics& Live() {
    return GameController::statics;
}

SaveSettingsData& Record() {
    return GameController::saveSettingsData;
}

/// The running game's controller, when the game scene is the current one.
GameController* InGame() {
    if (!Manager::instance || !Manager::instance->IsInGame) return nullptr;
    return GameController::instance;
}

}  // namespace

void Settings::ChangeMainSound(Engine& engine, float volume) {
    engine.audio().mixer().SetFloat(kMasterVolume, volume);
}

void Settings::ChangeGameSound(Engine& engine, float volume) {
    engine.audio().mixer().SetFloat(kGameVolume, volume);
}

void Settings::ChangeMusicSound(Engine& engine, float volume) {
    engine.audio().mixer().SetFloat(kMusicVolume, volume);
}

void Settings::ChangeTargetFPS(Engine& engine, int index) {
    static constexpr int kChoices[] = {30, 60, 120};
    // The index is a place in the settings screen's frame rate list, so the two orders must match;
    // that list's fourth entry, index 3, falls past the table and lifts the cap.
    const int fps = index >= 0 && index < 3 ? kChoices[index] : kUnlimitedFps;
    Live().TargetFPS = fps;
    engine.SetTargetFrameRate(fps);
}

void Settings::ChangeFPSCounterVisibility(bool newVal) {
    Live().UseFPSCounter = newVal;
    if (GameController* c = InGame()) c->UpdateFPSCounter();
}

void Settings::SetDebugMode(bool enabled) {
    Live().DebugMode = enabled;
    if (GameController* c = InGame()) c->UpdateDebugMode();
}

void Settings::SetPCInput(bool newValue) {
    Live().PCController = newValue;
    if (GameController* c = InGame()) {
        c->UpdateInputType();
        c->UpdateFPSCounter();
    }
}

void Settings::SetAutoDoors(bool newValue) {
    Live().AutoDoors = newValue;
    if (GameController* c = InGame()) c->UpdateAutoDoors();
}

void Settings::SetUiScale(Engine& engine, int percent) {
    // Asking for 200 records 150 and sends 1.5: the record holds the clamped percentage, the event
    // system gets a factor.
    Record().UiScale = std::clamp(percent, kMinUiScale, kMaxUiScale);
    engine.eventSystem().SetUiScale(static_cast<float>(Record().UiScale) / 100.0f);
}

void Settings::ResetSettings(Engine& engine) {
    const SaveSettingsData defaults;
    ChangeMainSound(engine, defaults.MainVolume);
    ChangeGameSound(engine, defaults.GameVolume);
    ChangeMusicSound(engine, defaults.MusicVolume);
    ChangeFPSCounterVisibility(defaults.UseFPSCounter);
    SetDebugMode(defaults.DebugMode);
    // ChangeTargetFPS takes a list index, not a rate, so the default rate is turned into one
    // first.
    ChangeTargetFPS(engine, GameController::TargetFPSDropdownIndex(defaults.TargetFPS));
    SetPCInput(defaults.PCInput);
    SetAutoDoors(defaults.AutoDoors);
    SetUiScale(engine, defaults.UiScale);
    ResetKeys();
}

// Null without a controller or a player. The pointer leads into the player, so fetch it afresh for
// each use rather than keeping it.
KeyBindings* Settings::LiveKeys() {
    if (GameController* c = GameController::instance)
        if (Player* p = c->player.Get()) return &p->keys;
    return nullptr;
}

bool Settings::RebindKey(const std::string& action, const std::string& keyName) {
    // The record's keys are the lasting ones; a running game's table follows them.
    KeyBindings keys;
    keys.ApplySaved(Record().KeyBindings);
    const std::optional<PlayerAction> which = ActionFromName(action);
    // The change is tried on a local table, so a refused key or an unknown action leaves the
    // record and the live keys as they were. The test of `which` comes first because it may hold
    // no action to read.
    if (!which || !keys.SetKey(*which, KeyFromName(keyName))) return false;
    Record().KeyBindings = keys.Saved();
    if (KeyBindings* live = LiveKeys()) {
        // Back to the defaults first, so that a key changed earlier but absent from the record
        // does not linger.
        live->ResetKeys();
        live->ApplySaved(Record().KeyBindings);
    }
    return true;
}

void Settings::ResetKeys() {
    Record().KeyBindings.clear();
    if (KeyBindings* live = LiveKeys()) live->ResetKeys();
}

void Settings::ApplyRecordExtras(Engine& engine) {
    // Passing the record's own scale through the setter also clamps a value that was out of bounds
    // in the record.
    SetUiScale(engine, Record().UiScale);
    if (KeyBindings* live = LiveKeys()) {
        live->ResetKeys();
        live->ApplySaved(Record().KeyBindings);
    }
}

void Settings::StoreSettings() { SaveLoadSystem::SaveSettings(); }

void Settings::LoadSettingsAtStart(Engine& engine) {
    // The scene's start-up has read the file (or made a fresh record, a
    // damaged file set aside); what the record alone carries is applied here.
    ApplyRecordExtras(engine);
}

void Settings::LoadSettingsFromButton(Engine& engine) {
    if (!SaveLoadSystem::IsSettingsExists()) return;
    SaveLoadSystem::LoadSetting();
    ApplyRecordExtras(engine);
    if (GameController* c = InGame()) {
        c->UpdateInputType();
        c->UpdateDebugMode();
        c->UpdateFPSCounter();
        c->UpdateAutoDoors();
    }
}

void Settings::DeleteSaveFromButton(bool isInGame) {
    // The manager's way drops the save of the storage the scenes were given.
    if (Manager::instance && Manager::instance->deleteSave)
        Manager::instance->deleteSave();
    else
        SaveLoadSystem::DeleteSave();
    if (!isInGame && Manager::instance) Manager::instance->UpdateContinueButton();
}

void Settings::DeleteSettingsFromButton(Engine& engine) {
    SaveLoadSystem::DeleteSettings();
    // The reset must come before the store, which would otherwise write the old live values into
    // the new file.
    ResetSettings(engine);
    StoreSettings();
}

void Settings::DeleteAchievementsFromButton() {
    SaveLoadSystem::DeleteAchievements();
}

}  // namespace dw
