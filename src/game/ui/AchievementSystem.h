#pragma once
// The achievements of one scene (the menu's or the game's, reached through
// Manager::achievementSystem): the record texts and the tiles of the
// achievements panel, kept in step with the lifetime record
// (GameController::saveAchievementData). Each update raises the records the
// running game beats, unlocks what the records and the game's state earn
// (with a notice the first time in a scene) and writes the achievements file.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/RunStatistics.h"
#include "game/ui/AchievementRules.h"

namespace dw {

class NotifierSystem;
class Text;

/// One achievement's tile: locked while its Blocker shows.
class AchievementBlock : public Component {
public:
    ObjectRef<GameObject> Blocker;
    ObjectRef<GameObject> DoneImage;
    ObjectRef<GameObject> UnDoneImage;

    void Block();
    /// Unlocks the tile; a tile that was locked sends "Achievement made!" when
    /// `SendNotification` is set. True when it sent it.
    bool Unlock(bool SendNotification, NotifierSystem* notifier);
    bool isLocked() const { return Blocker && Blocker->activeSelf(); }

    const char* TypeName() const override { return "AchievementBlock"; }
};

class AchievementSystem : public Component {
public:
    const AchievementContent* content = nullptr;
    /// The running counters of the game (GameController::statistics); null in
    /// the menu, where nothing runs and every counter reads 0.
    RunStatistics* running = nullptr;
    /// What the state achievements read of the running game; null in the menu.
    const AchievementFacts* facts = nullptr;
    std::unique_ptr<AchievementFacts> ownedFacts;
    std::array<ObjectRef<Text>, kAchievementRecordCount> recordTexts;
    /// One tile per achievement, in content order.
    std::vector<ObjectRef<AchievementBlock>> AllAchievements;
    ObjectRef<NotifierSystem> notifier;
    /// Set for the game scene's system: its start-up calls Init, the menu's InitForManager.
    bool inGame = false;

    /// Every tile locked (scene start of the game, and of the menu).
    void Init();
    void InitForManager() { Init(); }
    /// The zero texts, for a fresh record.
    void ResetAchievementPanel();
    /// The texts from the stored record, then an update without notices.
    void LoadAchievementPanel();
    void UpdateAchievementSystem(bool SendNotification);
    int UnlockedCount() const;

    /// The scene's start-up: tiles locked, then the achievements file read
    /// (a damaged one is replaced by a fresh record, never stopping the game)
    /// or a fresh record made.
    void Start() override;
    const char* TypeName() const override { return "AchievementSystem"; }

private:
    /// The records as last written: kills, pick-ups and meals update them
    /// often, and the file is written only when they changed.
    std::string lastWritten_;
};

/// UpdateAchievementSystem on the current scene's system, if there is one.
void UpdateAchievementsOfScene(bool SendNotification);

/// The unlocked tiles of the current scene's system; 0 without one.
int UnlockedAchievementsOfScene();

/// The achievement facts of the running game (GameController::instance).
std::unique_ptr<AchievementFacts> MakeGameAchievementFacts();

}  // namespace dw
