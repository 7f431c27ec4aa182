#pragma once
// Position, rotation (degrees, counter-clockwise) and scale of a game object,
// relative to its parent. World values are composed through the parent chain.
#include "engine/core/Vec2.h"

namespace dw {

class GameObject;

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(owner) {}

    Vec2 localPosition{};
    float localRotation = 0.0f;
    Vec2 localScale{1.0f, 1.0f};

    Vec2 position() const;
    void SetPosition(Vec2 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vec2 lossyScale() const;

    /// Unit vectors of the object's local axes in world space.
    Vec2 right() const;
    Vec2 up() const;

    Vec2 TransformPoint(Vec2 local) const;
    Vec2 InverseTransformPoint(Vec2 world) const;

    void Translate(Vec2 worldDelta) { SetPosition(position() + worldDelta); }

    GameObject& gameObject() const { return owner_; }
    Transform* parent() const;

private:
    GameObject& owner_;
};

}  // namespace dw
