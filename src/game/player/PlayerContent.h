#pragma once
// The player's authored content: data/tuning/player.json (outfit, body, the
// need bars' ranges) and the body's and clothes layers' animator controllers.
#include <memory>
#include <string>

#include "engine/content/ContentError.h"
#include "game/player/PlayerNeeds.h"

namespace dw {

class AnimatorController;
class ContentSource;

struct PlayerContent {
    /// The body's sprite prefix: the plain base the worn overlays go over.
    std::string outfit = "player_";
    float colliderRadius = 0.14f;
    float mass = 80.0f;
    float footstepStride = 0.26f;
    /// Kilograms carried at full speed, before the Strength level and perks add to it.
    float maxWeightToCarry = 20.0f;
    PlayerNeedsTuning needs;
    std::shared_ptr<const AnimatorController> bodyAnimator;
    std::shared_ptr<const AnimatorController> clothesAnimator;
};

/// Reads the player's files; problems are recorded in `errors` (the game then
/// refuses to start).
PlayerContent LoadPlayerContent(const ContentSource& source, ContentErrors& errors);

}  // namespace dw
