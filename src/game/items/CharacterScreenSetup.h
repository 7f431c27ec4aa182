#pragma once
// Puts the character screen into the game scene: its canvas, the HUD's
// inventory button and the Tab key, the screen stack, the inventory it shows
// (the game controller's, once made), the controller's item tooltip, and no
// opening while the world loads.
#include "engine/scene/ObjectRef.h"

namespace dw {

class CharacterScreen;
class GameHud;
class Player;
class Scene;
class ScreenStack;
struct SlotLayout;

CharacterScreen* BuildCharacterScreen(Scene& scene, const SlotLayout& layout,
                                      ObjectRef<ScreenStack> screens, ObjectRef<GameHud> hud,
                                      ObjectRef<Player> player);

}  // namespace dw
