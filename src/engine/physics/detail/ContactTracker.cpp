/*
 * Turns Box2D's begin and end contact calls into enter, stay and exit reports to components, one
 * set per pair of colliders however many fixtures touch. BeginContact and EndContact only record
 * state in pooled pairs; Dispatch turns that state into events in key order and then delivers
 * them, checking enters and stays again because a callback may have removed a collider.
 * ForgetCollider drops the pairs of a collider at once, with their exits if asked.
 */
#include "engine/physics/detail/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/detail/FixtureBuilder.h"
#include "engine/scene/GameObject.h"

namespace dw::detail {

Vec2 ContactTracker::VelocityOf(const Collider2D& c) {
    return c.link_.body ? c.link_.body->velocity() : Vec2{};
}

bool ContactTracker::BothInWorld(const Collider2D& a, const Collider2D& b) {
    return a.link_.world && b.link_.world;
}

Collision2D ContactTracker::SideOf(Collider2D& self, Collider2D& other, const EnterInfo& info,
                                   bool selfIsA) {
    Collision2D c;
    c.collider = &other;
    c.rigidbody = other.link_.body;
    c.gameObject = &other.gameObject();
    c.thisCollider = &self;
    // Self minus other: with a at 3 m/s and b at 1 m/s along x, a is told 2 and b is told -2.
    c.relativeVelocity =
        selfIsA ? info.velocityA - info.velocityB : info.velocityB - info.velocityA;
    c.contactCount = info.count;
    for (int i = 0; i < info.count; ++i) {
        c.contacts[i] = info.points[i];
        // Stored from a to b; each side sees the normal pointing at itself.
        if (selfIsA) c.contacts[i].normal = -c.contacts[i].normal;
    }
    return c;
}

// The smaller id goes in the high half, so both argument orders give one key, and sorting by key
// sorts by the lower id first: 2 and 5 give 2 * 2^32 + 5. The world counts ids from 1, which
// leaves key 0 to mark a released slot.
std::uint64_t ContactTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    std::uint32_t lo = std::min(a.link_.id, b.link_.id), hi = std::max(a.link_.id, b.link_.id);
    return (static_cast<std::uint64_t>(lo) << 32) | hi;
}

void ContactTracker::Capture(b2Contact& contact, const Collider2D& a, EnterInfo& into) {
    b2WorldManifold manifold;
    contact.GetWorldManifold(&manifold);
    // Box2D's normal runs from fixture A to fixture B, an order unrelated to ids, so it is turned
    // when `a` owns fixture B. Points past kMaxContacts are dropped.
    bool aIsFixtureA = ColliderOf(contact.GetFixtureA()) == &a;
    Vec2 normalAToB = aIsFixtureA ? FromB2(manifold.normal) : -FromB2(manifold.normal);
    for (int i = 0; i < contact.GetManifold()->pointCount && into.count < Collision2D::kMaxContacts;
         ++i)
        into.points[into.count++] = {FromB2(manifold.points[i]), normalAToB,
                                     manifold.separations[i]};
}

ContactTracker::Pair* ContactTracker::Find(std::uint64_t key) {
    const std::uint32_t slot = index_.Find(key);
    return slot == PairIndex::kNone ? nullptr : &pairs_[slot];
}

void ContactTracker::Release(std::uint32_t slot) {
    Pair& p = pairs_[slot];
    index_.Erase(p.key);
    --p.a->link_.contactPairs;
    --p.b->link_.contactPairs;
    p.key = 0;
    p.a = p.b = nullptr;
    p.contacts.clear();
    // Not reusable yet: order_ or fresh_ may still name this slot, and a new pair in it would make
    // that old entry look live. Dispatch purges both lists before it moves the slot to free_.
    freed_.push_back(slot);
    --live_;
}

void ContactTracker::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    // Matches the order in the key, whichever fixture Box2D calls A.
    if (a->link_.id > b->link_.id) std::swap(a, b);
    const std::uint64_t key = KeyOf(*a, *b);
    std::uint32_t slot = index_.Find(key);
    if (slot == PairIndex::kNone) {
        if (free_.empty()) {
            slot = static_cast<std::uint32_t>(pairs_.size());
            pairs_.emplace_back();
        } else {
            slot = free_.back();
            free_.pop_back();
        }
        Pair& fresh = pairs_[slot];
        fresh.key = key;
        fresh.a = a;
        fresh.b = b;
        fresh.contacts.clear();  // keeps its capacity from an earlier pair
        fresh.trigger = fresh.begun = fresh.reported = fresh.reportedTrigger = false;
        fresh.enter = {};
        index_.Insert(key, slot);
        fresh_.push_back(slot);
        ++live_;
        ++a->link_.contactPairs;
        ++b->link_.contactPairs;
    }
    Pair& p = pairs_[slot];
    p.contacts.push_back(contact);
    p.trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    // Outlives the contact: a touch that ends before Dispatch is still reported.
    p.begun = true;
    if (p.reported || p.trigger) return;
    // The pair's first contact sets the velocities; further fixtures touching before the report
    // only add points.
    if (p.contacts.size() == 1) {
        // Velocities before the solver resolves the impact: what the hit was like.
        p.enter = {};
        p.enter.velocityA = VelocityOf(*a);
        p.enter.velocityB = VelocityOf(*b);
    }
    Capture(*contact, *a, p.enter);
}

// An emptied pair stays until Dispatch, so a contact that begins again before then carries on with
// no exit and enter between. No pair is found when ForgetCollider has already released it.
void ContactTracker::EndContact(b2Contact* contact) {
    if (Pair* p =
            Find(KeyOf(*ColliderOf(contact->GetFixtureA()), *ColliderOf(contact->GetFixtureB()))))
        std::erase(p->contacts, contact);
}

// Works in two passes: the first brings the pairs up to date and queues events, the second
// delivers them. No component runs in the first, so no callback can change the lists under it.
void ContactTracker::Dispatch() {
    events_.clear();
    // Bring the key order up to date: drop pairs let go of since, merge in the new ones.
    auto gone = [this](std::uint32_t slot) { return pairs_[slot].key == 0; };
    auto byKey = [this](std::uint32_t x, std::uint32_t y) { return pairs_[x].key < pairs_[y].key; };
    if (!freed_.empty()) {
        std::erase_if(order_, gone);
        std::erase_if(fresh_, gone);
        free_.insert(free_.end(), freed_.begin(), freed_.end());
        freed_.clear();
    }
    if (!fresh_.empty()) {
        std::sort(fresh_.begin(), fresh_.end(), byKey);
        const std::size_t before = order_.size();
        // order_ is sorted already, so a merge is enough: keys 3 and 9 with a new 5 become 3, 5,
        // 9.
        order_.insert(order_.end(), fresh_.begin(), fresh_.end());
        std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(before),
                           order_.end(), byKey);
        fresh_.clear();
    }

    std::size_t kept = 0;
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::uint32_t slot = order_[i];
        Pair& p = pairs_[slot];
        bool touching = !p.contacts.empty();
        if (p.reported && touching && p.trigger != p.reportedTrigger) {
            // A collider became (or stopped being) a trigger while overlapping.
            events_.emplace_back(Kind::Exit, p.reportedTrigger, p.a, p.b, p.key, true);
            // Makes the branch below queue an enter of the new kind in the same step, right after
            // this exit.
            p.reported = false;
        }
        int enterIndex = -1;
        // A touch that began and ended since the last Dispatch has no contacts but has begun set:
        // it gets an enter and an exit, with no stay.
        if (!p.reported && (touching || p.begun)) {
            enterIndex = static_cast<int>(events_.size());
            Event enter{Kind::Enter, p.trigger, p.a, p.b, p.key};
            enter.endsThisStep = !touching;
            enter.enter = p.enter;
            events_.push_back(enter);
        }
        p.begun = false;
        if (touching) {
            events_.emplace_back(Kind::Stay, p.trigger, p.a, p.b, p.key);
            order_[kept++] = slot;
            continue;
        }
        if (p.reported || enterIndex >= 0) {
            Event exit{Kind::Exit, p.reported ? p.reportedTrigger : p.trigger, p.a, p.b, p.key,
                       p.reported};
            // An exit not owed from an earlier report is sent only if the enter at this index was
            // delivered.
            exit.enterIndex = enterIndex;
            events_.push_back(exit);
        }
        Release(slot);
        // Out of order_ already: reusable at once (no contact begins before the next step).
        freed_.pop_back();
        free_.push_back(slot);
    }
    // Done before delivery, since a callback can lead to ForgetCollider, which walks order_ and
    // must not meet the leftovers past kept.
    order_.resize(kept);
    for (std::size_t i = 0; i < events_.size(); ++i)
        Deliver(i);
}

void ContactTracker::Deliver(std::size_t index) {
    Event& e = events_[index];
    switch (e.kind) {
        case Kind::Enter: {
            if (!BothInWorld(*e.a, *e.b)) return;
            if (Pair* p = Find(e.key)) {
                if (p->contacts.empty() || p->reported) return;  // its fixtures went away meanwhile
                // Set before Send, so if a callback removes a collider, ForgetCollider knows that
                // this pair is due an exit.
                p->reported = true;
                p->reportedTrigger = e.trigger;
            } else if (!e.endsThisStep) {
                return;  // forgotten meanwhile: one side left the world
            }
            // For a touch already over, whose pair is gone, this is the only record that its
            // queued exit must follow.
            e.delivered = true;
            Send(Kind::Enter, e.trigger, *e.a, *e.b, nullptr, &e.enter);
            return;
        }
        case Kind::Stay: {
            if (!BothInWorld(*e.a, *e.b)) return;
            Pair* p = Find(e.key);
            if (!p || !p->reported || p->contacts.empty()) return;
            Send(Kind::Stay, e.trigger, *e.a, *e.b, p, nullptr);
            return;
        }
        // No BothInWorld check here: an enter that was delivered is due its exit even if a
        // collider has left the world since.
        case Kind::Exit:
            if (e.owed ||
                (e.enterIndex >= 0 && events_[static_cast<std::size_t>(e.enterIndex)].delivered))
                Send(Kind::Exit, e.trigger, *e.a, *e.b, nullptr, nullptr);
            return;
    }
}

void ContactTracker::ForgetCollider(const Collider2D& collider, bool sendExits) {
    if (collider.link_.contactPairs == 0) return;
    // Only pairs already in order_ can have entered, so the exits come in key order.
    std::vector<Event> exits;
    auto forget = [&](std::uint32_t slot) {
        const Pair& p = pairs_[slot];
        if (p.key == 0 || (p.a != &collider && p.b != &collider)) return;
        if (p.reported && sendExits)
            exits.emplace_back(Kind::Exit, p.reportedTrigger, p.a, p.b, p.key, true);
        Release(slot);
    };
    for (std::uint32_t slot : order_)
        forget(slot);
    for (std::uint32_t slot : fresh_)
        forget(slot);
    // Sent once the pairs are released, so a callback that removes the collider again finds
    // nothing to report twice.
    for (const Event& e : exits)
        Send(Kind::Exit, e.trigger, *e.a, *e.b, nullptr, nullptr);
}

namespace {

// Kind's numeric value picks the entry, so both tables must follow its order.
unsigned char ReportBit(bool trigger, int kind) {
    static constexpr unsigned char kTrigger[] = {kCallsTriggerEnter, kCallsTriggerStay,
                                                 kCallsTriggerExit};
    static constexpr unsigned char kCollision[] = {kCallsCollisionEnter, kCallsCollisionStay,
                                                   kCallsCollisionExit};
    return trigger ? kTrigger[kind] : kCollision[kind];
}

}  // namespace

void ContactTracker::Send(Kind kind, bool trigger, Collider2D& a, Collider2D& b, const Pair* pair,
                          const EnterInfo* enter) {
    // Nobody on either side overrides this report: nothing to build or call.
    const unsigned char bit = ReportBit(trigger, static_cast<int>(kind));
    if (!AnyRecipient(a, bit) && !AnyRecipient(b, bit)) return;
    // Everything read from the pair is read here, before any component runs
    // and perhaps removes it.
    if (trigger) {
        auto call = [kind](Component& c, Collider2D& other) {
            if (kind == Kind::Enter)
                c.OnTriggerEnter2D(other);
            else if (kind == Kind::Stay)
                c.OnTriggerStay2D(other);
            else
                c.OnTriggerExit2D(other);
        };
        ForEachRecipient(a, bit, [&](Component& c) { call(c, b); });
        // A component on a's side may just have removed a collider; b then gets no enter or stay,
        // but an exit still goes through.
        if (kind != Kind::Exit && !BothInWorld(a, b)) return;
        ForEachRecipient(b, bit, [&](Component& c) { call(c, a); });
        return;
    }

    EnterInfo now;
    // Stays and exits have no stored details and use the current velocities. Points come from the
    // pair's touching contacts, so an exit, sent without a pair, has a contactCount of 0.
    if (!enter) {
        now.velocityA = VelocityOf(a);
        now.velocityB = VelocityOf(b);
        if (pair)
            for (b2Contact* contact : pair->contacts)
                if (contact->IsTouching()) Capture(*contact, a, now);
        enter = &now;
    }
    Collision2D forA = SideOf(a, b, *enter, true);
    Collision2D forB = SideOf(b, a, *enter, false);
    auto call = [kind](Component& c, const Collision2D& collision) {
        if (kind == Kind::Enter)
            c.OnCollisionEnter2D(collision);
        else if (kind == Kind::Stay)
            c.OnCollisionStay2D(collision);
        else
            c.OnCollisionExit2D(collision);
    };
    ForEachRecipient(a, bit, [&](Component& c) { call(c, forA); });
    if (kind != Kind::Exit && !BothInWorld(a, b)) return;
    ForEachRecipient(b, bit, [&](Component& c) { call(c, forB); });
}

bool ContactTracker::AnyRecipient(Collider2D& side, unsigned char bit) {
    bool any = false;
    ForEachRecipient(side, bit, [&](Component&) { any = true; });
    return any;
}

// Visits the collider's own object, then the body's object if that is another one, so a component
// beside the body hears of colliders below it and none is called twice.
template <typename Fn>
void ContactTracker::ForEachRecipient(Collider2D& side, unsigned char bit, Fn&& fn) {
    GameObject& own = side.gameObject();
    Rigidbody2D* body = side.link_.body;
    GameObject* bodyObject = body && &body->gameObject() != &own ? &body->gameObject() : nullptr;
    for (GameObject* go : {&own, bodyObject}) {
        if (!go) continue;
        // By index, counted up front: a component added by a callback waits for
        // the next report, and the list cannot shrink before the end of the frame.
        const auto& components = go->components();
        const std::size_t count = components.size();
        for (std::size_t i = 0; i < count && i < components.size(); ++i) {
            Component* c = components[i].get();
            // Checked at call time, so a component disabled by an earlier callback in this report
            // is skipped.
            if ((c->physicsCallbacks() & bit) && c->isActiveAndEnabled()) fn(*c);
        }
    }
}

}  // namespace dw::detail
