/*
 * Creates the vignettes, hands the black one to the player, then puts the need bars on the HUD.
 */
#include "game/ui/HudOverlays.h"

#include "game/player/Player.h"
#include "game/ui/HudBars.h"
#include "game/ui/Vignettes.h"

namespace dw {

void BuildHudOverlays(Scene& scene, GameHud& hud, Player& player) {
    Vignettes* vignettes = CreateVignettes(scene);
    player.BlackVignette = vignettes->BlackVignette;
    CreateHudBars(hud, player);
}

}  // namespace dw
