#include "game/world/DoorReach.h"

#include <algorithm>
#include <limits>

#include "engine/input/Input.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameController.h"
#include "game/ui/GameHud.h"
#include "game/world/BuildingPlan.h"
#include "game/world/Doors.h"

namespace dw {

namespace {

/// How far from a door's leaf a body must stand for the door to close on F.
constexpr float kStandingClearance = 0.15f;

Doors* DoorOf(Collider2D& collider) {
    GameObject& go = collider.gameObject();
    return go.tag == "Door" ? go.GetComponent<Doors>() : nullptr;
}

}  // namespace

Doors* DoorReach::NearestDoor() const {
    Doors* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    const Vec2 here = transform().position();
    for (const ObjectRef<Doors>& door : inReach_) {
        if (!door) continue;
        const float d = (door->transform().position() - here).LengthSqr();
        if (d < best) {
            best = d;
            nearest = door.Get();
        }
    }
    return nearest;
}

void DoorReach::OnDoorButtonClick() {
    Doors* door = NearestDoor();
    if (!door) return;
    // A leaf closed on someone standing in the doorway would be built inside
    // their body, and the physics would push them out to either side.
    const float inDoorway = kCellSize * 0.5f + kStandingClearance;
    if (door->IsDoorOpen &&
        (door->transform().position() - transform().position()).LengthSqr() < inDoorway * inDoorway)
        return;
    if (door->IsDoorOpen)
        door->OnDoorClose(false);
    else
        door->OnDoorOpen();
}

void DoorReach::Start() {
    GameController* game = GameController::instance;
    if (!game || !game->hud || !game->hud->DoorButton) return;
    if (auto* button = game->hud->DoorButton->GetComponent<Button>())
        button->onClick.AddListener([self = ObjectRef<DoorReach>(this)] {
            if (self) self->OnDoorButtonClick();
        });
}

void DoorReach::Update() {
    if (GameController::statics.AutoDoors) return;
    if (engine().input().GetKeyDown(Key::F)) OnDoorButtonClick();
}

void DoorReach::OnTriggerEnter2D(Collider2D& other) {
    Doors* door = DoorOf(other);
    if (!door) return;
    std::erase_if(inReach_, [](const ObjectRef<Doors>& d) { return !d; });
    if (std::none_of(inReach_.begin(), inReach_.end(),
                     [door](const ObjectRef<Doors>& d) { return d.Get() == door; }))
        inReach_.emplace_back(door);
    if (GameController::statics.AutoDoors) door->OnDoorOpen();
}

void DoorReach::OnTriggerExit2D(Collider2D& other) {
    Doors* door = DoorOf(other);
    if (!door) return;
    std::erase_if(inReach_, [door](const ObjectRef<Doors>& d) { return !d || d.Get() == door; });
    // The safety block stops the reaction, not the bookkeeping of what is in reach.
    if (GameController::statics.SafetyBlockerActive) return;
    if (GameController::statics.AutoDoors) door->OnDoorClose(false);
}

}  // namespace dw
