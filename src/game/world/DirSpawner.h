#pragma once
// The growth end of a road: a marker one step beyond an open end of its piece,
// pointing the way the road would continue. Each growth step places the next
// piece, a crossroads, a city or an end piece, and then the spawner goes.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/world/MapTypes.h"

namespace dw {

class Road;

class DirSpawner : public Component {
public:
    ObjectRef<Road> road;
    Direction direction = Direction::Top;

    DirSpawner();
    /// A pending step that will now never run no longer counts as growth.
    void OnDestroy() override;
    const char* TypeName() const override { return "DirSpawner"; }

    /// Runs GenerateRoad in the next frame (a zero-delay deferred call).
    void ScheduleGrowth();
    void HelperGenMethod();
    /// One growth step at this spawner.
    void GenerateRoad();
    /// Ends the road here: with ForceStopOnThisCell on the road's last piece,
    /// otherwise with an end piece one step beyond it.
    void StopRoadGen(bool ForceStopOnThisCell);

    bool pending() const { return pending_; }

private:
    bool pending_ = false;
};

}  // namespace dw
