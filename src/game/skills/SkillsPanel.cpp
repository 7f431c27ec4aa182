/*
 * Holds the player's skill state and writes it to whichever widgets are set. Use fills the passive
 * skills, general experience turns into player levels and skill points, and the points buy perks
 * whose effects run through ApplyPerkOperation. SetContent must come first because it creates the
 * perk entries that the other methods index. InitSkillPanel has to run after a saved state is
 * restored, since it is the step that applies researched perks again. State changes end in the
 * Update and Refresh methods, which bring labels, buttons and tooltip in line.
 */
#include "game/skills/SkillsPanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Light2D.h"
#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/items/Rounding.h"
#include "game/skills/PerkOperations.h"
#include "game/skills/PerkTargets.h"
#include "game/skills/SkillTooltip.h"

namespace dw {

namespace {

// More levels than any game reaches from one gain: the loop always ends.
constexpr int kMostLevelsAtOnce = 1000;

}  // namespace

// Rebuilds the perk list, which drops the researched marks and widget references of the old
// entries. The passive skills only get new labels; their values, fills and widgets stay. Keeping
// the content's order is what keeps the copied prerequisite indices valid.
void SkillsPanel::SetContent(const SkillsContent& content) {
    for (std::size_t i = 0; i < AllPassiveSkills.size(); ++i)
        AllPassiveSkills[i].label = content.passiveLabels[i];
    ActiveSkills.clear();
    for (const PerkDefinition& perk : content.perks) {
        ActiveSkill skill;
        skill.operation = perk.operation;
        skill.Name = perk.name;
        skill.Description = perk.description;
        skill.Icon = perk.icon;
        skill.NeededSkillsToUnlock = perk.prerequisites;
        ActiveSkills.push_back(std::move(skill));
    }
}

void SkillsPanel::InitSkillPanel() {
    loadingSavedGame_ = GameController::statics.NeedToLoadGame;
    RefreshSkillPanel();
    loadingSavedGame_ = false;
}

void SkillsPanel::RefreshSkillPanel() {
    UpdateStats();
    ActiveSkillsUpdate();
    UpdateAllPassiveSkills();
}

void SkillsPanel::UpdateAllPassiveSkills() {
    for (PassiveSkill& skill : AllPassiveSkills)
        UpdatePassiveSkill(skill);
}

void SkillsPanel::UpdatePassiveSkill(PassiveSkill& skill) {
    if (skill.SkillName) skill.SkillName->text = skill.label;
    if (skill.ValueText) skill.ValueText->text = std::to_string(skill.Value);
    if (skill.FillImage) skill.FillImage->fillAmount = skill.Fill;
}

void SkillsPanel::ActiveSkillsUpdate() {
    const bool reapply = loadingSavedGame_;
    const Color researched =
        Color::FromBytes(ReserchedColor.r, ReserchedColor.g, ReserchedColor.b, ReserchedColor.a);
    for (std::size_t i = 0; i < ActiveSkills.size(); ++i) {
        ActiveSkill& perk = ActiveSkills[i];
        // Enabled first, and switched off again below only for a locked perk. A researched perk
        // stays pressable, so its tooltip can still be opened.
        if (perk.button) perk.button->SetInteractable(true);
        if (perk.lockIcon)
            perk.lockIcon->SetActive(!perk.IsReserched && !IsUnlocked(static_cast<int>(i)));
        if (perk.IsReserched) {
            if (perk.image) perk.image->color = researched;
            // Passing false leaves SkillPointsVal alone, so the effect comes back even when no
            // point is left.
            if (reapply) FunctionSwitcher(perk.operation, false);
        } else {
            if (perk.image) perk.image->color = Color::White();
            if (!IsUnlocked(static_cast<int>(i)) && perk.button)
                perk.button->SetInteractable(false);
        }
    }
}

// Example with both factors at 1: level 2, fill 0.5, val 3. The gain is 3 / 2 = 1.5 and the sum
// 2.0, so the level becomes 3 and the bar empties. The excess 1.5 - 0.5 = 1.0 goes round again as
// 1 / 3, leaving level 3 with a fill of about 0.33.
void SkillsPanel::ChangePassiveSkillVal(PassiveSkill& skill, float val, float OnUpgradeDelay,
                                        bool UseDebugModifier) {
    const GameStatics& s = GameController::statics;
    for (;;) {
        float a = s.DifficultySkillsGainDifficultyMod * val;
        if (UseDebugModifier) a *= s.XPGainMultiplier;
        // A level of 0 (a save lacking it, or a hand-edited one) would make
        // this infinite and the excess below re-apply for ever.
        skill.Value = std::max<std::uint16_t>(skill.Value, 1);
        a /= static_cast<float>(skill.Value);  // higher levels fill more slowly
        if (!std::isfinite(a)) return;
        // A fill that is not finite counts as empty; otherwise it would spoil the sum and every
        // later gain.
        const float old = std::isfinite(skill.Fill) ? std::clamp(skill.Fill, 0.0f, 1.0f) : 0.0f;
        const float sum = old + a;
        skill.Fill = std::clamp(sum, 0.0f, 1.0f);
        if (skill.Fill < 1.0f) {
            UpdatePassiveSkill(skill);
            return;
        }
        skill.Fill = 0.0f;
        // At the highest level the number stays put rather than wrapping to 0, and the check below
        // drops the excess.
        if (skill.Value < UINT16_MAX) ++skill.Value;
        UpdatePassiveSkill(skill);
        ShowMessage(skill.label + " improved to " + std::to_string(skill.Value), kImprovedColor,
                    OnUpgradeDelay);
        // Levels feed carry weight and speed.
        if (UpdateInventorySystem) UpdateInventorySystem();
        if (!(sum > 1.0f) || skill.Value == UINT16_MAX) return;
        // The excess goes on at the new level, without the debug factor. Each
        // round divides by a higher level, so the rounds end.
        val = a - (1.0f - old);
        UseDebugModifier = false;
    }
}

void SkillsPanel::RestorePassiveSkill(PassiveSkill& skill, int level, float fill) {
    // Clamped before the narrowing cast: 70000 would otherwise wrap to 4464 instead of stopping at
    // 65535.
    skill.Value = static_cast<std::uint16_t>(std::clamp(level, 1, static_cast<int>(UINT16_MAX)));
    skill.Fill = std::isfinite(fill) ? std::clamp(fill, 0.0f, 1.0f) : 0.0f;
    UpdatePassiveSkill(skill);
}

void SkillsPanel::GetGeneralXP(float XPAmount) {
    const GameStatics& s = GameController::statics;
    // Computed in double and rounded before it is added, so small gains can vanish: with all
    // factors at 1, an amount of 0.4 adds nothing.
    const double gained =
        RoundHalfEven(static_cast<double>(XPGainMod) * XPAmount *
                          s.DifficultySkillsGainDifficultyMod * s.XPGainMultiplier,
                      0);
    if (!std::isfinite(gained)) return;
    GeneralXp += static_cast<float>(gained);
    // Several thresholds may be crossed at once; each gives a level and a point.
    // A restored level below 1 would make every threshold 0.
    PlayerLevel = std::max(PlayerLevel, 1);
    // The threshold rises with the level inside the loop. From level 1 with no experience, a gain
    // of 70 pays 20, then 40, and stops at level 3 with 10 left and two more points. If the cap
    // ends the loop, the remainder stays in GeneralXp for the next gain.
    for (int levels = 0; levels < kMostLevelsAtOnce && GeneralXp >= CalculateMaxXPForNextLevel();
         ++levels) {
        GeneralXp -= CalculateMaxXPForNextLevel();
        ++PlayerLevel;
        ++SkillPointsVal;
    }
    UpdateStats();
    ActiveSkillsUpdate();
    RefreshTooltip();
}

float SkillsPanel::CalculateMaxXPForNextLevel() const {
    return static_cast<float>(std::max(PlayerLevel, 1)) * NEW_LEVEL_XP_STEP;
}

void SkillsPanel::DebugGetSkillPoint() {
    ++SkillPointsVal;
    UpdateStats();
    RefreshTooltip();
}

// The division for the bar can't hit zero, because the threshold treats a level below 1 as 1 and
// so is at least 20. At level 2 with 30 experience the fill is 30 / 40 = 0.75.
void SkillsPanel::UpdateStats() {
    if (SkillPoints) SkillPoints->text = fmt::format("{} skill points left", SkillPointsVal);
    if (GeneralXPText)
        GeneralXPText->text = fmt::format("{}/{}", FormatRounded(GeneralXp, 1),
                                          FormatShortest(CalculateMaxXPForNextLevel()));
    if (GeneralXPFill)
        GeneralXPFill->fillAmount =
            std::clamp(GeneralXp / CalculateMaxXPForNextLevel(), 0.0f, 1.0f);
    if (PlayerLevelText) PlayerLevelText->text = std::to_string(PlayerLevel);
}

// An empty perk list also gives true.
bool SkillsPanel::IsReserchedAllActiveSkills() const {
    return std::all_of(ActiveSkills.begin(), ActiveSkills.end(),
                       [](const ActiveSkill& perk) { return perk.IsReserched; });
}

// A perk without prerequisites is unlocked from the start. An index outside the list gives false,
// as does a prerequisite index outside it.
bool SkillsPanel::IsUnlocked(int index) const {
    if (index < 0 || index >= static_cast<int>(ActiveSkills.size())) return false;
    for (int needed : ActiveSkills[index].NeededSkillsToUnlock)
        if (needed < 0 || needed >= static_cast<int>(ActiveSkills.size()) ||
            !ActiveSkills[needed].IsReserched)
            return false;
    return true;
}

bool SkillsPanel::CanApply(int index) const {
    // IsUnlocked must stay first: it turns away a bad index, -1 included, before the list is
    // indexed.
    return IsUnlocked(index) && !ActiveSkills[index].IsReserched && SkillPointsVal > 0;
}

int SkillsPanel::FindActiveSkill(std::string_view operation) const {
    for (std::size_t i = 0; i < ActiveSkills.size(); ++i)
        if (ActiveSkills[i].operation == operation) return static_cast<int>(i);
    return -1;
}

// Both refusals come before the point is taken, so a refused call costs nothing. Without
// perkTargets the call still succeeds and spends the point, but no effect is applied.
bool SkillsPanel::FunctionSwitcher(const std::string& tagToUnlock, bool needSkillPoint) {
    if (needSkillPoint && SkillPointsVal <= 0) return false;
    if (!IsPerkOperation(tagToUnlock)) {
        engine().log().Errorf("Unknown perk operation \"{}\"", tagToUnlock);
        return false;
    }
    if (needSkillPoint) --SkillPointsVal;
    if (perkTargets) {
        float* sun = SunLight ? &SunLight->intensity : nullptr;
        PerkContext context{*perkTargets, XPGainMod, sun};
        ApplyPerkOperation(tagToUnlock, context);
        // The operation can't reach the panel's own objects; it sets flags in the context, and the
        // panel acts on them here if the matching object or callback is set.
        if (context.showAdditionalHandSlot && AdditionalHandSlot)
            AdditionalHandSlot->SetActive(true);
        if (context.addCraftingRecipes && AddCraftingRecipes) AddCraftingRecipes();
        if (context.refreshInventory && UpdateInventorySystem) UpdateInventorySystem();
    }
    UpdateStats();
    return true;
}

bool SkillsPanel::ApplyActiveSkill(int index, bool needSkillPoint) {
    if (index < 0 || index >= static_cast<int>(ActiveSkills.size())) return false;
    // A second press on the same button must not spend another point.
    if (ActiveSkills[index].IsReserched || !IsUnlocked(index)) return false;
    if (!FunctionSwitcher(ActiveSkills[index].operation, needSkillPoint)) return false;
    // Marked only once the operation was accepted, and before the refresh, so perks that were
    // waiting for this one unlock at once. Outside InitSkillPanel that refresh doesn't run the
    // operation a second time.
    ActiveSkills[index].IsReserched = true;
    ActiveSkillsUpdate();
    UpdateStats();
    RefreshTooltip();
    return true;
}

bool SkillsPanel::FunctionSwitcher(bool needSkillPoint) {
    if (!skillTooltip) return false;
    // With no perk shown the index is -1, which ApplyActiveSkill refuses.
    return ApplyActiveSkill(skillTooltip->tempActiveSkill, needSkillPoint);
}

// Without a message line the text goes to the log, and colour and delay are dropped.
void SkillsPanel::ShowMessage(std::string text, Color32 color, float delay) {
    if (ThrowMessage)
        ThrowMessage(std::move(text), color, delay);
    else
        engine().log().Info(std::move(text));
}

void SkillsPanel::RefreshTooltip() {
    if (skillTooltip) skillTooltip->Refresh();
}

}  // namespace dw
