#pragma once
// Joins the player and the skills: walking trains Athletics and Strength, the
// Athletics level feeds the speed, and skill-up messages reach the player's
// message line.
#include "engine/scene/ObjectRef.h"

namespace dw {

class Player;
class SkillsPanel;

/// Either may be missing (nothing is joined then); both may go away later.
void WirePlayerSkills(const ObjectRef<Player>& player, const ObjectRef<SkillsPanel>& panel);

}  // namespace dw
