#pragma once
// The craft window over the game: the known recipes in a scrolling list of
// blocks (materials, then results, and a Craft button, tinted by whether the
// recipe can be made now) and the shelf of read books. The HUD's crafting
// button and the character screen's craft button toggle it; Escape (through
// the screen stack) and its close button close it.
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class CraftPanel;
class GameHud;
class Scene;
class ScreenStack;
class ScrollView;

class CraftScreen : public Component {
public:
    ObjectRef<GameObject> window;
    ObjectRef<CraftPanel> panel;
    ObjectRef<ScrollView> list;
    ObjectRef<Button> CloseButton;
    /// The open windows; Escape closes the top one (may be unset in tests).
    ObjectRef<ScreenStack> screens;

    bool isOpen() const { return window && window->activeSelf(); }
    /// Shows the window with every block refreshed, the list at its top.
    void Open();
    void Close();
    void Toggle();

    const char* TypeName() const override { return "CraftScreen"; }
};

/// Builds the window's canvas (closed) with its panel, whose blocks are made
/// from the window's block template, and returns it.
CraftScreen* CreateCraftScreen(Scene& scene);

/// The HUD's crafting button (under the skills button); it toggles `screen`.
Button* AddCraftHudButton(GameHud& hud, CraftScreen& screen);

}  // namespace dw
