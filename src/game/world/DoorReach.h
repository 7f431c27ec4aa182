#pragma once
// The player's side of the doors: the doors whose "Door" area the player stands
// in. With automatic doors a door opens as the player walks into its area and
// closes (unless locked) as the player leaves it; without, F or the door button
// opens the nearest door in reach, or closes it when open.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Doors;

class DoorReach : public Component {
public:
    /// The door in reach nearest to the player; nullptr with none.
    Doors* NearestDoor() const;
    /// Opens the nearest door, or closes it when open.
    void OnDoorButtonClick();

    /// Joins the character screen's door button, when there is one.
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    const char* TypeName() const override { return "DoorReach"; }

private:
    std::vector<ObjectRef<Doors>> inReach_;
};

}  // namespace dw
