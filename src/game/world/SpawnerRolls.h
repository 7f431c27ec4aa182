#pragma once
// The world-object and vehicle markers coming to life once the world is
// entered: each rolls its chance, makes one of its candidates at its place
// and goes. Run at world entry (after generation), so the draws never shift
// the generated world's random sequence.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace dw {

struct WorldContent;

class GameObject;
class Prefab;
class Random;
class Scene;

/// A spawned world object the save records (its placeable item and place).
struct GeneratedObjectToSave {
    std::string ID;
    Vec2 Pos;
    /// The object's state code; 0 (Default) when created.
    std::uint8_t objCode = 0;
};

/// What the vehicle markers draw from: light kinds always, heavy ones too
/// where a marker allows them.
struct VehicleChoices {
    std::vector<const Prefab*> light;
    std::vector<const Prefab*> heavy;
    /// Makes the chosen kind at a marker (facing its direction, under its
    /// parent) instead of a plain copy of the prefab; true when one was made.
    std::function<bool(const Prefab& kind, Vec2 at, Vec2 facing, GameObject* parent)> spawn;
};

/// The light and heavy vehicle kinds of the world content (none without content).
VehicleChoices VehicleChoicesOf(const WorldContent* content);

struct SpawnerRollCounts {
    int objectMarkers = 0;
    int objects = 0;
    int vehicleMarkers = 0;
    int vehicles = 0;
};

/// Rolls every world-object marker of `scene`. Markers that record their
/// object for the save roll in new games only (a restored game rebuilds
/// them from its save); the others roll in every game. Recorded objects are
/// appended to `saved`. Every marker's component goes; its object too unless
/// the marker belongs to a building.
void RollObjectSpawners(Scene& scene, Random& random, bool newGame, GameObject* mapContainer,
                        std::vector<GeneratedObjectToSave>& saved, SpawnerRollCounts& counts);

/// Rolls every vehicle marker of `scene` in a new game (chance scaled by
/// `modifier`, a real draw in [0, 10000]); each parks a vehicle facing its
/// direction under its road piece or `mapContainer`. Every marker then goes.
void RollVehicleSpawners(Scene& scene, Random& random, bool newGame, float modifier,
                         const VehicleChoices& choices, GameObject* mapContainer,
                         SpawnerRollCounts& counts);

/// The rotation (degrees, counter-clockwise) that turns art facing up to `facing`.
float FacingRotation(Vec2 facing);

}  // namespace dw
