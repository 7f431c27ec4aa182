#pragma once
// The skills screen window over the game: the passive skills with their
// levels and progress, the general experience, level and skill points, and
// the perk buttons with their tooltip. K opens and closes it, Escape (through
// the screen stack) closes it; the HUD's skills button and the close button do the same by pointer.
#include <functional>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class Scene;
class SkillTooltip;
class SkillsPanel;
class ScreenStack;
struct SkillsContent;

class SkillsScreen : public Component {
public:
    ObjectRef<GameObject> window;
    ObjectRef<SkillsPanel> panel;
    ObjectRef<SkillTooltip> tooltip;
    ObjectRef<Button> CloseButton;
    /// The open windows; Escape closes the top one (may be unset in tests).
    ObjectRef<ScreenStack> screens;
    /// Whether K may open the screen now (not while the world is still
    /// loading); always, when unset.
    std::function<bool()> canOpen;

    bool isOpen() const { return window && window->activeSelf(); }
    /// Shows the window with the state refreshed, the tooltip closed.
    void Open();
    void Close();
    void Toggle();

    void Update() override;
    const char* TypeName() const override { return "SkillsScreen"; }
};

/// Builds the screen's canvas (closed) from the content and returns it; its
/// panel holds the skill state from the start.
SkillsScreen* CreateSkillsScreen(Scene& scene, const SkillsContent& content);

}  // namespace dw
