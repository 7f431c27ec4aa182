/*
 * Passes the remaining length to a road piece's spawners and keeps the piece in MapController's
 * shared road list. OnEnable stores the piece's place in that list so OnDestroy can remove it
 * without a search.
 */
#include "game/world/Road.h"

#include "game/world/DirSpawner.h"
#include "game/world/MapController.h"

namespace dw {

void Road::GenerateRoadMain(std::uint8_t RoadLength) {
    randLength = RoadLength;
    for (auto& spawner : dirSpawners)
        if (spawner) spawner->ScheduleGrowth();
}

void Road::OnEnable() {
    if (roadListIndex_ >= 0) return;
    auto& list = MapController::statics.RoadList;
    roadListIndex_ = static_cast<int>(list.size());
    list.push_back(this);
}

void Road::OnDestroy() {
    auto& list = MapController::statics.RoadList;
    const auto i = static_cast<std::size_t>(roadListIndex_);
    // The list may have been reset since (a new map, or the scene going away).
    if (roadListIndex_ >= 0 && i < list.size() && list[i] == this) {
        // The last road fills the gap and takes over its index: removing A from A, B, C leaves C,
        // B.
        list[i] = list.back();
        if (Road* moved = list[i].Get()) moved->roadListIndex_ = roadListIndex_;
        list.pop_back();
    }
    roadListIndex_ = -1;
    MapObjectHandler::OnDestroy();
}

}  // namespace dw
