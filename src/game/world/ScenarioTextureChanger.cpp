/*
 * Applies the scenario's look once on enabling, then destroys just this component, leaving the
 * game object.
 */
#include "game/world/ScenarioTextureChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/world/TileBatchRenderer.h"

namespace dw {

void ScenarioTextureChanger::OnEnable() {
    const Scenario scenario = GameController::statics.ScenarioNumber;
    const Sprite* tex = scenario == Scenario::Desert   ? SandTex
                        : scenario == Scenario::Winter ? WinterTex
                                                       : nullptr;
    // A scenario without a variant keeps the authored sprite, while the batch is told of any
    // scenario.
    if (tex && SpriteRenderer) SpriteRenderer->sprite = tex;
    if (Batch) Batch->UseScenario(scenario);
    scene().Destroy(this);
}

}  // namespace dw
