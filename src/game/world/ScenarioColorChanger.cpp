#include "game/world/ScenarioColorChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/Utils.h"
#include "game/world/MapController.h"

namespace dw {

void ScenarioColorChanger::OnEnable() {
    const MapController* map = MapController::instance;
    const int scenario = map ? map->ScenarioNumber : 0;
    if (scenario != 1 && scenario != 2) {
        scene().Destroy(&gameObject());
        return;
    }
    if (SR) {
        const Color32 c = scenario == 1 ? map->SandColor : map->SnowColor;
        SR->color = Color::FromBytes(c.r, c.g, c.b, c.a);
        SR->SetEnabled(true);
    }
    if (RandomFlipX && SR) SR->flipX = Utils::RandomBool(engine().random());
}

}  // namespace dw
