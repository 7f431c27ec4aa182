#pragma once
// What the building triggers and doors read and write on the player: whether
// the player is inside a house, the camera size to ease towards, and whether the
// player drives a vehicle (then the vehicle's body stands for the player). The
// player's component implements it; the world finds it on the player's object.
namespace dw {

class GameObject;

class HouseOccupant {
public:
    virtual ~HouseOccupant() = default;
    virtual void SetInsideHouse(bool inside) = 0;
    virtual bool InsideHouse() const = 0;
    virtual void SetTargetedCameraSize(float size) = 0;
    virtual float GetTargetedCameraSize() const = 0;
    virtual bool UsingVehicle() const { return false; }
};

/// The occupant on `object` or its parents; nullptr without one.
HouseOccupant* FindHouseOccupant(GameObject* object);

}  // namespace dw
