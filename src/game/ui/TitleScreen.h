#pragma once
// The menu scene's title screen: "New game", "Continue" (interactive exactly
// when a save exists) and "Quit", and the loading cover while the game scene
// loads. A small stand-in for the full new-game menu.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class LoadingScreen;
class Manager;
class Scene;

class TitleScreen : public Component {
public:
    ObjectRef<Button> NewGameButton;
    ObjectRef<Button> ContinueButton;
    ObjectRef<Button> QuitButton;
    ObjectRef<LoadingScreen> loadingScreen;

    const char* TypeName() const override { return "TitleScreen"; }
};

/// Builds the title canvas and wires its buttons to `manager`.
TitleScreen* CreateTitleScreen(Scene& scene, Manager& manager);

}  // namespace dw
