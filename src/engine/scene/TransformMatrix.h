#pragma once
// The affine maps of a Transform: its own pose and its local-to-world map
// through the parent chain.
#include "engine/core/Affine2.h"
#include "engine/scene/Transform.h"

namespace dw {

/// Scale, rotation and position of `t` relative to its parent.
inline Affine2 LocalMatrix(const Transform& t) {
    return Affine2::FromPose(t.localPosition, t.localRotation, t.localScale);
}

/// The local-to-world map of `t`, composed from the root down.
inline Affine2 WorldMatrix(const Transform& t) {
    const Affine2 local = LocalMatrix(t);
    const Transform* parent = t.parent();
    return parent ? WorldMatrix(*parent) * local : local;
}

}  // namespace dw
