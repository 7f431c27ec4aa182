/*
 * Finishes placing the player in the world. For a new game TargetedCameraSize must be set before
 * the camera copies it, and the teleport goes to the player's own current position, so the caller
 * has to position the player first.
 */
#include "game/player/PlayerEntry.h"

#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/player/Player.h"

namespace dw {

void EnterWorld(Player& player, bool newGame) {
    if (newGame) {
        player.DrawAge();
        // The spawn points are inside buildings.
        player.IsInsideHouse = true;
        player.TargetedCameraSize = Player::ZOOMED_CAMERA_SIZE;
    }
    player.Teleport(player.transform().position());
    if (Camera* c = player.cam.Get()) c->orthographicSize = player.TargetedCameraSize;
    player.WakeUpPlayer();
    player.engine().audio().SetListenerVolume(1.0f);
}

}  // namespace dw
