/*
 * Flies a round through the world and settles what it does to the first thing that stops it.
 * SpawnBullet assembles the object, then Init or InitFromExplosion aims it, and both end in
 * Launch, which gives the body its velocity. From then on the physics moves the bullet, and each
 * FixedUpdate looks back along the stretch just covered and passes the colliders found there to
 * Hit. Hit applies the damage or wear and answers whether the flight is over; once it is, spent_
 * keeps later contacts from counting.
 */
#include "game/player/Bullet.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/items/GroundDrop.h"
#include "game/items/Item.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/ZombieAI.h"
#include "game/vehicles/VehicleWear.h"
#include "game/world/WorldObjectWear.h"

namespace dw {

namespace {

constexpr float kShortestAim = 0.00001f;
constexpr int kDropDraws = 100;

// An aim shorter than kShortestAim gives the zero vector instead of a division by almost nothing;
// Launch then leaves the bullet without speed.
Vec2 Normalised(Vec2 v) {
    const float length = v.Length();
    return length < kShortestAim ? Vec2{} : v / length;
}

/// What a bullet can meet: everything but other bullets, ground items and the
/// trigger areas (the sweep ignores triggers anyway).
LayerMask SweepMask(const Layers& layers) {
    LayerMask mask = LayerMask::Everything();
    // A name the project has no layer for comes back negative and is skipped, since it has no bit
    // to clear.
    for (const char* name : {"Bullets", "Items", "Triggers", "UI"})
        if (int layer = layers.NameToLayer(name); layer >= 0)
            mask = mask & ~LayerMask::FromLayer(layer);
    return mask;
}

}  // namespace

// The 90 degrees are taken off because the object's up is its flight direction: (0, 1) gives 0 and
// (1, 0) gives -90.
float BulletRotation(Vec2 direction) {
    return std::atan2(direction.y, direction.x) * 180.0f / std::numbers::pi_v<float> - 90.0f;
}

void Bullet::Init(Vec2 target, std::shared_ptr<const AmmoItem> ammoToUse, float distance,
                  float finCalcAccuracy) {
    // Stored before Launch, which reads the speed from it.
    ammo = std::move(ammoToUse);
    Random& random = engine().random();
    // With an accuracy of 0.1 and a distance of 5 each axis shifts by up to 0.5. On a target at
    // (5, 0), a shift of 0.5 in y turns the shot by about 5.7 degrees.
    const float reach = finCalcAccuracy * distance;
    target.x += random.Range(-reach, reach);
    target.y += random.Range(-reach, reach);
    Launch(Normalised(target));
}

// Takes no round, so `ammo` must be set beforehand; without it the speed is 0 and the bullet stays
// where it is until its lifetime ends.
void Bullet::InitFromExplosion(Vec2 target) {
    Launch(Normalised(target));
}

void Bullet::Launch(Vec2 direction) {
    transform().SetRotation(BulletRotation(direction));
    const float speed = ammo ? static_cast<float>(ammo->Speed) : 0.0f;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity(direction * speed);
    lastPosition_ = transform().position();
}

void Bullet::OnEnable() {
    lastPosition_ = transform().position();
    // Removes a bullet that meets nothing, and so caps its range: at a Speed of 40 it covers at
    // most about 30 units.
    scene().Destroy(&gameObject(), kLifetime);
}

void Bullet::FixedUpdate() {
    if (spent_) return;
    const Vec2 now = transform().position();
    const Vec2 step = now - lastPosition_;
    const float length = step.Length();
    // A bullet that has not moved has no direction to sweep, and step / length would divide by
    // zero.
    if (length > 0.0f) {
        PhysicsWorld& physics = scene().physics();
        // Everything along the way, nearest first: a zombie or wall behind
        // something the bullet flies through is still met.
        for (const RaycastHit2D& hit : physics.RaycastAll(lastPosition_, step / length, length,
                                                          SweepMask(physics.layers()))) {
            if (hit.collider == nullptr) continue;
            transform().SetPosition(hit.point);
            if (Hit(hit.collider->gameObject())) return;
        }
    }
    lastPosition_ = now;
}

bool Bullet::Hit(GameObject& other) {
    if (spent_) return true;
    const std::string& tag = other.tag;
    if (tag == "Untagged") {
        // Scenery stops it; furniture takes a share of the round.
        if (ammo) WearByRound(other, engine().random().Range(ammo->Damage.x, ammo->Damage.y));
    } else if (tag == "AI") {
        // The cast cuts off fractions, and the draw starts at 0, so a chance below 1 never leaves
        // a round behind.
        if (ammo && ammo->CollideDrop &&
            engine().random().Range(0, kDropDraws) < static_cast<int>(ammo->CollideDropChance)) {
            std::unique_ptr<Item> dropped = ammo->Clone();
            // One shot gives back one round, whatever count the copy came with.
            dropped->Amount = 1;
            DropOnGround(std::move(dropped), gameObject());
        }
        ZombieAI* zombie = other.GetComponent<ZombieAI>();
        // The collider may sit on a child of the zombie, so the search goes on up the parents.
        if (!zombie) zombie = other.GetComponentInParent<ZombieAI>();
        if (zombie && ammo)
            zombie->GetDamage(engine().random().Range(ammo->Damage.x, ammo->Damage.y), false,
                              false);
    } else if (tag == "Player" && CanHitPlayer) {
        auto* weapons = other.GetComponent<PlayerWeapons>();
        // With no callback set the player takes no damage, but the bullet is still used up.
        if (weapons && weapons->damageFromRound && ammo)
            weapons->damageFromRound(engine().random().Range(ammo->Damage.x, ammo->Damage.y));
    } else if (tag == "Vehicle") {
        // No random draw here: a vehicle gets Damage.x, the low end of the range used for the
        // other targets.
        if (ammo) WearVehicleByRound(engine(), other, ammo->Damage.x);
    } else {
        return false;
    }
    spent_ = true;
    if (Rigidbody2D* body = rb.Get()) body->SetVelocity({});
    scene().Destroy(&gameObject());
    return true;
}

Bullet* SpawnBullet(Scene& scene, const ProjectileLook& look, Vec2 position, GameObject* parent) {
    GameObject* root = scene.CreateGameObject("Bullet", parent);
    root->transform.SetPosition(position);
    // SweepMask leaves out other bullets by this layer.
    if (int layer = scene.physics().layers().NameToLayer("Bullets"); layer >= 0)
        root->layer = layer;
    auto* body = root->AddComponent<Rigidbody2D>(BodyType::Kinematic);
    body->SetCollisionDetection(CollisionDetectionMode2D::Continuous);
    auto* circle = root->AddComponent<CircleCollider2D>();
    circle->SetRadius(look.radius);
    circle->SetTrigger(true);
    // The art points along +x; the object's own up is the flight direction.
    GameObject* art = scene.CreateGameObject("Sprite", root);
    // For a flight along +x the root stands at -90 and this child adds 90, so the art is drawn
    // unturned.
    art->transform.localRotation = 90.0f;
    auto* sprite = art->AddComponent<SpriteRenderer>();
    sprite->SetSprite(look.sprite);
    sprite->SetSortingLayer("Effects");
    auto* bullet = root->AddComponent<Bullet>();
    bullet->rb = body;
    bullet->CanHitPlayer = look.canHitPlayer;
    return bullet;
}

}  // namespace dw
