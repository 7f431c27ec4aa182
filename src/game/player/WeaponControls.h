#pragma once
// The weapon controls on the HUD, for a right thumb: swap, shoot, reload (with
// its progress ring) and scope, around the grab button at the bottom right;
// and the keyboard-and-mouse rows G, left and right mouse button and R.
#include <string>

namespace dw {

class GameController;
class GameHud;
class Player;
struct WeaponsContent;

/// Puts the weapons component on the player (beside its Player).
void AddPlayerWeapons(Player& player, const WeaponsContent& look, const std::string& bodyOutfit);
/// Builds the buttons on the HUD and binds the keys of the player's table.
void BuildWeaponControls(GameHud& hud, Player& player);
/// Joins the weapons to the controller's inventory, skills and containers,
/// and chooses the first weapon (from the start-up, once the inventory exists).
void WirePlayerWeapons(GameController& game);

}  // namespace dw
