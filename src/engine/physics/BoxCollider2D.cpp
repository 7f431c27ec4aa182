/*
 * Describes the box as a four-point polygon around the offset, mapped into whichever frame the
 * caller asks for. A new size only reports the change through ShapeChanged; the points are worked
 * out afresh on each AppendShapes call.
 */
#include "engine/physics/BoxCollider2D.h"

namespace dw {

void BoxCollider2D::SetSize(Vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::AppendShapes(const Affine2& objectToFrame,
                                 std::vector<ColliderShape>& out) const {
    Vec2 h = size_ * 0.5f;
    Vec2 c = offset();
    Vec2 corners[4] = {{c.x - h.x, c.y - h.y},
                       {c.x + h.x, c.y - h.y},
                       {c.x + h.x, c.y + h.y},
                       {c.x - h.x, c.y + h.y}};
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    s.count = 4;
    // A mirrored object turns the winding over; keep it counter-clockwise.
    bool mirrored = objectToFrame.Determinant() < 0.0f;
    // Corners are listed counter-clockwise; reading them as 3, 2, 1, 0 cancels the flip of a
    // mirroring map.
    for (int i = 0; i < 4; ++i)
        s.points[i] = objectToFrame.Apply(corners[mirrored ? 3 - i : i]);
    out.push_back(s);
}

}  // namespace dw
