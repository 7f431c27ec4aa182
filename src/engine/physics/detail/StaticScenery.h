#pragma once
// Colliders without a Rigidbody2D: their fixtures are grouped on one static
// body per square chunk of the world (Box2D's step walks every body, so a few
// chunk bodies cost far less than a body per tree). Each keeps the placement
// it was built with, from its object up to the root, to tell a real move
// (rebuild) from one undone before the step (keep).
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/PoseKey.h"

class b2Body;
class b2World;

namespace dw {
class Collider2D;
class Log;
}  // namespace dw

namespace dw::detail {

class StaticScenery {
public:
    StaticScenery(b2World& world, float chunkSize);
    StaticScenery(const StaticScenery&) = delete;
    StaticScenery& operator=(const StaticScenery&) = delete;

    /// Builds the collider's fixtures on the chunk under its centre, as its
    /// Transform places it now. `wakeSleepers` wakes bodies it lands on.
    void Add(Collider2D& collider, Log& log, bool wakeSleepers);
    /// Removes its fixtures (Box2D ends their contacts).
    void Remove(Collider2D& collider);
    /// True when the collider's object, or one above it, moved, turned, scaled
    /// or changed parent, or its object changed layer, since it was built.
    bool Moved(const Collider2D& collider) const;

    std::size_t colliderCount() const { return entries_.size(); }
    std::size_t chunkCount() const { return chunks_.size(); }
    template <typename Fn>
    void ForEachCollider(Fn&& fn) const {
        for (const Entry& e : entries_)
            fn(*e.collider);
    }

private:
    struct Entry {
        Collider2D* collider;
        std::int64_t chunk;
        // The collider's object's key, then each parent's (without its layer) up to the root.
        std::vector<PoseKey> chain;
    };
    struct Chunk {
        b2Body* body = nullptr;
        int colliders = 0;
    };
    static constexpr std::int64_t kNoChunk = INT64_MIN;

    b2World& world_;
    float chunkSize_;
    std::vector<Entry> entries_;
    std::unordered_map<std::int64_t, Chunk> chunks_;
};

}  // namespace dw::detail
