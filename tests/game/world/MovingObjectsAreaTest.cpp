// Moving furniture: the ghost refuses a place another object stands on, one
// too far from the player and one behind a wall; put down in a free place the
// object is built anew there, a searched container still searched.
#include "game/world/MovingObjectsArea.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/items/Item.h"
#include "game/world/Looting.h"
#include "game/world/WorldBuilders.h"
#include "game/world/WorldContent.h"
#include "game/world/WorldObject.h"
#include "support/SceneFixture.h"

namespace dw::test {
namespace {

TEST(MoveRefusalTest, TheReasonsComeInTheirOrder) {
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

class MovingObjectsAreaTest : public SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        art.size = {0.5f, 0.5f};
        look.base = &art;
        sofa.ID = "sofa";
        kind.name = "wo_sofa";
        kind.sprite = &look;
        kind.collider = {0.8f, 0.8f};
        kind.item = &sofa;
        box = kind;
        box.name = "wo_box";
        box.container = true;
        // The mover rebuilds an object from its kind's prefab, as the content gives every kind.
        for (WorldObjectKind* k : {&kind, &box})
            k->prefab = Prefab(k->name, [k](GameObject& root) { BuildWorldObject(root, *k); });
        player = Make("Player");
        player->tag = "Player";
        mover = CreateMovingObjectsArea(*scene);
        mover->player = player;
        mover->mapContainer = Make("MapContainer");
        mover->saveMoved = [this](const PlaceableItem& item, Vec2, Vec2 to, bool looted) {
            saved = item.ID;
            savedAt = to;
            savedLooted = looted;
        };
    }
    WorldObject* Build(const WorldObjectKind& k, Vec2 at) {
        GameObject* go = Make(k.name, at);
        BuildWorldObject(*go, k);
        return go->GetComponent<WorldObject>();
    }
    /// The ghost put at `at` and the physics given a step to report its overlaps.
    bool PlaceGhost(Vec2 at) {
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

    Sprite art;
    SpriteSet look;
    PlaceableItem sofa;
    WorldObjectKind kind, box;
    GameObject* player = nullptr;
    MovingObjectsArea* mover = nullptr;
    std::string saved;
    Vec2 savedAt;
    bool savedLooted = false;
};

TEST_F(MovingObjectsAreaTest, AnOccupiedPlaceIsRefusedAndAFreeOneTakesTheObject) {
    WorldObject* source = Build(kind, {0.3f, 0});
    Build(box, {-0.5f, 0});
    mover->SetUpMoving(*source);
    ASSERT_TRUE(mover->IsStarted);

    EXPECT_FALSE(PlaceGhost({-0.45f, 0.05f}));
    EXPECT_EQ(mover->StateText->text, "Blocked");
    EXPECT_FALSE(mover->ApplyMoveObjButton->interactable());
    mover->Apply();
    EXPECT_TRUE(mover->IsStarted) << "a refused place keeps the move going";
    EXPECT_TRUE(saved.empty());

    EXPECT_FALSE(PlaceGhost({1.5f, 0}));
    EXPECT_EQ(mover->StateText->text, "Too far");

    EXPECT_TRUE(PlaceGhost({0.3f, 0.8f}));
    mover->Apply();
    EXPECT_FALSE(mover->IsStarted);
    Frames(1, 0.02f);
    EXPECT_EQ(CountNamed("wo_sofa"), 1) << "the source goes, the new one stands";
    EXPECT_EQ(saved, "sofa");
    EXPECT_NEAR(savedAt.y, 0.8f, 1e-4f);
    EXPECT_FALSE(savedLooted);
}

TEST_F(MovingObjectsAreaTest, ASearchedContainerStaysSearchedAndCancelLeavesItWhereItWas) {
    WorldObject* crate = Build(box, {0.3f, 0});
    crate->gameObject().GetComponent<Looting>()->IsLooted = true;
    mover->SetUpMoving(*crate);
    mover->Discard();
    Frames(1, 0.02f);
    ASSERT_TRUE(crate);
    EXPECT_NEAR(crate->transform().position().x, 0.3f, 1e-4f);
    EXPECT_TRUE(saved.empty());

    mover->SetUpMoving(*crate);
    ASSERT_TRUE(PlaceGhost({-0.4f, 0.5f}));
    mover->Apply();
    Frames(1, 0.02f);
    EXPECT_TRUE(savedLooted);
    int searched = 0;
    for (Component* c : scene->AllComponents())
        if (auto* loot = dynamic_cast<Looting*>(c); loot && !loot->IsDestroyRequested())
            searched += loot->IsLooted ? 1 : 100;
    EXPECT_EQ(searched, 1) << "one container, searched, and no ghost left counting";
}

}  // namespace
}  // namespace dw::test
