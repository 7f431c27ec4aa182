#pragma once
// Turns Box2D's contact begin/end callbacks into the reports components get.
// During a step it only records (the world is locked); after the step it works
// out per collider pair what began, what goes on and what ended, and delivers
// OnTrigger*/OnCollision* to the enabled components of both objects (and of
// each side's body object). Pairs are kept by collider, not by fixture, so a
// fixture rebuilt in place reads as one unbroken overlap. They sit in a flat
// list indexed by an open-addressing map and are walked in key order, so the
// reports come in the same order whatever order Box2D found the contacts in.
// A side whose components do not override a report is not given it.
#include <array>
#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/Collision2D.h"
#include "engine/physics/detail/PairIndex.h"

namespace dw {
class Collider2D;
class Component;
}  // namespace dw

namespace dw::detail {

class ContactTracker : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Delivers this step's enter, stay and exit reports; call after b2World::Step.
    /// Enter comes before the first stay; every overlapping pair gets a stay each step.
    void Dispatch();
    /// For a collider leaving the world (its fixtures already destroyed):
    /// forgets its pairs and, when `sendExits`, delivers an exit for each one
    /// that had entered.
    void ForgetCollider(const Collider2D& collider, bool sendExits);

    std::size_t pairCount() const { return live_; }

private:
    // What a pair looked like when it began, seen from its `a` side.
    struct EnterInfo {
        Vec2 velocityA, velocityB;
        int count = 0;
        std::array<ContactPoint2D, Collision2D::kMaxContacts> points{};  // normals from a to b
    };
    struct Pair {
        std::uint64_t key = 0;    // 0 while the slot is free
        Collider2D* a = nullptr;  // the lower id
        Collider2D* b = nullptr;
        std::vector<b2Contact*> contacts;  // touching fixture contacts
        bool trigger = false;              // kind of the latest contact to begin
        bool begun = false;                // a contact began since the last dispatch
        bool reported = false;             // its enter was delivered, so an exit is owed
        bool reportedTrigger = false;
        EnterInfo enter;
    };
    enum class Kind : std::uint8_t { Enter, Stay, Exit };
    struct Event {
        Event(Kind kind_, bool trigger_, Collider2D* a_, Collider2D* b_, std::uint64_t key_,
              bool owed_ = false)
            : kind(kind_), trigger(trigger_), a(a_), b(b_), key(key_), owed(owed_) {}
        Kind kind;
        bool trigger;
        Collider2D* a;
        Collider2D* b;
        std::uint64_t key;
        bool owed;                  // exit of a pair that entered in an earlier step
        int enterIndex = -1;        // exit of a pair that entered and ended this step
        bool endsThisStep = false;  // enter whose exit is queued right after
        bool delivered = false;
        EnterInfo enter;
    };

    static std::uint64_t KeyOf(const Collider2D& a, const Collider2D& b);
    Pair* Find(std::uint64_t key);
    /// Frees the pair's slot; its place in order_ is dropped at the next Dispatch.
    void Release(std::uint32_t slot);
    /// Whether any enabled component on the side's objects overrides the report `bit`.
    static bool AnyRecipient(Collider2D& side, unsigned char bit);
    static Vec2 VelocityOf(const Collider2D& c);
    static bool BothInWorld(const Collider2D& a, const Collider2D& b);
    static Collision2D SideOf(Collider2D& self, Collider2D& other, const EnterInfo& info,
                              bool selfIsA);
    static void Capture(b2Contact& contact, const Collider2D& a, EnterInfo& into);
    void Deliver(std::size_t index);
    void Send(Kind kind, bool trigger, Collider2D& a, Collider2D& b, const Pair* pair,
              const EnterInfo* enter);
    /// The enabled components of the side's object (and body object) that override `bit`.
    template <typename Fn>
    static void ForEachRecipient(Collider2D& side, unsigned char bit, Fn&& fn);

    std::vector<Pair> pairs_;           // slots; a free one has key 0
    PairIndex index_;                   // key -> slot of the live pairs
    std::vector<std::uint32_t> order_;  // slots in key order (freed ones until the next Dispatch)
    std::vector<std::uint32_t> fresh_;  // slots of pairs begun since, not yet in order_
    std::vector<std::uint32_t> free_;   // slots to reuse
    std::vector<std::uint32_t> freed_;  // released since the last Dispatch: still in order_
    std::size_t live_ = 0;
    std::vector<Event> events_;  // one dispatch's worth; Dispatch does not re-enter
};

}  // namespace dw::detail
