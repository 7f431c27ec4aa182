#pragma once
// The skills screen window over the game: the passive skills with their
// levels and progress, the general experience, level and skill points, and
// the perk buttons with their tooltip. K opens and closes it, Escape (through
// the screen stack) closes it; the HUD's skills button and the close button do the same by pointer.

#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"
#include "game/ui/GameWindow.h"

namespace dw {

class Button;
class Scene;
class SkillTooltip;
class SkillsPanel;
struct SkillsContent;

class SkillsScreen : public GameWindow {
public:
    ObjectRef<SkillsPanel> panel;
    ObjectRef<SkillTooltip> tooltip;
    ObjectRef<Button> CloseButton;
    /// K toggles the window.
    void Update() override;
    const char* TypeName() const override { return "SkillsScreen"; }

protected:
    /// The state refreshed, the tooltip closed.
    void OnOpened() override;
    void OnClosing() override;
};

/// Builds the screen's canvas (closed) from the content and returns it; its
/// panel holds the skill state from the start.
SkillsScreen* CreateSkillsScreen(Scene& scene, const SkillsContent& content);

}  // namespace dw
