/*
 * Turns a hit into an injury and lost hit points, spreads what a part cannot absorb to its
 * neighbours, and attaches or removes health effects with their wound marks. A graded hit picks
 * its effect and mark first, then goes through the raw damage path, which subtracts, spreads and
 * redraws. The part's list owns the effects, but an effect points straight into the mark vectors,
 * so those must not grow once effects are attached.
 */
#include "game/health/BodyPart.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/health/HealingScrollPanel.h"
#include "game/health/HealthEffectPanel.h"
#include "game/health/HealthPanel.h"
#include "game/health/WearGarment.h"
#include "game/items/Rounding.h"

namespace dw {

// Switches only the picture; IsUsedByEffect stays as it was.
void Wound::Show(bool shown) const {
    if (dw::Image* image = Image.Get()) image->gameObject().SetActive(shown);
}

Color BodyPartTint(float hp, float maxHp, float multiplier) {
    // With 60 of 100 left and a multiplier of 2.55 this is 255 - 102, about 153, so green and blue
    // come to about 0.6.
    const float g = std::clamp(255.0f - (maxHp - hp) * multiplier, 0.0f, 255.0f);
    const auto channel = static_cast<std::uint8_t>(g);
    return Color{1.0f, channel / 255.0f, channel / 255.0f, 1.0f};
}

std::string BodyPartPercentText(float hp, float maxHp) {
    const double percent = maxHp > 0 ? static_cast<double>(hp) / maxHp * 100.0 : 0.0;
    return FormatRounded(percent, 1) + "%";
}

BodyPart::~BodyPart() = default;

// The returned reference holds only until the next mark of this grade is added, since the vector
// may move its contents.
Wound& BodyPart::AddWound(WoundType type, std::string sprite) {
    std::vector<Wound>& list = Wounds(type);
    Wound& wound = list.emplace_back();
    wound.sprite = std::move(sprite);
    wound.woundType = type;
    wound.index = static_cast<std::uint8_t>(list.size() - 1);
    return wound;
}

BodyPart::Grade BodyPart::GradeHit(float d) {
    const float m = MaxBodyPartHp;
    HealthPanel& p = panel_;
    // A hit that took nothing (all absorbed) leaves no mark.
    if (!(d > 0.0f)) return {};
    // With a maximum of 100, a hit up to 20 is blunt, below about 33.3 light, below about 66.7
    // medium, below 100 heavy, and from 100 on deadly. The order matters, as each test relies on
    // the earlier ones having failed.
    if (m >= 5.0f * d) return {p.BluntInjury, &BruiseWounds()};
    if (3.0f * d < m) return {p.LightInjury, &LightWounds()};
    if (1.5f * d < m) return {p.MediumInjury, &MediumWounds()};
    if (d < m) return {p.HeavyInjury, &HeavyWounds()};
    // A part without deadly marks takes a heavy injury instead; one with neither gets no effect,
    // yet the hit still counts as deadly.
    if (!DeadlyWound().empty()) return {p.DeadlyInjury, &DeadlyWound(), true};
    if (!HeavyWounds().empty()) return {p.HeavyInjury, &HeavyWounds(), true};
    return {nullptr, nullptr, true};
}

void BodyPart::CalculateBodyPartDamage(float damage) {
    const float d = panel_.CalculateDamage(damage);
    Random& random = panel_.random();
    if (!GameController::statics.GodMode) {
        const Grade grade = GradeHit(d);
        if (grade.effect && grade.wounds && !grade.wounds->empty()) {
            const int pick = random.Range(0, static_cast<int>(grade.wounds->size()));
            SetEffect(*grade.effect, &(*grade.wounds)[static_cast<std::size_t>(pick)]);
        }
        if (grade.deadly) GetDamageOnNearestParts(d - MaxBodyPartHp);
        GetBodyPartDamage(d);
    }
    // The garment wears in god mode too.
    DeacreaseClothesDurability(panel_.inventory, attachedEquippableSlot, random.Range(3.0f, 10.0f),
                               random);
}

void BodyPart::GetBodyPartDamage(float damage) {
    if (!GameController::statics.GodMode) {
        BodyPartHP -= damage;
        // A part at 20 that takes 50 falls to -30, passes 30 on, then rests at 0.
        if (BodyPartHP < 0.0f) {
            // Still below 0 while it spreads, so the overflow never comes back here.
            GetDamageOnNearestParts(-BodyPartHP);
            BodyPartHP = 0.0f;
        }
    }
    UpdateVisuals();
}

// The amount is not shared out: two living neighbours given 30 lose 30 each. Parts at or below 0
// are never hit themselves, which keeps the recursion finite.
void BodyPart::GetDamageOnNearestParts(float damage) {
    for (BodyPart* near : NearBodyParts) {
        if (near->BodyPartHP > 0.0f) {
            near->GetBodyPartDamage(damage);
            continue;
        }
        for (BodyPart* further : near->NearBodyParts)
            if (further->BodyPartHP > 0.0f) further->GetBodyPartDamage(damage);
    }
}

// A negative value stops at 0 and does not spread to the neighbours.
void BodyPart::Heal(float value) {
    BodyPartHP = std::clamp(BodyPartHP + value, 0.0f, MaxBodyPartHp);
    UpdateVisuals();
}

void BodyPart::UpdateVisuals() {
    if (Image* image = BodyPartImage.Get())
        image->color = BodyPartTint(BodyPartHP, MaxBodyPartHp, MultiplierToColorChannel);
    if (Text* text = BodyPartHPText.Get())
        text->text = BodyPartPercentText(BodyPartHP, MaxBodyPartHp);
    panel_.UpdateHPInSlider();
}

void BodyPart::ClearAllWounds() {
    for (std::vector<Wound>& list : wounds_)
        for (Wound& wound : list)
            wound.Show(false);
}

HealthEffectPanel* BodyPart::SetEffect(const HealthEffect& healthEffect, Wound* wound) {
    auto effect = std::make_unique<HealthEffectPanel>(*this, healthEffect);
    HealthEffect& copy = effect->healthEffect;
    // The copy must start without a mark, or RemoveEffect could release one that this effect never
    // took.
    copy.ConnectedWound = nullptr;
    if (wound && !wound->IsUsedByEffect) {
        copy.ConnectedWound = wound;
        wound->IsUsedByEffect = true;
        wound->Show(true);
    }
    // The icon follows the mark even when the mark belongs to another effect.
    if (copy.IsUsingWoundSprite && wound) copy.Icon = wound->sprite;
    // The reference stays good when the list grows, because the effect itself lives on the heap.
    HealthEffectPanel& added = *AllHealthEffectsOnBodyPart.emplace_back(std::move(effect));
    panel_.CreateEffectRow(added);
    added.Init();
    panel_.RefreshEffectList();
    return &added;
}

HealthEffectPanel* BodyPart::LoadEffect(const HealthEffect& healthEffect, int ArrayType,
                                        int ArrayIndex) {
    Wound* wound = nullptr;
    if (ArrayType >= 0 && ArrayType < static_cast<int>(kWoundMarkTypes)) {
        std::vector<Wound>& list = wounds_[static_cast<std::size_t>(ArrayType)];
        if (ArrayIndex >= 0 && ArrayIndex < static_cast<int>(list.size()))
            wound = &list[static_cast<std::size_t>(ArrayIndex)];
    }
    if (!wound) {
        panel_.engine().log().Error("Null wound on loading effects! Aborting operation...");
        return nullptr;
    }
    return SetEffect(healthEffect, wound);
}

void BodyPart::RemoveEffect(HealthEffectPanel& effect) {
    // The healing window is told while the effect still exists, so it can drop its pointer in
    // time.
    if (HealingScrollPanel* healing = panel_.HealingScrollBar.Get()) healing->EffectEnded(effect);
    if (Wound* wound = effect.healthEffect.ConnectedWound) {
        wound->IsUsedByEffect = false;
        wound->Show(false);
        effect.healthEffect.ConnectedWound = nullptr;
    }
    auto& list = AllHealthEffectsOnBodyPart;
    auto it = std::find_if(
        list.begin(), list.end(),
        [&](const std::unique_ptr<HealthEffectPanel>& e) { return e.get() == &effect; });
    if (it == list.end()) return;
    // Taken out of the list before it is destroyed, so its destructor runs with the list already
    // up to date. The `effect` reference is dead after the reset.
    std::unique_ptr<HealthEffectPanel> ending = std::move(*it);
    list.erase(it);
    ending.reset();
    panel_.RefreshEffectList();
}

}  // namespace dw
