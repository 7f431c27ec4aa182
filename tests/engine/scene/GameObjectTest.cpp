// Hierarchy: re-parenting rules, component look-ups through the tree, world transforms.
#include "engine/scene/GameObject.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneTestSupport.h"

namespace dw::test {
namespace {

using GameObjectTest = SceneTest;

// The id tells which object of the tree a look-up stopped at.
struct Marker : Component {
    explicit Marker(int id_ = 0) : id(id_) {}
    int id;
};
// A second type, to show that a look-up filters by type and not just by position in the tree.
struct Other : Component {};

TEST_F(GameObjectTest, SetParentRefusesCyclesAndKeepsTheTree) {
    GameObject* a = scene->CreateGameObject("a");
    GameObject* b = scene->CreateGameObject("b", a);
    GameObject* c = scene->CreateGameObject("c", b);
    // Itself, its child and its grandchild: each would close a loop, at a distance of zero, one
    // and two steps.
    for (GameObject* bad : {a, b, c}) {
        // Cleared each round, so that a message from an earlier refusal cannot satisfy the check
        // for this one.
        engine.log().Clear();
        a->SetParent(bad);
        EXPECT_TRUE(engine.log().Contains("SetParent refused")) << bad->name;
    }
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(c->parent(), b);
    EXPECT_EQ(a->children(), (std::vector<GameObject*>{b}));
    EXPECT_TRUE(c->IsChildOf(a));
    EXPECT_FALSE(a->IsChildOf(c));
}

TEST_F(GameObjectTest, SetParentAcrossScenesIsRefused) {
    Scene other(engine, 9, "Other");
    GameObject* stranger = other.CreateGameObject("stranger");
    GameObject* local = scene->CreateGameObject("local");
    local->SetParent(stranger);
    // Tried in both directions. The log check passes with a single message, so the parent checks
    // below are what prove that both calls were refused.
    stranger->SetParent(local);
    EXPECT_TRUE(engine.log().Contains("another scene"));
    EXPECT_EQ(local->parent(), nullptr);
    EXPECT_EQ(stranger->parent(), nullptr);
    EXPECT_TRUE(local->children().empty());
}

TEST_F(GameObjectTest, ReparentingMovesBetweenChildListsAndKeepsWorldPose) {
    GameObject* left = scene->CreateGameObject("left");
    left->transform.localPosition = {10, 0};
    left->transform.localRotation = 90;
    GameObject* right = scene->CreateGameObject("right");
    right->transform.localPosition = {-5, 5};
    right->transform.localScale = {2, 2};
    GameObject* item = scene->CreateGameObject("item", left);
    item->transform.localPosition = {1, 0};  // world (10, 1): rotated by the parent
    // The 90 degree turn of the parent takes (1, 0) to (0, 1), and its position adds (10, 0).
    EXPECT_NEAR(item->transform.position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(item->transform.position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(item->transform.rotation(), 90.0f, 1e-4f);

    // By default the world pose is kept, so the local values have to be worked out again under the
    // new parent.
    item->SetParent(right);
    EXPECT_TRUE(left->children().empty());
    EXPECT_EQ(right->children(), (std::vector<GameObject*>{item}));
    EXPECT_NEAR(item->transform.position().x, 10.0f, 1e-4f);
    EXPECT_NEAR(item->transform.position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(item->transform.rotation(), 90.0f, 1e-4f);
    EXPECT_NEAR(item->transform.localPosition.x, 7.5f, 1e-4f);  // (10 - -5) / 2
    // (1 - 5) / 2, as the new parent sits at y 5 with scale 2 and is not rotated.
    EXPECT_NEAR(item->transform.localPosition.y, -2.0f, 1e-4f);

    item->SetParent(left, false);  // keeps the local values instead
    // With the local values kept, the world position changes: (7.5, -2) turned by 90 degrees is
    // (2, 7.5), which lands at (12, 7.5).
    EXPECT_NEAR(item->transform.localPosition.x, 7.5f, 1e-4f);
}

// A rotated child under an unevenly scaled parent gives a skewed mapping. The inverse has to undo
// each level in reverse order, because one combined angle and scale could not describe it.
TEST_F(GameObjectTest, InverseTransformUndoesTransform) {
    GameObject* parent = scene->CreateGameObject("p");
    parent->transform.localPosition = {3, -2};
    parent->transform.localRotation = 30;
    parent->transform.localScale = {2, 0.5f};
    GameObject* child = scene->CreateGameObject("c", parent);
    child->transform.localRotation = -75;
    child->transform.localPosition = {1, 4};
    for (Vec2 p : {Vec2{0, 0}, Vec2{1, 2}, Vec2{-7.5f, 3}}) {
        Vec2 back = child->transform.InverseTransformPoint(child->transform.TransformPoint(p));
        EXPECT_NEAR(back.x, p.x, 1e-4f);
        EXPECT_NEAR(back.y, p.y, 1e-4f);
    }
}

// A tree used for the look-ups below:
//   root(Marker 0) -> mid (inactive, Marker 1) -> leaf (Marker 2)
//                  -> side (Other)
class LookupTest : public SceneTest {
protected:
    // An override replaces the base version, so the base set-up is called by hand, and first,
    // because the lines below need the scene.
    void SetUp() override {
        SceneTest::SetUp();
        root = scene->CreateGameObject("root");
        mid = scene->CreateGameObject("mid", root);
        leaf = scene->CreateGameObject("leaf", mid);
        side = scene->CreateGameObject("side", root);
        root->AddComponent<Marker>(0);
        mid->AddComponent<Marker>(1);
        leaf->AddComponent<Marker>(2);
        side->AddComponent<Other>();
        // Only mid is switched off. The leaf keeps its own active flag but counts as inactive
        // because of its parent, which is the case the look-ups must handle.
        mid->SetActive(false);
    }
    GameObject *root, *mid, *leaf, *side;
};

// Turns a missing marker into -1, which is no id in the tree, so a failed look-up shows as a wrong
// number instead of a null access.
int IdOf(const Marker* m) {
    return m ? m->id : -1;
}

TEST_F(LookupTest, InChildrenSkipsInactiveUnlessAsked) {
    EXPECT_EQ(IdOf(root->GetComponentInChildren<Marker>()), 0);
    // The start object gets no exemption: mid is inactive, so even its own marker is passed over.
    EXPECT_EQ(IdOf(mid->GetComponentInChildren<Marker>()), -1);
    EXPECT_EQ(IdOf(mid->GetComponentInChildren<Marker>(true)), 1);
    EXPECT_EQ(IdOf(leaf->GetComponentInChildren<Marker>(true)), 2);
    EXPECT_NE(root->GetComponentInChildren<Other>(), nullptr);
    // Only the root's marker counts here, as the other two hang under the inactive mid. The flag
    // brings in all three.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);

    root->GetComponent<Marker>()->SetEnabled(false);  // disabled components are still found
    EXPECT_EQ(IdOf(root->GetComponentInChildren<Marker>()), 0);
}

TEST_F(LookupTest, InParentSkipsInactiveUnlessAsked) {
    // leaf and mid are inactive in the hierarchy; root is the first active object upwards.
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<Marker>()), 0);
    EXPECT_EQ(IdOf(leaf->GetComponentInParent<Marker>(true)), 2);
    EXPECT_EQ(IdOf(side->GetComponentInParent<Marker>()), 0);
    // The upward search begins at the object itself, so a component on the start object is found
    // before any parent is looked at.
    EXPECT_EQ(side->GetComponentInParent<Other>(), side->GetComponent<Other>());
    // With the root off nothing on the way up is active any more, so the search ends with null
    // unless inactive objects are asked for.
    root->SetActive(false);
    EXPECT_EQ(side->GetComponentInParent<Marker>(), nullptr);
    EXPECT_EQ(IdOf(side->GetComponentInParent<Marker>(true)), 0);
}

TEST_F(LookupTest, LookupsSkipComponentsOnTheirWayOut) {
    // No frame runs in this test, so the marker is still allocated during all the checks and must
    // be skipped because of the request alone.
    scene->Destroy(root->GetComponent<Marker>());
    EXPECT_EQ(root->GetComponent<Marker>(), nullptr);
    EXPECT_EQ(root->GetComponentInChildren<Marker>(), nullptr);
    // With the root's marker skipped, the search goes on downwards and meets mid's before the
    // leaf's.
    EXPECT_EQ(IdOf(root->GetComponentInChildren<Marker>(true)), 1);
    EXPECT_EQ(scene->FindObjectOfType<Marker>(), nullptr);
    mid->SetActive(true);
    // Switching mid on brings back its own marker and the leaf's. The root's stays out, which
    // makes two and not three.
    EXPECT_EQ(scene->FindObjectsOfType<Marker>().size(), 2u);
}

TEST_F(LookupTest, FindChildAndSiblingOrder) {
    // The leaf is a grandchild, so the search by name goes deeper than the direct children.
    EXPECT_EQ(root->FindChild("leaf"), leaf);
    EXPECT_EQ(root->FindChild("nothing"), nullptr);
    EXPECT_EQ(side->GetSiblingIndex(), 1);
    // The order was mid 0, side 1. Moving mid to the end shifts side down, so the indices stay
    // without gaps.
    mid->SetAsLastSibling();
    EXPECT_EQ(side->GetSiblingIndex(), 0);
    EXPECT_EQ(mid->GetSiblingIndex(), 1);
}

}  // namespace
}  // namespace dw::test
