#pragma once
// The perk's detail pop-up: icon, name and description, the apply button
// (only while the perk can be bought) and the warning when no skill point is
// left. It opens beside the perk button that was pressed.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class Image;
class SkillsPanel;
class Text;

class SkillTooltip : public Component {
public:
    ObjectRef<Image> SkillImage;
    ObjectRef<Text> Name, Description, Warning;
    ObjectRef<Button> ApplyButton;
    ObjectRef<SkillsPanel> panel;
    /// The perk shown (an index into the panel's ActiveSkills), -1 for none.
    int tempActiveSkill = -1;

    /// Opens the tooltip for perk `activeSkill`; a locked perk does not open.
    void ShowTooltip(int activeSkill);
    /// Shows the current perk's state again (after a purchase or a new point).
    void Refresh();
    void Hide();

    const char* TypeName() const override { return "SkillTooltip"; }

private:
    void PlaceBeside(int activeSkill);
};

}  // namespace dw
