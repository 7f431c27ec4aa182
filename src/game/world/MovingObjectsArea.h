#pragma once
// The furniture mover: a ghost copy of a world object follows the finger or
// mouse, tinted red with the reason while it cannot be put down (touching
// something, too far from the player, or behind a wall), and on "apply" the
// object is built anew at the ghost's place; cancel leaves it where it was.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class Button;
class Camera;
class Collider2D;
class GameObject;
class PlaceableItem;
class Scene;
class SpriteRenderer;
class Text;
class WorldObject;

/// Why the ghost cannot be put down; empty when it can.
std::string MoveRefusal(bool touching, float distanceFromPlayer, bool wallBetween);

/// Notes what the ghost overlaps: every solid collider but the player's.
class GhostTouches : public Component {
public:
    std::vector<ObjectRef<Collider2D>>* touches = nullptr;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;
    const char* TypeName() const override { return "GhostTouches"; }
};

class MovingObjectsArea : public Component {
public:
    static constexpr float MaxMovingDistance = 1.1f;

    std::vector<ObjectRef<Collider2D>> AllTouchesToWO;
    /// Follows the pointer and carries the ghost.
    ObjectRef<GameObject> ObjectHolder;
    ObjectRef<Text> StateText;
    ObjectRef<Button> ApplyMoveObjButton;
    /// The move panel (confirm, cancel and the reason).
    ObjectRef<GameObject> MoveObjectsPanel;
    /// The panel's box of buttons: a press there does not carry the ghost.
    ObjectRef<GameObject> controls;
    LayerMask RaycastLayerMask;
    bool IsStarted = false;
    std::string tempOldTag;
    ObjectRef<Collider2D> ObjectCollider;
    ObjectRef<WorldObject> tempOldWorldObj;
    ObjectRef<GameObject> ghost;

    ObjectRef<GameObject> player;
    ObjectRef<Camera> camera;
    /// Where moved objects go (the game controller's MapContainer).
    ObjectRef<GameObject> mapContainer;
    /// The inventory window is closed while the world is arranged.
    std::function<void()> closeInventory;
    /// The move is recorded for the save: item, old place, new place, looted.
    std::function<void(const PlaceableItem&, Vec2, Vec2, bool)> saveMoved;
    /// The source object is about to go (its panel entry with it).
    std::function<void(WorldObject&)> onSourceGone;

    void SetUpMoving(WorldObject& worldObject);
    void Apply();
    void Discard();
    /// The ghost placed by hand (a script or a test), as a drag would.
    void MoveGhostTo(Vec2 world);
    /// Decides the state now and shows it; true when the ghost can be put down.
    bool RefreshState();

    void Update() override;
    const char* TypeName() const override { return "MovingObjectsArea"; }

private:
    void EndMove();
    bool following_ = false;
};

/// The mover and its panel under the HUD: the reason above two buttons at the
/// bottom right, "apply" and cancel.
MovingObjectsArea* CreateMovingObjectsArea(Scene& scene);

}  // namespace dw
