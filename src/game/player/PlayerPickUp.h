#pragma once
// The player's ways to pick up what lies in reach: the E key of the keyboard
// scheme and the HUD's grab button (the touch scheme's, usable by mouse too).
namespace dw {

class GameHud;
class Player;

/// Builds the grab button on the HUD (bottom right) and binds E on foot; both
/// run Player::AddItemOrUseContainer.
void BuildGroundControls(GameHud& hud, Player& player);

}  // namespace dw
