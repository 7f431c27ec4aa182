#pragma once
// A placeholder for one building inside a location. In a new game it creates a
// random building of its footprint when enabled; when no template has that
// footprint it gives up one unit of height and tries again. Then it goes.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace dw {

struct BuildingTemplate;

class MapGenBuildingSlot : public Component {
public:
    /// Footprint in slot units (2 world units each), 1 to 5.
    std::uint8_t Width = 2;
    std::uint8_t Height = 2;
    /// When a shorter building must do, the slot moves down (true) or up.
    bool DecreaseYCordOnSlicing = true;

    void OnEnable() override;
    const char* TypeName() const override { return "MapGenBuildingSlot"; }

    /// Creates one building drawn from `templates`, or shrinks and retries with
    /// the templates of the smaller footprint; the slot is destroyed either way.
    void InstantiateBuilding(const std::vector<const BuildingTemplate*>& templates);
};

}  // namespace dw
