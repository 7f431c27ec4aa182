#pragma once
// The trigger area on the player that keeps the player's list of zombies in
// reach (`AIList`): a zombie's body entering is listed once, leaving takes it
// off the list with its outlines.
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class GameObject;
class Player;

class ZombieLocator : public Component {
public:
    ObjectRef<Player> player;

    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    const char* TypeName() const override { return "ZombieLocator"; }
};

/// A child of the player with a trigger circle of `radius` carrying the locator.
ZombieLocator* AddZombieLocator(Player& player, float radius);

}  // namespace dw
