#pragma once
// What the HUD shows over the world besides its readouts: the need bars and
// the vignettes. One builder for the game scene.
namespace dw {

class GameHud;
class Player;
class Scene;

/// Builds the vignettes canvas (its black vignette becomes the player's
/// exhaustion vignette) and the need bars on the HUD, bound to `player`.
void BuildHudOverlays(Scene& scene, GameHud& hud, Player& player);

}  // namespace dw
