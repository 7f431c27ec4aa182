// World-object kinds written as data prefabs: a kind listed by name in
// objects.json is built from its prefab with its parts linked, and a damaged
// prefab (an unknown key, a name that resolves to nothing) is refused with its
// file and JSON place, and no content is handed out.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/world/Interaction.h"
#include "game/world/Looting.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldContentLoader.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldTestSupport.h"
#include "support/ContentErrorsText.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Loads a small world whose object kinds come from JSON text held in this test, then either builds
// objects from them or expects the load to fail. The text is shared: the good case instantiates
// it, while each damaged case replaces one fragment in its own copy and looks for a located error.
// Those errors name array positions, where /1 is the crate and /2 the bush, so reordering prefabs
// or components here changes the expected messages. Rewording a fragment that a damaged case
// searches for breaks that case too.
constexpr const char* kCratePrefab = R"(// a searched crate shows its lid off
[
    {"name": "world_container", "layer": "WorldObjects", "tag": "Container"},
    {"name": "crate", "prefab": "world_container", "scale": [1.5, 1.5], "components": [
        {"type": "SpriteRenderer", "sprite": "crate", "sortingOrder": 6},
        {"type": "BoxCollider2D", "sprite": "crate", "spriteShare": [0.5, 0.25]},
        {"type": "WorldObject"},
        {"type": "Looting", "loot": "junk", "OpenedSprite": "crate_open"}]},
    {"name": "bush", "components": [
        {"type": "SpriteRenderer", "sprite": "bush_0"},
        {"type": "CircleCollider2D", "radius": 0.4, "isTrigger": true},
        {"type": "AudioSource", "volume": 0.7},
        {"type": "Animator", "controller": "interactable_scenery"},
        {"type": "Interaction", "Sounds": ["rustle"], "RandomCollisionRange": [0.4, 0.5]}]}
])";

/// The tiny world with the crate and the bush added as prefab kinds.
WorldSources WithPrefabKinds() {
    // The crate's Looting names the pool junk, so the loot file has to define it or the load is
    // refused. The sources are returned by value, and each test may edit its copy.
    WorldSources s = TinyWorldWithKinds(kCratePrefab, {"crate", "bush"});
    s.loot = ContentFile{"loot.json", R"({"pools": {"junk": {"items": ["x"]}}})"};
    return s;
}

class WorldObjectPrefabsTest : public SceneFixture {};

// Follows a kind through the whole path: load, bind sprites, instantiate, then check the links
// between components of the built object.
TEST_F(WorldObjectPrefabsTest, AKindListedByNameIsBuiltFromItsPrefabWithItsPartsLinked) {
    ContentErrors errors;
    std::unique_ptr<WorldContent> content = LoadWorldContent(WithPrefabKinds(), nullptr, errors);
    ASSERT_NE(content, nullptr) << Joined(errors);
    // The two kinds added here and one that the tiny world already has, which comes first, so the
    // crate is at index 1.
    ASSERT_EQ(content->objectKinds.size(), 3u);
    EXPECT_EQ(content->objectKinds[1]->name, "crate") << "kinds keep the listed order";
    const WorldObjectKind* crate = content->FindObjectKind("crate");
    EXPECT_TRUE(crate->container);
    EXPECT_FALSE(content->FindObjectKind("bush")->container);

    // A stand-alone 32 by 32 pixel sprite replaces real art, so the test needs no image file. At
    // 32 pixels per unit it covers one world unit each way.
    Sprite art;
    art.name = "crate";
    art.pixelsPerUnit = 32.0f;
    art.w = art.h = 32;
    SpriteAtlas& atlas = engine.render().sprites();
    atlas.Add(art, 64, 64);
    Log quiet;
    // Has to come before Instantiate, because the collider check below needs the crate's sprite to
    // be resolved.
    content->BindSprites(atlas, quiet);

    GameObject* root = crate->prefab.Instantiate(*scene, {3, 4});
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->name, "crate");
    // The crate sets no tag of its own; this one is inherited from world_container.
    EXPECT_EQ(root->tag, "Container");
    EXPECT_FLOAT_EQ(root->transform.localScale.x, 1.5f);
    auto* wo = root->GetComponent<WorldObject>();
    ASSERT_NE(wo, nullptr);
    EXPECT_EQ(wo->kind, crate) << "the mover rebuilds an object from its kind";
    auto* sprite = root->GetComponent<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->sortingOrder, 6);
    auto* loot = root->GetComponent<Looting>();
    ASSERT_NE(loot, nullptr);
    // The JSON does not mention this link. Looting is given the SpriteRenderer on the same object.
    EXPECT_EQ(loot->Renderer.Get(), sprite);
    auto* box = root->GetComponent<BoxCollider2D>();
    ASSERT_NE(box, nullptr);
    ASSERT_NE(sprite->sprite, nullptr);
    // The shares apply to the sprite's own size, without the root's scale of 1.5: a one-unit
    // sprite gives a box of 0.5 by 0.25.
    EXPECT_FLOAT_EQ(box->size().x, 0.5f * sprite->sprite->size.x);
    EXPECT_FLOAT_EQ(box->size().y, 0.25f * sprite->sprite->size.y);

    GameObject* bush = content->FindObjectKind("bush")->prefab.Instantiate(*scene);
    auto* touch = bush->GetComponent<Interaction>();
    // The three links below are not written in the JSON either; they must point to the bush's
    // collider, animator and audio source.
    ASSERT_NE(touch, nullptr);
    EXPECT_NE(touch->coll, nullptr);
    EXPECT_NE(touch->anim, nullptr);
    EXPECT_NE(touch->audioSource, nullptr);
    EXPECT_FLOAT_EQ(touch->RandomCollisionRange.y, 0.5f);
}

// The chest adds nothing to its base and so inherits both item and container. The locker names its
// own item, which replaces old_chest, but is still a container through the Looting two steps down.
TEST_F(WorldObjectPrefabsTest, AKindTakesTheContainerAndTheItemOfThePrefabsItBuildsOn) {
    // Two steps down: the nearest item named wins, a container anywhere counts.
    constexpr const char* kChain = R"([
        {"name": "chest_base", "components": [
            {"type": "WorldObject", "item": "old_chest"},
            {"type": "Looting", "loot": "junk"}]},
        {"name": "chest", "prefab": "chest_base"},
        {"name": "locker", "prefab": "chest", "components": [
            {"type": "WorldObject", "item": "locker_item"}]},
        {"name": "stone", "components": [{"type": "SpriteRenderer"}]}
    ])";
    // chest_base is left out of the list: a prefab can serve as a base without being a kind
    // itself.
    WorldSources sources = TinyWorldWithKinds(kChain, {"chest", "locker", "stone"});
    sources.loot = ContentFile{"loot.json", R"({"pools": {"junk": {"items": ["x"]}}})"};
    ContentErrors errors;
    std::unique_ptr<WorldContent> content = LoadWorldContent(sources, nullptr, errors);
    ASSERT_NE(content, nullptr) << Joined(errors);
    // The stone is the counter-case: with no WorldObject item and no Looting in its chain, it gets
    // an empty item ID and is no container.
    const struct {
        const char* kind;
        bool container;
        const char* itemId;
    } cases[] = {
        {"chest", true, "old_chest"},
        {"locker", true, "locker_item"},
        {"stone", false, ""},
    };
    for (const auto& c : cases) {
        const WorldObjectKind* kind = content->FindObjectKind(c.kind);
        ASSERT_NE(kind, nullptr) << c.kind;
        EXPECT_EQ(kind->container, c.container) << c.kind;
        EXPECT_EQ(kind->itemId, c.itemId) << c.kind;
    }
}

// One edit and its result: the first occurrence of from is replaced by to, and message must appear
// somewhere in the joined errors. The name becomes part of the test's name, so it must be unique
// and use only letters, digits or underscores.
struct DamagedPrefab {
    const char* name;
    const char* from;
    const char* to;
    const char* message;
};

class DamagedWorldPrefabTest : public ::testing::TestWithParam<DamagedPrefab> {};

// Loading is enough to show the error, so no scene or engine is set up.
TEST_P(DamagedWorldPrefabTest, IsRefusedWithItsFileAndPlace) {
    const DamagedPrefab& c = GetParam();
    WorldSources s = WithPrefabKinds();
    // The reference edits the local sources in place. The crate and bush text is expected in the
    // last prefab file.
    std::string& text = s.prefabs.back().text;
    const std::size_t at = text.find(c.from);
    // Stops a case whose fragment no longer occurs in the text, which would otherwise reach
    // replace with an invalid position.
    ASSERT_NE(at, std::string::npos) << c.from;
    text.replace(at, std::string(c.from).size(), c.to);
    ContentErrors errors;
    EXPECT_EQ(LoadWorldContent(s, nullptr, errors), nullptr);
    const std::string all = Joined(errors);
    EXPECT_NE(all.find(c.message), std::string::npos) << all;
}

// Places count from zero, so /2/components/4 is the fifth component of the third prefab, the
// bush's Interaction. Where a case adds a key, its fragment is chosen so that the result is still
// valid JSON and the load fails on content, not on syntax.
const DamagedPrefab kDamagedPrefabs[] = {
    {"UnknownComponentKey", R"("sortingOrder": 6)", R"("sortingOrdr": 6)",
     "data/prefabs/world/kinds.json: /1/components/0: unknown key 'sortingOrdr' in "
     "SpriteRenderer"},
    {"UnknownLootPool", R"("loot": "junk")", R"("loot": "gold")",
     "/1/components/3/loot: no loot pool \"gold\" in loot.json in Looting"},
    {"UnknownBase", R"("prefab": "world_container")", R"("prefab": "world_crate")",
     "/1: prefab 'world_crate' is never defined"},
    {"UnknownSortingLayer", R"("sprite": "bush_0"})",
     R"("sprite": "bush_0", "sortingLayer": "Sky"})",
     "/2/components/0/sortingLayer: unknown sorting layer \"Sky\""},
    {"UnknownAnimator", R"("interactable_scenery")", R"("dancing")",
     "/2/components/3/controller: no animator is called \"dancing\""},
    {"TouchRangeBackwards", R"([0.4, 0.5])", R"([0.5, 0.4])",
     "/2/components/4/RandomCollisionRange: [min, max] world units"},
    {"ShareAndSizeBoth", R"("spriteShare": [0.5, 0.25])",
     R"("spriteShare": [0.5, 0.25], "size": [1, 1])",
     "spriteShare: give either size or spriteShare"},
};

// Names each case after its name field instead of a number, so a failure shows which edit was
// made.
INSTANTIATE_TEST_SUITE_P(WorldObjectPrefabs, DamagedWorldPrefabTest,
                         ::testing::ValuesIn(kDamagedPrefabs),
                         [](const auto& info) { return std::string(info.param.name); });

// The fault is in the list, not in a prefab: barrel takes the place of bush in objects.json while
// the prefab file stays intact. The error must therefore name the list file and the missing kind.
TEST(WorldObjectPrefabsListTest, AKindWithoutAPrefabIsALocatedError) {
    WorldSources s = WithPrefabKinds();
    // Matches the two names with their quotes and comma, so it depends on how TinyWorldWithKinds
    // writes the list.
    const std::string crate = R"("crate", "bush")";
    s.objects.text.replace(s.objects.text.find(crate), crate.size(), R"("crate", "barrel")");
    ContentErrors errors;
    EXPECT_EQ(LoadWorldContent(s, nullptr, errors), nullptr);
    const std::string all = Joined(errors);
    EXPECT_NE(all.find("objects.json: object \"barrel\": no world-object prefab is called"),
              std::string::npos)
        << all;
}

}  // namespace
}  // namespace dw::test
