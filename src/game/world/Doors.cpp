/*
 * Opens, closes and locks a door by switching its sprites and its blocking collider. Requests pass
 * the lock check first, then ShowOpen changes the sprites, the collider and IsDoorOpen together in
 * one place.
 */
#include "game/world/Doors.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "game/core/UtilsWorld.h"
#include "game/world/KeyCardLocks.h"
#include "game/world/MapController.h"

namespace dw {

void ShowPlayerMessage(const std::string& text, Color32 color, Log& log) {
    MapController* map = MapController::instance;
    if (map && map->playerMessage)
        map->playerMessage(text, color);
    else
        log.Info("Message: " + text);
}

void Doors::ShowOpen(bool open) {
    if (IsSimpleDoor) {
        if (SimpDoor) SimpDoor->SetEnabled(!open);
    } else {
        if (OpenDoor) OpenDoor->SetEnabled(open);
        if (CloseDoor) CloseDoor->SetEnabled(!open);
    }
    if (Leaf) Leaf->SetEnabled(!open);
    IsDoorOpen = open;
}

void Doors::OnDoorOpen() {
    if (!CanOpenDoor) {
        MapController* map = MapController::instance;
        // With a fitting card TryKeyCard unlocks the door and calls OnDoorOpen again, so nothing
        // is left to do here. Without a map the refusal follows at once.
        if (map && TryKeyCard(*this, map->playerCarries)) return;
        ShowPlayerMessage(kLockedMessage, kLockedColor, engine().log());
        return;
    }
    ShowOpen(true);
}

void Doors::OnDoorClose(bool IgnoreLock) {
    if (!CanOpenDoor && !IgnoreLock) return;
    ShowOpen(false);
}

void Doors::ForceLockDoor() {
    OnDoorClose(true);
    CanOpenDoor = false;
}

void Doors::SetAlpha(float alpha) {
    Log& log = engine().log();
    if (IsSimpleDoor) {
        Utils::ChangeAlphaWithNullCheck(SimpDoor.Get(), alpha, log);
    } else {
        // The hidden sprite is changed too, so the door keeps its alpha when ShowOpen swaps the
        // two.
        Utils::ChangeAlphaWithNullCheck(CloseDoor.Get(), alpha, log);
        Utils::ChangeAlphaWithNullCheck(OpenDoor.Get(), alpha, log);
    }
}

}  // namespace dw
