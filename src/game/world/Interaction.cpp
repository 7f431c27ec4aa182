/*
 * Plays the reaction of a piece of scenery to a touch: an animator flag, one random sound and,
 * where set, a delayed removal. Enabled objects enter the game controller's AllInteractableObjects
 * once, and leave it as soon as their removal is scheduled. The animator controller is built on
 * first use and shared by everyone who asks for it.
 */
#include "game/world/Interaction.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClipBank.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/world/WorldContent.h"

namespace dw {

void Interaction::StartInteraction() {
    if (anim) anim->SetBool(animName, true);
    // A sound still playing is left to finish, and then no random number is drawn either.
    if (audioSource && !audioSource->isPlaying() && !Sounds.empty()) {
        const int pick = engine().random().Range(0, static_cast<int>(Sounds.size()));
        audioSource->SetClip(Sounds[static_cast<std::size_t>(pick)]);
        audioSource->Play();
    }
    if (DestroyTimeAfterInteraction >= 0.0f) {
        // Destroy is given a delay, so the list entry goes now and code walking the list no longer
        // meets an object about to vanish.
        if (GameController* game = GameController::instance)
            std::erase_if(game->AllInteractableObjects,
                          [this](const ObjectRef<Interaction>& e) { return e.Get() == this; });
        scene().Destroy(&gameObject(), DestroyTimeAfterInteraction);
    }
}

void Interaction::FinishInteraction() {
    if (anim) anim->SetBool(animName, false);
}

void Interaction::DrawCollisionRadius(Random& random) {
    // Set before the early return, so an object without a collider or with a fixed radius also
    // counts as drawn and OnEnable does not try again.
    radiusDrawn_ = true;
    if (!coll || RandomCollisionRange.x == RandomCollisionRange.y) return;
    const float low = std::min(RandomCollisionRange.x, RandomCollisionRange.y);
    const float high = std::max(RandomCollisionRange.x, RandomCollisionRange.y);
    coll->SetRadius(random.Range(low, high));
}

void Interaction::OnEnable() {
    GameController* game = GameController::instance;
    if (!game) return;
    if (!radiusDrawn_ && game->interactablesEntered) DrawCollisionRadius(engine().random());
    // Being switched off and on again must not list the object twice.
    for (const ObjectRef<Interaction>& e : game->AllInteractableObjects)
        if (e.Get() == this) return;
    game->AllInteractableObjects.emplace_back(this);
}

std::shared_ptr<const AnimatorController> InteractionAnimatorController() {
    static const std::shared_ptr<const AnimatorController> shared = [] {
        auto c = std::make_shared<AnimatorController>();
        c->name = "interactable_scenery";
        c->AddParameter(Interaction::animName, AnimatorParamType::Bool);
        // No frames: the states leave the sprite as the scenario dressed it.
        c->AddState({"Still", {}});
        c->AddState({"Touched", {}});
        c->AddTransition("Still", "Touched", {{Interaction::animName, ConditionMode::If}});
        c->AddTransition("Touched", "Still", {{Interaction::animName, ConditionMode::IfNot}});
        Log quiet;
        c->Finalize(quiet, c->name);
        return std::shared_ptr<const AnimatorController>(std::move(c));
    }();
    return shared;
}

std::shared_ptr<const AnimatorController> SceneryAnimatorController(std::string_view name) {
    if (name == "interactable_scenery") return InteractionAnimatorController();
    return nullptr;
}

}  // namespace dw
