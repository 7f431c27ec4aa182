/*
 * Moves the application between the menu and game scenes and reports how background saves ended.
 * Work on the save file goes through optional callbacks, each tested before its call, so an unset
 * one is skipped. Update polls for a finished save and passes it to ReportSave.
 */
#include "game/core/Manager.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameController.h"
#include "game/persistence/SaveLoadSystem.h"

namespace dw {

void Manager::Start() {
    instance = this;
    engine().SetTargetFrameRate(GameController::statics.TargetFPS);
    if (IsInGame) return;
    UpdateContinueButton();
}

void Manager::Update() {
    if (std::optional<SaveFileResult> done = SaveLoadSystem::PollSave()) ReportSave(*done);
}

void Manager::ReportSave(const SaveFileResult& result) {
    // The fields are updated before the callback runs, so a listener reading them sees this save's
    // outcome.
    lastSaveOk = result.ok;
    lastSaveReport = result.ok ? std::string() : result.reason;
    ++savesReported;
    if (onSaveFinished) onSaveFinished(result);
}

void Manager::OnDestroy() {
    // Clears the pointer only if it still refers to this manager, so one that started in the
    // meantime stays registered.
    if (instance == this) instance = nullptr;
}

void Manager::OpenGameScene() {
    if (loading_) return;  // a second click while loading changes nothing
    loading_ = engine().scenes().LoadSceneAsync(kGameScene);
}

void Manager::CreateNewGameScene() {
    // Checked here as well as in OpenGameScene, because otherwise a second click would delete the
    // save while the scene loads.
    if (loading_) return;
    if (deleteSave) deleteSave();
    OpenGameScene();
}

void Manager::CloseGameScene() {
    GameController::TurnOnSafetyBlock();
    const GameController* game = GameController::instance;
    // A missing game controller counts as not dead, so the save callbacks still run.
    if (!(game && game->IsPlayerDead())) {
        if (updateAchievements) updateAchievements();
        if (saveGame) saveGame();
    }
    // The menu's Continue reads the file this save is writing.
    if (waitForSave) waitForSave();
    GameController::ResetDebugScales(engine());
    engine().scenes().LoadScene(kMenuScene);
}

void Manager::UpdateContinueButton() {
    bool exists = saveExists && saveExists();
    if (onContinueButton) onContinueButton(exists);
}

void Manager::SaveGameForButton() {
    if (updateAchievements) updateAchievements();
    if (saveGame) saveGame();
}

void Manager::QuitApplication() {
    GameController::TurnOnSafetyBlock();
    // Quitting does not save, but a save already handed over is finished.
    if (waitForSave) waitForSave();
    engine().RequestQuit();
}

}  // namespace dw
