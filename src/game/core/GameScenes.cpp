#include "game/core/GameScenes.h"

#include <memory>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/CoreContent.h"
#include "game/core/GameController.h"
#include "game/core/Manager.h"
#include "game/ui/GameHud.h"
#include "game/ui/TitleScreen.h"

namespace dw {

namespace {

// What the scene builders share for the life of the application.
struct GameSession {
    GameOptions options;
    CoreContent content;
};

void BuildMenuScene(GameSession& session, Scene& scene, SceneSteps& steps) {
    GameObject* managerObject = scene.CreateGameObject("Manager");
    auto* manager = managerObject->AddComponent<Manager>();
    manager->IsInGame = false;
    CreateTitleScreen(scene, *manager);
}

void BuildGameScene(GameSession& session, Scene& scene, SceneSteps& steps) {
    for (const char* container :
         {"PlayersContainer", "MapContainer", "WhereToSpawnItems", "TempObjectsContainer"})
        scene.CreateGameObject(container);
    auto* manager = scene.CreateGameObject("Manager")->AddComponent<Manager>();
    manager->IsInGame = true;

    // One build step per frame, so the loading screen shows the scene coming up.
    auto hud = std::make_shared<ObjectRef<GameHud>>();
    steps.Add([&scene, hud] { *hud = CreateGameHud(scene); });
    // The controller comes last so that everything it refers to exists when it starts.
    steps.Add([&session, &scene, manager, hud] {
        auto* controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
        controller->content = &session.content;
        controller->manager = manager;
        controller->hud = *hud;
        controller->DailyTemparatureCurve = Curve(session.content.temperatureKeys);
    });
}

}  // namespace

void RegisterGameScenes(Engine& engine, const GameOptions& options) {
    auto session = std::make_shared<GameSession>();
    session->options = options;
    session->content = LoadCoreContent(options.contentDir, engine.log());
    engine.scenes().Register(
        Manager::kMenuScene, "Menu",
        [session](Scene& scene, SceneSteps& steps) { BuildMenuScene(*session, scene, steps); });
    engine.scenes().Register(
        Manager::kGameScene, "Game",
        [session](Scene& scene, SceneSteps& steps) { BuildGameScene(*session, scene, steps); });
}

void StartGame(Engine& engine, const GameOptions& options) {
    if (options.newGame)
        engine.scenes().LoadSceneAsync(Manager::kGameScene);
    else
        engine.scenes().LoadScene(Manager::kMenuScene);
}

}  // namespace dw
