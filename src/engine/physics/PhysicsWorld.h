#pragma once
// The 2D physics world of one scene, over Box2D. The scene owns it and the loop
// calls Step once per fixed step: the step takes moved Transforms into the
// bodies, simulates, writes moving bodies back to their Transforms, then
// reports contacts to components (so callbacks may change the world freely).
// Queries see every collider enabled so far: bodies where the last step left
// them, colliders added or reshaped since where they are now, and any other
// move once SyncTransforms has been called. Moves are heard of, not looked
// for: colliders and bodies hang a PoseWatch on their objects, and a step
// visits only what was moved since the last one, and the bodies that may move.
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Layers.h"
#include "engine/physics/RaycastHit2D.h"

class b2Shape;
class b2World;

namespace dw {

class Collider2D;
class Log;
class PoseChanges;
struct PoseWatch;
class Rigidbody2D;

namespace detail {
class ContactTracker;
class LayerFilter;
class StaticScenery;
}  // namespace detail

/// Whether a query reports trigger colliders.
enum class QueryTriggers { Ignore, Collide };

class PhysicsWorld {
public:
    /// Side of the square chunks that static scenery is grouped by (metres).
    static constexpr float kChunkSize = 32.0f;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// `poses` is the scene's queue of moved objects, which the world drains each step.
    PhysicsWorld(Log& log, PoseChanges& poses);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    /// Advances the simulation by `dt` seconds (nothing for dt <= 0) and reports contacts to
    /// components. Every move made since the last step is taken in first. A world
    /// with no dynamic or kinematic body, where nothing was placed since, is not
    /// given to Box2D at all (no contact can begin or go on without such a body).
    void Step(float dt);
    /// Takes every moved Transform into the world now, for a query that must
    /// see a move made since the last step.
    void SyncTransforms();

    Layers& layers() { return layers_; }
    const Layers& layers() const { return layers_; }
    /// Acceleration for bodies with a gravityScale (m/s²); (0, -9.81) by default.
    Vec2 gravity() const;
    void SetGravity(Vec2 gravity);

    /// The nearest collider in `mask` along the ray, at most `distance` long
    /// (an infinite distance is capped at 100 km). A zero direction, a
    /// distance <= 0, or a ray starting inside a shape (for that shape) hits nothing.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                         LayerMask mask = LayerMask::Everything(),
                         QueryTriggers triggers = QueryTriggers::Ignore);
    /// Every collider along the ray, nearest first, each once.
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                         LayerMask mask = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::Ignore);

    // Overlap queries: the first collider or all of them (in the order they
    // first joined the world, so results do not depend on Box2D's tree) whose
    // shape overlaps the given area.
    Collider2D* OverlapCircle(Vec2 centre, float radius, LayerMask mask = LayerMask::Everything(),
                              QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 centre, float radius,
                                              LayerMask mask = LayerMask::Everything(),
                                              QueryTriggers triggers = QueryTriggers::Ignore);
    /// A box of `size` centred on `centre`, turned by `angle` degrees.
    Collider2D* OverlapBox(Vec2 centre, Vec2 size, float angle,
                           LayerMask mask = LayerMask::Everything(),
                           QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<Collider2D*> OverlapBoxAll(Vec2 centre, Vec2 size, float angle,
                                           LayerMask mask = LayerMask::Everything(),
                                           QueryTriggers triggers = QueryTriggers::Ignore);
    Collider2D* OverlapPoint(Vec2 point, LayerMask mask = LayerMask::Everything(),
                             QueryTriggers triggers = QueryTriggers::Ignore);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = LayerMask::Everything(),
                                             QueryTriggers triggers = QueryTriggers::Ignore);

    // Counts, for statistics and tests.
    int bodyCount() const { return static_cast<int>(bodies_.size()); }
    int staticColliderCount() const;
    int staticChunkCount() const;
    /// Box2D bodies in the world: rigidbodies plus static chunks.
    int nativeBodyCount() const;

private:
    friend class Collider2D;
    friend class Rigidbody2D;

    // Called by the components.
    void AddCollider(Collider2D& collider);
    /// `sendExits` delivers exits for its overlaps (false while it is being torn down).
    void RemoveCollider(Collider2D& collider, bool sendExits);
    /// Rebuilds the collider's fixtures before the next step or query.
    void MarkDirty(Collider2D& collider);
    void AddBody(Rigidbody2D& body);
    void RemoveBody(Rigidbody2D& body);
    /// The body's pose is compared with its Transform before the next step.
    void SuspectBody(Rigidbody2D& body);
    /// Files the body among the movers or not, after a type change.
    void BodyTypeChanged(Rigidbody2D& body);
    /// The body has a MovePosition/MoveRotation target for the next step.
    void QueueMoveTarget(Rigidbody2D& body);

    /// Builds what is waiting and refilters after a layer matrix change.
    void Flush();
    void Build(Collider2D& collider, bool wakeSleepers);
    /// Takes the collider's fixtures out of the world (Box2D ends their contacts).
    void Unbuild(Collider2D& collider);
    /// Takes the scene's moved objects: marks the colliders that really moved
    /// dirty and keeps the bodies to compare in TeleportMovedBodies.
    void QueueMovedColliders();
    /// A collider on a body: whether an object between it and the body changed.
    static bool MovedOnBody(const Collider2D& collider);
    void TeleportMovedBodies();
    void AddMover(Rigidbody2D& body);
    void RemoveMover(Rigidbody2D& body);
    /// MovePosition/MoveRotation: a velocity for this step, undone by WriteBackBodies.
    void ApplyMoveTargets(float dt);
    void WriteBackBodies();
    void Refilter();

    template <typename Fn>
    void QueryArea(const b2Shape& shape, Vec2 centre, float angle, LayerMask mask,
                   QueryTriggers triggers, Fn&& onHit);
    std::vector<Collider2D*> Collect(const b2Shape& shape, Vec2 centre, float angle, LayerMask mask,
                                     QueryTriggers triggers);

    Log& log_;
    PoseChanges& poses_;
    Layers layers_;
    std::unique_ptr<detail::ContactTracker> contacts_;
    std::unique_ptr<detail::LayerFilter> filter_;
    std::unique_ptr<b2World> world_;  // after the listeners: destroyed before them
    std::unique_ptr<detail::StaticScenery> scenery_;
    std::vector<Collider2D*> pending_;  // slots of removed colliders are null
    std::vector<Rigidbody2D*> bodies_;
    std::vector<Rigidbody2D*> movers_;       // the bodies that are not static
    std::vector<Rigidbody2D*> targeted_;     // bodies with a move target this step
    std::vector<Rigidbody2D*> movedBodies_;  // heard of a move, compared before the step
    std::vector<PoseWatch*> heard_;          // scratch
    std::vector<Collider2D*> suspects_;      // scratch
    std::vector<Collider2D*> moved_;         // scratch
    std::uint32_t nextColliderId_ = 1;
    std::uint32_t matrixVersion_ = 0;
    // Fixtures or bodies were made, removed, re-placed or refiltered since
    // Box2D last stepped (its broad phase has moves to pair up).
    bool broadphaseTouched_ = true;
};

}  // namespace dw
