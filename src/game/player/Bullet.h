#pragma once
// A bullet in flight, or a fragment of a bursting zombie: a short-lived physics
// object carrying its round. Each physics step it sweeps the way it flew, so a
// fast round cannot pass through a thin wall or a zombie between two steps, and
// what it meets decides by its tag: scenery stops it, a zombie takes the
// round's damage (and may keep the round, as an arrow does), the player is hurt
// only by fragments, anything else lets it fly on.
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/ObjectRef.h"

namespace dw {

class AmmoItem;
class GameObject;
class Rigidbody2D;
class Scene;

class Bullet : public Component {
public:
    /// Seconds a bullet lives after it is enabled.
    static constexpr float kLifetime = 0.75f;

    ObjectRef<Rigidbody2D> rb;
    /// The round it carries (a fragment's is its template's).
    std::shared_ptr<const AmmoItem> ammo;
    /// Fragments hurt the player; the player's own rounds fly through it.
    bool CanHitPlayer = false;

    /// Fires towards `target` (relative to the bullet) with the round; each axis
    /// of the aim is moved at random by up to finCalcAccuracy × distance.
    void Init(Vec2 target, std::shared_ptr<const AmmoItem> ammoToUse, float distance,
              float finCalcAccuracy);
    /// Flies straight towards `target` (relative) with the template's round.
    void InitFromExplosion(Vec2 target);
    /// What the bullet met, by the other object's tag. True when it stopped there.
    bool Hit(GameObject& other);

    void OnEnable() override;
    void FixedUpdate() override;
    const char* TypeName() const override { return "Bullet"; }

private:
    void Launch(Vec2 direction);
    Vec2 lastPosition_{};
    bool spent_ = false;
};

/// The velocity's rotation of a bullet flying along `direction`: atan2(y, x) − 90°.
float BulletRotation(Vec2 direction);

/// What a projectile template looks like and how big it is (data/tuning/weapons.json).
struct ProjectileLook {
    std::string sprite = "bullet_tracer";
    float radius = 0.02f;
    bool canHitPlayer = false;
    /// The fragment's own round, for InitFromExplosion (an ammo item's ID).
    std::string ammoId;
};

/// Builds a bullet of that look at `position` under `parent` (it removes itself
/// after its lifetime).
Bullet* SpawnBullet(Scene& scene, const ProjectileLook& look, Vec2 position, GameObject* parent);

}  // namespace dw
