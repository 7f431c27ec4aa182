// The game controller's side of the HUD: the need bars, vignettes and map page
// it reaches, the player's minute that drives them, and the sleep panel's hour.
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/player/Player.h"
#include "game/ui/DeathScreen.h"
#include "game/ui/HudBars.h"
#include "game/ui/InvMap.h"
#include "game/ui/SleepPanel.h"

namespace dw {

void GameController::StartHud() {
    if (!hudBars) hudBars = scene().FindObjectOfType<HudBars>();
    if (!vignettes) vignettes = scene().FindObjectOfType<Vignettes>();
    // The map page may be built after this start-up: look it up each time.
    if (Player* p = player.Get()) {
        p->onMoved = [this](Vec2 position) {
            if (InvMap* map = invMap.Get()) map->UpdatePlayerPoint(position);
        };
        p->addKmRun = [this](float km) { statistics.KmRun += km; };
    }
    // Leaving a finished run: CloseGameScene sees the death and saves nothing.
    if (DeathScreen* screen = deathScreen.Get())
        screen->onExitToMenu = [m = manager] {
            if (Manager* leaving = m.Get()) leaving->CloseGameScene();
        };
}

void GameController::ShowWorldOnMap() {
    InvMap* map = invMap.Get();
    if (!map) return;
    map->RedrawInvMap();
    if (const Player* p = player.Get()) map->UpdatePlayerPoint(p->transform().position());
}

void GameController::PlayerMinute() {
    if (Player* p = player.Get()) {
        p->UpdatePlayer();
    } else if (HudBars* bars = hudBars.Get()) {
        bars->UpdateNeedsTrends();
    }
}

void GameController::UpdateSleepEstimate() {
    const Player* p = player.Get();
    if (!p || !p->IsSleeping) return;
    if (SleepPanel* sleep = sleepPanel.Get()) sleep->SetEstimate(Hours);
}

bool GameController::IsPlayerDead() const {
    const Player* p = player.Get();
    return p && p->IsDead;
}

}  // namespace dw
