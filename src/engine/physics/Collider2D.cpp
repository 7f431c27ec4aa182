/*
 * Ties a collider's lifetime and changes to the physics world. Enabling adds it, disabling removes
 * it, and setters in between only mark it dirty. The link's world pointer tells whether there is a
 * world to notify. Shape queries work from the current Transform instead, through the subclass's
 * AppendShapes.
 */
#include "engine/physics/Collider2D.h"

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransformMatrix.h"

namespace dw {

Collider2D::Collider2D() {
    link_.watch.component = this;
}

Collider2D::~Collider2D() {
    // Normally gone at OnDisable; this only guards against a dangling fixture.
    if (link_.world) link_.world->RemoveCollider(*this, false);
}

void Collider2D::OnEnable() {
    scene().physics().AddCollider(*this);
}

void Collider2D::OnDisable() {
    if (link_.world) link_.world->RemoveCollider(*this, true);
}

void Collider2D::SetTrigger(bool trigger) {
    // An unchanged flag returns early and does not mark the collider dirty.
    if (trigger == isTrigger_) return;
    isTrigger_ = trigger;
    ShapeChanged();
}

void Collider2D::SetOffset(Vec2 offset) {
    offset_ = offset;
    ShapeChanged();
}

void Collider2D::ShapeChanged() {
    // Without a world there is nothing to mark; the new values are simply stored.
    if (link_.world) link_.world->MarkDirty(*this);
}

Rigidbody2D* Collider2D::attachedRigidbody() const {
    // Looked up on each call, so the result follows changes of parent.
    return gameObject().GetComponentInParent<Rigidbody2D>();
}

int Collider2D::layer() const {
    return gameObject().layer;
}

void Collider2D::GetWorldShapes(std::vector<ColliderShape>& out) const {
    // Appends without clearing, so out may already hold other shapes.
    AppendShapes(WorldMatrix(transform()), out);
}

Rect Collider2D::bounds() const {
    std::vector<ColliderShape> shapes;
    GetWorldShapes(shapes);
    if (shapes.empty()) {
        Vec2 p = transform().position();
        return {p.x, p.y, 0.0f, 0.0f};
    }
    return BoundsOf(shapes);
}

}  // namespace dw
