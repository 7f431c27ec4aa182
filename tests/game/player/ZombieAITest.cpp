/*
 * Drives zombies through physics steps and checks how they treat the player: sight and chase,
 * biting, wandering, death, and slowing down in bushes. A test sets the difficulty factors and
 * callbacks of the shared ZombieWorld, makes its zombies, runs Steps, then reads their fields,
 * their position or what the callbacks recorded. The player stands at the origin unless moved, so
 * a zombie's coordinates are also its offset from the player. Time passes only in Steps, so an
 * effect checked with no step in between has to happen inside the call itself.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ZombieFixture.h"
#include "engine/scene/Prefab.h"

namespace dw::test {
namespace {

using ZombieAITest = ZombieFixture;

// One row of the sight table. A chase needs three things at once: the squared distance within
// seeDistSquared, a ray long enough and unblocked, and a player marked visible.
struct SightCase {
    const char* name;
    float distance;  // zombie on +x from the player at the origin
    bool wallBetween;
    float seeDistSquared;  // the player's MaxSeeDistSquared
    float visionMod;       // difficulty factor on the ray's length
    bool visibleForAI;
    bool chases;
};

TEST_F(ZombieAITest, ChasesOnlyAPlayerItSeesWithinReach) {
    // Distances are compared squared: 3 gives 9, inside 18; 4.5 gives 20.25, outside 18 but inside
    // 35; 5.5 gives 30.25, still inside 35.
    const SightCase cases[] = {
        {"open ground within reach", 3.0f, false, 18.0f, 1.0f, true, true},
        {"a wall between", 3.0f, true, 18.0f, 1.0f, true, false},
        {"beyond the squared reach of 18", 4.5f, false, 18.0f, 1.0f, true, false},
        {"the 35 after a shot reaches farther", 4.5f, false, 35.0f, 1.0f, true, true},
        {"the 35 after a shot, far out still", 5.5f, false, 35.0f, 1.0f, true, true},
        // The ray is as long as the squared setting times the factors: 18 x 0.15
        // = 2.7 falls short of a player 3 away who is well within reach.
        {"a sight ray shorter than the distance", 3.0f, false, 18.0f, 0.15f, true, false},
        {"the player invisible to zombies", 3.0f, false, 18.0f, 1.0f, false, false},
    };
    for (const SightCase& c : cases) {
        SCOPED_TRACE(c.name);
        player->MaxSeeDistSquared = c.seeDistSquared;
        player->IsPlayerVisibleForAI = c.visibleForAI;
        world.ZombieVisionDifficultyMod = c.visionMod;
        // The wall is 0.2 wide around x = 1.5, so it covers 1.4 to 1.6 and crosses the straight
        // line from the zombie to the player.
        GameObject* wall = c.wallBetween ? MakeWall({1.5f, 0.0f}, {0.2f, 2.0f}) : nullptr;
        ZombieAI* zombie = MakeZombie({c.distance, 0.0f});
        Steps(10);
        // A new zombie wanders off at once; only a chase goes straight for the player.
        const Vec2 p = zombie->transform().position();
        EXPECT_EQ(zombie->IsLastSeen, c.chases);
        EXPECT_EQ(Shown(&zombie->gameObject(), "OutlineHandler"), c.chases);
        if (c.chases) {
            EXPECT_LT(p.x, c.distance - 0.05f) << "walked towards the player";
            EXPECT_NEAR(p.y, 0.0f, 0.01f);
        }
        scene->Destroy(&zombie->gameObject());
        if (wall) scene->Destroy(wall);
        // Gives the destroyed zombie and wall a step to go before the next row builds on the same
        // line, where a leftover wall would block the ray.
        Steps(1);
    }
}

TEST_F(ZombieAITest, LosingSightSendsItToWhereTheRayTowardsThePlayerHit) {
    ZombieAI* zombie = MakeZombie({3.0f, 0.0f});
    Steps(2);
    // Sight has to be established first, or there would be nothing to lose when the wall appears.
    ASSERT_TRUE(zombie->IsLastSeen);
    MakeWall({1.5f, 0.0f}, {0.2f, 2.0f});
    Steps(1);
    EXPECT_FALSE(zombie->IsLastSeen);
    // The wall's centre 1.5 plus half its width 0.1 gives 1.6, the side that a ray coming from x =
    // 3 meets first.
    EXPECT_NEAR(zombie->recentTarget.x, 1.6f, 0.01f) << "the wall's face towards the zombie";
    EXPECT_NEAR(zombie->recentTarget.y, 0.0f, 0.01f);
    const float before = zombie->transform().position().x;
    Steps(10);
    EXPECT_LT(zombie->transform().position().x, before - 0.05f) << "walks to the remembered point";
}

TEST_F(ZombieAITest, BitesAtOnceOnReachingThePlayerThenEveryAttackSpeed) {
    // 0.195 squared is about 0.038, just below the squared bite range of 0.04, so the zombie can
    // bite without taking a step.
    ZombieAI* zombie = MakeZombie({0.195f, 0.0f});
    zombie->AttackStrengthRange = {5, 6};  // always 5
    zombie->AttackSpeed = 0.5f;
    world.ZombieDamageDifficultyMod = 2.0f;
    Steps(1);
    ASSERT_EQ(bites.size(), 1u) << "the first bite comes in the first step within reach";
    EXPECT_FLOAT_EQ(bites[0], 10.0f) << "strength times the damage factor";
    // Counted down by 0.02 a step, 0.5 runs out about 25 steps later.
    Steps(24);
    EXPECT_EQ(bites.size(), 1u);
    // Three steps instead of one leave room for rounding, as taking 0.02 away 25 times need not
    // land exactly on zero.
    Steps(3);
    EXPECT_EQ(bites.size(), 2u);
    EXPECT_NEAR(zombie->transform().position().x, 0.195f, 0.01f) << "stands while biting";
}

// Biting needs a distance below the limit and chasing one above it. Equality belongs to neither,
// and the zombie must then fall through to wandering instead of standing idle.
TEST_F(ZombieAITest, AtExactlyTheBiteDistanceItNeitherBitesNorChasesButWanders) {
    // An offset whose squared length is exactly the float 0.04.
    Vec2 at;
    // Searches for floats that hit the limit exactly after rounding. Near a = 0.12 the partner is
    // about 0.16, since 0.0144 + 0.0256 = 0.04. The neighbours of the computed root are tried as
    // well because the root is itself rounded, and the search ends once at.x is set.
    for (float a = 0.12f; a < 0.13f && at.x == 0.0f; a = std::nextafter(a, 1.0f)) {
        float b = std::sqrt(ZombieAI::BITE_RANGE_SQR - a * a);
        for (float c : {std::nextafter(b, 0.0f), b, std::nextafter(b, 1.0f)})
            if (a * a + c * c == ZombieAI::BITE_RANGE_SQR) at = {a, c};
    }
    ASSERT_EQ(at.x * at.x + at.y * at.y, ZombieAI::BITE_RANGE_SQR);
    ZombieAI* zombie = MakeZombie(at);
    // The flag has to be false before the step, or finding it true at the end would not show that
    // a new wander was scheduled.
    zombie->IsPathfindingCoroutineStarted = false;  // as after a finished wander
    zombie->StopAllCoroutines();
    Steps(1);
    EXPECT_TRUE(bites.empty());
    EXPECT_FALSE(zombie->IsLastSeen) << "not chasing";
    EXPECT_TRUE(zombie->IsPathfindingCoroutineStarted) << "a wander is scheduled";
}

TEST_F(ZombieAITest, WandersToAFreePointNearbyAfterItsWait) {
    // At 50 units the squared distance is 2500, far outside the reach of 18 or 35 used in the
    // sight cases, so walking here is wandering and not a chase.
    player->transform().SetPosition({50.0f, 0.0f});
    ZombieAI* zombie = MakeZombie({0.0f, 0.0f});
    Steps(100);
    const Vec2 p = zombie->transform().position();
    EXPECT_GT(std::abs(p.x) + std::abs(p.y), 0.02f) << "walked off";
    // The limits hold for each axis separately, so the area around the start is a square and a
    // diagonal walk may end farther away than 1.05.
    EXPECT_LE(std::abs(p.x), 1.05f);
    EXPECT_LE(std::abs(p.y), 1.05f);
}

TEST_F(ZombieAITest, DeathGivesOneKillItsLootAndItsBodyAndLaterHitsNothing) {
    int rolls = 0, drops = 0;
    world.rollDeathDrop = [&](const std::vector<const Item*>&) {
        ++rolls;
        std::vector<std::unique_ptr<Item>> loot;
        loot.push_back(std::make_unique<Item>());
        loot.push_back(std::make_unique<Item>());
        return loot;
    };
    // Counts only items that really arrive, so a null item handed over would leave the count short
    // of the two that were rolled.
    world.dropItem = [&](std::unique_ptr<Item> item, GameObject&) { drops += item != nullptr; };
    float experience = 0.0f;
    world.gainExperience = [&](float xp) { experience += xp; };
    const Prefab body("DeadBody", [](GameObject&) {});
    ZombieAI* zombie = MakeZombie({0.195f, 0.0f}, 20.0f);
    zombie->DeadBodyPrefab = &body;
    zombie->DestroyDelay = 3.0f;
    // Entered in both places by hand, so that the checks after the kill can show that death
    // removes the zombie from the player's list and clears the target.
    player->AIList.push_back(zombie);
    player->AITarget = zombie;
    world.ZombieDurabilityDifficultyMod = 2.0f;

    // 30 divided by 2 takes 15 of the 20 hit points and leaves 5. The next hit of 10 takes exactly
    // those 5, so reaching zero already counts as dead.
    zombie->GetDamage(30.0f, false, false);
    EXPECT_FLOAT_EQ(zombie->Hp, 5.0f) << "damage is divided by the durability factor";
    bites.clear();
    zombie->GetDamage(10.0f, false, false);
    EXPECT_TRUE(zombie->IsDead());
    EXPECT_EQ(statistics.ZombiesKilled, 1);
    EXPECT_EQ(statistics.ZombiesKilledNoWeap, 1) << "no weapon slot known";
    EXPECT_EQ(rolls, 1);
    EXPECT_EQ(drops, 2);
    // The experience is a range because the amount varies between kills.
    EXPECT_GE(experience, 8.0f);
    EXPECT_LE(experience, 14.0f);
    EXPECT_NE(scene->Find("DeadBody"), nullptr);
    EXPECT_TRUE(world.AllAI.empty());
    EXPECT_TRUE(player->AIList.empty());
    EXPECT_FALSE(player->AITarget);

    zombie->GetDamage(50.0f, true, true);
    EXPECT_EQ(statistics.ZombiesKilled, 1) << "a dead zombie is not killed again";
    EXPECT_EQ(rolls, 1);
    // It lies beside the player until its object goes, and does not bite.
    ObjectRef<ZombieAI> lying = zombie;
    // 100 steps of 0.02 are 2 seconds, short of the delay of 3, so the body object still exists
    // but no longer counts as active. The 60 steps further on make 3.2 seconds and pass the delay.
    Steps(100);
    EXPECT_TRUE(bites.empty());
    ASSERT_TRUE(lying);
    EXPECT_EQ(CountActiveZombies(world), 0);
    Steps(60);
    EXPECT_FALSE(lying) << "gone after its destroy delay";
}

TEST_F(ZombieAITest, TheExplodingKindBurstsIntoSixtyFragmentsAndARunOverOneLeavesATrace) {
    std::vector<Vec2> fragments;
    world.fireFragment = [&](Vec2, Vec2 direction) { fragments.push_back(direction); };
    const Prefab trace("Trace", [](GameObject&) {});
    // With a single trace in the list, whichever one is picked has the name searched for below.
    world.VehicleZombieBloodTrace = {&trace};
    ZombieAI* bomber = MakeZombie({3.0f, 0.0f}, 10.0f);
    bomber->HasDeathAnim = true;
    bomber->GetDamage(20.0f, false, false);
    ASSERT_EQ(fragments.size(), 60u);
    for (Vec2 d : fragments) {
        EXPECT_LE(std::abs(d.x), 2.0f);
        EXPECT_LE(std::abs(d.y), 2.0f);
    }
    EXPECT_FLOAT_EQ(bomber->SpeedMod, 0.0f);

    ObjectRef<ZombieAI> runOver = MakeZombie({6.0f, 0.0f}, 10.0f);
    // The third argument is what sets this kill apart from the bomber's: it leaves a trace, and
    // the object does not stay lying for a delay.
    runOver->GetDamage(20.0f, false, true);
    EXPECT_NE(scene->Find("Trace"), nullptr);
    Steps(1);
    EXPECT_FALSE(runOver) << "a zombie killed with a trace goes at once";
    EXPECT_EQ(statistics.ZombiesKilled, 2);
}

TEST_F(ZombieAITest, ARestoredZombieInitialisedAgainIsListedOnce) {
    ZombieAI* zombie = MakeZombie({5.0f, 5.0f}, 40.0f, 30.0f);
    // MakeZombie has already called Init once. The second call has to replace the values without
    // adding another entry to AllAI.
    zombie->Init(12.0f, 25.0f);
    EXPECT_EQ(world.AllAI.size(), 1u);
    EXPECT_FLOAT_EQ(zombie->Hp, 12.0f);
    EXPECT_FLOAT_EQ(zombie->Speed, 25.0f);
    Steps(1);
    EXPECT_FLOAT_EQ(zombie->Hp, 12.0f) << "its first frame does not draw new values";
}

TEST_F(ZombieAITest, ANewZombieDrawsHitPointsScaledByTheDamageFactorAndSpeedByTheSpeedFactor) {
    world.ZombieDamageDifficultyMod = 2.0f;
    world.ZombieSpeedDifficultyMod = 0.5f;
    // Built by hand because MakeZombie calls Init, which would keep the first frame from drawing
    // values.
    GameObject* root = Make("Zombie", {9.0f, 9.0f});
    auto* zombie = root->AddComponent<ZombieAI>();
    zombie->world = &world;
    // The upper end is exclusive, so this always draws 10, and the damage factor 2 makes it 20.
    // The speed range is a single value, 30, halved to 15.
    zombie->HpRange = {10, 11};
    zombie->SpeedRange = {30.0f, 30.0f};
    Steps(1);
    ASSERT_TRUE(zombie->IsInitilized);
    EXPECT_FLOAT_EQ(zombie->Hp, 20.0f);
    EXPECT_FLOAT_EQ(zombie->Speed, 15.0f);
}

TEST_F(ZombieAITest, BushesHalveTheSpeedOncePerBushWhateverOfTheZombieIsInIt) {
    ZombieAI* zombie = MakeZombie({20.0f, 0.0f});
    // A second collider on a child of the zombie, so that the bush touches two colliders of one
    // zombie. Halving once per collider would give 0.25 instead of 0.5.
    GameObject* catcher = Make("BulletCatcher", {}, &zombie->gameObject());
    auto* catcherCircle = catcher->AddComponent<CircleCollider2D>();
    catcherCircle->SetRadius(0.15f);
    catcherCircle->SetTrigger(true);
    GameObject* bush = Make("Bush", {20.0f, 0.0f});
    bush->tag = "Bushes";
    auto* area = bush->AddComponent<CircleCollider2D>();
    area->SetRadius(0.5f);
    area->SetTrigger(true);
    Steps(2);
    EXPECT_FLOAT_EQ(zombie->SpeedMod, 0.5f);
    // Both colliders leave the bush together. The speed has to come back to exactly 1, so the
    // halving is undone once, just as it was applied once.
    bush->transform.SetPosition({40.0f, 0.0f});
    Steps(2);
    EXPECT_FLOAT_EQ(zombie->SpeedMod, 1.0f);
}

}  // namespace
}  // namespace dw::test
