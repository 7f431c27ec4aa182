/*
 * Turns an outline into convex pieces in stages, each relying on the one before. DecomposeOutline
 * cleans the points, refuses unusable outlines and makes the order counter-clockwise, which the
 * corner tests assume. An outline already convex and within the vertex limit is returned whole.
 * Otherwise it is cut into triangles held as indexes into the cleaned points, so that shared edges
 * match exactly, and these are merged pairwise before being turned back into coordinates.
 */
#include "engine/physics/detail/ConvexDecomposition.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace dw::detail {

namespace {

constexpr float kWeldDistance = 0.005f;
constexpr float kCollinearDistance = 1e-4f;
constexpr float kMinArea = 1e-6f;

// Twice the area of triangle o, a, b: positive when the three turn counter-clockwise, negative
// when clockwise, zero when in line.
float Cross(Vec2 o, Vec2 a, Vec2 b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Shoelace sum, positive for counter-clockwise order: the square (0,0), (1,0), (1,1), (0,1) sums
// to 2 and returns 1.
float SignedArea(const std::vector<Vec2>& p) {
    float twice = 0.0f;
    for (std::size_t i = 0, n = p.size(); i < n; ++i) {
        const Vec2& a = p[i];
        const Vec2& b = p[(i + 1) % n];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5f;
}

bool IsCollinear(Vec2 a, Vec2 b, Vec2 c) {
    float base = (c - a).Length();
    // The cross product is base times height, so this bounds the distance of b from line ac. For
    // (0,0), (1,0.00005), (2,0) it is 0.0001 against a limit of 0.0002, so the three count as
    // collinear.
    return std::fabs(Cross(a, b, c)) <= kCollinearDistance * std::fmax(base, 1e-6f);
}

// Removes points lying on the line through their neighbours; `at` maps a ring
// entry to its point.
template <typename T, typename At>
void DropCollinear(std::vector<T>& ring, At at) {
    // Stops at two entries, so an outline lying wholly on one line ends up too short and is
    // refused as TooFewPoints.
    for (std::size_t i = 0; ring.size() >= 3 && i < ring.size();) {
        std::size_t n = ring.size();
        if (IsCollinear(at(ring[(i + n - 1) % n]), at(ring[i]), at(ring[(i + 1) % n]))) {
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            i = 0;  // a removal can make the previous point collinear
        } else {
            ++i;
        }
    }
}

std::vector<Vec2> Clean(const std::vector<Vec2>& in) {
    std::vector<Vec2> p;
    for (Vec2 v : in)
        if (p.empty() || (v - p.back()).LengthSqr() > kWeldDistance * kWeldDistance) p.push_back(v);
    while (p.size() > 1 && (p.front() - p.back()).LengthSqr() <= kWeldDistance * kWeldDistance)
        p.pop_back();
    DropCollinear(p, [](Vec2 v) { return v; });
    return p;
}

bool SegmentsIntersect(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    float d1 = Cross(c, d, a), d2 = Cross(c, d, b), d3 = Cross(a, b, c), d4 = Cross(a, b, d);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    auto onSegment = [](Vec2 p, Vec2 q, Vec2 r) {  // r on segment pq, given collinear
        return std::fmin(p.x, q.x) <= r.x && r.x <= std::fmax(p.x, q.x) &&
               std::fmin(p.y, q.y) <= r.y && r.y <= std::fmax(p.y, q.y);
    };
    // An endpoint lying exactly on the other segment counts as an intersection, so an outline that
    // touches itself is refused too.
    return (d1 == 0 && onSegment(c, d, a)) || (d2 == 0 && onSegment(c, d, b)) ||
           (d3 == 0 && onSegment(a, b, c)) || (d4 == 0 && onSegment(a, b, d));
}

bool IsSimple(const std::vector<Vec2>& p) {
    std::size_t n = p.size();
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j) {
            // Neighbouring edges share a vertex, which SegmentsIntersect would report as touching;
            // edge n - 1 is also a neighbour of edge 0.
            bool adjacent = j == i + 1 || (i == 0 && j == n - 1);
            if (!adjacent && SegmentsIntersect(p[i], p[(i + 1) % n], p[j], p[(j + 1) % n]))
                return false;
        }
    return true;
}

// Looks just at the turn in each corner, so the ring must already be simple: a five-pointed star
// drawn counter-clockwise in one stroke would pass.
bool IsConvex(const std::vector<Vec2>& p) {
    for (std::size_t i = 0, n = p.size(); i < n; ++i)
        if (Cross(p[(i + n - 1) % n], p[i], p[(i + 1) % n]) <= 0.0f) return false;
    return true;
}

// Expects a, b, c counter-clockwise. Points on the border count as inside, so Triangulate does not
// clip an ear that another vertex touches.
bool InTriangle(Vec2 q, Vec2 a, Vec2 b, Vec2 c) {
    return Cross(a, b, q) >= 0.0f && Cross(b, c, q) >= 0.0f && Cross(c, a, q) >= 0.0f;
}

// Ear clipping of a counter-clockwise simple polygon; false when no ear is
// found (only for outlines too thin to trust).
bool Triangulate(const std::vector<Vec2>& p, std::vector<std::vector<int>>& out) {
    std::vector<int> ring(p.size());
    std::iota(ring.begin(), ring.end(), 0);
    while (ring.size() > 3) {
        bool clipped = false;
        // Each pass clips one ear and then looks again from the start of the shorter ring, so 6
        // points end as 4 triangles.
        for (std::size_t i = 0, m = ring.size(); i < m && !clipped; ++i) {
            int a = ring[(i + m - 1) % m], b = ring[i], c = ring[(i + 1) % m];
            if (Cross(p[a], p[b], p[c]) <= 0.0f) continue;  // reflex corner
            bool blocked = false;
            for (int k : ring)
                if (k != a && k != b && k != c && InTriangle(p[k], p[a], p[b], p[c])) {
                    blocked = true;
                    break;
                }
            if (blocked) continue;
            out.push_back({a, b, c});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped) return false;
    }
    out.push_back(ring);
    return true;
}

std::vector<Vec2> ToPoints(const std::vector<int>& piece, const std::vector<Vec2>& p) {
    std::vector<Vec2> pts;
    pts.reserve(piece.size());
    for (int i : piece)
        pts.push_back(p[i]);
    return pts;
}

// Joins two pieces across a shared edge when the result is convex and small enough.
bool TryMerge(const std::vector<int>& a, const std::vector<int>& b, const std::vector<Vec2>& p,
              int maxVertices, std::vector<int>& merged) {
    std::size_t na = a.size(), nb = b.size();
    for (std::size_t i = 0; i < na; ++i)
        for (std::size_t j = 0; j < nb; ++j) {
            // Both pieces run counter-clockwise, so a shared edge has opposite directions in them.
            // With a = {0,1,2} and b = {0,2,3} it is found at i = 2, j = 0, and the join gives
            // {0,1,2,3}.
            if (a[i] != b[(j + 1) % nb] || a[(i + 1) % na] != b[j]) continue;
            merged.clear();
            for (std::size_t k = 0; k < na; ++k)
                merged.push_back(a[(i + 1 + k) % na]);
            // Starts at 2 because b[j] and b[j + 1], the ends of the shared edge, were already
            // copied from a.
            for (std::size_t k = 2; k < nb; ++k)
                merged.push_back(b[(j + k) % nb]);
            // Points left collinear by the join do not count against the limit.
            DropCollinear(merged, [&](int v) { return p[v]; });
            return static_cast<int>(merged.size()) <= maxVertices && IsConvex(ToPoints(merged, p));
        }
    return false;
}

}  // namespace

Decomposition DecomposeOutline(const std::vector<Vec2>& outline, int maxVertices) {
    Decomposition result;
    std::vector<Vec2> p = Clean(outline);
    if (p.size() < 3) {
        result.error = OutlineError::TooFewPoints;
        return result;
    }
    if (!IsSimple(p)) {
        result.error = OutlineError::SelfIntersecting;
        return result;
    }
    float area = SignedArea(p);
    if (std::fabs(area) < kMinArea) {
        result.error = OutlineError::NoArea;
        return result;
    }
    if (area < 0.0f) std::reverse(p.begin(), p.end());
    if (IsConvex(p) && static_cast<int>(p.size()) <= maxVertices) {
        result.pieces.push_back(std::move(p));
        return result;
    }

    std::vector<std::vector<int>> pieces;
    if (!Triangulate(p, pieces)) {
        result.error = OutlineError::CannotSplit;
        return result;
    }
    std::vector<int> merged;
    // A merge changes piece i and shifts those after j, so the search starts over; every merge
    // removes one piece, which ends the loop.
    for (bool again = true; again;) {
        again = false;
        for (std::size_t i = 0; i < pieces.size() && !again; ++i)
            for (std::size_t j = i + 1; j < pieces.size() && !again; ++j)
                if (TryMerge(pieces[i], pieces[j], p, maxVertices, merged)) {
                    pieces[i] = merged;
                    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
                    again = true;
                }
    }
    for (const auto& piece : pieces)
        result.pieces.push_back(ToPoints(piece, p));
    return result;
}

const char* Describe(OutlineError error) {
    switch (error) {
        case OutlineError::None:
            return "valid";
        case OutlineError::TooFewPoints:
            return "it has fewer than 3 distinct points";
        case OutlineError::NoArea:
            return "it encloses no area";
        case OutlineError::SelfIntersecting:
            return "its edges cross each other";
        case OutlineError::CannotSplit:
            return "it could not be split into convex pieces";
    }
    return "unknown";
}

}  // namespace dw::detail
