#pragma once
// Base of the map's objects (locations and road pieces): when its object comes
// to life it takes the grid cell of its position (only that cell, whatever the
// object's extent), and gives it back when the object is destroyed. Losing only
// the component keeps the cell, so finished roads still occupy the map.
#include <optional>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace dw {

class MapObjectHandler : public Component {
public:
    void Awake() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "MapObjectHandler"; }

    /// Records the cell this handler registered in (set by MapController).
    void SetRegisteredCell(std::optional<Vec2i> cell) { cell_ = cell; }

private:
    std::optional<Vec2i> cell_;
};

}  // namespace dw
