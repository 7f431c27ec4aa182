#pragma once
// Builds the object trees of the world's templates: road pieces, trees,
// buildings and locations (world objects are data prefabs, WorldObjectPrefabs.h), and the map-wide
// grounds. Every template's prefab runs one of these on its root; the scene's lifecycle does the
// rest (registration in the grid, building slots creating buildings, ...).
#include "engine/core/Vec2.h"
#include "game/core/Scenario.h"

namespace dw {

class GameObject;
class Scene;
class WorldContent;
struct BuildingTemplate;
struct GroundTemplate;
struct LocationTemplate;
struct RoadTemplate;
struct TreeTemplate;

/// The scenario the world is built for: the game's, Normal without a game.
Scenario CurrentScenario();

void BuildRoadPiece(GameObject& root, const RoadTemplate& tpl);
void BuildTree(GameObject& root, const TreeTemplate& tpl);
void BuildBuilding(GameObject& root, const BuildingTemplate& tpl);
void BuildLocation(GameObject& root, const LocationTemplate& tpl);
/// A ground covering [-halfSize, halfSize] on both axes, created inactive (the
/// map controller keeps the one of the scenario).
GameObject* BuildGround(Scene& scene, const GroundTemplate& ground, float halfSize,
                        GameObject* parent);

/// Gives every template of `content` its prefab (the content must outlive them).
void AttachPrefabs(WorldContent& content);

}  // namespace dw
