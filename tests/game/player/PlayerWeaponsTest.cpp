// The weapons component on the real player tree, with a small inventory: the
// jam rule, reloading (jammed, wrong caliber, under a time scale), shots with
// and without a target, a shotgun's spread of projectiles, a bullet that kills
// a zombie, and the weapon choice.
#include <gtest/gtest.h>

#include "../items/InventoryFixture.h"
#include "PlayerFixture.h"
#include "engine/anim/Animator.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/player/Bullet.h"
#include "game/player/PlayerWeapons.h"
#include "game/player/WeaponControls.h"
#include "game/player/ZombieAI.h"
#include "game/ui/MessageLine.h"

namespace dw::test {

namespace {

// All guns made here share one ID, and durability keeps its default, which the tests take to be
// 100.
std::unique_ptr<RangeWeapon> MakeGun(AmmoCaliber caliber, int capacity, float reloadTime = 1.0f) {
    auto gun = std::make_unique<RangeWeapon>();
    gun->ID = "gun";
    gun->EquipmentType = EquipmentType::MainRangedWeapon;
    gun->WeaponCaliber = caliber;
    gun->MaxAmmoInWeapon = static_cast<std::int16_t>(capacity);
    gun->ReloadTime = reloadTime;
    return gun;
}

// The ID is built from the caliber, so rounds of two calibers never share one. The bullets
// argument is the number of projectiles a single round fires, and damage holds the lowest and
// highest hit.
std::unique_ptr<AmmoItem> MakeRounds(AmmoCaliber caliber, int amount, int bullets = 1,
                                     Vec2 damage = {26, 34}) {
    auto ammo = std::make_unique<AmmoItem>();
    ammo->ID = "rounds_" + std::to_string(static_cast<int>(caliber));
    ammo->Caliber = caliber;
    ammo->MaxAmount = 100;
    ammo->Amount = static_cast<std::int16_t>(amount);
    ammo->BulletsAmount = static_cast<std::uint8_t>(bullets);
    ammo->Damage = damage;
    ammo->Speed = 30;
    ammo->Projectile = "bullet";
    return ammo;
}

}  // namespace

TEST(ShotJamsTest, OnlyBelowFiftyDurabilityAndUnderTheChance) {
    struct Case {
        float durability;
        bool jammed;
        float draw;
        bool jams;
    };
    const Case cases[] = {
        {50.0f, false, 0.0f, false},   // 50 and up never jams by chance
        {100.0f, false, 0.0f, false},  //
        {49.9f, false, 0.0f, true},    // below 50 the draw decides
        {49.9f, false, 0.039f, true},  //
        {49.9f, false, 0.04f, false},  //
        {10.0f, false, 1.0f, false},   //
        {100.0f, true, 1.0f, true},    // a jammed weapon stays jammed
    };
    for (const Case& c : cases) {
        RangeWeapon gun;
        gun.Durability = c.durability;
        gun.IsJammed = c.jammed;
        EXPECT_EQ(ShotJams(gun, c.draw), c.jams)
            << "durability " << c.durability << " jammed " << c.jammed << " draw " << c.draw;
    }
}

// Joins the real player tree with the small inventory. SetUp wires the two together, and the
// helpers arm a gun, fill it and choose a target, which a shot needs.
class PlayerWeaponsTest : public PlayerFixture, protected InventoryParts {
protected:
    // The base SetUp has to run first because the player and the HUD come from it, and the
    // component must be added before GetComponent can find it.
    void SetUp() override {
        PlayerFixture::SetUp();
        AddPlayerWeapons(*player, look, "player_plain_");
        weapons = player->gameObject().GetComponent<PlayerWeapons>();
        // The component works on the test's own inventory and slots, so rounds a test adds are
        // there for the next reload.
        weapons->inventory = &inventory;
        weapons->slots = &slots;
        weapons->updateInventory = [this] { hooks.UpdateInventorySystem(); };
        BuildWeaponControls(*hud, *player);
    }
    /// Puts the gun in the ranged slot and makes it the active weapon.
    RangeWeapon& Arm(std::unique_ptr<RangeWeapon> gun) {
        // The reference is taken before the move, because the pointer is empty afterwards. The
        // single NextWeapon below reaches the ranged slot only from the melee slot; called with a
        // gun already active, it would step away from it.
        RangeWeapon& held = *gun;
        slots.WeaponSlots[1]->SetItem(std::move(gun));
        weapons->NextWeapon();
        EXPECT_TRUE(player->IsRangeWeaponActive);
        return held;
    }
    // Puts separate copies straight into the gun, past the inventory and the reload, and does not
    // check them against the capacity.
    void Load(RangeWeapon& gun, const AmmoItem& round, int n) {
        for (int i = 0; i < n; ++i)
            gun.WeaponAmmo.push_back(CloneAs(round));
    }
    ZombieAI* PlaceZombie(Vec2 at, float hp) {
        GameObject* body = Make("Zombie", at);
        body->tag = "AI";
        body->AddComponent<CircleCollider2D>()->SetRadius(0.15f);
        auto* zombie = body->AddComponent<ZombieAI>();
        zombie->Init(hp, 0.7f);
        // Without a delay a killed zombie is gone within the short run that follows the shot, so a
        // test can see the kill as an empty reference.
        zombie->DestroyDelay = 0.0f;
        return zombie;
    }
    // Replaces the whole list, so a zombie aimed at earlier is no longer in it.
    void Aim(ZombieAI* zombie) {
        player->AIList = {zombie};
        player->AITarget = zombie;
    }
    // Counts what is in the scene now: a bullet that hit and was destroyed no longer counts.
    int Bullets() { return static_cast<int>(scene->FindObjectsOfType<Bullet>().size()); }
    std::string Message() { return player->messageLine ? player->messageLine->text() : ""; }
    int RoundsCarried(const Item& kind) { return inventory.ItemCount(kind, false); }

    WeaponsContent look;
    PlayerWeapons* weapons = nullptr;
};

TEST_F(PlayerWeaponsTest, NextWeaponSkipsAnEmptySlotThatMayNotBeChosenEmpty) {
    // Only the melee slot may be chosen empty: with no gun the choice stays there.
    weapons->NextWeapon();
    EXPECT_EQ(weapons->PlayerEquipedWeaponSlotIndex, 0);
    EXPECT_TRUE(slots.WeaponSlots[0]->isActiveAsWeapon);
    EXPECT_FALSE(player->IsRangeWeaponActive);
    EXPECT_FALSE(weapons->ShootButton->gameObject().activeSelf());

    Arm(MakeGun(AmmoCaliber::x45ACP, 7));
    EXPECT_EQ(weapons->PlayerEquipedWeaponSlotIndex, 1);
    EXPECT_FALSE(slots.WeaponSlots[0]->isActiveAsWeapon);
    EXPECT_TRUE(weapons->ShootButton->gameObject().activeSelf());
    // The prefix is the one given in SetUp with the gun's part added, and switching back to melee
    // must take that part off again.
    EXPECT_EQ(player->anim->spritePrefix(), "player_plain_gun_");
    weapons->NextWeapon();
    EXPECT_EQ(weapons->PlayerEquipedWeaponSlotIndex, 0);
    EXPECT_FALSE(player->IsRangeWeaponActive);
    EXPECT_EQ(player->anim->spritePrefix(), "player_plain_");
}

TEST_F(PlayerWeaponsTest, NoTargetNoShot) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 7));
    Load(gun, *MakeRounds(AmmoCaliber::x45ACP, 1), 3);
    weapons->Shoot();
    engine.Frame(0.02f);
    // A refused shot must leave no trace: the rounds, the scene and the durability are all as
    // before.
    EXPECT_EQ(gun.WeaponAmmo.size(), 3u);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(gun.Durability, 100.0f);
}

TEST_F(PlayerWeaponsTest, AShotgunRoundFiresEightBulletsForOneRoundAndOneWearRoll) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x12Gauge, 6));
    Load(gun, *MakeRounds(AmmoCaliber::x12Gauge, 1, 8), 2);
    Aim(PlaceZombie(position() + Vec2{0, 3}, 1000));
    weapons->Shoot();
    // Counted before any frame runs, so the bullets must be created inside Shoot itself and none
    // has had time to hit.
    EXPECT_EQ(Bullets(), 8);
    EXPECT_EQ(gun.WeaponAmmo.size(), 1u);
    // One roll of 0.25..1 rounded: at most one point, where eight would cost up to eight.
    EXPECT_GE(gun.Durability, 99.0f);
    EXPECT_EQ(player->MaxSeeDistSquared, PlayerWeapons::kShotSeeDistSquared);
    // Just past the five seconds for which a shot keeps the larger distance.
    Run(5.1f);
    EXPECT_EQ(player->MaxSeeDistSquared, PlayerWeapons::kQuietSeeDistSquared);
}

TEST_F(PlayerWeaponsTest, OverlappingShotsEachRestoreTheQuietDistanceOnTheirOwnTime) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 7));
    Load(gun, *MakeRounds(AmmoCaliber::x45ACP, 1), 3);
    Aim(PlaceZombie(position() + Vec2{0, 30}, 1000));
    weapons->Shoot();
    Run(3.0f);
    weapons->Shoot();
    // The check falls 5.2 seconds after the first shot but only 2.2 after the second, whose own
    // time would end at 8.
    Run(2.2f);
    // The first shot's five seconds are over: it restores 18 though the second is still heard.
    EXPECT_EQ(player->MaxSeeDistSquared, PlayerWeapons::kQuietSeeDistSquared);
}

TEST_F(PlayerWeaponsTest, AShotKillsAZombieWithinTheRoundsDamage) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 7));
    const auto round = MakeRounds(AmmoCaliber::x45ACP, 1, 1, {26, 34});
    Load(gun, *round, 2);
    gun.AccuracyMult = 0.0f;  // straight at it
    // With 100 points and a hit of 26 to 34, it must survive with 66 to 74 left.
    ZombieAI* tough = PlaceZombie(position() + Vec2{0, 1.5f}, 100);
    Aim(tough);
    weapons->Shoot();
    Run(0.3f);
    ASSERT_TRUE(ObjectRef<ZombieAI>(tough));
    EXPECT_GE(tough->Hp, 100.0f - 34.0f);
    EXPECT_LE(tough->Hp, 100.0f - 26.0f);
    EXPECT_EQ(Bullets(), 0);

    // Held by an ObjectRef because the zombie is destroyed during the run, and a raw pointer could
    // not be tested afterwards. Its 20 points are below the lowest hit of 26, so the roll cannot
    // save it.
    ObjectRef<ZombieAI> weak = PlaceZombie(position() + Vec2{1.5f, 0}, 20);
    Aim(weak.Get());
    weapons->Shoot();
    Run(0.3f);
    EXPECT_FALSE(weak);
}

TEST_F(PlayerWeaponsTest, AJammedFullWeaponReloadsAndLoadsNothing) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 3));
    const auto round = MakeRounds(AmmoCaliber::x45ACP, 10);
    Load(gun, *round, 3);
    gun.IsJammed = true;
    inventory.AddItem(*round);
    // The magazine is full, so the jam is the only reason for this reload to start. It clears the
    // jam and takes no round from the ten carried.
    weapons->ReloadButton();
    EXPECT_TRUE(weapons->IsReloadingStarted);
    Run(1.2f);
    EXPECT_FALSE(gun.IsJammed);
    EXPECT_FALSE(weapons->IsReloadingStarted);
    EXPECT_EQ(gun.WeaponAmmo.size(), 3u);
    EXPECT_EQ(RoundsCarried(*round), 10);
}

TEST_F(PlayerWeaponsTest, OnlyAnotherCaliberToLoadSaysSo) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 7));
    const auto other = MakeRounds(AmmoCaliber::x9x19, 10);
    inventory.AddItem(*other);
    // The inventory does hold rounds, but none fit, so the reload must be refused with a message
    // and leave the stack untouched.
    weapons->ReloadButton();
    Run(0.1f);
    EXPECT_EQ(Message(), PlayerWeapons::kNoAmmoToLoad);
    EXPECT_FALSE(weapons->IsReloadingStarted);
    EXPECT_TRUE(gun.WeaponAmmo.empty());
    EXPECT_EQ(RoundsCarried(*other), 10);
}

TEST_F(PlayerWeaponsTest, AReloadWaitsItsTimeInScaledSeconds) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 7, 1.0f));
    const auto round = MakeRounds(AmmoCaliber::x45ACP, 5);
    inventory.AddItem(*round);
    engine.time().timeScale = 0.5f;
    weapons->ReloadButton();
    // One second of the weapon's is two real seconds at half speed, at any frame rate.
    Run(1.9f, 30.0f);
    // 1.9 real seconds are 0.95 of the weapon's one second, so nothing is loaded yet and the ring
    // is nearly full. Another 0.2 brings it to 1.05 and the rounds go in all at once.
    EXPECT_TRUE(gun.WeaponAmmo.empty());
    EXPECT_GT(weapons->ReloadImage->fillAmount, 0.8f);
    Run(0.2f, 30.0f);
    EXPECT_EQ(gun.WeaponAmmo.size(), 5u);
    EXPECT_EQ(RoundsCarried(*round), 0);
    EXPECT_EQ(weapons->ReloadImage->fillAmount, 0.0f);
}

TEST_F(PlayerWeaponsTest, SwitchingWeaponCancelsTheReloadAndLoadsNothing) {
    RangeWeapon& gun = Arm(MakeGun(AmmoCaliber::x45ACP, 7, 1.0f));
    const auto round = MakeRounds(AmmoCaliber::x45ACP, 5);
    inventory.AddItem(*round);
    weapons->ReloadButton();
    Run(0.5f);
    weapons->NextWeapon();
    // The reload would have ended half a second into this run, so one that was merely hidden by
    // the switch would show up as loaded rounds.
    Run(1.0f);
    EXPECT_TRUE(gun.WeaponAmmo.empty());
    EXPECT_FALSE(weapons->IsReloadingStarted);
    EXPECT_EQ(RoundsCarried(*round), 5);
}

}  // namespace dw::test
