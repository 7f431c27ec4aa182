/*
 * Keeps a scene's achievement tiles and record texts in step with the saved achievement record.
 * Start locks the tiles, then fills the texts from the stored record or with zeros. Later updates
 * go through UpdateAchievementSystem, which raises records, rewrites the texts of those it raised,
 * unlocks the tiles whose rules hold and saves when the record's JSON differs from the last text
 * saved. The record is static in GameController, so a system owns only its display and that last
 * text.
 */
#include "game/ui/AchievementSystem.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/items/ItemCatalogue.h"
#include "game/items/PlayerInventory.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/persistence/SaveRecordsJson.h"
#include "game/skills/SkillsContent.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/Notifier.h"

namespace dw {

namespace {

constexpr const char* kAchievementMade = "Achievement made!";

// Looks the game up through GameController::instance on each call and keeps no pointer between
// calls, so it can be made before the game is ready. Until then its answers are 0 or false.
class GameAchievementFacts final : public AchievementFacts {
public:
    float PassiveSkillValue(std::string_view skill) const override {
        const GameController* game = GameController::instance;
        const SkillsPanel* skills = game ? game->skillPanel.Get() : nullptr;
        if (!skills) return 0.0f;
        // The name's index is also the skill's index in AllPassiveSkills, so the two arrays must
        // keep the same order. An unknown name gives 0.
        for (std::size_t i = 0; i < kPassiveSkillNames.size(); ++i)
            if (kPassiveSkillNames[i] == skill) return skills->AllPassiveSkills[i].Value;
        return 0.0f;
    }
    bool AllActiveSkillsResearched() const override {
        const GameController* game = GameController::instance;
        const SkillsPanel* skills = game ? game->skillPanel.Get() : nullptr;
        return skills && skills->IsReserchedAllActiveSkills();
    }
    int OwnedCount(std::string_view itemId) const override {
        GameController* game = GameController::instance;
        if (!game || !game->catalogue || !game->playerInventory) return 0;
        const Item* item = game->catalogue->FindItem(itemId);
        return item ? game->playerInventory->inventory().ItemCount(*item, true) : 0;
    }
};

}  // namespace

void AchievementBlock::Block() {
    if (Blocker) Blocker->SetActive(true);
    if (DoneImage) DoneImage->SetActive(false);
    if (UnDoneImage) UnDoneImage->SetActive(true);
}

bool AchievementBlock::Unlock(bool SendNotification, NotifierSystem* notifier) {
    // Must be read before the Blocker is hidden below, since isLocked looks at it. A second Unlock
    // therefore finds the tile open and sends nothing.
    const bool notify = SendNotification && isLocked();
    if (notify && notifier) notifier->SendNotification(kAchievementMade);
    if (Blocker) Blocker->SetActive(false);
    if (DoneImage) DoneImage->SetActive(true);
    if (UnDoneImage) UnDoneImage->SetActive(false);
    return notify;
}

void AchievementSystem::Init() {
    for (auto& tile : AllAchievements)
        if (AchievementBlock* block = tile.Get()) block->Block();
}

void AchievementSystem::ResetAchievementPanel() {
    // The index doubles as the AchievementRecord value, so recordTexts must follow the order of
    // that enum.
    for (std::size_t i = 0; i < recordTexts.size(); ++i)
        if (Text* text = recordTexts[i].Get())
            text->text = RecordText(static_cast<AchievementRecord>(i), 0.0f);
}

void AchievementSystem::LoadAchievementPanel() {
    const SaveAchievementData& stored = GameController::saveAchievementData;
    for (std::size_t i = 0; i < recordTexts.size(); ++i) {
        const auto record = static_cast<AchievementRecord>(i);
        if (Text* text = recordTexts[i].Get())
            text->text = RecordText(record, StoredRecord(stored, record));
    }
    // Start has locked the tiles just before; this opens the ones already earned, silently, so old
    // achievements are not announced again.
    UpdateAchievementSystem(false);
}

void AchievementSystem::UpdateAchievementSystem(bool SendNotification) {
    if (!GameController::statics.UseAchivementSystem) return;
    SaveAchievementData& stored = GameController::saveAchievementData;
    const RunStatistics none;
    for (AchievementRecord record : RaiseRecords(stored, running ? *running : none))
        if (Text* text = recordTexts[static_cast<std::size_t>(record)].Get())
            text->text = RecordText(record, StoredRecord(stored, record));
    if (content) {
        const std::vector<bool> holds = EvaluateAchievements(content->achievements, stored, facts);
        // Results and tiles are matched by position, and the shorter of the two lists ends the
        // loop. Tiles are only opened here: one whose rule stops holding stays open until the next
        // Init.
        for (std::size_t i = 0; i < holds.size() && i < AllAchievements.size(); ++i)
            if (AchievementBlock* block = AllAchievements[i].Get(); block && holds[i])
                block->Unlock(SendNotification, notifier.Get());
    }
    std::string text = AchievementsToJsonText(stored);
    if (text == lastWritten_) return;
    // The text is remembered only after a successful save, so a failed write is tried again at the
    // next update even if nothing has changed since.
    if (SaveLoadSystem::SaveAchievements()) lastWritten_ = std::move(text);
}

int AchievementSystem::UnlockedCount() const {
    int count = 0;
    for (const auto& tile : AllAchievements)
        if (const AchievementBlock* block = tile.Get(); block && !block->isLocked()) ++count;
    return count;
}

void AchievementSystem::Start() {
    // Locking has to come first: LoadAchievementPanel ends by unlocking the earned tiles, and a
    // later Init would close them again.
    if (inGame)
        Init();
    else
        InitForManager();
    // The scene's start-up has read the file into the record, or made a fresh
    // one (a damaged file is set aside, so it no longer exists).
    if (SaveLoadSystem::IsAchievementDataExists())
        LoadAchievementPanel();
    else
        ResetAchievementPanel();
}

void UpdateAchievementsOfScene(bool SendNotification) {
    if (Manager* manager = Manager::instance)
        if (AchievementSystem* system = manager->achievementSystem.Get())
            system->UpdateAchievementSystem(SendNotification);
}

int UnlockedAchievementsOfScene() {
    const Manager* manager = Manager::instance;
    const AchievementSystem* system = manager ? manager->achievementSystem.Get() : nullptr;
    return system ? system->UnlockedCount() : 0;
}

std::unique_ptr<AchievementFacts> MakeGameAchievementFacts() {
    return std::make_unique<GameAchievementFacts>();
}

}  // namespace dw
