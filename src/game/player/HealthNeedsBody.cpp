/*
 * Passes each change in health on to the panel's body parts, then refreshes the slider, in that
 * order so the refresh follows the change. When the panel reference is empty, the call does
 * nothing.
 */
#include "game/player/HealthNeedsBody.h"

#include "game/health/HealthPanel.h"

namespace dw {

void HealthNeedsBody::OverallDamage(float damage) {
    if (HealthPanel* panel = panel_.Get()) {
        panel->GetOverallDamage(damage);
        panel->UpdateHPInSlider();
    }
}

void HealthNeedsBody::BalancedOverallDamage(float percent) {
    if (HealthPanel* panel = panel_.Get()) {
        panel->GetBalancedOverallDamage(percent);
        panel->UpdateHPInSlider();
    }
}

void HealthNeedsBody::OverallHeal(float value) {
    if (HealthPanel* panel = panel_.Get()) {
        panel->OverallHeal(value);
        panel->UpdateHPInSlider();
    }
}

}  // namespace dw
