#pragma once
// Scenery that answers a touch: a bush rustles as the player walks through it,
// a flock flies off. The touch area is a circle trigger; while far from the
// player the world tick switches it and the animator off (RecalcInteractables).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace dw {

class Animator;
class AnimatorController;
struct AudioClip;
class AudioSource;
class CircleCollider2D;
class Random;

class Interaction : public Component {
public:
    /// Seconds after a touch until the object is removed; negative keeps it.
    float DestroyTimeAfterInteraction = -1.0f;
    /// One is played per touch.
    std::vector<const AudioClip*> Sounds;
    /// The clips' names as authored; resolved into Sounds when the object is built.
    std::vector<std::string> SoundNames;
    /// When x differs from y the touch radius is drawn in [x, y].
    Vec2 RandomCollisionRange;
    AudioSource* audioSource = nullptr;
    Animator* anim = nullptr;
    CircleCollider2D* coll = nullptr;

    static constexpr const char* animName = "IsStarted";

    void StartInteraction();
    void FinishInteraction();
    /// The touch radius drawn from RandomCollisionRange. The world's own
    /// objects draw once the world is entered (not during generation, so a
    /// seed still grows the same world); later ones draw when enabled.
    void DrawCollisionRadius(Random& random);
    bool radiusDrawn() const { return radiusDrawn_; }

    void OnEnable() override;
    const char* TypeName() const override { return "Interaction"; }

private:
    bool radiusDrawn_ = false;
};

/// The animator controller every interactable shares: the bool "IsStarted".
std::shared_ptr<const AnimatorController> InteractionAnimatorController();

/// A scenery animator controller by name ("interactable_scenery", ...), or null.
std::shared_ptr<const AnimatorController> SceneryAnimatorController(std::string_view name);

}  // namespace dw
