// The game controller's side of the HUD: what the player's minute shows on the
// need bars and the vignettes until the needs tick owns them.
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/player/PlayerNeeds.h"
#include "game/ui/HudBars.h"
#include "game/ui/Vignettes.h"

namespace dw {

namespace {
/// Below this tiredness the sleep vignette closes in.
constexpr float kSleepVignetteTiredness = 255.0f;
}  // namespace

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
