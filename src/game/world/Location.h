#pragma once
// A placed city or settlement: its radius, the road spawners at the ends of its
// road stubs (in the order of the saved road lengths) and its outdoor world
// objects. It registers in the game's list of locations when enabled.
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/world/MapObjectHandler.h"
#include "game/world/MapTypes.h"

namespace dw {

class DirSpawner;
class WorldObject;
struct LocationTemplate;

class Location : public MapObjectHandler {
public:
    std::vector<ObjectRef<DirSpawner>> dirSpawners;
    std::vector<ObjectRef<WorldObject>> LocationOuterWorldObjects;
    CitySize citySize = CitySize::Large;
    /// The template it was built from.
    const LocationTemplate* source = nullptr;

    /// Joins the game's list of locations (once).
    void OnEnable() override;
    const char* TypeName() const override { return "Location"; }

private:
    bool registered_ = false;
};

}  // namespace dw
