#pragma once
// One perk of the skills screen: its authored entry, whether it is researched,
// and its button and image (either may be missing in a headless scene).
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class Image;

struct ActiveSkill {
    /// The perk operation it applies; its scene object carries the same name.
    std::string operation;
    std::string Name;
    std::string Description;
    /// Sprite name of its icon.
    std::string Icon;
    bool IsReserched = false;
    /// Indices into the panel's ActiveSkills.
    std::vector<int> NeededSkillsToUnlock;

    ObjectRef<Button> button;
    ObjectRef<Image> image;
    /// Shown while a prerequisite is missing.
    ObjectRef<GameObject> lockIcon;
};

}  // namespace dw
