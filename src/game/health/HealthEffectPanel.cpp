/*
 * Runs one effect on a body part from its first display to its end. Init draws the duration and
 * fills the row, after which the minute tick handles infection and bleeding and the hour tick
 * counts down. Time and treatment both end in BodyPart::RemoveEffect, which destroys this object,
 * so nothing may touch a member afterwards. Row widgets are looked up at each use, and the effect
 * runs the same without them.
 */
#include "game/health/HealthEffectPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/health/BodyPart.h"
#include "game/health/HealingScrollPanel.h"
#include "game/health/HealthPanel.h"
#include "game/items/Item.h"
#include "game/items/ItemSlot.h"

namespace dw {

int ClampDrawnHours(int drawn) {
    return std::clamp(drawn, 1, 255);
}

int InfectionThreshold(float immunityMod) {
    return static_cast<int>(std::floor(HealthPanel::INFECTION_GET_CHANCE / immunityMod));
}

HealthEffectPanel::~HealthEffectPanel() {
    if (GameObject* go = row.Get()) go->scene().Destroy(go);
}

std::string HealthEffectPanel::HoursText() const {
    const std::string& format = myBodyPart.panel().content
                                    ? myBodyPart.panel().content->texts.hoursToRecover
                                    : HealthTexts{}.hoursToRecover;
    // HoursToRecover is a byte, but fmt prints an unsigned char as a number, not as a character.
    return fmt::format(fmt::runtime(format), healthEffect.HoursToRecover);
}

void HealthEffectPanel::ShowHours() {
    if (Text* t = TimeToRecover.Get()) t->text = HoursText();
}

void HealthEffectPanel::Init() {
    if (Text* t = NameText.Get()) t->text = healthEffect.Name;
    if (Text* t = DescriptionText.Get()) t->text = healthEffect.Description;
    if (Text* t = BodyPartText.Get()) t->text = myBodyPart.label;
    // The draw replaces the authored hours in this copy, so Init must run once per effect; a
    // second call would draw around the first result. With 12 hours and a range of 1 the result is
    // 11 or 12.
    const int hours = healthEffect.HoursToRecover, range = healthEffect.timeRange;
    const int drawn = myBodyPart.panel().random().Range(hours - range, hours + range);
    healthEffect.HoursToRecover = static_cast<std::uint8_t>(ClampDrawnHours(drawn));
    ShowHours();
    if (Image* icon = EffectIcon.Get()) icon->sprite = healthEffect.Icon;
    if (Image* bleeding = BleedingImage.Get())
        bleeding->gameObject().SetActive(healthEffect.UseBleeding);
    if (Image* infection = InfectionImage.Get()) infection->gameObject().SetActive(false);
}

void HealthEffectPanel::HealthPanelSmallTick() {
    HealthPanel& panel = myBodyPart.panel();
    // An effect that becomes infected now does its first infection damage on the next tick. An
    // existing infection keeps hurting even if CanGetInfection later turns false.
    if (panel.CanGetInfection() && !IsInfected) {
        const int threshold =
            InfectionThreshold(GameController::statics.PlayerImunityStrengthDifficultyMod);
        if (panel.random().Range(0, 10000) < threshold) {
            IsInfected = true;
            if (Image* infection = InfectionImage.Get()) infection->gameObject().SetActive(true);
        }
    } else if (IsInfected) {
        // Infection hurts the whole body, while the bleeding below hurts only this part.
        panel.GetOverallDamage(HealthPanel::INFECTION_DAMAGE);
    }
    if (!healthEffect.UseBleeding) return;
    myBodyPart.GetBodyPartDamage(panel.BleedingDamage() * healthEffect.BleedingDamageMod);
    // Blood soils each garment covering the part, and the dirt level stops at 100.
    for (EquipmentSlots* slot : myBodyPart.attachedEquippableSlot) {
        if (!slot) continue;
        if (ClothesItem* garment = slot->clothesItem())
            garment->Dirtyness =
                std::clamp(garment->Dirtyness + HealthPanel::BLOOD_DITRTYNESS_SPEED, 0.0f, 100.0f);
    }
    const bool heavy = healthEffect.woundType == WoundType::Outside_Heavy ||
                       healthEffect.woundType == WoundType::Outside_Deadly;
    const bool driving = panel.playerInVehicle && panel.playerInVehicle();
    if (heavy && healthEffect.ConnectedWound && !driving && panel.dropBloodTrace)
        panel.dropBloodTrace();
}

bool HealthEffectPanel::HealthPanelBigTick() {
    // Ends at one hour left or less: a byte that reached 0 would otherwise wrap.
    if (healthEffect.HoursToRecover <= 1) {
        TimeTreat();
        return true;
    }
    // The effect ends on the tick that finds one hour left, so a duration of 3 takes three ticks:
    // 3 to 2, 2 to 1, then the end.
    --healthEffect.HoursToRecover;
    ShowHours();
    return false;
}

void HealthEffectPanel::TimeTreat() {
    myBodyPart.RemoveEffect(*this);
}

void HealthEffectPanel::ForceTreat() {
    myBodyPart.RemoveEffect(*this);
}

void HealthEffectPanel::TreatFromMainButton() {
    HealingScrollPanel* healing = myBodyPart.panel().HealingScrollBar.Get();
    if (!healing) return;
    // The old rows go first, so options of a previously shown effect do not mix with this one's.
    healing->ClearAll();
    healing->Show();
    healing->TreatingButtonClick(healthEffect.ItemsToTreat, this);
}

}  // namespace dw
