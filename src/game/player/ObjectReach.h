#pragma once
// The player's reach for world objects: a small area around the body that
// notes the unsearched container being touched (outlined, searched with E or
// the grab button) and tells the nearby-objects panel what stands beside the
// player.
#include <functional>

#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Player;
class WorldObject;

class ObjectReach : public Component {
public:
    ObjectRef<Player> player;
    /// The nearby-objects panel's side: an object came into or left the reach.
    std::function<void(WorldObject&)> onNear;
    std::function<void(WorldObject&)> onLeft;
    /// What the reach does not go through: an object behind a wall is not beside the player.
    LayerMask walls;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerStay2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

private:
    bool BehindWall(const Collider2D& other);

    const char* TypeName() const override { return "ObjectReach"; }
};

/// How far around the body's centre the reach goes (world units).
inline constexpr float kObjectReachRadius = 0.42f;

ObjectReach* AddObjectReach(Player& player, float radius = kObjectReachRadius);

}  // namespace dw
