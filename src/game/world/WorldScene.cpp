/*
 * Assembles the world part of a scene and starts its cities. ApplyWorldSize puts the map length
 * and city counts into MapController's statics, which all controllers share. BuildWorldScene wires
 * a controller while its object is inactive, wakes it and hands it back, and StartWorldGeneration
 * then loads or generates the cities on it. FrameWholeMap turns the camera into an overview and
 * reads the map length from the same statics, so the size has to be applied before it.
 */
#include "game/world/WorldScene.h"

#include <algorithm>

#include "engine/audio/AudioListener.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/WeatherRules.h"
#include "game/world/DoorReach.h"
#include "game/world/MapController.h"
#include "game/world/StandInOccupant.h"
#include "game/world/WorldBuilders.h"
#include "game/world/WorldContent.h"

namespace dw {

namespace {
/// The stand-in's body, world units (a person seen from above).
constexpr float kStandInRadius = 0.15f;
}  // namespace

int CityLimit(int worldSize) {
    switch (worldSize) {
        case 0:
            return 8;
        case 1:
            return 20;
        case 2:
            return 50;
        default:
            return 0;
    }
}

void ApplyWorldSize(int worldSize) {
    const int cities = CityLimit(worldSize);
    // Zero marks an unknown size, so the statics stay untouched; past this point the size is 0, 1
    // or 2.
    if (cities == 0) return;
    MapStatics& s = MapController::statics;
    s.MapLength = worldSize == 0 ? 200 : worldSize == 1 ? 300 : 400;
    // The menu's split: a third of the cities (rounded up) start the map.
    const int started = (cities + 2) / 3;
    // For 20 cities, (20 + 2) / 3 gives 7 starting and 13 procedural ones; 8 split into 3 and 5,
    // 50 into 17 and 33. The procedural count is the remainder, so the two always add up to the
    // limit.
    s.StartedLocationsCount = static_cast<std::uint8_t>(started);
    s.ProceduralLocationsCount = static_cast<std::uint8_t>(cities - started);
}

WorldSceneParts BuildWorldScene(Scene& scene, const WorldSceneOptions& options) {
    WorldSceneParts parts;
    GameObject* map = scene.CreateGameObject("Map");
    // A container already in the scene is reused, by tag first and then by name, before a new one
    // is made.
    GameObject* container = scene.FindWithTag("MapContainer");
    if (!container) container = scene.Find("MapContainer");
    if (!container) container = scene.CreateGameObject("MapContainer");

    // The controller's object starts inactive so that everything it refers to
    // is wired before it wakes (it keeps the scenario's ground when enabled).
    GameObject* controllerObject = scene.CreateGameObject("MapController");
    controllerObject->SetActive(false);
    auto* controller = controllerObject->AddComponent<MapController>();
    controller->MapTransf = map;
    controller->MapContainer = container;
    if (options.content) {
        controller->UseContent(*options.content);
        // The largest map the menu offers: every ground covers it.
        const float half = 400.0f;
        // `half` equals the largest MapLength that ApplyWorldSize sets; a larger world size would
        // need it raised too.
        controller->GrassDefault = BuildGround(scene, options.content->GrassDefault, half, map);
        controller->SandGrass = BuildGround(scene, options.content->SandGrass, half, map);
        controller->SnowGrass = BuildGround(scene, options.content->SnowGrass, half, map);
    }
    if (options.standInPlayer) {
        GameObject* player = scene.CreateGameObject("Player");
        player->tag = "Player";
        // A negative lookup result becomes layer 0.
        player->layer = std::max(0, scene.physics().layers().NameToLayer("Player"));
        auto* look = player->AddComponent<SpriteRenderer>();
        look->sprite = scene.engine().render().sprites().TryFind("player_walk_0");
        look->SetSortingLayer("Characters");
        // A body for the doors and building areas; it joins the world where the
        // player is placed (MapController::InitGame), not at the origin meanwhile.
        auto* body = player->AddComponent<Rigidbody2D>();
        body->SetFreezeRotation(true);
        body->SetSimulated(false);
        player->AddComponent<CircleCollider2D>(kStandInRadius);
        player->AddComponent<StandInOccupant>()->cameraScale =
            options.cameraSize / kOutdoorCameraSize;
        player->AddComponent<DoorReach>();
        // As a child of the player the camera moves along with it, until FrameWholeMap detaches
        // it.
        GameObject* cameraObject = scene.CreateGameObject("MainCamera", player);
        cameraObject->tag = "MainCamera";
        auto* camera = cameraObject->AddComponent<Camera>();
        camera->orthographicSize = options.cameraSize;
        camera->isMain = true;
        camera->backgroundColor = Color::FromBytes(40, 52, 36);
        cameraObject->AddComponent<AudioListener>();
        controller->player = player;
        parts.camera = cameraObject;
    }
    controllerObject->SetActive(true);
    parts.map = controller;
    return parts;
}

void FrameWholeMap(MapController& map, GameObject& camera) {
    // Detached first, so that the player's movement no longer carries the view off the centre.
    camera.SetParent(nullptr);
    camera.transform.SetPosition({0.0f, 0.0f});
    if (auto* view = camera.GetComponent<Camera>()) {
        // The orthographic size is half the visible height: a MapLength of 200 shows 400 units
        // from bottom to top.
        view->orthographicSize = static_cast<float>(MapController::statics.MapLength);
        view->backgroundColor = Color::FromBytes(86, 128, 52);
    }
    // Holds pointers so that the loop reaches the map's own references. A map built without
    // content has no grounds, which the test skips.
    for (ObjectRef<GameObject>* ground : {&map.GrassDefault, &map.SandGrass, &map.SnowGrass})
        if (*ground) (*ground)->SetActive(false);
}

void StartWorldGeneration(MapController& map) {
    // The choice is made at this call, not when the scene is built, so whether a save is to be
    // restored must be settled by now.
    if (MapController::NeedToLoadGame())
        map.LoadStartCities();
    else
        map.GenerateStartCities();
}

}  // namespace dw
