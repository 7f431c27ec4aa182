#pragma once
// One road piece of the growing network. Its spawners sit one step beyond each
// open end; GenerateRoadMain hands them the number of pieces still to place,
// and they grow the road on by one piece in the next frame.
#include <cstdint>
#include <vector>

#include "engine/scene/ObjectRef.h"
#include "game/world/MapObjectHandler.h"
#include "game/world/MapTypes.h"

namespace dw {

class DirSpawner;

class Road : public MapObjectHandler {
public:
    std::vector<ObjectRef<DirSpawner>> dirSpawners;
    /// The direction in which this piece continues the road; Finish on a piece
    /// that only closes its open ends.
    Direction directionToSpawn = Direction::Finish;
    /// Pieces still to place beyond this one.
    std::uint8_t randLength = 0;

    /// randLength := RoadLength; every spawner grows one step next frame.
    void GenerateRoadMain(std::uint8_t RoadLength);

    /// Joins the road list.
    void OnEnable() override;
    void OnDestroy() override;
    const char* TypeName() const override { return "Road"; }

private:
    friend class MapController;
    int roadListIndex_ = -1;
};

}  // namespace dw
