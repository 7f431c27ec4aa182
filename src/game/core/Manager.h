#pragma once
// The small controller present in both scenes: it opens the game scene (with
// its loading progress), starts a new game, returns to the menu, and in the
// menu scene decides whether a game can be continued.
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

struct SaveFileResult;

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
    /// Whether a continue is possible: true while a readable game save exists.
    std::function<bool()> saveExists;
    /// Why the save on disk cannot be continued ("" when there is none or it is
    /// fine): a damaged file is kept and the menu says so beside Continue.
    std::string saveProblem;
    /// The version the save was written by ("" without a readable save).
    std::string savedGameVersion;
    /// Drops the game save (a new game starts from nothing).
    std::function<void()> deleteSave;
    /// Writes the running game to the save (leaving for the menu does).
    std::function<void()> saveGame;
    /// Waits until a save being written has reached the disk.
    std::function<void()> waitForSave;
    /// The achievement records brought up to date (with notifications) before a save.
    std::function<void()> updateAchievements;
    /// The scene's achievements panel and records.
    ObjectRef<AchievementSystem> achievementSystem;
    /// Called when the continue button's state is decided (menu scene only).
    std::function<void(bool interactable)> onContinueButton;
    /// Says how a background save ended (on the game thread, from Update).
    std::function<void(const SaveFileResult&)> onSaveFinished;
    /// How the last save ended (written, or why not), and how many have ended:
    /// a screen that asked for a save watches the count.
    bool lastSaveOk = false;
    std::string lastSaveReport;
    int savesReported = 0;
    /// Records how a save ended and says so (onSaveFinished).
    void ReportSave(const SaveFileResult& result);

    void Start() override;
    /// Reports finished background saves (their log lines) on the game thread.
    void Update() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Manager"; }

    /// Loads the game scene asynchronously; progress() follows it.
    void OpenGameScene();
    /// Starts a new game: the save (if any) is dropped first, then OpenGameScene.
    void CreateNewGameScene();
    /// Leaves the game for the menu scene, with the safety block on; saves it
    /// first unless the player has died (a dead run is never written back) and
    /// waits for the write.
    void CloseGameScene();
    /// The in-game save: the achievement records brought up to date, then the
    /// game handed to the save writer (the in-game menu keeps its button off
    /// until ReportSave says how the write ended).
    void SaveGameForButton();
    /// The continue button is interactive exactly when a game save exists.
    void UpdateContinueButton();
    /// Ends the application; it does not save, it only turns the safety block
    /// on and lets a save already being written finish.
    void QuitApplication();

    /// The game scene's load in flight, or null.
    const std::shared_ptr<AsyncOperation>& loading() const { return loading_; }

private:
    std::shared_ptr<AsyncOperation> loading_;
};

}  // namespace dw
