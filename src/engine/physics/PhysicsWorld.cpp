#include "engine/physics/PhysicsWorld.h"

#include <algorithm>

#include <box2d/box2d.h>

#include "engine/core/Angles.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/FixtureBuilder.h"
#include "engine/physics/detail/StaticScenery.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TransformMatrix.h"

namespace dw {

using detail::FromB2;
using detail::ToB2;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

}  // namespace

PhysicsWorld::PhysicsWorld(Log& log)
    : log_(log),
      layers_(log),
      contacts_(std::make_unique<detail::ContactTracker>()),
      filter_(std::make_unique<detail::LayerFilter>(layers_)),
      world_(std::make_unique<b2World>(ToB2(kDefaultGravity))),
      scenery_(std::make_unique<detail::StaticScenery>(*world_, kChunkSize)),
      matrixVersion_(layers_.matrixVersion()) {
    world_->SetContactListener(contacts_.get());
    world_->SetContactFilter(filter_.get());
}

PhysicsWorld::~PhysicsWorld() {
    // The scene frees its objects before its world, so normally nothing is
    // linked any more; whatever is gets unlinked rather than left dangling.
    for (Rigidbody2D* rb : bodies_) {
        for (Collider2D* c : rb->attached_)
            c->link_ = {};
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->attached_.clear();
    }
    std::vector<Collider2D*> scenery;
    scenery_->ForEachCollider([&](Collider2D& c) { scenery.push_back(&c); });
    for (Collider2D* c : scenery)
        c->link_ = {};
    for (Collider2D* c : pending_)
        if (c) c->link_ = {};
    world_->SetContactListener(nullptr);
}

Vec2 PhysicsWorld::gravity() const {
    return FromB2(world_->GetGravity());
}
void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(ToB2(gravity));
}

int PhysicsWorld::staticColliderCount() const {
    return static_cast<int>(scenery_->colliderCount());
}
int PhysicsWorld::staticChunkCount() const {
    return static_cast<int>(scenery_->chunkCount());
}
int PhysicsWorld::nativeBodyCount() const {
    return world_->GetBodyCount();
}

void PhysicsWorld::Step(float dt) {
    if (!(dt > 0.0f)) return;
    QueueMovedColliders(kStaticChecksPerStep);
    Flush();
    TeleportMovedBodies();
    ApplyMoveTargets(dt);
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    WriteBackBodies();
    contacts_->Dispatch();
}

void PhysicsWorld::SyncTransforms() {
    QueueMovedColliders(std::numeric_limits<std::size_t>::max());
    Flush();
    TeleportMovedBodies();
}

// ---- Colliders -----------------------------------------------------------

void PhysicsWorld::AddCollider(Collider2D& c) {
    if (c.link_.world) return;
    c.link_.world = this;
    if (c.link_.id == 0) c.link_.id = nextColliderId_++;
    MarkDirty(c);
}

void PhysicsWorld::RemoveCollider(Collider2D& c, bool sendExits) {
    if (!c.link_.world) return;
    c.link_.world = nullptr;  // from here on no report involves it
    if (c.link_.pendingSlot >= 0) pending_[static_cast<std::size_t>(c.link_.pendingSlot)] = nullptr;
    c.link_.pendingSlot = -1;
    Unbuild(c);
    contacts_->ForgetCollider(c, sendExits);
    c.link_.body = nullptr;
}

void PhysicsWorld::MarkDirty(Collider2D& c) {
    if (!c.link_.world || c.link_.pendingSlot >= 0) return;
    c.link_.pendingSlot = static_cast<int>(pending_.size());
    pending_.push_back(&c);
}

void PhysicsWorld::Flush() {
    if (layers_.matrixVersion() != matrixVersion_) Refilter();
    if (pending_.empty()) return;
    // A shape appearing under a sleeping body must wake it, or Box2D never
    // updates their contact; the search is skipped when nothing sleeps.
    bool anySleeping = std::any_of(bodies_.begin(), bodies_.end(),
                                   [](const Rigidbody2D* rb) { return !rb->body_->IsAwake(); });
    std::vector<Collider2D*> batch;
    batch.swap(pending_);
    for (Collider2D* c : batch) {
        if (!c) continue;
        c->link_.pendingSlot = -1;
        Unbuild(*c);
        Build(*c, anySleeping);
    }
}

void PhysicsWorld::Build(Collider2D& c, bool wakeSleepers) {
    Rigidbody2D* rb = c.gameObject().GetComponentInParent<Rigidbody2D>();
    c.link_.body = rb;
    if (!rb) {
        scenery_->Add(c, log_, wakeSleepers);
        return;
    }
    if (!rb->body_) {
        rb->parked_.push_back(&c);  // rebuilt when the Rigidbody2D is enabled again
        return;
    }

    // Shapes in the frame of the body's object, whose Transform the body matches after the sync.
    const Transform& bodyTransform = rb->transform();
    Affine2 toBody =
        WorldMatrix(c.transform())
            .Then(Affine2::InverseRigid(bodyTransform.position(), bodyTransform.rotation()));
    std::vector<ColliderShape> shapes;
    c.AppendShapes(toBody, shapes);
    detail::CreateFixtures(*rb->body_, shapes, c, log_, c.link_.fixtures);

    // What places the shapes on the body: the objects from the collider up to
    // the body's object, and that object's scale.
    GameObject& bodyObject = rb->gameObject();
    for (GameObject* go = &c.gameObject(); go && go != &bodyObject; go = go->parent())
        c.link_.watched.push_back({go, detail::PoseKey::Of(*go), true});
    c.link_.watched.push_back({&bodyObject, detail::PoseKey::Of(bodyObject, false), false});

    rb->attached_.push_back(&c);
    if (c.link_.fixtures.empty()) return;
    rb->ApplyMass();
    rb->body_->SetAwake(true);
}

void PhysicsWorld::Unbuild(Collider2D& c) {
    if (c.link_.staticSlot >= 0) {
        scenery_->Remove(c);
    } else if (Rigidbody2D* rb = c.link_.body; rb && rb->body_) {
        bool hadFixtures = !c.link_.fixtures.empty();
        for (b2Fixture* f : c.link_.fixtures)
            rb->body_->DestroyFixture(f);
        c.link_.fixtures.clear();
        std::erase(rb->attached_, &c);
        if (hadFixtures) rb->ApplyMass();
    } else if (rb) {
        std::erase(rb->parked_, &c);
    }
    c.link_.watched.clear();
}

void PhysicsWorld::QueueMovedColliders(std::size_t staticBudget) {
    moved_.clear();
    scenery_->CollectMoved(moved_, staticBudget);
    for (Rigidbody2D* rb : bodies_)
        for (Collider2D* c : rb->attached_)
            // In order from the collider upwards: the first change is found before
            // anything above it, which may have been freed since, is read.
            for (const detail::WatchedObject& w : c->link_.watched)
                if (!(detail::PoseKey::Of(*w.object, w.withPlacement) == w.key)) {
                    moved_.push_back(c);
                    break;
                }
    for (Collider2D* c : moved_)
        MarkDirty(*c);
}

void PhysicsWorld::Refilter() {
    matrixVersion_ = layers_.matrixVersion();
    auto refilter = [](const Collider2D& c) {
        for (b2Fixture* f : c.link_.fixtures)
            f->Refilter();
    };
    scenery_->ForEachCollider(refilter);
    for (Rigidbody2D* rb : bodies_)
        for (Collider2D* c : rb->attached_)
            refilter(*c);
    // Pairs the new matrix allows would only be found at the end of the next
    // step; re-placing any body makes that step look for them first.
    if (b2Body* any = world_->GetBodyList()) any->SetTransform(any->GetPosition(), any->GetAngle());
}

// ---- Bodies --------------------------------------------------------------

void PhysicsWorld::AddBody(Rigidbody2D& rb) {
    if (rb.world_) return;
    rb.world_ = this;
    rb.CreateBody(*world_);
    rb.bodySlot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    // Colliders below it may sit on another body or in the scenery: move them here.
    for (Collider2D* c : rb.gameObject().GetComponentsInChildren<Collider2D>())
        if (c->link_.world) MarkDirty(*c);
}

void PhysicsWorld::RemoveBody(Rigidbody2D& rb) {
    if (!rb.world_) return;
    // Box2D destroys the fixtures with the body (ending their contacts); the
    // colliders wait to be rebuilt: parked on this body while it is only
    // disabled, elsewhere once it is gone.
    bool gone = rb.IsDestroyRequested();
    for (Collider2D* c : rb.attached_) {
        c->link_.fixtures.clear();
        c->link_.watched.clear();
        if (gone) c->link_.body = nullptr;
        MarkDirty(*c);
    }
    rb.attached_.clear();
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
    world_->DestroyBody(rb.body_);
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    auto slot = static_cast<std::size_t>(rb.bodySlot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->bodySlot_ = static_cast<int>(slot);
    bodies_.pop_back();
    rb.bodySlot_ = -1;
}

void PhysicsWorld::TeleportMovedBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body->IsEnabled()) continue;
        const Transform& t = rb->transform();
        Vec2 position = t.position();
        float rotation = t.rotation();
        if (position == rb->syncedPosition_ && rotation == rb->syncedRotation_) continue;
        body->SetTransform(ToB2(position), rotation * kDegToRad);
        body->SetAwake(true);
        rb->syncedPosition_ = position;
        rb->syncedRotation_ = rotation;
    }
}

void PhysicsWorld::ApplyMoveTargets(float dt) {
    for (Rigidbody2D* rb : bodies_) {
        if (!rb->targetPosition_ && !rb->targetRotation_) continue;
        b2Body* body = rb->body_;
        // Moving to a target is a velocity for one step; the body's own comes back after it.
        rb->restoreVelocity_ = true;
        rb->keptVelocity_ = FromB2(body->GetLinearVelocity());
        rb->keptAngularVelocity_ = body->GetAngularVelocity();
        if (rb->targetPosition_)
            body->SetLinearVelocity(
                ToB2((*rb->targetPosition_ - FromB2(body->GetPosition())) / dt));
        if (rb->targetRotation_)
            body->SetAngularVelocity((*rb->targetRotation_ * kDegToRad - body->GetAngle()) / dt);
        body->SetAwake(true);
        rb->targetPosition_.reset();
        rb->targetRotation_.reset();
    }
}

void PhysicsWorld::WriteBackBodies() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (rb->restoreVelocity_) {
            body->SetLinearVelocity(ToB2(rb->keptVelocity_));
            body->SetAngularVelocity(rb->keptAngularVelocity_);
            rb->restoreVelocity_ = false;
        }
        if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        Transform& t = rb->transform();
        t.SetPosition(FromB2(body->GetPosition()));
        if (!rb->freezeRotation_) t.SetRotation(body->GetAngle() * kRadToDeg);
        // Read back: under a parent the stored local values may round differently.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
    }
}

}  // namespace dw
