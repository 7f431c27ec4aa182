#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace dw {

Transform* Transform::parent() const {
    GameObject* p = owner_.parent();
    return p ? &p->transform : nullptr;
}

Vec2 Transform::TransformPoint(Vec2 local) const {
    Vec2 scaled{local.x * localScale.x, local.y * localScale.y};
    Vec2 inParent = scaled.Rotated(localRotation) + localPosition;
    const Transform* p = parent();
    return p ? p->TransformPoint(inParent) : inParent;
}

Vec2 Transform::InverseTransformPoint(Vec2 world) const {
    const Transform* p = parent();
    Vec2 inParent = p ? p->InverseTransformPoint(world) : world;
    Vec2 unrotated = (inParent - localPosition).Rotated(-localRotation);
    float sx = std::abs(localScale.x) > 1e-9f ? localScale.x : 1e-9f;
    float sy = std::abs(localScale.y) > 1e-9f ? localScale.y : 1e-9f;
    return {unrotated.x / sx, unrotated.y / sy};
}

Vec2 Transform::position() const {
    const Transform* p = parent();
    return p ? p->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec2 world) {
    const Transform* p = parent();
    localPosition = p ? p->InverseTransformPoint(world) : world;
}

float Transform::rotation() const {
    const Transform* p = parent();
    return p ? p->rotation() + localRotation : localRotation;
}

void Transform::SetRotation(float worldDegrees) {
    const Transform* p = parent();
    localRotation = p ? worldDegrees - p->rotation() : worldDegrees;
}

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
