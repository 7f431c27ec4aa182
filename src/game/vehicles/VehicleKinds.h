#pragma once
// The vehicle kinds as data: data/prefabs/vehicles/*.json are object trees
// built through the prefab library (body, colliders, sprite, sound, headlights
// and the VehicleController's parts and tuning), and data/vehicles.json lists
// the kinds: every kind (AllVehicleTypesPrefabs, which heavy-vehicle spawners
// draw from) and the light ones (AllLightVehiclesPrefabs).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ContentSource.h"
#include "engine/core/Vec2.h"

namespace dw {

class Engine;
class GameObject;
class ItemCatalogue;
class Log;
class Prefab;
class Scene;
class VehicleController;
struct VehicleWorld;

class VehicleKinds {
public:
    VehicleKinds();
    ~VehicleKinds();
    VehicleKinds(VehicleKinds&&) noexcept;
    VehicleKinds& operator=(VehicleKinds&&) noexcept;

    /// Reads data/vehicles.json and the prefabs of data/prefabs/vehicles; part
    /// items come from `catalogue`, sprites and sounds from `engine`.
    static VehicleKinds Load(const ContentSource& source, Engine& engine,
                             const ItemCatalogue& catalogue, ContentErrors& errors);

    /// Every kind, in the listed order (AllVehicleTypesPrefabs).
    const std::vector<const Prefab*>& AllVehicleTypesPrefabs() const;
    /// The light kinds (AllLightVehiclesPrefabs).
    const std::vector<const Prefab*>& AllLightVehiclesPrefabs() const;
    /// The kinds' IDs, in the order of AllVehicleTypesPrefabs.
    const std::vector<std::string>& ids() const;
    /// The template whose vehicle has `id`; logs "Vehicle with this ID not
    /// found" and returns null otherwise.
    const Prefab* GetVehicleById(std::string_view id, Log& log) const;
    /// The puddle a leaking tank leaves, or null.
    const Prefab* GasolineVehicleTrace() const;

    /// The index of the kind made from `prefab`, or -1.
    int IndexOf(const Prefab* prefab) const;
    /// The index of the kind with `id`, or -1.
    int IndexOf(std::string_view id) const;
    /// A vehicle of kind `index` at `position` under `parent`, sharing `world`,
    /// not yet initialised (the caller runs Init or restores it); null for no
    /// such kind.
    VehicleController* Spawn(Scene& scene, int index, Vec2 position, GameObject* parent,
                             VehicleWorld* world) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dw
