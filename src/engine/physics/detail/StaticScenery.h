#pragma once
// Colliders without a Rigidbody2D: their fixtures are grouped on one static
// body per square chunk of the world (Box2D's step walks every body, so a few
// chunk bodies cost far less than a body per tree). Also notices, cheaply,
// when such a collider or one of its parents was moved so it can be rebuilt.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/physics/detail/PoseKey.h"

class b2Body;
class b2World;

namespace dw {
class Collider2D;
class Log;
struct LifeToken;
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
    /// Removes its fixtures (Box2D ends their contacts) and stops watching it.
    void Remove(Collider2D& collider);
    /// Appends the colliders whose object, or a parent of it, moved, turned,
    /// scaled, changed parent or layer since they were built. Parents are
    /// checked every call; the colliders' own objects `budget` at a time, in
    /// turn, so a large world spreads the reading over a few calls.
    void CollectMoved(std::vector<Collider2D*>& out, std::size_t budget);

    std::size_t colliderCount() const { return entries_.size(); }
    std::size_t chunkCount() const { return chunks_.size(); }
    template <typename Fn>
    void ForEachCollider(Fn&& fn) const {
        for (const Entry& e : entries_)
            fn(*e.collider);
    }

private:
    struct Entry {
        const GameObject* object;  // the collider's, kept here to read it without a detour
        Collider2D* collider;
        PoseKey key;
        const LifeToken* parentToken;
        std::int64_t chunk;
    };
    struct Chunk {
        b2Body* body = nullptr;
        int colliders = 0;
    };
    // A parent of some static collider, shared by all colliders below it. Kept
    // by its life token (held here, so the key is never reused) rather than its
    // address, which a new object may take once it is destroyed.
    struct Ancestor {
        int refs = 0;
        const GameObject* object = nullptr;
        std::shared_ptr<LifeToken> life;
        PoseKey key;
        const LifeToken* parentToken = nullptr;
        bool dead = false;
    };
    static constexpr std::int64_t kNoChunk = INT64_MIN;

    /// Counts a reference to `object` and its parents; returns its token (null for no object).
    const LifeToken* Watch(const GameObject* object);
    void Unwatch(const LifeToken* token);
    static bool UnderAny(const GameObject& object, const std::vector<const GameObject*>& ancestors);

    b2World& world_;
    float chunkSize_;
    std::vector<Entry> entries_;
    std::unordered_map<std::int64_t, Chunk> chunks_;
    std::unordered_map<const LifeToken*, Ancestor> ancestors_;
    std::vector<const GameObject*> changed_;  // scratch for CollectMoved
    std::size_t cursor_ = 0;                  // where the next turn of CollectMoved starts
};

}  // namespace dw::detail
