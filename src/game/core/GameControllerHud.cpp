// The game controller's side of the HUD: the need bars, vignettes and map page
// it reaches, and what the player's minute shows on them until the needs tick
// owns them.
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerNeeds.h"
#include "game/ui/HudBars.h"
#include "game/ui/InvMap.h"
#include "game/ui/Vignettes.h"

namespace dw {

namespace {
/// Below this tiredness the sleep vignette closes in.
constexpr float kSleepVignetteTiredness = 255.0f;
}  // namespace

void GameController::StartHud() {
    if (!hudBars) hudBars = scene().FindObjectOfType<HudBars>();
    if (!vignettes) vignettes = scene().FindObjectOfType<Vignettes>();
    // The map page may be built after this start-up: look it up each time.
    if (Player* p = player.Get())
        p->onMoved = [this](Vec2 position) {
            if (InvMap* map = invMap.Get()) map->UpdatePlayerPoint(position);
        };
}

void GameController::ShowWorldOnMap() {
    InvMap* map = invMap.Get();
    if (!map) return;
    map->RedrawInvMap();
    if (const Player* p = player.Get()) map->UpdatePlayerPoint(p->transform().position());
}

void GameController::PlayerMinuteHud() {
    if (HudBars* bars = hudBars.Get()) bars->UpdateNeedsTrends();
    temperatureFeel.Minute(WorldTemperature(), playerStats.TemperatureBonus.Value());
    Vignettes* v = vignettes.Get();
    if (!v) return;
    v->SetStrength(Vignette::Cold, temperatureFeel.cold);
    v->SetStrength(Vignette::Hot, temperatureFeel.heat);
    if (const Player* p = player.Get()) {
        const float tiredness = p->needs.TirednessSlider.value;
        v->SetAlphaByte(Vignette::Sleeping,
                        tiredness < kSleepVignetteTiredness ? SleepVignetteAlpha(tiredness) : 0);
    }
}

}  // namespace dw
