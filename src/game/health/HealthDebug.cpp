/*
 * Deals a scripted hit by first finding the body part and then taking one of two ways. Without a
 * wound name the hit goes through the normal grading; with one, that grade's injury is set on a
 * random matching mark and the damage is applied directly.
 */
#include "game/health/HealthDebug.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/health/HealthPanel.h"

namespace dw {

bool ApplyDebugDamage(HealthPanel& panel, const std::string& part, float amount,
                      const std::string& wound, Log& log) {
    BodyPart* target = nullptr;
    if (part == "random") {
        // A random hit without a chosen wound is just an ordinary hit, so the panel draws the part
        // itself.
        if (wound.empty()) {
            panel.GetDamage(amount);
            return true;
        }
        if (panel.BodyPartAttackChance.empty()) return false;
        const int pick =
            panel.random().Range(0, static_cast<int>(panel.BodyPartAttackChance.size()));
        target = panel.BodyPartAttackChance[static_cast<std::size_t>(pick)];
    } else {
        target = panel.FindPart(part);
    }
    if (!target) {
        log.Error("Debug damage: no body part is named " + part);
        return false;
    }
    if (wound.empty()) {
        target->CalculateBodyPartDamage(amount);
        return true;
    }
    const std::optional<WoundType> type = ParseWoundMark(wound);
    const HealthEffect* injury = type ? panel.InjuryOf(*type) : nullptr;
    std::vector<Wound>& marks = target->Wounds(type.value_or(WoundType::Outside_Light));
    if (injury && !marks.empty()) {
        const int pick = panel.random().Range(0, static_cast<int>(marks.size()));
        target->SetEffect(*injury, &marks[static_cast<std::size_t>(pick)]);
    } else {
        log.Error("Debug damage: " + part + " has no " + wound + " wound mark");
    }
    // The damage is dealt even when no injury could be set, and the call still counts as done.
    target->GetBodyPartDamage(amount);
    return true;
}

}  // namespace dw
