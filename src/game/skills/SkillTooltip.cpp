/*
 * Shows one perk's details next to its button in the skills panel. ShowTooltip stores the perk's
 * index, activates the object, places it and fills the widgets through Refresh, which can be
 * called again when points or research change. Hide resets the index to -1, which turns later
 * Refresh calls into no-ops.
 */
#include "game/skills/SkillTooltip.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/skills/SkillsPanel.h"

namespace dw {

void SkillTooltip::ShowTooltip(int activeSkill) {
    if (!panel || !panel->IsUnlocked(activeSkill)) return;
    tempActiveSkill = activeSkill;
    gameObject().SetActive(true);
    PlaceBeside(activeSkill);
    Refresh();
}

void SkillTooltip::Refresh() {
    if (!panel || tempActiveSkill < 0 ||
        tempActiveSkill >= static_cast<int>(panel->ActiveSkills.size()))
        return;
    const ActiveSkill& perk = panel->ActiveSkills[tempActiveSkill];
    if (SkillImage) SkillImage->sprite = perk.Icon;
    if (Name) Name->text = perk.Name;
    if (Description) Description->text = perk.Description;
    // The apply button needs an unresearched perk and a point to spend, while the warning depends
    // on points alone.
    if (ApplyButton)
        ApplyButton->gameObject().SetActive(!perk.IsReserched && panel->SkillPointsVal > 0);
    if (Warning) Warning->gameObject().SetActive(panel->SkillPointsVal <= 0);
}

void SkillTooltip::Hide() {
    tempActiveSkill = -1;
    gameObject().SetActive(false);
}

// When a transform, the button or a screen conversion is missing, the tooltip keeps its previous
// position, and ShowTooltip still fills it.
void SkillTooltip::PlaceBeside(int activeSkill) {
    const ActiveSkill& perk = panel->ActiveSkills[activeSkill];
    auto* own = gameObject().GetComponent<RectTransform>();
    if (!own || !perk.button) return;
    auto* target = perk.button->gameObject().GetComponent<RectTransform>();
    if (!target) return;
    // Beside the button, on whichever side has room, kept inside the parent.
    const Rect button = target->screenRect();
    std::optional<Vec2> right = own->ScreenToParentLocal({button.x + button.w, button.y});
    std::optional<Vec2> left = own->ScreenToParentLocal({button.x, button.y});
    if (!right || !left) return;
    const Rect area = own->ParentLayout().rect;
    const Vec2 size = own->sizeDelta;
    own->anchorMin = own->anchorMax = {0, 0};
    own->pivot = {0, 0};
    // Parent space has its origin at the parent's pivot; positions here are from its top-left.
    Vec2 origin{area.x, area.y};
    Vec2 at = *right - origin + Vec2{8, 0};
    // In a parent 400 wide, a tooltip 150 wide beside a button spanning 250 to 300 would start at
    // 308 and end at 458, so it flips to 92.
    if (at.x + size.x > area.w) at.x = left->x - origin.x - 8 - size.x;
    // The inner max keeps the upper bound from going negative when the tooltip is larger than its
    // parent; std::clamp needs ordered bounds.
    at.x = std::clamp(at.x, 0.0f, std::max(0.0f, area.w - size.x));
    at.y = std::clamp(at.y, 0.0f, std::max(0.0f, area.h - size.y));
    own->anchoredPosition = at;
}

}  // namespace dw
