/*
 * Assigning an empty value to each statics struct restores its defaults.
 */
#include "game/core/ResetGameStatics.h"

#include "game/core/GameController.h"
#include "game/world/MapController.h"

namespace dw {

void ResetGameStatics() {
    GameController::statics = {};
    MapController::statics = {};
}

}  // namespace dw
