#pragma once
// Builds the player's object tree: the body (physics circle, the Player, the
// footsteps), the drawn part that glides between physics steps (body sprite
// and clothes layers with their animators, the breath holder), and the camera
// holder with the main camera. The touch stick and the exhaustion vignette go
// on the HUD canvas (BuildPlayerControls).
#include "game/player/PlayerContent.h"

namespace dw {

class GameHud;
class GameObject;
class Player;
class Scene;

struct PlayerParts {
    Player* player = nullptr;
    /// The main camera's object (child of the camera holder).
    GameObject* camera = nullptr;
};

/// The player named and tagged "Player", at the origin; `content` must outlive the scene.
PlayerParts BuildPlayer(Scene& scene, const PlayerContent& content);

/// The floating touch stick over the left half of the HUD (listed with the
/// mobile-only buttons, so the keyboard scheme hides it), the exhaustion
/// vignette, and the player's message line.
void BuildPlayerControls(GameHud& hud, Player& player);

}  // namespace dw
