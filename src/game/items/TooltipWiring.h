#pragma once
// Puts the item tooltip and the container chooser into a game scene and
// connects them to what the controller holds: the player's inventory, needs
// and message line.
namespace dw {

class GameController;
class Scene;

/// Builds both (hidden) and gives them to the controller.
void BuildItemTooltip(Scene& scene, GameController& controller);
/// Once the player's inventory exists: the actions' inventory, the player's
/// eating and drinking, the message line, whether the player drives.
void ConnectItemTooltip(GameController& controller);

}  // namespace dw
