/*
 * Checks the damage and wear of the player's blows, which zombie gets aimed at, and when automatic
 * melee strikes. The fixture hands a small set of inventory slots to the player's combat, so a
 * weapon put into a slot is the weapon the blow uses. Harm to the player's own hands goes into a
 * recorded list. Blows are struck by calling PlayerAttack; targeting is driven either by filling
 * the player's zombie list and calling UpdateTargeting, or by letting scene steps find the zombie
 * through a locator. Automatic melee is left to the steps alone.
 */
#include <gtest/gtest.h>

#include <memory>

#include "../items/InventoryFixture.h"
#include "ZombieFixture.h"
#include "game/player/ZombieLocator.h"

namespace dw::test {
namespace {

class PlayerCombatTest : public ZombieFixture, protected InventoryParts {
protected:
    PlayerCombatTest() : InventoryParts(LayoutWithGloves()) {}
    void SetUp() override {
        ZombieFixture::SetUp();
        player->combat.inventory = &inventory;
        // Entries are kept in the order of the calls, so a test can tell which body part was hurt
        // first.
        player->combat.hurtBodyPart = [this](int part, float damage) {
            hurt.push_back({part, damage});
        };
    }
    // Static because its result goes to a base class constructor, before this object's own members
    // exist.
    static SlotLayout LayoutWithGloves() {
        SlotLayout layout = SmallLayout();
        layout.equipmentSlots.push_back({"Gloves", EquipmentType::Gloves});
        return layout;
    }
    EquipmentSlots& MeleeSlot() { return *slots.WeaponSlots[0]; }
    EquipmentSlots& RangedSlot() { return *slots.WeaponSlots[1]; }
    // Puts a weapon into the slot and returns a reference to it. The reference is taken before the
    // move and still holds afterwards, since moving a unique_ptr leaves the object where it is.
    // RangeWeapon becomes a main ranged weapon; other types are filed as melee.
    template <typename T>
    T& Hold(EquipmentSlots& slot, float min, float max, float wearMod) {
        auto weapon = std::make_unique<T>();
        weapon->ID = "w";
        weapon->EquipmentType =
            std::is_same_v<T, RangeWeapon> ? EquipmentType::MainRangedWeapon : EquipmentType::Melee;
        weapon->MinDamage = min;
        weapon->MaxDamage = max;
        weapon->WeaponDurabilityModifier = wearMod;
        T& held = *weapon;
        slot.SetItem(std::move(weapon));
        return held;
    }
    /// The damage one blow deals to a zombie with plenty of hit points.
    float Blow() {
        // A new zombie for each blow, with 1000 hit points so that the loss is the full damage and
        // is not cut short by death.
        ZombieAI* zombie = MakeZombie({0.19f, 0.0f}, 1000.0f);
        player->PlayerAttack(*zombie);
        // Read before the zombie is destroyed.
        const float dealt = 1000.0f - zombie->Hp;
        scene->Destroy(&zombie->gameObject());
        return dealt;
    }

    std::vector<std::pair<int, float>> hurt;
};

TEST_F(PlayerCombatTest, MeleeDamageAndWearByWhatIsInHand) {
    // Levels are 1 without the skills: 3 x Strength + the weapon's skill = 4 extra.
    {
        SCOPED_TRACE("a melee weapon");
        Melee& bat = Hold<Melee>(MeleeSlot(), 14.0f, 22.0f, 1.0f);
        const float dealt = Blow();
        // The weapon's own 14 to 22 plus the 4 extra gives 18 to 26.
        EXPECT_GE(dealt, 18.0f);
        EXPECT_LE(dealt, 26.0f);
        // Seen from a full 100, the bounds allow a loss of 1 to 3, times the wear modifier of 1.
        // The rifle below has modifier 2, so its loss is 2 to 6, or 94 to 98 left.
        EXPECT_GE(bat.Durability, 97.0f);
        EXPECT_LE(bat.Durability, 99.0f);
        EXPECT_TRUE(hurt.empty());
        // The blocks share one player, so each weapon must be out of its slot before the next
        // block starts.
        MeleeSlot().SetItem(nullptr);
    }
    {
        SCOPED_TRACE("a ranged weapon hits with its own melee values and wears");
        RangedSlot().isActiveAsWeapon = true;
        RangeWeapon& rifle = Hold<RangeWeapon>(RangedSlot(), 5.0f, 6.0f, 2.0f);
        const float dealt = Blow();
        EXPECT_GE(dealt, 9.0f);
        EXPECT_LE(dealt, 10.0f);
        EXPECT_GE(rifle.Durability, 94.0f);
        EXPECT_LE(rifle.Durability, 98.0f);
        RangedSlot().SetItem(nullptr);
        RangedSlot().isActiveAsWeapon = false;
    }
    {
        SCOPED_TRACE("bare hands hurt both hands without gloves");
        const float dealt = Blow();
        EXPECT_GE(dealt, 8.0f);  // 7..11 plus Boxing 1
        EXPECT_LE(dealt, 12.0f);
        // One entry for each hand. It has to be an ASSERT, since the next lines index the list.
        ASSERT_EQ(hurt.size(), 2u);
        EXPECT_EQ(hurt[0].first, 7);
        EXPECT_EQ(hurt[1].first, 8);
        for (const auto& [part, damage] : hurt) {
            EXPECT_GE(damage, 1.0f);
            EXPECT_LE(damage, 2.0f);
        }
        // Emptied so that the check in the next block speaks only of the gloved blow.
        hurt.clear();
    }
    {
        SCOPED_TRACE("gloves take the wear instead");
        EquipmentSlots* gloves = slots.FirstEquipmentSlotOfType(EquipmentType::Gloves);
        gloves->SetItem(MakeGarment("gloves", EquipmentType::Gloves, 0, 0.0f));
        Blow();
        EXPECT_TRUE(hurt.empty());
        EXPECT_LT(gloves->item()->Durability, 100.0f);
        EXPECT_GE(gloves->item()->Durability, 98.0f);
    }
}

TEST_F(PlayerCombatTest, TheNearestZombieInReachIsAimedAtWithTheMarkOfTheWeapon) {
    // The distances are 2, 1 and 1.5, and the farthest comes first in the list, so a choice by
    // list order would fail.
    ZombieAI* far = MakeZombie({2.0f, 0.0f});
    ZombieAI* near = MakeZombie({0.0f, 1.0f});
    ZombieAI* middle = MakeZombie({-1.5f, 0.0f});
    player->AIList = {far, near, middle};
    player->UpdateTargeting();
    EXPECT_EQ(player->AITarget.Get(), near);
    EXPECT_TRUE(Shown(&near->gameObject(), "OutlineSprite"));
    EXPECT_FALSE(Shown(&near->gameObject(), "RWOutlineSprite"));
    EXPECT_FALSE(Shown(&far->gameObject(), "OutlineSprite")) << "the old target's mark is off";

    player->IsRangeWeaponActive = true;
    // With the target and its outline both cleared, the next update has to choose again and draw
    // the mark for the ranged weapon.
    player->AITarget = nullptr;
    near->VisualDisableOutline();
    player->UpdateTargeting();
    EXPECT_EQ(player->AITarget.Get(), near);
    EXPECT_TRUE(Shown(&near->gameObject(), "RWOutlineSprite"));
    EXPECT_FALSE(Shown(&near->gameObject(), "OutlineSprite"));

    // The dead zombie stays in the list at distance 1, so it must be skipped for the one at 1.5,
    // which still beats the one at 2.
    near->GetDamage(1000.0f, false, false);
    player->UpdateTargeting();
    EXPECT_EQ(player->AITarget.Get(), middle) << "a dead zombie is no target";
    player->AIList.clear();
    player->UpdateTargeting();
    EXPECT_FALSE(player->AITarget);
}

TEST_F(PlayerCombatTest, TheLocatorListsAZombieOnceAndDropsItWithItsMarksWhenItLeaves) {
    AddZombieLocator(*player, 1.0f);
    ZombieAI* zombie = MakeZombie({0.6f, 0.0f});
    // A child with its own trigger circle gives the zombie a second collider within the locator's
    // reach of 1.
    GameObject* catcher = Make("BulletCatcher", {}, &zombie->gameObject());
    catcher->tag = "AI";
    auto* circle = catcher->AddComponent<CircleCollider2D>();
    circle->SetRadius(0.15f);
    circle->SetTrigger(true);
    player->IsPlayerVisibleForAI = false;  // it stays where it is put
    Steps(2);
    ASSERT_EQ(player->AIList.size(), 1u) << "its body and its catcher are one zombie";
    EXPECT_EQ(player->AITarget.Get(), zombie);
    EXPECT_TRUE(Shown(&zombie->gameObject(), "OutlineSprite"));
    // Far outside the reach of 1. The list changes during the steps that follow, not with the move
    // itself.
    zombie->transform().SetPosition({5.0f, 0.0f});
    Steps(2);
    EXPECT_TRUE(player->AIList.empty());
    EXPECT_FALSE(player->AITarget);
    EXPECT_FALSE(Shown(&zombie->gameObject(), "OutlineSprite"));
}

TEST_F(PlayerCombatTest, AutomaticMeleeHitsATargetInReachThatSeesThePlayerAtTheAttackRate) {
    ZombieAI* zombie = MakeZombie({0.19f, 0.0f}, 1000.0f);
    zombie->AttackStrengthRange = {0, 1};
    // Filled by hand, as this test adds no locator.
    player->AIList = {zombie};
    // The zombie's sight starts from where its first step found it.
    Steps(2);
    const float afterFirst = zombie->Hp;
    EXPECT_LT(afterFirst, 1000.0f) << "the first blow lands at once";
    // 2 + 30 = 32 steps are too few for a second blow; the 15 after them make 47, past the 42
    // needed.
    Steps(30);  // 1 / 1.2 s is about 42 steps
    EXPECT_FLOAT_EQ(zombie->Hp, afterFirst);
    Steps(15);
    EXPECT_LT(zombie->Hp, afterFirst);

    const float before = zombie->Hp;
    player->IsPlayerVisibleForAI = false;
    // Longer than one attack interval of about 42 steps, so a blow would have shown by now.
    Steps(60);
    EXPECT_FLOAT_EQ(zombie->Hp, before) << "no blows while unseen";
}

}  // namespace
}  // namespace dw::test
