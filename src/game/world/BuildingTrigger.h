#pragma once
// A trigger area of a building. Its object's tag gives the role: "HouseEnterExit"
// (the doorway: the interior is shown while the player is inside) or "BackPart"
// (behind the building: the roof fades). The area is a box of `size` centred on
// the object; the reactions belong to the building-visibility rules.
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Building;

class BuildingTrigger : public Component {
public:
    ObjectRef<Building> house;
    /// Width and height of the trigger box, world units.
    Vec2 size;
    const char* TypeName() const override { return "BuildingTrigger"; }
};

}  // namespace dw
