#pragma once
// The small controller present in both scenes: it opens the game scene (with
// its loading progress), starts a new game, returns to the menu, and in the
// menu scene decides whether a game can be continued.
#include <functional>
#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class AchievementSystem;
struct AsyncOperation;

class Manager : public Component {
public:
    static constexpr int kMenuScene = 0;
    static constexpr int kGameScene = 1;

    /// The manager of the current scene; null between scenes.
    static inline Manager* instance = nullptr;

    /// False on the menu scene's manager, true on the game scene's.
    bool IsInGame = false;
    /// Whether a continue is possible: true while a game save exists. Until the
    /// save storage is wired nothing is ever saved, so there is none.
    std::function<bool()> saveExists;
    /// Drops the game save (a new game starts from nothing).
    std::function<void()> deleteSave;
    /// Writes the running game to the save (leaving for the menu does).
    std::function<void()> saveGame;
    /// The scene's achievements panel and records.
    ObjectRef<AchievementSystem> achievementSystem;
    /// Called when the continue button's state is decided (menu scene only).
    std::function<void(bool interactable)> onContinueButton;

    void Start() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Manager"; }

    /// Loads the game scene asynchronously; progress() follows it.
    void OpenGameScene();
    /// Starts a new game: the save (if any) is dropped first, then OpenGameScene.
    void CreateNewGameScene();
    /// Leaves the game for the menu scene, with the safety block on; saves it
    /// first unless the player has died (a dead run is never written back).
    void CloseGameScene();
    /// The continue button is interactive exactly when a game save exists.
    void UpdateContinueButton();
    /// Ends the application; it does not save, it only turns the safety block on.
    void QuitApplication();

    /// The game scene's load in flight, or null.
    const std::shared_ptr<AsyncOperation>& loading() const { return loading_; }

private:
    std::shared_ptr<AsyncOperation> loading_;
};

}  // namespace dw
