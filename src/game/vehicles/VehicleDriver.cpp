/*
 * Carries the player's driving from button, key and touch events to the vehicle. Touch chooses
 * NearVehicleController while on foot, and entering then holds that choice until the player
 * leaves. The handlers pass requests to that vehicle, and those that alter what the HUD shows end
 * in Changed. While the player is inside, FixedUpdate gathers the input, moves the vehicle, and
 * then brings the player and the camera after it.
 */
#include "game/vehicles/VehicleDriver.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameController.h"
#include "game/player/Player.h"
#include "game/ui/MessageLine.h"
#include "game/vehicles/VehicleController.h"
#include "game/vehicles/VehicleWorld.h"

namespace dw {

namespace {
// Speed per unit of camera lead: a speed of 50 puts the target 2 units ahead. The limit of 2.65 is
// reached at 66.25.
constexpr float kCameraLead = 25.0f;
constexpr float kMaxCameraLead = 2.65f;
}  // namespace

// Logs a warning when there is no vehicle, so code for which that is normal, such as ToggleVehicle
// and FixedUpdate, reads NearVehicleController directly.
VehicleController* VehicleDriver::Near() const {
    VehicleController* vehicle = NearVehicleController.Get();
    if (!vehicle) engine().log().Warning(kNoNearVehicle);
    return vehicle;
}

bool VehicleDriver::InVehicle() const {
    const Player* p = player.Get();
    return p && p->IsUsingVehicle;
}

void VehicleDriver::Changed() const {
    if (onStateChanged) onStateChanged();
}

void VehicleDriver::EnterVehicleFromButton(bool NeedSound) {
    VehicleController* vehicle = Near();
    Player* p = player.Get();
    if (!vehicle || !p || p->IsUsingVehicle) return;
    // Set before the body is taken out of the simulation, because from here on Touch no longer
    // changes NearVehicleController, even if the contact ends.
    p->IsUsingVehicle = true;
    p->IsSprinting = false;
    p->StopPlayer();
    if (Rigidbody2D* body = p->rb.Get()) {
        body->SetVelocity({});
        body->SetSimulated(false);
    }
    if (GameObject* hidden = ObjectsToDisableInCar.Get()) hidden->SetActive(false);
    vehicle->SetEntered(true);
    if (hideStatePanel) hideStatePanel();
    if (NeedSound)
        if (AudioSource* s = vehicle->VehicleMainAudioSource.Get(); s && vehicle->DoorInner)
            s->PlayOneShot(vehicle->DoorInner);
    Changed();
}

// A refused exit changes nothing but the message shown. The limit itself already counts as too
// fast.
void VehicleDriver::ExitVehicleFromButton(bool NeedSound) {
    VehicleController* vehicle = Near();
    Player* p = player.Get();
    if (!vehicle || !p || !p->IsUsingVehicle) return;
    // Only forward speed is checked: leaving while reversing is always allowed.
    if (vehicle->Speed >= VehicleController::EXIT_SPEED_LIMIT) {
        p->ThrowMessage(kSlowDownToExit, MessageLine::kRefusal);
        return;
    }
    p->IsUsingVehicle = false;
    vehicle->SetEntered(false);
    // The player is placed at the vehicle before the body is simulated again, so physics resumes
    // from there.
    p->Teleport(vehicle->transform().position());
    if (Rigidbody2D* body = p->rb.Get()) body->SetSimulated(true);
    if (GameObject* hidden = ObjectsToDisableInCar.Get()) hidden->SetActive(true);
    if (NeedSound)
        if (AudioSource* s = vehicle->VehicleMainAudioSource.Get(); s && vehicle->DoorOuter)
            s->PlayOneShot(vehicle->DoorOuter);
    p->ResetScoping();
    p->WakeUpPlayer();
    Changed();
}

// Changed follows even if the engine did not start, as the HUD reads IsEngineStarted again for
// itself.
void VehicleDriver::StartEnginePlayerHandler() {
    if (VehicleController* v = Near()) v->StartEngine();
    Changed();
}

void VehicleDriver::StopEnginePlayerHandler() {
    if (VehicleController* v = Near()) v->StopEngine();
    Changed();
}

void VehicleDriver::ChangeVehicleLightState() {
    if (!InVehicle()) return;
    if (VehicleController* v = Near()) v->ChangeLightState();
    Changed();
}

void VehicleDriver::SlowDownVehicleOnRotationHandler() {
    if (VehicleController* v = Near()) v->SlowDownVehicle();
}

// On foot this returns before Near, so no warning is logged.
void VehicleDriver::HornHandler() {
    if (!InVehicle()) return;
    if (VehicleController* v = Near()) v->PlayHorn();
}

void VehicleDriver::SleepInVehicle() {
    if (Player* p = player.Get(); p && p->IsUsingVehicle) p->StartSleepingFromButtonInCar();
}

void VehicleDriver::ToggleVehicle() {
    if (InVehicle())
        ExitVehicleFromButton(true);
    else if (NearVehicleController)
        EnterVehicleFromButton(true);
}

void VehicleDriver::ToggleEngine() {
    VehicleController* v = Near();
    if (!v || !InVehicle()) return;
    if (v->IsEngineStarted)
        StopEnginePlayerHandler();
    else
        StartEnginePlayerHandler();
}

// While the player is inside, the chosen vehicle stays fixed. On foot the latest touch wins: after
// touching A and then B, the end of A's contact leaves B in place, because only the current
// vehicle is cleared.
void VehicleDriver::Touch(VehicleController& vehicle, bool touching) {
    if (touching) {
        if (!InVehicle()) NearVehicleController = &vehicle;
    } else if (NearVehicleController == &vehicle && !InVehicle()) {
        NearVehicleController = nullptr;
    }
    Changed();
}

void VehicleDriver::FixedUpdate() {
    Player* p = player.Get();
    VehicleController* vehicle = NearVehicleController.Get();
    if (!p || !p->IsUsingVehicle || !vehicle) {
        // Drops what held buttons have added, so input does not pile up on foot and burst out on
        // entering.
        heldInput = {};
        return;
    }
    // The keyboard's axes go in as separate steering and throttle inputs; the
    // touch buttons add what they hold.
    if (GameController::statics.PCController && !p->IsSleepingBlockActive) {
        if (p->x != 0.0f) vehicle->SetMovingThroughButton({p->x, 0.0f});
        if (p->y != 0.0f) vehicle->SetMovingThroughButton({0.0f, p->y});
    }
    if (heldInput.x != 0.0f) vehicle->SetMovingThroughButton({heldInput.x, 0.0f});
    if (heldInput.y != 0.0f) vehicle->SetMovingThroughButton({0.0f, heldInput.y});
    // Cleared once used, so the next step starts from a new sum.
    heldInput = {};
    vehicle->FixedTimeMoveVehicle();
    const Vec2 at = vehicle->transform().position();
    // The player's body is not simulated while inside, so its transform has to be carried along
    // after the vehicle has moved.
    p->transform().SetPosition(at);
    if (GameObject* holder = p->CameraHandler.Get()) {
        // Reversing gives a negative speed, which is clamped to no lead, so the camera then aims
        // at the vehicle itself.
        const float lead = std::clamp(vehicle->Speed / kCameraLead, 0.0f, kMaxCameraLead);
        const Vec2 goal = at + vehicle->VehicleMoveDirection * lead;
        const Vec2 from = holder->transform.position();
        // Covers 15 percent of the remaining gap, which eases the camera in: a gap of 10 shrinks
        // to 8.5 and then to 7.225.
        holder->transform.SetPosition(from + (goal - from) * CAMERA_FOLLOW_SHARE);
    }
}

}  // namespace dw
