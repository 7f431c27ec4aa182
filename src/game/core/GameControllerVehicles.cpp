// The game controller's vehicles: what they reach of the game (difficulty,
// perks, the player's messages, body, map point and driving skill), making
// one, and their world tick.
#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameController.h"
#include "game/health/HealthPanel.h"
#include "game/player/Player.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/InvMap.h"
#include "game/ui/MessageLine.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleDriver.h"
#include "game/vehicles/VehicleKinds.h"

namespace dw {

// Fills the shared block whose address SpawnVehicle hands to every vehicle it makes, so it belongs
// before the first spawn. The difficulty factors are copied: a later change in statics does not
// reach vehicles until this runs again. The perks are linked by pointer and so stay current. The
// callbacks capture this, so the controller must outlive their use.
void GameController::StartVehicles() {
    vehicles.VehicleSpawnDurabilityDifficultyMod = statics.VehicleSpawnDurabilityDifficultyMod;
    vehicles.VehicleFuelDifficultyMod = statics.VehicleFuelDifficultyMod;
    vehicles.VehicleFuelConsumtionDifficultyMod = statics.VehicleFuelConsumtionDifficultyMod;
    vehicles.VehicleDurabilityDifficultyMod = statics.VehicleDurabilityDifficultyMod;
    vehicles.skills = &perkTargets;
    vehicles.TempObjectsContainer = scene().Find("TempObjectsContainer");
    if (AllVehicleKinds) vehicles.GasolineVehicleTrace = AllVehicleKinds->GasolineVehicleTrace();
    // The cast drops any fraction, so a skill of 2.9 drives as level 2. With no skills panel the
    // level is 1.
    vehicles.carDrivingLevel = [this] {
        const SkillsPanel* skills = skillPanel.Get();
        return skills ? static_cast<int>(skills->CarDriving.Value) : 1;
    };
    vehicles.trainCarDriving = [this](float amount) {
        if (SkillsPanel* skills = skillPanel.Get())
            skills->ChangePassiveSkillVal(skills->CarDriving, amount);
    };
    vehicles.playerInVehicle = [this] {
        const Player* p = player.Get();
        return p && p->IsUsingVehicle;
    };
    vehicles.refusal = [this](const std::string& text) {
        if (Player* p = player.Get()) p->ThrowMessage(text, MessageLine::kRefusal);
    };
    vehicles.hurtPlayer = [this](float damage) {
        if (HealthPanel* health = healthPanel.Get()) health->GetSplittedOverallDamage(damage);
    };
    // Makes the same map call as the player's own onMoved, so the point keeps moving when it is
    // the vehicle that reports the new position.
    vehicles.riderMoved = [this](Vec2 at) {
        if (InvMap* map = invMap.Get()) map->UpdatePlayerPoint(at);
    };
    vehicles.playerTouch = [this](VehicleController& vehicle, bool touching) {
        if (VehicleDriver* driver = vehicleDriver.Get()) driver->Touch(vehicle, touching);
    };
}

// Returns null when there are no vehicle kinds or the spawn fails, so callers must check. A null
// parent means the MapContainer. The vehicle is initialised before its direction is set.
VehicleController* GameController::SpawnVehicle(int kind, Vec2 at, Vec2 dir, GameObject* parent) {
    if (!AllVehicleKinds) return nullptr;
    if (!parent) parent = scene().Find("MapContainer");
    VehicleController* vehicle = AllVehicleKinds->Spawn(scene(), kind, at, parent, &vehicles);
    if (!vehicle) return nullptr;
    vehicle->Init();
    vehicle->SetStartedVehicleDirection(dir);
    return vehicle;
}

// Falls back to the choices of the world content when no kinds are loaded or their list is empty.
// The content may be null here: SpawnMarkersOnEntry passes null when there is no map.
VehicleChoices GameController::VehicleSpawnChoices(const WorldContent* content) {
    if (!AllVehicleKinds || AllVehicleKinds->AllVehicleTypesPrefabs().empty())
        return VehicleChoicesOf(content);
    VehicleChoices choices;
    // Prefabs are compared by pointer. With the kinds A, B and C and only B light, light is {B}
    // and heavy becomes {A, C}, in the order of the full list.
    choices.light = AllVehicleKinds->AllLightVehiclesPrefabs();
    // The heavy markers draw from every kind: the light ones come first in the
    // draw, so the heavy list holds the kinds that are not light.
    for (const Prefab* kind : AllVehicleKinds->AllVehicleTypesPrefabs())
        if (std::find(choices.light.begin(), choices.light.end(), kind) == choices.light.end())
            choices.heavy.push_back(kind);
    // Turns the drawn prefab back into its index for SpawnVehicle. The result is false when no
    // vehicle was made. The closure uses this and AllVehicleKinds when called, so both must still
    // be there while the choices are in use.
    choices.spawn = [this](const Prefab& kind, Vec2 at, Vec2 facing, GameObject* parent) {
        return SpawnVehicle(AllVehicleKinds->IndexOf(&kind), at, facing, parent) != nullptr;
    };
    return choices;
}

// Walks the copy, so a vehicle that joins the list during this tick waits for the next one, and
// one destroyed earlier in the walk resolves to null and is skipped.
void GameController::UpdateVehicleSystem() {
    // A copy: an engine that stops during its update leaves the list.
    const std::vector<ObjectRef<VehicleController>> running = vehicles.AllVehiclesToCalculate;
    for (int i = 0; i < static_cast<int>(running.size()); ++i)
        if (VehicleController* vehicle = running[static_cast<std::size_t>(i)].Get())
            vehicle->UpdateCarContoller();
}

// The dw:: is needed: inside this method the plain name finds the member itself, which takes no
// arguments and hides the free function.
void GameController::DisableAllVehicleAnimators() {
    dw::DisableAllVehicleAnimators(vehicles);
}

}  // namespace dw
