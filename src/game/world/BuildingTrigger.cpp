/*
 * Turns the physics callbacks of a building's areas into a single change of view, sound and camera
 * per visit. A callback first decides by tag whether the object counts, then Count folds the
 * area's boxes into one first-in or last-out event, and only such an event reaches Entered or
 * Left. Those two pick the effect from the area's own tag and apply it to the building in house.
 * The tally in visitors_ is kept per object, so a player and a vehicle are counted apart.
 */
#include "game/world/BuildingTrigger.h"

#include <algorithm>
#include <string>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/world/Building.h"
#include "game/world/HouseOccupant.h"
#include "game/world/MapController.h"

namespace dw {

namespace {

bool IsDoorway(const GameObject& trigger) {
    return trigger.tag == "HouseEnterExit";
}
bool IsBackPart(const GameObject& trigger) {
    return trigger.tag == "BackPart";
}

// Goes through the map's player, because a vehicle's collider event does not say who is driving.
// Null when no map is running.
HouseOccupant* PlayerOccupant() {
    MapController* map = MapController::instance;
    return map ? FindHouseOccupant(map->player.Get()) : nullptr;
}

}  // namespace

// Mist narrows the view in any weather, while heavy wind does so only outside Scenario::Normal:
// Normal with HeavyWind still gives kOutdoorCameraSize.
float CameraSizeOnLeavingHouse(Scenario scenario, Weather weather) {
    if (scenario == Scenario::Mist) return kNarrowCameraSize;
    if (weather == Weather::HeavyWind && scenario != Scenario::Normal) return kNarrowCameraSize;
    return kOutdoorCameraSize;
}

bool BuildingTrigger::Count(GameObject& other, int change) {
    // Entries whose object no longer exists are dropped first, as no exit can be matched to them
    // any more.
    std::erase_if(visitors_, [](const Visitor& v) { return !v.object; });
    auto it = std::find_if(visitors_.begin(), visitors_.end(),
                           [&](const Visitor& v) { return v.object.Get() == &other; });
    if (it == visitors_.end()) {
        if (change < 0) return false;  // an exit without its enter (the area was rebuilt)
        visitors_.push_back({&other, 0});
        it = visitors_.end() - 1;
    }
    it->boxes += change;
    // Testing boxes == 1 alone is not enough: going from one box to two and back gives counts 1,
    // 2, 1, 0, and the second 1 is an exit that must not report a first entry.
    if (it->boxes > 0) return change > 0 && it->boxes == 1;
    visitors_.erase(it);
    return true;
}

void BuildingTrigger::OnTriggerEnter2D(Collider2D& other) {
    GameObject& who = other.gameObject();
    HouseOccupant* occupant = nullptr;
    if (who.tag == "Player") {
        occupant = FindHouseOccupant(&who);
    } else if (who.tag == "Vehicle") {
        occupant = PlayerOccupant();
        // A vehicle the player is not using is turned away before Count, so this event adds
        // nothing to the tally.
        if (!occupant || !occupant->UsingVehicle()) return;
    } else {
        return;
    }
    if (Count(who, +1)) Entered(occupant);
}

void BuildingTrigger::OnTriggerExit2D(Collider2D& other) {
    GameObject& who = other.gameObject();
    // Unlike on entering, there is no UsingVehicle test: a vehicle counted in while driven must be
    // counted out even if the player has since left it, or its entry would stay.
    HouseOccupant* occupant = nullptr;
    if (who.tag == "Player")
        occupant = FindHouseOccupant(&who);
    else if (who.tag == "Vehicle")
        occupant = PlayerOccupant();
    else
        return;
    // Counted before the teardown check, so the tally stays right even when the effects are
    // skipped.
    if (!Count(who, -1)) return;
    // A scene being torn down must not change what is being saved.
    if (GameController::statics.SafetyBlockerActive) return;
    Left(occupant);
}

// A null occupant is allowed: the building's view and the reverb still switch, and only the
// occupant's own state is left alone.
void BuildingTrigger::Entered(HouseOccupant* occupant) {
    Building* building = house.Get();
    if (!building) return;
    if (IsDoorway(gameObject())) {
        building->ShowInteriorView(true);
        if (GameController* game = GameController::instance) game->SwitchOnInnerReverbZone();
        if (occupant) {
            occupant->SetInsideHouse(true);
            occupant->SetTargetedCameraSize(kNarrowCameraSize);
        }
    } else if (IsBackPart(gameObject())) {
        building->ShowFromBehind(true);
    }
}

void BuildingTrigger::Left(HouseOccupant* occupant) {
    Building* building = house.Get();
    if (!building) return;
    if (IsDoorway(gameObject())) {
        building->ShowInteriorView(false);
        GameController* game = GameController::instance;
        if (game) game->SwitchOnOuterReverbZone();
        if (occupant) {
            occupant->SetInsideHouse(false);
            // Without a running game the weather counts as Sunny, so the scenario alone decides
            // the camera.
            const Weather weather = game ? game->Weather : Weather::Sunny;
            occupant->SetTargetedCameraSize(
                CameraSizeOnLeavingHouse(GameController::statics.ScenarioNumber, weather));
        }
    } else if (IsBackPart(gameObject())) {
        building->ShowFromBehind(false);
    }
}

}  // namespace dw
