#pragma once
// Builds the world part of a game scene: the map controller with its templates,
// the parents of generated objects, the three grounds and, until the player
// exists as its own part, a stand-in player with the camera. Tests, the
// benchmark, the headless run and the game scene share it.
#include <cstdint>
#include <filesystem>

namespace dw {

class GameObject;
class MapController;
class Scene;
class WorldContent;

/// The new-game menu's world sizes: 0 (200, up to 8 cities), 1 (300, up to 20),
/// 2 (400, up to 50). Sets the map size and the city counts of the map
/// controller's statics for that many cities (a third of them, rounded up, are
/// starting cities); any other size keeps the statics.
void ApplyWorldSize(int worldSize);
/// The city limit of a world size (0 for an unknown size).
int CityLimit(int worldSize);

struct WorldSceneOptions {
    /// Must outlive the scene.
    const WorldContent* content = nullptr;
    /// A stand-in player (tagged "Player") carrying the main camera.
    bool standInPlayer = true;
    /// Half the visible height of the stand-in's camera, world units.
    float cameraSize = 7.0f;
};

struct WorldSceneParts {
    MapController* map = nullptr;
    /// The main camera (on the stand-in player), or nullptr without one.
    GameObject* camera = nullptr;
};

/// Creates the map controller and what it needs; generation starts with
/// StartWorldGeneration (the game controller's start-up calls it in the game).
WorldSceneParts BuildWorldScene(Scene& scene, const WorldSceneOptions& options);

/// New game: GenerateStartCities; restored game: LoadStartCities.
void StartWorldGeneration(MapController& map);

/// A debug view of the whole map: `camera` leaves its parent and looks at all of
/// it from the centre; the grounds are hidden (the background stands in for
/// them, so a small picture does not draw every grass tile).
void FrameWholeMap(MapController& map, GameObject& camera);

}  // namespace dw
