#pragma once
// The craft window over the game: the known recipes in a scrolling list of
// blocks (materials, then results, and a Craft button, tinted by whether the
// recipe can be made now) and the shelf of read books. The HUD's crafting
// button and the character screen's craft button toggle it; Escape (through
// the screen stack) and its close button close it.
#include "engine/scene/ObjectRef.h"
#include "game/ui/GameWindow.h"

namespace dw {

class Button;
class CraftPanel;
class GameHud;
class Scene;
class ScrollView;

class CraftScreen : public GameWindow {
public:
    ObjectRef<CraftPanel> panel;
    ObjectRef<ScrollView> list;
    ObjectRef<Button> CloseButton;
    const char* TypeName() const override { return "CraftScreen"; }

protected:
    /// Every block refreshed, the list at its top.
    void OnOpened() override;
};

/// Builds the window's canvas (closed) with its panel, whose blocks are made
/// from the window's block template, and returns it.
CraftScreen* CreateCraftScreen(Scene& scene);

/// The HUD's crafting button (under the skills button); it toggles `screen`.
Button* AddCraftHudButton(GameHud& hud, CraftScreen& screen);

}  // namespace dw
