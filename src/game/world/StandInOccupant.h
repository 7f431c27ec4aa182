#pragma once
// The house state of the stand-in player, until the player's own component
// carries it: the fields the triggers write, and the main camera below it eased
// towards the targeted size as the player's camera does.
#include "engine/scene/Component.h"
#include "game/core/WeatherRules.h"
#include "game/world/HouseOccupant.h"

namespace dw {

class StandInOccupant : public Component, public HouseOccupant {
public:
    bool IsInsideHouse = false;
    float targetedCameraSize = kOutdoorCameraSize;
    bool IsUsingVehicle = false;
    /// Camera size per unit of TargetedCameraSize (the view's scale against the
    /// player's own camera).
    float cameraScale = 1.0f;

    void SetInsideHouse(bool inside) override { IsInsideHouse = inside; }
    bool InsideHouse() const override { return IsInsideHouse; }
    void SetTargetedCameraSize(float size) override { targetedCameraSize = size; }
    float GetTargetedCameraSize() const override { return targetedCameraSize; }
    bool UsingVehicle() const override { return IsUsingVehicle; }

    /// size += (target - size) x clamp01(frame time x 4).
    void LateUpdate() override;
    const char* TypeName() const override { return "StandInOccupant"; }
};

}  // namespace dw
