#include "engine/physics/detail/StaticScenery.h"

#include <algorithm>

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
    Entry entry{&go, &collider, PoseKey::Of(go), Watch(go.parent()), kNoChunk};

    std::vector<ColliderShape> shapes;
    collider.GetWorldShapes(shapes);
    if (!shapes.empty()) {
        Vec2 centre = BoundsOf(shapes).Center();
        const std::int32_t cx = GridCell(centre.x, chunkSize_), cy = GridCell(centre.y, chunkSize_);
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
    entries_.push_back(entry);
}

void StaticScenery::Remove(Collider2D& collider) {
    auto slot = static_cast<std::size_t>(collider.link_.staticSlot);
    Entry entry = entries_[slot];
    if (entry.chunk != kNoChunk) {
        auto it = chunks_.find(entry.chunk);
        for (b2Fixture* f : collider.link_.fixtures)
            it->second.body->DestroyFixture(f);
        if (--it->second.colliders == 0) {
            world_.DestroyBody(it->second.body);
            chunks_.erase(it);
        }
    }
    collider.link_.fixtures.clear();
    collider.link_.staticSlot = -1;
    if (slot + 1 != entries_.size()) {
        entries_[slot] = entries_.back();
        entries_[slot].collider->link_.staticSlot = static_cast<int>(slot);
    }
    entries_.pop_back();
    Unwatch(entry.parentToken);
}

void StaticScenery::CollectMoved(std::vector<Collider2D*>& out, std::size_t budget) {
    // Parents first: they are few, and a change there is rare but moves
    // everything below it.
    changed_.clear();
    struct Reparent {
        const LifeToken* token;
        const GameObject* newParent;
    };
    std::vector<Reparent> reparents;
    for (auto& [token, a] : ancestors_) {
        if (a.dead) continue;
        if (!token->alive) {
            a.dead = true;
            changed_.push_back(a.object);
            continue;
        }
        PoseKey now = AncestorKey(*a.object);
        if (now == a.key) continue;
        changed_.push_back(a.object);
        if (now.parent != a.key.parent) reparents.push_back({token, now.parent});
        a.key = now;
    }
    for (const Reparent& r : reparents) {
        auto it = ancestors_.find(r.token);
        if (it == ancestors_.end()) continue;  // let go of by an earlier reparent
        // Watch before letting go, so a shared grandparent keeps its count.
        Ancestor& a = it->second;  // a reference survives the inserts below, an iterator may not
        const LifeToken* old = a.parentToken;
        a.parentToken = Watch(r.newParent);
        Unwatch(old);
    }

    std::size_t n = entries_.size();
    if (n == 0) return;
    if (!changed_.empty()) {
        // Rare: a parent moved. Everything is looked at this time.
        for (const Entry& e : entries_)
            if (!(PoseKey::Of(*e.object) == e.key) || UnderAny(*e.object, changed_))
                out.push_back(e.collider);
        return;
    }
    // Bound by memory, one object at a time: ask for objects a few entries
    // ahead so they arrive while the current one is compared.
    constexpr std::size_t kAhead = 8;
    std::size_t count = std::min(budget, n);
    if (cursor_ >= n) cursor_ = 0;
    for (std::size_t k = 0; k < count; ++k) {
        std::size_t i = (cursor_ + k) % n;
        if (k + kAhead < count) __builtin_prefetch(&entries_[(i + kAhead) % n].object->transform);
        const Entry& e = entries_[i];
        if (!(PoseKey::Of(*e.object) == e.key)) out.push_back(e.collider);
    }
    cursor_ = (cursor_ + count) % n;
}

const LifeToken* StaticScenery::Watch(const GameObject* object) {
    if (!object) return nullptr;
    const LifeToken* token = object->Life().get();
    auto [it, inserted] = ancestors_.try_emplace(token);
    ++it->second.refs;
    if (inserted) {
        // A node-based map: `a` stays valid while the parents are inserted.
        Ancestor& a = it->second;
        a.object = object;
        a.life = object->Life();
        a.key = AncestorKey(*object);
        a.parentToken = Watch(object->parent());
    }
    return token;
}

void StaticScenery::Unwatch(const LifeToken* token) {
    if (!token) return;
    auto it = ancestors_.find(token);
    if (it == ancestors_.end() || --it->second.refs > 0) return;
    const LifeToken* parent = it->second.parentToken;
    ancestors_.erase(it);
    Unwatch(parent);
}

bool StaticScenery::UnderAny(const GameObject& object,
                             const std::vector<const GameObject*>& ancestors) {
    for (const GameObject* p = object.parent(); p; p = p->parent())
        if (std::find(ancestors.begin(), ancestors.end(), p) != ancestors.end()) return true;
    return false;
}

}  // namespace dw::detail
