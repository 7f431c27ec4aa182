#pragma once
// A rectangle collider: `size` in the object's local units, centred on the
// offset, scaled and rotated with the object.
#include "engine/physics/Collider2D.h"

namespace dw {

class BoxCollider2D : public Collider2D {
public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(Vec2 size) : size_(size) {}

    Vec2 size() const { return size_; }
    /// Width and height; a side too small to simulate is logged when built and the collider left
    /// out.
    void SetSize(Vec2 size);

    const char* TypeName() const override { return "BoxCollider2D"; }

protected:
    void AppendShapes(const Affine2& objectToFrame, std::vector<ColliderShape>& out) const override;

private:
    Vec2 size_{1.0f, 1.0f};
};

}  // namespace dw
