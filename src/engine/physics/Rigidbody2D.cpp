/*
 * Holds each setting in a field that outlives the Box2D body and passes it on to that body while
 * one exists. CreateBody copies the fields into a new body, so a value set while the component is
 * disabled counts once it is enabled. Angles are degrees here and radians in Box2D, converted
 * where they cross. Work that belongs to the step, such as move targets and poses to compare, is
 * queued with PhysicsWorld rather than done at once.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Angles.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/FixtureBuilder.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace dw {

using detail::FromB2;
using detail::ToB2;

namespace {

b2BodyType ToB2Type(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum, which counts as dynamic.
    return b2_dynamicBody;
}

// Moment of inertia per kilogram of a body without shapes: a disc 1 m across.
constexpr float kBareInertiaPerMass = 0.125f;

}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->RemoveBody(*this);
    // Colliders parked on this body look for another one (or become scenery).
    for (Collider2D* c : std::vector<Collider2D*>(parked_)) {
        // Cleared before MarkDirty, so the collider no longer names a body that is being
        // destroyed. The loop walks a copy, as parked_ itself may change meanwhile.
        c->link_.body = nullptr;
        if (c->link_.world) c->link_.world->MarkDirty(*c);
    }
}

void Rigidbody2D::OnEnable() {
    scene().physics().AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::CreateBody(b2World& world) {
    b2BodyDef def;
    def.type = ToB2Type(type_);
    def.position = ToB2(transform().position());
    def.angle = transform().rotation() * kDegToRad;
    def.linearVelocity = ToB2(velocity_);
    def.angularVelocity = angularVelocity_ * kDegToRad;
    def.linearDamping = linearDrag_;
    def.angularDamping = angularDrag_;
    def.fixedRotation = freezeRotation_;
    def.bullet = detection_ == CollisionDetectionMode2D::Continuous;
    def.gravityScale = gravityScale_;
    def.enabled = simulated_;
    body_ = world.CreateBody(&def);
    // The pose the body was made at is the baseline: only a Transform that differs from it later
    // counts as moved by the game.
    syncedPosition_ = transform().position();
    syncedRotation_ = transform().rotation();
    ApplyMass();
}

void Rigidbody2D::ApplyMass() {
    if (!body_ || type_ != BodyType::Dynamic) return;
    // Starting again from the fixtures keeps the centre and inertia true to the current shapes,
    // not to the last SetMassData.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    if (data.mass > 0.0f) {
        // Inertia scales with mass for the same shapes.
        data.I *= mass_ / data.mass;
        // Replaced last, as the scaling above needs the fixtures' mass: 4 kg with inertia 2 and
        // mass_ 1 becomes 1 kg with inertia 0.5.
        data.mass = mass_;
    } else {
        data = {mass_, b2Vec2_zero, mass_ * kBareInertiaPerMass};
    }
    body_->SetMassData(&data);
}

void Rigidbody2D::SetBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    world_->BodyTypeChanged(*this);
    body_->SetType(ToB2Type(type));
    // Box2D drops the body's contacts on a type change and would pair it up
    // again only at the end of the next step; re-placing it makes that step
    // look for contacts first, so overlaps carry on unbroken.
    body_->SetTransform(body_->GetPosition(), body_->GetAngle());
    // SetType makes Box2D recompute the mass from the fixtures, so mass_ has to be put back.
    ApplyMass();
}

Vec2 Rigidbody2D::velocity() const {
    return body_ ? FromB2(body_->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(ToB2(velocity));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::SetMass(float mass) {
    // Written as a negation so that NaN, which is neither above 0 nor below it, is refused too.
    if (!(mass > 0.0f)) {
        engine().log().Errorf("Rigidbody2D on '{}': mass must be above 0 (got {}); kept {}",
                              gameObject().name, mass, mass_);
        return;
    }
    mass_ = mass;
    ApplyMass();
}

void Rigidbody2D::SetLinearDrag(float drag) {
    linearDrag_ = drag;
    if (body_) body_->SetLinearDamping(drag);
}

void Rigidbody2D::SetAngularDrag(float drag) {
    angularDrag_ = drag;
    if (body_) body_->SetAngularDamping(drag);
}

void Rigidbody2D::SetGravityScale(float scale) {
    gravityScale_ = scale;
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    // Changing the flag recomputes the mass as well.
    ApplyMass();
}

void Rigidbody2D::SetSimulated(bool simulated) {
    simulated_ = simulated;
    if (!body_) return;
    body_->SetEnabled(simulated);
    // Moves made while it was out of the simulation are taken in now.
    if (simulated) world_->SuspectBody(*this);
}

void Rigidbody2D::SetCollisionDetection(CollisionDetectionMode2D mode) {
    detection_ = mode;
    if (body_) body_->SetBullet(mode == CollisionDetectionMode2D::Continuous);
}

// A Transform moved since the last step does not show here until the world has taken the move in.
Vec2 Rigidbody2D::position() const {
    return body_ ? FromB2(body_->GetPosition()) : transform().position();
}

float Rigidbody2D::rotation() const {
    return body_ ? body_->GetAngle() * kRadToDeg : transform().rotation();
}

void Rigidbody2D::MovePosition(Vec2 position) {
    // A second call before the step replaces the first target; a rotation target is kept apart and
    // left alone.
    targetPosition_ = position;
    if (world_) world_->QueueMoveTarget(*this);
}

void Rigidbody2D::MoveRotation(float degrees) {
    targetRotation_ = degrees;
    if (world_) world_->QueueMoveTarget(*this);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    // Unlike the settings, a force is not kept for later: without a body it is lost.
    if (!body_) return;
    if (mode == ForceMode2D::Force)
        body_->ApplyForceToCenter(ToB2(force), true);
    else
        body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

bool Rigidbody2D::IsSleeping() const {
    return body_ && !body_->IsAwake();
}

void Rigidbody2D::WakeUp() {
    if (body_) body_->SetAwake(true);
}

}  // namespace dw
