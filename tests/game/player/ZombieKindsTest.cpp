// The authored zombie kinds: every kind loads from data/, comes out whole
// (body, catcher, marks, settings, death drop, dead body), and
// a broken kind file is refused with its place named.
#include "game/player/ZombieKinds.h"

#include <gtest/gtest.h>

#include "../../support/SceneFixture.h"
#include "engine/anim/Animator.h"
#include "engine/content/ContentSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/core/InputScript.h"
#include "game/items/ItemCatalogue.h"
#include "game/player/ZombieAI.h"
#include "game/player/ZombieWorld.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldContentLoader.h"
#include "platform/storage/AssetFolder.h"
#include "platform/storage/FolderContentSource.h"

namespace dw::test {
namespace {

// Loads the real assets, items and kinds anew for each test. The kinds are given a pointer to the
// items, which are declared first and therefore outlive them.
class ZombieKindsTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Has to run before the kinds are loaded, because a kind that names an unknown sprite is
        // refused at load.
        LoadAssets(engine, DUSTWARD_BUILD_DIR "/assets");
        const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
        items = ItemCatalogue::Load(source, errors);
        kinds = ZombieKinds::Load(source, engine, &items, errors);
    }
    ContentErrors errors;
    ItemCatalogue items;
    ZombieKinds kinds;
    ZombieWorld world;
};

TEST_F(ZombieKindsTest, EveryKindTheWorldsMarkersNameExists) {
    const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
    ContentErrors worldErrors;
    std::unique_ptr<WorldContent> world = LoadWorldContent(source, "world", &items, worldErrors);
    ASSERT_NE(world, nullptr);
    int named = 0;
    // IndexOf gives a negative number for an unknown name. Failures do not stop the loop, so one
    // run lists each bad marker together with the building or location that holds it.
    auto check = [&](const std::vector<SpawnerPlacement>& spawners, const std::string& where) {
        for (const SpawnerPlacement& s : spawners)
            for (const std::string& name : s.zombies) {
                EXPECT_GE(kinds.IndexOf(name), 0) << where << " names " << name;
                ++named;
            }
    };
    for (const auto& b : world->buildings)
        check(b->spawners, b->name);
    for (const auto& l : world->locations)
        check(l->spawners, l->name);
    EXPECT_GT(named, 0);  // the world has zombie markers at all
}

TEST_F(ZombieKindsTest, EveryAuthoredKindIsAWholeZombie) {
    // Turns each load error into a failure of its own with its place in the text, so a broken data
    // file is explained before the checks on the kinds begin.
    for (const ContentError& e : errors)
        ADD_FAILURE() << e.ToString();
    // The order counts as well as the names: a kind's position is the index passed to Spawn and
    // stored as AIIndexType.
    ASSERT_EQ(kinds.names(),
              (std::vector<std::string>{"walker", "runner", "fat", "bomber", "soldier"}));
    EXPECT_EQ(kinds.BloodTraces().size(), 3u);
    for (int i = 0; i < static_cast<int>(kinds.names().size()); ++i) {
        SCOPED_TRACE(kinds.names()[static_cast<std::size_t>(i)]);
        ZombieAI* zombie =
            kinds.Spawn(*scene, i, {3.0f * static_cast<float>(i), 0.0f}, nullptr, &world);
        ASSERT_NE(zombie, nullptr);
        EXPECT_EQ(zombie->AIIndexType, i);
        EXPECT_EQ(zombie->gameObject().tag, "AI");
        EXPECT_TRUE(zombie->rb);
        EXPECT_TRUE(zombie->anim);
        EXPECT_TRUE(zombie->audioSource);
        // Asserted instead of expected, since the next line reads through it.
        ASSERT_TRUE(zombie->BulletCatcher);
        EXPECT_TRUE(zombie->BulletCatcher->isTrigger());
        EXPECT_TRUE(zombie->BulletTarget && zombie->RaycastOrigin && zombie->OutlineSprite &&
                    zombie->RWOutlineSprite && zombie->OutlineHandler);
        EXPECT_FALSE(zombie->OutlineSprite->activeSelf()) << "marks start hidden";
        EXPECT_NE(zombie->DeadBodyPrefab, nullptr);
        EXPECT_NE(zombie->DeathSound, nullptr);
        EXPECT_FALSE(zombie->ZombieDeathDrop.empty());
        // Hit points need a real gap because the upper end is never drawn: {10, 11} gives 10, and
        // {10, 10} would leave nothing to draw. Speed may have equal ends, as {30, 30} simply
        // gives 30.
        EXPECT_LT(zombie->HpRange.x, zombie->HpRange.y);
        EXPECT_LE(zombie->SpeedRange.x, zombie->SpeedRange.y);
        EXPECT_EQ(zombie->HasDeathAnim, kinds.names()[static_cast<std::size_t>(i)] == "bomber");
    }
    // Spawned zombies enter AllAI when they initialise themselves in their first frame, so the
    // count is checked after it.
    engine.Frame(0.02f);
    EXPECT_EQ(world.AllAI.size(), kinds.names().size()) << "each initialised itself once";
}

// Puts three mistakes into one kind: a range whose ends are reversed, an unknown field and a
// missing sprite. Finding all three in the errors shows that loading goes on after the first
// mistake and collects the rest.
TEST_F(ZombieKindsTest, AKindWithAnUnknownFieldOrSpriteIsRefusedWithItsPlace) {
    MemoryContentSource source;
    source.Add("zombies.json", R"({"kinds": ["odd"], "prefabs": ["zombie_odd"],
                                   "animators": []})");
    source.Add("prefabs/zombies/odd.json", R"({"name": "zombie_odd", "components": [
        {"type": "ZombieAI", "HpRange": [10, 5], "Wings": 2},
        {"type": "SpriteRenderer", "sprite": "no_such_sprite"}]})");
    ContentErrors broken;
    ZombieKinds odd = ZombieKinds::Load(source, engine, &items, broken);
    // Joined into one text, so the checks do not depend on the order or number of the errors.
    std::string all;
    for (const ContentError& e : broken)
        all += e.ToString() + "\n";
    EXPECT_NE(all.find("odd.json"), std::string::npos) << all;
    EXPECT_NE(all.find("HpRange"), std::string::npos) << all;
    EXPECT_NE(all.find("Wings"), std::string::npos) << all;
    EXPECT_NE(all.find("no_such_sprite"), std::string::npos) << all;
    // The kind was listed at index 0, yet asking for it gives null, so callers of Spawn have to be
    // ready for that.
    EXPECT_EQ(odd.Spawn(*scene, 0, {}, nullptr, &world), nullptr) << "a refused kind makes nothing";
}

// The word after spawn decides the branch: zombie takes a kind and two numbers, while another word
// is still read as an item.
TEST(ZombieScriptTest, SpawnZombieTakesAKindOrRandomAndAnOffset) {
    const ScriptParse p = ParseInputScript(
        "1 spawn zombie walker 1.5 -2\n2 spawn zombie random 0 3\n3 spawn abc 1 0\n",
        [](std::string_view) { return Key::Unknown; });
    ASSERT_TRUE(p.ok()) << p.error;
    ASSERT_EQ(p.steps.size(), 3u);
    EXPECT_EQ(p.steps[0].action, ScriptAction::SpawnZombie);
    EXPECT_EQ(p.steps[0].text, "walker");
    EXPECT_EQ(p.steps[0].from, (Vec2{1.5f, -2.0f}));
    EXPECT_EQ(p.steps[1].text, "random");
    EXPECT_EQ(p.steps[2].action, ScriptAction::Spawn) << "items still spawn as before";
    for (const char* bad : {"0 spawn zombie walker 1\n", "0 spawn zombie walker 1 x\n",
                            "0 spawn zombie walker 1 2 3\n"}) {
        SCOPED_TRACE(bad);
        const ScriptParse refused =
            ParseInputScript(bad, [](std::string_view) { return Key::Unknown; });
        EXPECT_FALSE(refused.ok());
        EXPECT_EQ(refused.errorLine, 1);
        EXPECT_NE(refused.error.find("spawn zombie"), std::string::npos) << refused.error;
    }
}

}  // namespace
}  // namespace dw::test
