/*
 * Puts colliders' shapes on static Box2D bodies, one for each grid chunk in use. Add records the
 * collider's pose chain and creates its fixtures, Moved compares that chain with the present one,
 * and Remove undoes Add. A collider's link_.staticSlot is its index in entries_, so Moved and
 * Remove need a collider that has been added. Add and Remove change the world and must not run
 * during a step.
 */
#include "engine/physics/detail/StaticScenery.h"

#include "engine/core/GridCell.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/detail/FixtureBuilder.h"

namespace dw::detail {

namespace {

// Only placement matters for a parent; its layer is its own business.
PoseKey AncestorKey(const GameObject& go) {
    PoseKey k = PoseKey::Of(go);
    k.layer = 0;
    return k;
}

}  // namespace

StaticScenery::StaticScenery(b2World& world, float chunkSize)
    : world_(world), chunkSize_(chunkSize) {}

void StaticScenery::Add(Collider2D& collider, Log& log, bool wakeSleepers) {
    GameObject& go = collider.gameObject();
    // chain[0] is the object itself; its ancestors follow, from parent to root.
    Entry entry{&collider, kNoChunk, {PoseKey::Of(go)}};
    for (const GameObject* p = go.parent(); p; p = p->parent())
        entry.chain.push_back(AncestorKey(*p));

    std::vector<ColliderShape> shapes;
    collider.GetWorldShapes(shapes);
    // A collider with no shapes still gets an entry, without a chunk, so Moved and Remove work on
    // it.
    if (!shapes.empty()) {
        Vec2 centre = BoundsOf(shapes).Center();
        const std::int32_t cx = GridCell(centre.x, chunkSize_), cy = GridCell(centre.y, chunkSize_);
        // The cast to unsigned keeps a negative cy from overwriting the upper half: cx 1, cy -1
        // gives 0x00000001FFFFFFFF.
        entry.chunk = (static_cast<std::int64_t>(cx) << 32) | static_cast<std::uint32_t>(cy);
        Chunk& chunk = chunks_[entry.chunk];
        Vec2 origin{static_cast<float>(cx) * chunkSize_, static_cast<float>(cy) * chunkSize_};
        if (!chunk.body) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(origin);
            chunk.body = world_.CreateBody(&def);
        }
        ++chunk.colliders;
        for (ColliderShape& s : shapes) {
            // Fixtures are relative to their body: with chunkSize_ 16 and cx 2 the origin is at x
            // 32, so x 35 becomes 3.
            s.center -= origin;
            for (int i = 0; i < s.count; ++i)
                s.points[i] -= origin;
        }
        CreateFixtures(*chunk.body, shapes, collider, log, collider.link_.fixtures);
        if (wakeSleepers)
            for (b2Fixture* f : collider.link_.fixtures)
                WakeBodiesTouching(world_, *f);
    }
    collider.link_.staticSlot = static_cast<int>(entries_.size());
    entries_.push_back(std::move(entry));
}

void StaticScenery::Remove(Collider2D& collider) {
    auto slot = static_cast<std::size_t>(collider.link_.staticSlot);
    const std::int64_t chunkKey = entries_[slot].chunk;
    if (chunkKey != kNoChunk) {
        auto it = chunks_.find(chunkKey);
        for (b2Fixture* f : collider.link_.fixtures)
            it->second.body->DestroyFixture(f);
        if (--it->second.colliders == 0) {
            world_.DestroyBody(it->second.body);
            chunks_.erase(it);
        }
    }
    collider.link_.fixtures.clear();
    collider.link_.staticSlot = -1;
    // Fills the gap with the last entry and tells its collider the new slot; removing slot 1 of 4
    // moves entry 3 there.
    if (slot + 1 != entries_.size()) {
        entries_[slot] = std::move(entries_.back());
        entries_[slot].collider->link_.staticSlot = static_cast<int>(slot);
    }
    entries_.pop_back();
}

bool StaticScenery::Moved(const Collider2D& collider) const {
    const Entry& e = entries_[static_cast<std::size_t>(collider.link_.staticSlot)];
    const GameObject* go = &collider.gameObject();
    if (!(PoseKey::Of(*go) == e.chain[0])) return true;
    // Each key names the next parent, so a matching key vouches for the next step up.
    std::size_t i = 1;
    for (go = go->parent(); go; go = go->parent(), ++i)
        if (i >= e.chain.size() || !(AncestorKey(*go) == e.chain[i])) return true;
    return i != e.chain.size();
}

}  // namespace dw::detail
