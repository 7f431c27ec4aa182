/*
 * Turns one outline into convex polygon shapes in whatever frame the caller asks for. SetPoints
 * only drops the cached split; the first pieceCount or AppendShapes after it does the work, and
 * both then read the same pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include "engine/core/Log.h"
#include "engine/physics/detail/ConvexDecomposition.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"

namespace dw {

void PolygonCollider2D::SetPoints(std::vector<Vec2> points) {
    points_ = std::move(points);
    decomposed_ = false;
    refusalLogged_ = false;
    ShapeChanged();
}

int PolygonCollider2D::pieceCount() const {
    Decompose();
    return static_cast<int>(pieces_.size());
}

void PolygonCollider2D::Decompose() const {
    if (decomposed_) return;
    detail::Decomposition d = detail::DecomposeOutline(points_, ColliderShape::kMaxVertices);
    pieces_ = std::move(d.pieces);
    error_ = d.error;
    decomposed_ = true;
}

void PolygonCollider2D::AppendShapes(const Affine2& objectToFrame,
                                     std::vector<ColliderShape>& out) const {
    Decompose();
    if (pieces_.empty()) {
        // AppendShapes can run many times for one outline, so the refusal is logged once, until
        // SetPoints re-arms it.
        if (!refusalLogged_)
            engine().log().Errorf("PolygonCollider2D on '{}' refused: {}", gameObject().name,
                                  detail::Describe(error_));
        refusalLogged_ = true;
        return;
    }
    // Negative when the map flips the plane: scale (-1, 1) gives -1, while (-1, -1) is a half
    // turn, gives 1 and keeps the point order.
    bool mirrored = objectToFrame.Determinant() < 0.0f;
    for (const std::vector<Vec2>& piece : pieces_) {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Polygon;
        s.count = static_cast<int>(piece.size());
        for (int i = 0; i < s.count; ++i) {
            // A mirrored object turns the winding over; keep it counter-clockwise.
            const Vec2& p = piece[static_cast<std::size_t>(mirrored ? s.count - 1 - i : i)];
            s.points[static_cast<std::size_t>(i)] = objectToFrame.Apply(p + offset());
        }
        out.push_back(s);
    }
}

}  // namespace dw
