#pragma once
// The spawner markers that location, building and road templates carry: a world
// object, a zombie or a vehicle rolled once when the world is made. They hold
// what the templates author; the rolls themselves belong to the spawner rules.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "game/world/SpawnerType.h"

namespace dw {

class Prefab;

/// Creates one of its world-object templates (chance out of 10000).
class ObjectGeneration : public Component {
public:
    std::vector<const Prefab*> ObjectsToSpawn;
    std::int16_t chance = 1000;
    bool UseSaveSystem = false;
    dw::SpawnerType SpawnerType = dw::SpawnerType::Default;
    const char* TypeName() const override { return "ObjectGeneration"; }
};

/// Creates one of its zombie kinds (chance out of 10000).
class AIGeneration : public Component {
public:
    /// Zombie kinds by name.
    std::vector<std::string> ObjToSp;
    std::int16_t chance = 1000;
    const char* TypeName() const override { return "AIGeneration"; }
};

/// Creates a vehicle facing VehicleCarSpawnDirection (chance out of 10000).
class VehicleSpawner : public Component {
public:
    std::int16_t chance = 600;
    bool CanSpawnHeavyVehicles = false;
    Vec2 VehicleCarSpawnDirection{0.0f, 1.0f};
    dw::SpawnerType SpawnerType = dw::SpawnerType::Default;
    const char* TypeName() const override { return "VehicleSpawner"; }
};

}  // namespace dw
