/*
 * Connects the player and the skills panel through callbacks in both directions: the player reads
 * levels and hands over progress, the panel sends its messages to the player. The callbacks hold
 * an ObjectRef and look the object up on every call, so either side may be gone by then.
 */
#include "game/player/PlayerSkills.h"

#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"

namespace dw {

void WirePlayerSkills(const ObjectRef<Player>& player, const ObjectRef<SkillsPanel>& panel) {
    Player* p = player.Get();
    SkillsPanel* skills = panel.Get();
    if (!p || !skills) return;
    p->skills.athleticsLevel = [panel] {
        const SkillsPanel* s = panel.Get();
        // The cast cuts off a fraction, so 3.9 counts as level 3; without a panel the level is 1.
        return s ? static_cast<int>(s->Athletics.Value) : 1;
    };
    p->skills.grantProgress = [panel](MovementSkill skill, float amount) {
        if (SkillsPanel* s = panel.Get())
            s->ChangePassiveSkillVal(skill == MovementSkill::Athletics ? s->Athletics : s->Strength,
                                     amount);
    };
    p->skills.temperatureDurabilityLevel = [panel] {
        const SkillsPanel* s = panel.Get();
        return s ? static_cast<float>(s->TemperatureDurability.Value) : 0.0f;
    };
    p->skills.trainTemperatureDurability = [panel](float amount) {
        if (SkillsPanel* s = panel.Get())
            s->ChangePassiveSkillVal(s->TemperatureDurability, amount);
    };
    skills->ThrowMessage = [player](std::string text, Color32 colour, float delay) {
        if (Player* target = player.Get())
            target->ThrowMessage(std::move(text),
                                 Color::FromBytes(colour.r, colour.g, colour.b, colour.a), delay);
    };
}

}  // namespace dw
