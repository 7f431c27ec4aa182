// The game controller's side of the health system: what the health panel
// reads (the player's bars, the worn stats, the fortitude level, the perks,
// the inventory) and the ticks of the world tick.
#include "engine/audio/AudioSystem.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/health/BloodTrace.h"
#include "game/health/HealthPanel.h"
#include "game/items/PlayerInventory.h"
#include "game/player/HealthNeedsBody.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"

namespace dw {

void GameController::StartHealth() {
    HealthPanel* panel = healthPanel.Get();
    if (!panel) return;
    panel->perkTargets = &perkTargets;
    panel->stats = &playerStats;
    panel->screens = screens;
    if (playerInventory) {
        panel->inventory = &playerInventory->inventory();
        panel->BindCoveringSlots(playerInventory->slots());
        // Every inventory change refreshes the body's carried weight and the panel.
        ObjectRef<HealthPanel> target(panel);
        playerInventory->character().updateHealthSystem = [target] {
            if (target) target->UpdateHealthSystem();
        };
    }
    if (Player* p = player.Get()) {
        panel->needs = &p->needs;
        ObjectRef<Player> driver(p);
        panel->playerInVehicle = [driver] { return driver && driver->IsUsingVehicle; };
        panel->dropBloodTrace = [this, driver] {
            if (!driver) return;
            Scene& scene = gameObject().scene();
            DropBloodTrace(scene, scene.Find("TempObjectsContainer"),
                           driver->transform().position(), engine().random());
        };
    }
    ObjectRef<SkillsPanel> skills = skillPanel;
    panel->fortitudeLevel = [skills]() -> float {
        return skills ? static_cast<float>(skills->Fortitude.Value) : 0.0f;
    };
    // Death ends the run: the player's Death does the rest (the save, the screen).
    ObjectRef<Player> dying = player;
    panel->onDeath = [dying] {
        if (Player* p = dying.Get()) p->Death();
    };
    // The needs hurt and heal the body through the panel.
    needsBody = std::make_unique<HealthNeedsBody>(healthPanel);
    if (Player* p = player.Get()) p->health = needsBody.get();
    panel->InitHealthPanel();
}

void GameController::RunHealthTick(bool hourly) {
    HealthPanel* panel = healthPanel.Get();
    if (!panel || panel->dead) return;
    if (hourly)
        panel->HealthBigTick();
    else
        panel->HealthSmallTick();
}

}  // namespace dw
