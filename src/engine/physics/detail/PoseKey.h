#pragma once
// What decides where an object's collider shapes are, read cheaply from the
// object itself (no parent walk): its local pose, its parent and its layer.
// Colliders keep the key they were built with and compare it each step.
#include "engine/scene/GameObject.h"

namespace dw::detail {

struct PoseKey {
    Vec2 position;
    float rotation = 0.0f;
    Vec2 scale;
    const GameObject* parent = nullptr;
    int layer = 0;

    /// `withPlacement` false leaves position and rotation out (for the object
    /// that carries the body: moving it moves the body, not the shapes).
    static PoseKey Of(const GameObject& go, bool withPlacement = true) {
        const Transform& t = go.transform;
        PoseKey k;
        if (withPlacement) {
            k.position = t.localPosition;
            k.rotation = t.localRotation;
        }
        k.scale = t.localScale;
        k.parent = go.parent();
        k.layer = go.layer;
        return k;
    }
    bool operator==(const PoseKey&) const = default;
};

}  // namespace dw::detail
