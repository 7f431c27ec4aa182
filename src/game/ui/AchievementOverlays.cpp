/*
 * Loads the overlays' content and builds them into a scene, joining them through the manager and
 * the controller. Both scene builds share one inner step, which creates the achievements screen
 * and stores its system in the manager; the game build then links that system to the running
 * counters, the facts and the notifier, and adds the frame counter and the ads. The achievement
 * system keeps the address of the content it is given, so that content must stay in place for as
 * long as the scene lives. Opening by name later goes through the global manager and controller.
 */
#include "game/ui/AchievementOverlays.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/GamepadNavigator.h"
#include "engine/ui/RectTransform.h"
#include "game/ads/AdsManager.h"
#include "game/ads/OfflineHouseAds.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/persistence/SaveLoadSystem.h"
#include "game/ui/AchievementScreen.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/Notifier.h"
#include "game/ui/OnScreenLog.h"

namespace dw {

namespace {

constexpr int kNormal = 2, kHard = 3, kApocalypse = 4;

AchievementSystem* BuildAchievements(Scene& scene, Manager& manager,
                                     const OverlayContent& content) {
    AchievementScreen* screen = CreateAchievementScreen(scene, content.achievements);
    manager.achievementSystem = screen->system;
    CreateOnScreenLog(scene);
    CreateGamepadNavigator(scene, "ui_slot_highlight");
    return screen->system.Get();
}

}  // namespace

OverlayContent LoadOverlayContent(const ContentSource& source, const ItemCatalogue* items,
                                  ContentErrors& errors) {
    OverlayContent out;
    out.achievements = AchievementContent::Load(source, items, errors);
    out.houseCards = HouseCardContent::Load(source, errors);
    out.fpsColors = LoadFpsColors(source, errors);
    return out;
}

void BuildMenuOverlays(Scene& scene, Manager& manager, const OverlayContent& content) {
    BuildAchievements(scene, manager, content);
}

void BuildGameOverlays(Scene& scene, Manager& manager, GameController& controller,
                       GameObject* hudRoot, const OverlayContent& content, Log& log) {
    AchievementSystem* system = BuildAchievements(scene, manager, content);
    system->inGame = true;
    // The system gets the address of the controller's own statistics, not a copy, so it reads the
    // counters as they change and must not be used after the controller is gone.
    system->running = &controller.statistics;
    system->ownedFacts = MakeGameAchievementFacts();
    // ownedFacts keeps the object alive and facts only points at it; replacing the first means
    // setting the second again.
    system->facts = system->ownedFacts.get();
    system->notifier = CreateNotifier(scene);
    if (auto* screen = system->gameObject().GetComponent<AchievementScreen>())
        screen->screens = controller.screens;

    if (hudRoot)
        controller.FPSCounter = CreateFpsCounter(*hudRoot, content.fpsColors)
                                    ->gameObject()
                                    .GetComponent<RectTransform>();

    HouseAdCard* card = CreateHouseAdCard(scene, content.houseCards);
    ObjectRef<HouseAdCard> shown(card);
    // Enabled only once it has its provider: enabling starts it.
    GameObject* holder = scene.CreateGameObject("AdsManager");
    holder->SetActive(false);
    auto* ads = holder->AddComponent<AdsManager>();
    // The card is captured as an ObjectRef, so a card that no longer exists reads as null. The
    // callback is then run at once, because the caller would otherwise never learn that the ad is
    // over.
    ads->provider = std::make_unique<OfflineHouseAds>(log, [shown](std::function<void()> closed) {
        if (HouseAdCard* c = shown.Get())
            c->ShowCard(std::move(closed));
        else if (closed)
            closed();
    });
    holder->SetActive(true);
    controller.adsManager = ads;
}

bool IsOverlayName(std::string_view name) {
    // These names must match the branches of OpenOverlay, which does nothing for a name it does
    // not know.
    for (std::string_view known : {"achievements", "ad", "fps", "log", "notice"})
        if (name == known) return true;
    return false;
}

void OpenOverlay(std::string_view name) {
    GameController* game = GameController::instance;
    if (name == "achievements") OpenAchievements();
    if (name == "ad" && game && game->adsManager) game->adsManager->ShowIntersitialAd();
    if (name == "fps") {
        // The static flag is set even with no game running; a running game is also told to apply
        // it at once.
        GameController::statics.UseFPSCounter = true;
        if (game) game->UpdateFPSCounter();
    }
    if (name == "log") GameController::statics.DebugMode = true;
    if (name == "notice") {
        const Manager* manager = Manager::instance;
        const AchievementSystem* system = manager ? manager->achievementSystem.Get() : nullptr;
        // The notifier is reached through the achievement system. BuildMenuOverlays links none, so
        // each step tolerates null.
        if (NotifierSystem* notifier = system ? system->notifier.Get() : nullptr)
            notifier->SendNotification("Achievement made!");
    }
}

// The total rises on any difficulty. With number 3, DaysSurvived and DaysSurvivedHard both go up
// by one; with number 1, DaysSurvived alone does.
void CountSurvivedDay(RunStatistics& s, int difficultyNumber) {
    ++s.DaysSurvived;
    if (difficultyNumber == kNormal) ++s.DaysSurvivedNormal;
    if (difficultyNumber == kHard) ++s.DaysSurvivedHard;
    if (difficultyNumber == kApocalypse) ++s.DaysSurvivedApoc;
}

}  // namespace dw
