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
#include "engine/scene/PoseChanges.h"
#include "engine/scene/TransformMatrix.h"

namespace dw {

using detail::FromB2;
using detail::ToB2;

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

}  // namespace

PhysicsWorld::PhysicsWorld(Log& log, PoseChanges& poses)
    : log_(log),
      poses_(poses),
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
    auto unlink = [](Collider2D* c) {
        Transform::RemoveWatch(c->link_.watch);
        c->link_ = {};
        c->link_.watch.component = c;
    };
    for (Rigidbody2D* rb : bodies_) {
        for (Collider2D* c : rb->attached_)
            unlink(c);
        Transform::RemoveWatch(rb->watch_);
        rb->world_ = nullptr;
        rb->body_ = nullptr;
        rb->attached_.clear();
    }
    std::vector<Collider2D*> scenery;
    scenery_->ForEachCollider([&](Collider2D& c) { scenery.push_back(&c); });
    for (Collider2D* c : scenery)
        unlink(c);
    for (Collider2D* c : pending_)
        if (c) unlink(c);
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
    QueueMovedColliders();
    Flush();
    TeleportMovedBodies();
    ApplyMoveTargets(dt);
    // With nothing awake that can move and nothing placed since the last step,
    // Box2D's step would only walk its bodies (every static chunk) and change
    // nothing: it updates no contact and solves no island of sleeping bodies.
    const bool anyAwake = std::any_of(movers_.begin(), movers_.end(), [](const Rigidbody2D* rb) {
        return rb->body_->IsAwake() && rb->body_->IsEnabled();
    });
    if (anyAwake || broadphaseTouched_) {
        world_->Step(dt, kVelocityIterations, kPositionIterations);
        broadphaseTouched_ = false;
    }
    WriteBackBodies();
    contacts_->Dispatch();
}

void PhysicsWorld::SyncTransforms() {
    QueueMovedColliders();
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
    broadphaseTouched_ = true;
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
    broadphaseTouched_ = true;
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
        c.transform().AddWatch(c.link_.watch);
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
    c.transform().AddWatch(c.link_.watch);

    rb->attached_.push_back(&c);
    if (c.link_.fixtures.empty()) return;
    rb->ApplyMass();
    rb->body_->SetAwake(true);
}

void PhysicsWorld::Unbuild(Collider2D& c) {
    Transform::RemoveWatch(c.link_.watch);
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

void PhysicsWorld::QueueMovedColliders() {
    if (poses_.empty()) return;
    heard_.clear();
    poses_.Drain(heard_);
    suspects_.clear();
    for (PoseWatch* w : heard_) {
        if (w->kind == PoseWatch::Kind::Body) {
            SuspectBody(*static_cast<Rigidbody2D*>(w->component));
            continue;
        }
        auto* c = static_cast<Collider2D*>(w->component);
        if (c->link_.suspect) continue;
        c->link_.suspect = true;
        suspects_.push_back(c);
    }
    if (suspects_.empty()) return;
    moved_.clear();
    for (Collider2D* c : suspects_) {
        c->link_.suspect = false;
        if (c->link_.staticSlot >= 0 ? scenery_->Moved(*c) : MovedOnBody(*c)) moved_.push_back(c);
    }
    // Rebuilt in a fixed order (scenery by slot, then by body and attachment),
    // so what Box2D is given does not depend on the order moves were heard in.
    auto rank = [](const Collider2D* c) {
        if (c->link_.staticSlot >= 0)
            return std::pair<long long, long long>{-1, c->link_.staticSlot};
        const Rigidbody2D* rb = c->link_.body;
        auto at = std::find(rb->attached_.begin(), rb->attached_.end(), c);
        return std::pair<long long, long long>{rb->bodySlot_, at - rb->attached_.begin()};
    };
    std::sort(moved_.begin(), moved_.end(),
              [&](const Collider2D* a, const Collider2D* b) { return rank(a) < rank(b); });
    for (Collider2D* c : moved_)
        MarkDirty(*c);
}

bool PhysicsWorld::MovedOnBody(const Collider2D& c) {
    // In order from the collider upwards: the first change is found before
    // anything above it, which may have been freed since, is read.
    for (const detail::WatchedObject& w : c.link_.watched)
        if (!(detail::PoseKey::Of(*w.object, w.withPlacement) == w.key)) return true;
    return false;
}

void PhysicsWorld::Refilter() {
    matrixVersion_ = layers_.matrixVersion();
    broadphaseTouched_ = true;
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
    broadphaseTouched_ = true;
    rb.bodySlot_ = static_cast<int>(bodies_.size());
    bodies_.push_back(&rb);
    rb.transform().AddWatch(rb.watch_);
    if (rb.type_ != BodyType::Static) AddMover(rb);
    if (rb.targetPosition_ || rb.targetRotation_) QueueMoveTarget(rb);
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
        Transform::RemoveWatch(c->link_.watch);
        c->link_.fixtures.clear();
        c->link_.watched.clear();
        if (gone) c->link_.body = nullptr;
        MarkDirty(*c);
    }
    rb.attached_.clear();
    Transform::RemoveWatch(rb.watch_);
    RemoveMover(rb);
    if (rb.moved_) std::erase(movedBodies_, &rb);
    if (rb.targeted_) std::erase(targeted_, &rb);
    rb.moved_ = rb.targeted_ = false;
    rb.restoreVelocity_ = rb.restoreAngularVelocity_ = false;
    rb.velocity_ = FromB2(rb.body_->GetLinearVelocity());
    rb.angularVelocity_ = rb.body_->GetAngularVelocity() * kRadToDeg;
    world_->DestroyBody(rb.body_);
    broadphaseTouched_ = true;
    rb.body_ = nullptr;
    rb.world_ = nullptr;
    auto slot = static_cast<std::size_t>(rb.bodySlot_);
    bodies_[slot] = bodies_.back();
    bodies_[slot]->bodySlot_ = static_cast<int>(slot);
    bodies_.pop_back();
    rb.bodySlot_ = -1;
}

void PhysicsWorld::SuspectBody(Rigidbody2D& rb) {
    broadphaseTouched_ = true;  // SetSimulated(true) gives the body its proxies back
    if (rb.moved_ || !rb.world_) return;
    rb.moved_ = true;
    movedBodies_.push_back(&rb);
}

void PhysicsWorld::QueueMoveTarget(Rigidbody2D& rb) {
    if (rb.targeted_ || !rb.world_) return;
    rb.targeted_ = true;
    targeted_.push_back(&rb);
}

void PhysicsWorld::BodyTypeChanged(Rigidbody2D& rb) {
    broadphaseTouched_ = true;  // re-placed by SetBodyType
    if (rb.type_ == BodyType::Static)
        RemoveMover(rb);
    else
        AddMover(rb);
}

void PhysicsWorld::AddMover(Rigidbody2D& rb) {
    if (rb.moverSlot_ >= 0) return;
    rb.moverSlot_ = static_cast<int>(movers_.size());
    movers_.push_back(&rb);
}

void PhysicsWorld::RemoveMover(Rigidbody2D& rb) {
    if (rb.moverSlot_ < 0) return;
    auto slot = static_cast<std::size_t>(rb.moverSlot_);
    movers_[slot] = movers_.back();
    movers_[slot]->moverSlot_ = static_cast<int>(slot);
    movers_.pop_back();
    rb.moverSlot_ = -1;
}

void PhysicsWorld::TeleportMovedBodies() {
    if (movedBodies_.empty()) return;
    std::erase_if(movedBodies_, [](Rigidbody2D* rb) {
        rb->moved_ = false;
        // A body out of the simulation is compared when SetSimulated(true) brings it back.
        if (!rb->body_->IsEnabled()) return true;
        const Transform& t = rb->transform();
        return t.position() == rb->syncedPosition_ && t.rotation() == rb->syncedRotation_;
    });
    // In the order of the body list, as a full walk would meet them: Box2D
    // pairs up moved bodies in the order they are placed.
    std::sort(
        movedBodies_.begin(), movedBodies_.end(),
        [](const Rigidbody2D* a, const Rigidbody2D* b) { return a->bodySlot_ < b->bodySlot_; });
    for (Rigidbody2D* rb : movedBodies_) {
        b2Body* body = rb->body_;
        const Transform& t = rb->transform();
        Vec2 position = t.position();
        float rotation = t.rotation();
        body->SetTransform(ToB2(position), rotation * kDegToRad);
        broadphaseTouched_ = true;
        body->SetAwake(true);
        rb->syncedPosition_ = position;
        rb->syncedRotation_ = rotation;
    }
    movedBodies_.clear();
}

void PhysicsWorld::ApplyMoveTargets(float dt) {
    for (Rigidbody2D* rb : targeted_) {
        if (!rb->targetPosition_ && !rb->targetRotation_) continue;
        b2Body* body = rb->body_;
        // Moving to a target is a velocity for one step; the body's own comes
        // back after it. Only what the target sets is kept: a turned body
        // still slows by its drag and is pushed by what it meets.
        rb->restoreVelocity_ = rb->targetPosition_.has_value();
        rb->restoreAngularVelocity_ = rb->targetRotation_.has_value();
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
    for (Rigidbody2D* rb : targeted_) {
        rb->targeted_ = false;
        b2Body* body = rb->body_;
        if (rb->restoreVelocity_) body->SetLinearVelocity(ToB2(rb->keptVelocity_));
        if (rb->restoreAngularVelocity_) body->SetAngularVelocity(rb->keptAngularVelocity_);
        rb->restoreVelocity_ = rb->restoreAngularVelocity_ = false;
    }
    targeted_.clear();
    // Static bodies never move and sleeping ones did not: only awake movers are written.
    for (Rigidbody2D* rb : movers_) {
        b2Body* body = rb->body_;
        if (body->GetType() == b2_staticBody || !body->IsEnabled() || !body->IsAwake()) continue;
        Transform& t = rb->transform();
        // The body's own watches need not hear of this (it is the mover, and
        // colliders on its object sit in its frame); anything below does.
        const float degrees = body->GetAngle() * kRadToDeg;
        t.SetPoseFromBody(FromB2(body->GetPosition()), rb->freezeRotation_ ? nullptr : &degrees);
        // Read back: under a parent the stored local values may round differently.
        rb->syncedPosition_ = t.position();
        rb->syncedRotation_ = t.rotation();
    }
}

}  // namespace dw
