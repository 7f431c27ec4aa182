// Card locks: which doors take which card, and a locked door opened by the card
// the player carries (and by no other).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/items/Item.h"
#include "game/world/Building.h"
#include "game/world/Doors.h"
#include "game/world/KeyCardLocks.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Follows a card lock from its assignment to its use. AssignKeyCardLocks goes by the tier of each
// building and sets KeyCard on its doors; TryKeyCard then asks a CarriesItem predicate for that
// card and, on a match, unlocks and opens the door. The fixture owns both card items, and the
// doors only point at them. Tests of opening set KeyCard and CanOpenDoor directly, so they do not
// depend on the assignment.
class KeyCardLocksTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The two items are set up with nothing but their IDs, so the ID is what tells one card
        // from the other.
        office.ID = "f7c33e3b27573603144bc7e41e90fbe7";
        military.ID = "7bf8f656283d137cf6ec6267c22fc491";
        cards = {&office, &military};
    }
    // The door is made a child of the house and also entered in its door list, since
    // AssignKeyCardLocks is given buildings and no doors.
    Doors* AddDoor(Building& house, bool lockable = true) {
        GameObject* go = Make("Door", {}, &house.gameObject());
        auto* door = go->AddComponent<Doors>();
        door->IsSimpleDoor = true;
        door->SimpDoor = go->AddComponent<SpriteRenderer>();
        door->CanBeDoorClosed = lockable;
        house.DoorsToDecreaseVisibility.emplace_back(door);
        return door;
    }
    Building* House(int tier) {
        auto* b = Make("House")->AddComponent<Building>();
        b->BuildingTier = static_cast<std::int8_t>(tier);
        return b;
    }
    // The list is captured by value, so the predicate may outlive the argument; the items it
    // points to must still exist. Cards are matched by SameKind, not by address.
    static CarriesItem Carrying(std::vector<const Item*> held) {
        return [held](const Item& item) {
            for (const Item* h : held)
                if (h->SameKind(item)) return true;
            return false;
        };
    }

    Item office, military;
    std::vector<const Item*> cards;
};

TEST_F(KeyCardLocksTest, EachTierTakesItsCard) {
    Building* t1 = House(1);
    Building* t2 = House(2);
    Building* t3 = House(3);
    Building* t4 = House(4);
    Doors* d1 = AddDoor(*t1);
    Doors* d2 = AddDoor(*t2);
    // Same house and tier as the door above, but not lockable, so it must get no card.
    Doors* d2open = AddDoor(*t2, false);
    Doors* d3 = AddDoor(*t3);
    Doors* d4 = AddDoor(*t4);
    AssignKeyCardLocks({t1, t2, t3, t4}, cards);
    EXPECT_EQ(d1->KeyCard, nullptr);
    EXPECT_EQ(d2->KeyCard, &office);
    EXPECT_EQ(d2open->KeyCard, nullptr);
    EXPECT_EQ(d3->KeyCard, &military);
    EXPECT_EQ(d4->KeyCard, nullptr);
}

// The fields locked and officeLock are independent: locked without a card is a plain lock that no
// card opens. The field opens is what TryKeyCard returns, so it is false for a door that was never
// locked.
struct CardCase {
    const char* name;
    bool locked;
    bool officeLock;
    std::vector<const char*> carried;  // "office", "military"
    bool opens;
};

class KeyCardOpenTest : public KeyCardLocksTest, public ::testing::WithParamInterface<CardCase> {};

TEST_P(KeyCardOpenTest, OpensOnlyWithTheRightCard) {
    const CardCase& c = GetParam();
    Doors* door = AddDoor(*House(2));
    if (c.officeLock) door->KeyCard = &office;
    door->CanOpenDoor = !c.locked;
    std::vector<const Item*> held;
    // Building a std::string makes the comparison below one of text; two const char pointers would
    // be compared by address.
    for (const std::string name : c.carried)
        held.push_back(name == "office" ? &office : &military);
    const bool opened = TryKeyCard(*door, Carrying(held));
    EXPECT_EQ(opened, c.opens);
    // The state is compared only for locked doors. An unlocked one returns false yet keeps
    // CanOpenDoor true, so the equality would not hold for it.
    if (c.locked) {
        EXPECT_EQ(door->IsDoorOpen, c.opens);
        EXPECT_EQ(door->CanOpenDoor, c.opens);
    }
    if (!c.opens && c.locked) {
        // Tried by hand it is still refused and stays shut.
        door->OnDoorOpen();
        EXPECT_FALSE(door->IsDoorOpen);
        // Exactly one message means that TryKeyCard refused silently and only the try by hand
        // reported the lock.
        EXPECT_EQ(LogCount(Doors::kLockedMessage), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Doors, KeyCardOpenTest,
    ::testing::Values(CardCase{"RightCardOpens", true, true, {"office"}, true},
                      CardCase{
                          "RightCardAmongOthersOpens", true, true, {"military", "office"}, true},
                      CardCase{"WrongCardIsRefused", true, true, {"military"}, false},
                      CardCase{"NoCardIsRefused", true, true, {}, false},
                      CardCase{"PlainLockIgnoresCards", true, false, {"office", "military"}, false},
                      CardCase{"UnlockedDoorNeedsNoCard", false, true, {"office"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(KeyCardLocksTest, AnOpenedCardDoorStaysUnlocked) {
    Doors* door = AddDoor(*House(2));
    door->KeyCard = &office;
    door->CanOpenDoor = false;
    ASSERT_TRUE(TryKeyCard(*door, Carrying({&office})));
    // Using the card sets CanOpenDoor for good: closing does not bring the lock back.
    door->OnDoorClose(false);
    EXPECT_FALSE(door->IsDoorOpen);
    door->OnDoorOpen();  // no card needed any more
    EXPECT_TRUE(door->IsDoorOpen);
}

}  // namespace
}  // namespace dw::test
