/*
 * Holds the body as a whole: it builds the parts from the content, spreads damage and healing over
 * them, and passes the minute and hour ticks on to their effects. SetContent has to come first,
 * then BindCoveringSlots, which relies on the parts being in content order. Hit points live in the
 * parts; UpdateHPInSlider sums them into the health bar, refreshes the vignette and the overall
 * text, and then checks for death. Needs, stats, perks and callbacks may be absent, and neutral
 * values or no action take their place.
 */
#include "game/health/HealthPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/health/HealingScrollPanel.h"
#include "game/items/CharacterStat.h"
#include "game/items/InventorySlots.h"
#include "game/player/Player.h"
#include "game/player/PlayerNeeds.h"
#include "game/skills/PerkTargets.h"

namespace dw {

namespace {

/// The part's effects as they are now: an effect that ends during a tick
/// leaves the list, and the others still tick once.
std::vector<HealthEffectPanel*> EffectsOf(BodyPart& part) {
    std::vector<HealthEffectPanel*> effects;
    for (auto& effect : part.AllHealthEffectsOnBodyPart)
        effects.push_back(effect.get());
    return effects;
}

}  // namespace

void HealthPanel::SetContent(const HealthContent& health) {
    // The panel keeps pointers to the content and to effects inside it, so the content must
    // outlive the panel and stay unchanged.
    content = &health;
    bodyParts.clear();
    BodyPartAttackChance.clear();
    for (const BodyPartDefinition& def : health.bodyParts) {
        auto part = std::make_unique<BodyPart>(*this);
        part->name = def.name;
        part->label = def.label;
        part->MaxBodyPartHp = def.MaxBodyPartHp;
        part->BodyPartHP = def.MaxBodyPartHp;
        part->MultiplierToColorChannel = def.MultiplierToColorChannel;
        part->HitChance = def.HitChance;
        for (const WoundMarkDefinition& mark : def.wounds)
            part->AddWound(mark.type,
                           std::string("ui_wound_") +
                               std::string(kWoundMarkNames[static_cast<std::size_t>(mark.type)]));
        bodyParts.push_back(std::move(part));
    }
    // Neighbours are linked in a second pass, because an index may refer to a part that the first
    // loop had not built yet.
    for (std::size_t i = 0; i < health.bodyParts.size(); ++i)
        for (int near : health.bodyParts[i].NearBodyParts)
            bodyParts[i]->NearBodyParts.push_back(bodyParts[static_cast<std::size_t>(near)].get());
    for (int index : health.BodyPartAttackChance)
        BodyPartAttackChance.push_back(bodyParts[static_cast<std::size_t>(index)].get());
    BluntInjury = health.FindEffect(health.BluntInjury);
    LightInjury = health.FindEffect(health.LightInjury);
    MediumInjury = health.FindEffect(health.MediumInjury);
    HeavyInjury = health.FindEffect(health.HeavyInjury);
    DeadlyInjury = health.FindEffect(health.DeadlyInjury);
}

void HealthPanel::BindCoveringSlots(InventorySlots& slots) {
    if (!content) return;
    for (std::size_t i = 0; i < bodyParts.size() && i < content->bodyParts.size(); ++i) {
        BodyPart& part = *bodyParts[i];
        // Clearing first lets the slots be bound again without listing a garment slot twice.
        part.attachedEquippableSlot.clear();
        for (const std::string& slotName : content->bodyParts[i].attachedEquippableSlot)
            for (auto& slot : slots.equipmentSlots)
                if (slot->name == slotName) part.attachedEquippableSlot.push_back(slot.get());
    }
}

Random& HealthPanel::random() {
    return engine().random();
}

float HealthPanel::BleedingDamage() const {
    // Without perks the base constant applies, and infection below is possible.
    return perkTargets ? perkTargets->BleedingDamage : BLEEDING_DAMAGE;
}

bool HealthPanel::CanGetInfection() const {
    return perkTargets ? perkTargets->CanGetInfection : true;
}

void HealthPanel::InitHealthPanel() {
    // Wounds are cleared before the bar is refreshed from the parts' hit points.
    for (auto& part : bodyParts)
        part->ClearAllWounds();
    UpdateHPInSlider();
}

std::unique_ptr<HealthEffect> HealthPanel::GetEffectById(std::string_view id) const {
    if (content)
        if (const HealthEffect* effect = content->FindEffect(id))
            return std::make_unique<HealthEffect>(*effect);
    return nullptr;
}

const HealthEffect* HealthPanel::InjuryOf(WoundType type) const {
    switch (type) {
        case WoundType::Outside_Bruise:
            return BluntInjury;
        case WoundType::Outside_Light:
            return LightInjury;
        case WoundType::Outside_Medium:
            return MediumInjury;
        case WoundType::Outside_Heavy:
            return HeavyInjury;
        case WoundType::Outside_Deadly:
            return DeadlyInjury;
        // An illness has no injury grade, so it yields null like a grade whose effect was not
        // found.
        case WoundType::Inside_Illness:
            break;
    }
    return nullptr;
}

BodyPart* HealthPanel::FindPart(std::string_view name) {
    for (auto& part : bodyParts)
        if (part->name == name) return part.get();
    return nullptr;
}

void HealthPanel::GetDamage(float damage) {
    if (BodyPartAttackChance.empty()) return;
    // Repeated entries give the weighting: a part listed 15 times among 100 is hit 15% of the
    // time.
    const int pick = random().Range(0, static_cast<int>(BodyPartAttackChance.size()));
    BodyPartAttackChance[static_cast<std::size_t>(pick)]->CalculateBodyPartDamage(damage);
}

float HealthPanel::CalculateDamage(float damage) {
    const float defence = stats ? stats->DefenceBonus.Value() : 0.0f;
    const float fortitude = fortitudeLevel ? fortitudeLevel() : 0.0f;
    // Defence is a percentage of the hit and fortitude a flat amount. A hit of 40 with defence 25
    // and fortitude 5 gives 40 - 10 - 5 = 25, which the difficulty then scales.
    const float d = GameController::statics.PlayerDurabilityDifficultyMod *
                    (damage - damage / 100.0f * defence - fortitude);
    // Full defence or a strong fortitude absorbs the hit; it never heals.
    return std::max(d, 0.0f);
}

void HealthPanel::HealthSmallTick() {
    const float regen = GameController::statics.HpRegenSpeedDifficultyMod *
                        GameController::statics.HpRegenSpeedMod * REGEN_SPEED;
    for (auto& part : bodyParts) {
        // Effects act before regeneration, so healing works on the hit points left after this
        // minute's bleeding and infection. The listeners are told once, after the last part.
        for (HealthEffectPanel* effect : EffectsOf(*part))
            effect->HealthPanelSmallTick();
        part->Heal(regen);
    }
    if (onHpChanged) onHpChanged();
}

void HealthPanel::HealthBigTick() {
    for (auto& part : bodyParts)
        for (HealthEffectPanel* effect : EffectsOf(*part))
            effect->HealthPanelBigTick();
}

void HealthPanel::UpdateHealthSystem() {
    // Without needs the hunger value is 1000, which lies between the two limits and leaves the
    // weight alone.
    const float hunger = needs ? needs->HungerSlider.value : 1000.0f;
    int trend = 0;
    if (hunger > 2100.0f) {
        Player::PlayerWeight += 0.01f;
        trend = 1;
    } else if (hunger < 300.0f) {
        Player::PlayerWeight -= 0.01f;
        trend = -1;
    }
    Player::PlayerWeight = std::clamp(Player::PlayerWeight, MIN_PLAYER_WEIGHT, MAX_PLAYER_WEIGHT);
    ShowWeight(trend);
}

void HealthPanel::GetOverallDamage(float damage) {
    for (auto& part : bodyParts)
        part->GetBodyPartDamage(damage);
}

void HealthPanel::GetSplittedOverallDamage(float damage) {
    if (bodyParts.empty()) return;
    // The damage is divided evenly: 70 over 14 parts costs each 5. The empty check above prevents
    // a division by zero.
    const float share = damage / static_cast<float>(bodyParts.size());
    for (auto& part : bodyParts)
        part->GetBodyPartDamage(share);
}

void HealthPanel::GetBalancedOverallDamage(float percent) {
    // Each part loses the same percentage of its own maximum, so 10 percent takes 5 from a part of
    // 50 and 8 from one of 80.
    for (auto& part : bodyParts)
        part->GetBodyPartDamage(percent / 100.0f * part->MaxBodyPartHp);
}

void HealthPanel::Heal(float value) {
    float amount = value;
    for (auto& part : bodyParts) {
        const float deficit = part->MaxBodyPartHp - part->BodyPartHP;
        if (amount > deficit) {
            part->BodyPartHP = part->MaxBodyPartHp;
            amount -= deficit;
        } else {
            part->BodyPartHP += amount;
        }
        part->UpdateVisuals();
    }
}

void HealthPanel::OverallHeal(float value) {
    for (auto& part : bodyParts) {
        // Each part gets the full value, capped at its maximum: with a value of 8, a part at 45 of
        // 50 ends at 50 and one at 20 ends at 28.
        if (value > part->MaxBodyPartHp - part->BodyPartHP)
            part->BodyPartHP = part->MaxBodyPartHp;
        else
            part->BodyPartHP += value;
        part->UpdateVisuals();
    }
}

void HealthPanel::UpdateHPInSlider() {
    if (needs) {
        // The bar shows the sum less a fixed offset, so it can reach its minimum while the parts
        // still have hit points.
        needs->HpSlider.Set(SumOfHp() - HP_BAR_OFFSET);
        const float value = needs->HpSlider.value;
        if (Image* vignette = BloodVignette.Get()) {
            // The vignette grows stronger as the bar falls: 51 points below the limit gives an
            // alpha of 51/255, or 0.2.
            const bool shown = value < BLOOD_VIGNETTE_BELOW;
            vignette->gameObject().SetActive(shown);
            if (shown) {
                // Clamped before it becomes a byte: a bar below 0 is fully red.
                const float alpha = std::clamp(BLOOD_VIGNETTE_BELOW - value, 0.0f, 255.0f);
                vignette->color = Color{1, 0, 0, static_cast<std::uint8_t>(alpha) / 255.0f};
            }
        }
    }
    if (Text* overall = OverallText.Get())
        overall->text = BodyPartPercentText(SumOfHp(), SumOfMaxHp());
    // This comes last because the death check reads the bar value just set.
    CheckOnDeath();
}

void HealthPanel::HealAllWounds() {
    for (auto& part : bodyParts)
        while (!part->AllHealthEffectsOnBodyPart.empty())
            part->AllHealthEffectsOnBodyPart.front()->ForceTreat();
}

void HealthPanel::CheckOnDeath() {
    if (dead || GameController::statics.GodMode || !needs) return;
    if (needs->HpSlider.value > needs->HpSlider.minValue) return;
    // The flag is set before the callback, so a health update made from onDeath cannot report the
    // death again.
    dead = true;
    engine().log().Info("The player died");
    if (onDeath) onDeath();
}

float HealthPanel::SumOfHp() const {
    float sum = 0.0f;
    for (const auto& part : bodyParts)
        sum += part->BodyPartHP;
    return sum;
}

float HealthPanel::SumOfMaxHp() const {
    float sum = 0.0f;
    for (const auto& part : bodyParts)
        sum += part->MaxBodyPartHp;
    return sum;
}

float HealthPanel::OverallHealthPercent() const {
    const float max = SumOfMaxHp();
    // With no parts the maximum is 0 and the result is 0 instead of a division by zero.
    return max > 0 ? SumOfHp() / max * 100.0f : 0.0f;
}

int HealthPanel::EffectCount() const {
    int count = 0;
    for (const auto& part : bodyParts)
        count += static_cast<int>(part->AllHealthEffectsOnBodyPart.size());
    return count;
}

bool HealthPanel::IsBleeding() const {
    for (const auto& part : bodyParts)
        for (const auto& effect : part->AllHealthEffectsOnBodyPart)
            if (effect->healthEffect.UseBleeding) return true;
    return false;
}

}  // namespace dw
