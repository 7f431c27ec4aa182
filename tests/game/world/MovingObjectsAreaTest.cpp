// Moving furniture: the ghost refuses a place another object stands on, one
// too far from the player and one behind a wall; put down in a free place the
// object is built anew there, a searched container still searched.
#include "game/world/MovingObjectsArea.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"
#include "game/world/Looting.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"
#include "game/world/WorldTestSupport.h"
#include "support/ContentErrorsText.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

// Takes the moving of furniture from the bare refusal rule to a finished move in a scene.
// MoveRefusal picks one reason out of three facts, and the mover shows the reason in its text and
// button. SetUpMoving starts a move, MoveGhostTo and some physics frames prepare RefreshState, and
// Apply or Discard ends it. An accepted Apply builds a new object from the kind's prefab, removes
// the source and calls saveMoved, whose arguments the fixture keeps for the tests.
TEST(MoveRefusalTest, TheReasonsComeInTheirOrder) {
    // Each case leaves the lower reasons standing to show which one wins: touching comes before
    // distance, and distance before the wall. A distance of 1.1 is still near enough, 1.2 is not.
    struct Case {
        bool touching;
        float distance;
        bool wall;
        const char* reason;
    } cases[] = {
        {true, 5.0f, true, "Blocked"},
        {false, 1.2f, true, "Too far"},
        {false, 1.1f, true,
         "\xD0\xA1"
         "an't put it through walls"},
        {false, 0.5f, false, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MoveRefusal(c.touching, c.distance, c.wall), c.reason);
}

// Two kinds of half-unit art whose boxes take 0.8 of it; the box is a container.
constexpr const char* kKinds = R"([
    {"name": "wo_sofa", "layer": "WorldObjects", "components": [
        {"type": "SpriteRenderer", "sprite": "sofa"},
        {"type": "BoxCollider2D", "sprite": "sofa", "spriteShare": [0.8, 0.8]},
        {"type": "WorldObject"}]},
    {"name": "wo_box", "layer": "WorldObjects", "tag": "Container", "components": [
        {"type": "SpriteRenderer", "sprite": "sofa"},
        {"type": "BoxCollider2D", "sprite": "sofa", "spriteShare": [0.8, 0.8]},
        {"type": "WorldObject"},
        {"type": "Looting", "loot": "junk"}]}
])";

class MovingObjectsAreaTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // The mover rebuilds an object from its kind's prefab, as the content gives every kind.
        ContentErrors errors;
        WorldSources sources = TinyWorldWithKinds(kKinds, {"wo_sofa", "wo_box"});
        // The Looting part of wo_box names the pool "junk", so the content needs a loot file that
        // has it.
        sources.loot = ContentFile{"loot.json", R"({"pools": {"junk": {"items": ["x"]}}})"};
        content = LoadWorldContent(sources, nullptr, errors);
        ASSERT_NE(content, nullptr) << Joined(errors);
        Sprite art;
        art.name = "sofa";
        art.pixelsPerUnit = 32.0f;
        // 16 pixels at 32 per unit make 0.5 units, and the share of 0.8 gives collider boxes 0.4
        // units wide.
        art.w = art.h = 16;  // half a unit square
        engine.render().sprites().Add(art, 16, 16);
        Log quiet;
        // The boxes take their size from the sprite, so the art is added first and bound before
        // anything is built from the prefabs.
        content->BindSprites(engine.render().sprites(), quiet);
        sofa.ID = "sofa";
        player = Make("Player");
        player->tag = "Player";
        mover = CreateMovingObjectsArea(*scene);
        mover->player = player;
        mover->mapContainer = Make("MapContainer");
        // Stands where the game would record the move. Only the last call is kept, and an empty
        // `saved` means that no move was reported.
        mover->saveMoved = [this](const PlaceableItem& item, Vec2, Vec2 to, bool looted) {
            saved = item.ID;
            savedAt = to;
            savedLooted = looted;
        };
    }
    /// An object of kind `name` standing for the sofa item.
    WorldObject* Build(const char* name, Vec2 at) {
        GameObject* go = content->FindObjectKind(name)->prefab.Instantiate(*scene, at);
        auto* wo = go->GetComponent<WorldObject>();
        // Both kinds stand for the same item, so a moved box is reported as "sofa" too.
        wo->SetItem(&sofa);
        return wo;
    }
    /// The ghost put at `at` and the physics given a step to report its overlaps.
    bool PlaceGhost(Vec2 at) {
        // Overlaps are known only after physics steps; calling RefreshState straight after the
        // move would judge the ghost by its former place.
        mover->MoveGhostTo(at);
        Frames(2, 0.02f);
        return mover->RefreshState();
    }
    int CountNamed(const std::string& name) {
        int n = 0;
        for (Component* c : scene->AllComponents())
            if (auto* wo = dynamic_cast<WorldObject*>(c);
                wo && !wo->IsDestroyRequested() && wo->gameObject().name == name)
                ++n;
        return n;
    }

    std::unique_ptr<WorldContent> content;
    PlaceableItem sofa;
    GameObject* player = nullptr;
    MovingObjectsArea* mover = nullptr;
    std::string saved;
    Vec2 savedAt;
    bool savedLooted = false;
};

TEST_F(MovingObjectsAreaTest, AnOccupiedPlaceIsRefusedAndAFreeOneTakesTheObject) {
    WorldObject* source = Build("wo_sofa", {0.3f, 0});
    Build("wo_box", {-0.5f, 0});
    mover->SetUpMoving(*source);
    ASSERT_TRUE(mover->IsStarted);

    // The ghost is 0.05 off the box's center on both axes, well within their 0.4 width. It is only
    // about 0.45 from the player, so touching is the reason given.
    EXPECT_FALSE(PlaceGhost({-0.45f, 0.05f}));
    EXPECT_EQ(mover->StateText->text, "Blocked");
    EXPECT_FALSE(mover->ApplyMoveObjButton->interactable());
    // Apply is called past the disabled button, so it has to refuse a bad place by itself.
    mover->Apply();
    EXPECT_TRUE(mover->IsStarted) << "a refused place keeps the move going";
    EXPECT_TRUE(saved.empty());

    EXPECT_FALSE(PlaceGhost({1.5f, 0}));
    EXPECT_EQ(mover->StateText->text, "Too far");

    // This place is sqrt(0.09 + 0.64), about 0.85 units, from the player and clear of both the box
    // and the source.
    EXPECT_TRUE(PlaceGhost({0.3f, 0.8f}));
    mover->Apply();
    EXPECT_FALSE(mover->IsStarted);
    // The source is really gone only after a frame, so the count waits for one.
    Frames(1, 0.02f);
    EXPECT_EQ(CountNamed("wo_sofa"), 1) << "the source goes, the new one stands";
    EXPECT_EQ(saved, "sofa");
    EXPECT_NEAR(savedAt.y, 0.8f, 1e-4f);
    EXPECT_FALSE(savedLooted);
}

TEST_F(MovingObjectsAreaTest, ASearchedContainerStaysSearchedAndCancelLeavesItWhereItWas) {
    WorldObject* crate = Build("wo_box", {0.3f, 0});
    // Set before the move starts, so that the flag has to be carried over to the container that is
    // built anew.
    crate->gameObject().GetComponent<Looting>()->IsLooted = true;
    mover->SetUpMoving(*crate);
    mover->Discard();
    Frames(1, 0.02f);
    ASSERT_TRUE(crate);
    EXPECT_NEAR(crate->transform().position().x, 0.3f, 1e-4f);
    EXPECT_TRUE(saved.empty());

    // The same object is moved again, so Discard has to leave both it and the mover ready for
    // another start.
    mover->SetUpMoving(*crate);
    ASSERT_TRUE(PlaceGhost({-0.4f, 0.5f}));
    mover->Apply();
    Frames(1, 0.02f);
    EXPECT_TRUE(savedLooted);
    // A searched container adds 1 and an unsearched one 100, so a sum of 1 is possible only with a
    // single container that is searched.
    int searched = 0;
    for (Component* c : scene->AllComponents())
        if (auto* loot = dynamic_cast<Looting*>(c); loot && !loot->IsDestroyRequested())
            searched += loot->IsLooted ? 1 : 100;
    EXPECT_EQ(searched, 1) << "one container, searched, and no ghost left counting";
}

}  // namespace
}  // namespace dw::test
