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
    SaveLoadSystem::PollSave();
}

void Manager::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void Manager::OpenGameScene() {
    if (loading_) return;  // a second click while loading changes nothing
    loading_ = engine().scenes().LoadSceneAsync(kGameScene);
}

void Manager::CreateNewGameScene() {
    if (loading_) return;
    if (deleteSave) deleteSave();
    OpenGameScene();
}

void Manager::CloseGameScene() {
    GameController::TurnOnSafetyBlock();
    const GameController* game = GameController::instance;
    if (saveGame && !(game && game->IsPlayerDead())) saveGame();
    SaveLoadSystem::WaitForSave();
    GameController::ResetDebugScales(engine());
    engine().scenes().LoadScene(kMenuScene);
}

void Manager::UpdateContinueButton() {
    bool exists = saveExists && saveExists();
    if (onContinueButton) onContinueButton(exists);
}

void Manager::QuitApplication() {
    GameController::TurnOnSafetyBlock();
    // Quitting does not save, but a save already handed over is finished.
    SaveLoadSystem::WaitForSave();
    SaveLoadSystem::PollSave();
    engine().RequestQuit();
}

}  // namespace dw
