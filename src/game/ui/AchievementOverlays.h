#pragma once
// What the achievements, the notices, the diagnostics overlays, the ads and
// the gamepad focus add to the two scenes, built in one place so the scene
// builders make one call each.
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "game/ads/HouseAdCard.h"
#include "game/ui/AchievementRules.h"
#include "game/ui/FpsCounter.h"

namespace dw {

class ContentSource;

class GameController;
class GameObject;
class ItemCatalogue;
class Log;
class Manager;
class Scene;
class Storage;

struct OverlayContent {
    AchievementContent achievements;
    HouseCardContent houseCards;
    std::vector<FPSColor> fpsColors;
};

OverlayContent LoadOverlayContent(const ContentSource& source, const ItemCatalogue* items,
                                  ContentErrors& errors);

/// The menu: the achievements window (its panel filled from the record the
/// scene's start-up read), the on-screen log and the gamepad focus.
void BuildMenuOverlays(Scene& scene, Manager& manager, const OverlayContent& content);

/// The game: the same, plus the notifier, the FPS counter on the HUD and the
/// ads with the offline house provider.
void BuildGameOverlays(Scene& scene, Manager& manager, GameController& controller,
                       GameObject* hudRoot, const OverlayContent& content, Log& log);

/// Whether OpenOverlay knows `name`.
bool IsOverlayName(std::string_view name);
/// Shows an overlay by name, for scripted runs and screenshots: "achievements"
/// (the window), "ad" (an interstitial now), "fps" (the counter on), "log"
/// (debug mode on, with the on-screen log) or "notice" (a test notice).
void OpenOverlay(std::string_view name);

/// One midnight of the running counters: a day survived, also on the difficulty played.
void CountSurvivedDay(RunStatistics& statistics, int difficultyNumber);

}  // namespace dw
