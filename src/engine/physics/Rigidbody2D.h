#pragma once
// A physics body for its object and the colliders below it. Before each step
// the Transform is the truth (moving it teleports the body); after the step
// moving bodies write their position and rotation back to it. Settings apply
// at once, also while the object is inactive (they are kept for later).
#include <optional>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/PoseWatch.h"

class b2Body;
class b2World;

namespace dw {

class Collider2D;
class PhysicsWorld;

/// Dynamic bodies are moved by forces and contacts; kinematic ones only by
/// their velocity (they push dynamic bodies and are not pushed); static ones do
/// not move. As in Box2D, kinematic and static bodies touch (and trigger) only
/// dynamic bodies.
enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
/// Continuous keeps fast dynamic bodies (bullets) from passing through other moving bodies.
enum class CollisionDetectionMode2D { Discrete, Continuous };

class Rigidbody2D : public Component {
public:
    Rigidbody2D() {
        watch_.component = this;
        watch_.kind = PoseWatch::Kind::Body;
    }
    explicit Rigidbody2D(BodyType type) : Rigidbody2D() { type_ = type; }
    ~Rigidbody2D() override;

    BodyType bodyType() const { return type_; }
    void SetBodyType(BodyType type);

    /// World velocity in m/s.
    Vec2 velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float angularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);

    /// Kilograms, above 0 (other values are logged and ignored); only dynamic bodies use it.
    float mass() const { return mass_; }
    void SetMass(float mass);
    /// Velocity damping per second (0 = none).
    float linearDrag() const { return linearDrag_; }
    void SetLinearDrag(float drag);
    float angularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag);
    /// Multiplies the world's gravity; 0 by default, the world being seen from above.
    float gravityScale() const { return gravityScale_; }
    void SetGravityScale(float scale);
    bool freezeRotation() const { return freezeRotation_; }
    void SetFreezeRotation(bool freeze);
    /// A body that is not simulated is out of the world with all its colliders (no contacts, no
    /// queries).
    bool isSimulated() const { return simulated_; }
    void SetSimulated(bool simulated);
    CollisionDetectionMode2D collisionDetection() const { return detection_; }
    void SetCollisionDetection(CollisionDetectionMode2D mode);

    /// The body's position and rotation (degrees) as simulated, or the Transform's without a body.
    Vec2 position() const;
    float rotation() const;
    /// Moves the body to `position` during the next step, as if by velocity, so
    /// it pushes and is reported on the way; its own velocity is kept.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);
    /// A force (newtons, over the next step) or an impulse (N·s, at once) at the centre of mass.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);

    bool IsSleeping() const;
    void WakeUp();

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Rigidbody2D"; }

private:
    friend class PhysicsWorld;

    /// Creates the Box2D body at the Transform's pose with these settings.
    void CreateBody(b2World& world);
    /// Box2D recomputes mass from the fixtures; this rescales it to `mass`.
    void ApplyMass();

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0.0f;
    float mass_ = 1.0f;
    float linearDrag_ = 0.0f;
    float angularDrag_ = 0.05f;
    float gravityScale_ = 0.0f;
    bool freezeRotation_ = false;
    bool simulated_ = true;
    CollisionDetectionMode2D detection_ = CollisionDetectionMode2D::Discrete;

    // Set while in a world (enabled on an active object).
    PhysicsWorld* world_ = nullptr;
    b2Body* body_ = nullptr;
    int bodySlot_ = -1;
    int moverSlot_ = -1;  // in the world's movers while not static
    // Hung on the object while in a world: a move of it or above it is heard of.
    PoseWatch watch_;
    bool moved_ = false;                 // among the world's moved bodies
    bool targeted_ = false;              // among the world's bodies with a move target
    std::vector<Collider2D*> attached_;  // colliders built on body_
    std::vector<Collider2D*> parked_;    // colliders waiting for body_ to come back
    // The Transform's pose as last synced, to notice when the game moved it.
    Vec2 syncedPosition_;
    float syncedRotation_ = 0.0f;
    std::optional<Vec2> targetPosition_;
    std::optional<float> targetRotation_;
    // What a move target replaced for one step: the linear velocity for a
    // position, the angular one for a rotation (the other runs on as usual).
    bool restoreVelocity_ = false;
    bool restoreAngularVelocity_ = false;
    Vec2 keptVelocity_;
    float keptAngularVelocity_ = 0.0f;
};

}  // namespace dw
