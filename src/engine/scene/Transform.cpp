/*
 * Maps points and angles between local and world space by recursing through the parents, and
 * decides whether a placement change must be queued. World values are not cached, so reading one
 * walks to the root. Watches form a linked list on their object and are also counted on its
 * ancestors, so an assignment tests one counter instead of searching the subtree.
 */
#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/PoseChanges.h"
#include "engine/scene/PoseWatch.h"
#include "engine/scene/Scene.h"

namespace dw {

Transform::~Transform() {
    // Watches hang on their own component's object and go with the component,
    // which dies before this Transform; only the queue may still name it.
    if (queueSlot_ >= 0) owner_.scene().poseChanges().Forget(*this);
}

void Transform::AddWatch(PoseWatch& watch) {
    // A watch hangs on one object at a time; taking it off first also keeps a repeated add from
    // counting twice.
    RemoveWatch(watch);
    watch.on = this;
    watch.prev = nullptr;
    watch.next = watches_;
    if (watches_) watches_->prev = &watch;
    watches_ = &watch;
    ++ownWatches_;
    CountWatches(this, 1);
}

void Transform::RemoveWatch(PoseWatch& watch) {
    Transform* on = watch.on;
    if (!on) return;
    if (watch.prev)
        watch.prev->next = watch.next;
    else
        on->watches_ = watch.next;
    if (watch.next) watch.next->prev = watch.prev;
    watch.on = nullptr;
    watch.prev = watch.next = nullptr;
    --on->ownWatches_;
    CountWatches(on, -1);
}

void Transform::CountWatches(Transform* from, std::int64_t delta) {
    if (delta == 0) return;
    for (Transform* t = from; t; t = t->parent())
        t->watchedBelow_ = static_cast<std::uint32_t>(t->watchedBelow_ + delta);
}

void Transform::QueueChange() {
    owner_.scene().poseChanges().Add(*this);
}

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

// Scales, rotates, then moves, once per level. With scale 2, rotation 90 and position (5, 0), the
// local point (1, 0) becomes (2, 0), then (0, 2), then (5, 2) in the parent's space.
Vec2 Transform::TransformPoint(Vec2 local) const {
    const Vec2 scale = localScale;
    Vec2 scaled{local.x * scale.x, local.y * scale.y};
    Vec2 inParent = scaled.Rotated(localRotation) + localPosition;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* p = parent();
    Vec2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 unrotated = (inParent - localPosition).Rotated(-localRotation);
    // A scale within 1e-9 of zero is replaced by 1e-9 to avoid dividing by zero; larger negative
    // scales keep their sign.
    float sx = std::abs(localScale.x) > 1e-9f ? localScale.x : 1e-9f;
    float sy = std::abs(localScale.y) > 1e-9f ? localScale.y : 1e-9f;
    return {unrotated.x / sx, unrotated.y / sy};
}

Vec2 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition.value();
}

void Transform::SetPosition(Vec2 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

void Transform::SetPoseFromBody(Vec2 worldPosition, const float* worldRotation) {
    const Transform* p = parent();
    Vec2 local = p ? p->InverseTransformPoint(worldPosition) : worldPosition;
    // value_ is written directly because assigning through the wrapper would also queue the change
    // for watches on this object.
    bool changed = !(local == localPosition.value_);
    localPosition.value_ = local;
    if (worldRotation) {
        float r = p ? *worldRotation - p->rotation() : *worldRotation;
        changed |= r != localRotation.value_;
        localRotation.value_ = r;
    }
    // True only when a watch hangs on a descendant: 2 in total with 1 own queues, 1 with 1 does
    // not.
    if (changed && watchedBelow_ > ownWatches_) QueueChange();
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation : localRotation.value();
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

// Multiplies per axis and ignores rotation, so a rotated child of an unevenly scaled parent gets
// only an approximation.
Vec2 Transform::lossyScale() const {
    const Transform* p = parent();
    if (!p) return localScale;
    Vec2 ps = p->lossyScale();
    return {ps.x * localScale.x, ps.y * localScale.y};
}

Vec2 Transform::right() const {
    return Vec2{1, 0}.Rotated(rotation());
}
Vec2 Transform::up() const {
    return Vec2{0, 1}.Rotated(rotation());
}

}  // namespace dw
