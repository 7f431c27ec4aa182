#pragma once
// What the player's melee needs from the rest of the game without depending on
// it: the inventory (weapon slots, gloves, wear), the skills and the body's
// hands. Each may be missing; melee then does without (no wear, levels of 1,
// no hurt hands).
#include <functional>

#include "engine/scene/ObjectRef.h"

namespace dw {

class Inventory;
class SkillsPanel;

struct PlayerCombatLink {
    Inventory* inventory = nullptr;
    ObjectRef<SkillsPanel> skills;
    /// Direct damage to one body part (the hands are parts 7 and 8).
    std::function<void(int bodyPart, float damage)> hurtBodyPart;
};

}  // namespace dw
