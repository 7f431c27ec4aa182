#include "game/world/ScenarioTextureChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/world/MapController.h"
#include "game/world/TileBatchRenderer.h"

namespace dw {

void ScenarioTextureChanger::OnEnable() {
    const MapController* map = MapController::instance;
    const int scenario = map ? map->ScenarioNumber : 0;
    const Sprite* tex = scenario == 1 ? SandTex : scenario == 2 ? WinterTex : nullptr;
    if (tex && SpriteRenderer) SpriteRenderer->sprite = tex;
    if (Batch) Batch->UseScenario(scenario);
    scene().Destroy(this);
}

}  // namespace dw
