#include "game/world/ScenarioTextureChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/world/TileBatchRenderer.h"

namespace dw {

void ScenarioTextureChanger::OnEnable() {
    const int scenario = GameController::statics.ScenarioNumber;
    const Sprite* tex = scenario == 1 ? SandTex : scenario == 2 ? WinterTex : nullptr;
    if (tex && SpriteRenderer) SpriteRenderer->sprite = tex;
    if (Batch) Batch->UseScenario(scenario);
    scene().Destroy(this);
}

}  // namespace dw
