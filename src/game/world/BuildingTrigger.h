#pragma once
// A trigger area of a building. Its object's tag gives the role: "HouseEnterExit"
// (the doorway and the rooms behind it: inside, the interior is shown, the doors
// dimmed, the acoustics and the camera narrowed) or "BackPart" (behind the
// building: the roof fades). The area may be several boxes; the player is in it
// from the first box entered until the last one is left. Only the player counts,
// or a vehicle while the player drives it; leaving counts any vehicle.
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"
#include "game/core/Scenario.h"
#include "game/core/WeatherRules.h"

namespace dw {

class Building;
class GameObject;
class HouseOccupant;

class BuildingTrigger : public Component {
public:
    ObjectRef<Building> house;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    const char* TypeName() const override { return "BuildingTrigger"; }

private:
    struct Visitor {
        ObjectRef<GameObject> object;
        int boxes = 0;
    };
    /// Counts `other`'s object into (+1) or out of (-1) the area; true when this
    /// was its first box in or its last box out.
    bool Count(GameObject& other, int change);
    void Entered(HouseOccupant* occupant);
    void Left(HouseOccupant* occupant);
    std::vector<Visitor> visitors_;
};

/// The camera size on leaving a house: outdoors, unless mist or a storm outside
/// the normal scenario keeps the narrow view.
float CameraSizeOnLeavingHouse(Scenario scenario, Weather weather);

}  // namespace dw
