#pragma once
// The player's part of entering the world, once it has been placed: a new game
// draws the character's age and starts inside a building (the close indoor
// view), the body and the camera are put where it stands without sliding
// there, and the sound comes on.
namespace dw {

class Player;

void EnterWorld(Player& player, bool newGame);

}  // namespace dw
