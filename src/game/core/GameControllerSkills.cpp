// The game controller's side of the skills: what the panel's perks change and
// refresh, and the experience of the world tick.
#include "engine/render/Light2D.h"
#include "game/core/CoreContent.h"
#include "game/core/GameController.h"
#include "game/items/PlayerInventory.h"
#include "game/skills/SkillsPanel.h"

namespace dw {

void GameController::StartSkills() {
    // The player's own night floor starts at the tuned one; perks raise it.
    perkTargets.NightVisionCoef = content ? content->sun.nightVisionCoef : 0.0f;
    SkillsPanel* panel = skillPanel.Get();
    if (!panel) return;
    panel->perkTargets = &perkTargets;
    panel->SunLight = SunLight;
    panel->UpdateInventorySystem = [this] {
        if (!playerInventory) return;
        CarrySkills& carry = playerInventory->skills();
        carry.AdditionalHoodSlotSkillActive = perkTargets.AdditionalHoodSlotSkillActive;
        carry.ClothesWeightsHalfSkillActive = perkTargets.ClothesWeightsHalfSkillActive;
        carry.BonusCarrySize = perkTargets.BonusCarrySize;
        playerInventory->character().CalculateHeavyClothesSpeedPenalty =
            perkTargets.CalculateHeavyClothesSpeedPenalty;
        playerInventory->UpdateInventorySystem();
    };
    panel->InitSkillPanel();
}

void GameController::GainExperience(float amount) {
    if (SkillsPanel* panel = skillPanel.Get()) panel->GetGeneralXP(amount);
}

}  // namespace dw
