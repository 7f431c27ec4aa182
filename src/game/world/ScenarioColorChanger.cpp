/*
 * On enabling, destroys the whole game object outside desert and winter; otherwise it tints the
 * sprite before switching its renderer on, so it never shows untinted.
 */
#include "game/world/ScenarioColorChanger.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/core/Utils.h"

namespace dw {

void ScenarioColorChanger::OnEnable() {
    const GameStatics& game = GameController::statics;
    const Scenario scenario = game.ScenarioNumber;
    if (scenario != Scenario::Desert && scenario != Scenario::Winter) {
        scene().Destroy(&gameObject());
        return;
    }
    if (SR) {
        const Color32 c = scenario == Scenario::Desert ? game.SandColor : game.SnowColor;
        SR->color = Color::FromBytes(c.r, c.g, c.b, c.a);
        SR->SetEnabled(true);
    }
    // Drawn afresh on every enable; without RandomFlipX no random number is used up.
    if (RandomFlipX && SR) SR->flipX = Utils::RandomBool(engine().random());
}

}  // namespace dw
