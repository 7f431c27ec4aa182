/*
 * Checks how Prefab::Instantiate turns a builder function into a live object. The builder fills in
 * the root first, and Awake follows only when the tree is complete and the object is active in its
 * hierarchy. The tests cover placement under a parent, an inactive parent and a prefab without a
 * builder.
 */
#include "engine/scene/Prefab.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/SceneTestSupport.h"

namespace dw::test {
namespace {

using PrefabTest = SceneTest;

/// Counts its object's children when it wakes.
struct ChildCounter : Component {
    std::size_t seen = 0;
    void Awake() override { seen = gameObject().children().size(); }
};

TEST_F(PrefabTest, AwakeRunsOnceTheWholeTreeIsBuilt) {
    Prefab prefab("Cart", [](GameObject& root) {
        root.AddComponent<ChildCounter>();
        // The wheels come after the counter, so waking it as soon as it was added would count 0
        // children instead of 4.
        for (const char* wheel : {"w1", "w2", "w3", "w4"})
            root.scene().CreateGameObject(wheel, &root);
    });
    GameObject* parent = scene->CreateGameObject("Yard");
    parent->transform.localPosition = {100, 0};
    // With the Yard at (100, 0), world x 3 means a local x of -97.
    GameObject* cart = prefab.Instantiate(*scene, {3, 4}, 45, parent);
    ASSERT_NE(cart, nullptr);
    EXPECT_EQ(cart->name, "Cart");
    EXPECT_EQ(cart->parent(), parent);
    EXPECT_EQ(cart->GetComponent<ChildCounter>()->seen, 4u);
    EXPECT_NEAR(cart->transform.position().x, 3, 1e-4f);  // a world position
    EXPECT_NEAR(cart->transform.position().y, 4, 1e-4f);
    EXPECT_NEAR(cart->transform.rotation(), 45, 1e-4f);
    EXPECT_TRUE(cart->activeSelf());
}

TEST_F(PrefabTest, UnderAnInactiveParentNothingWakes) {
    Prefab prefab("Cart", [](GameObject& root) { root.AddComponent<ChildCounter>(); });
    GameObject* shed = scene->CreateGameObject("Shed");
    shed->SetActive(false);
    GameObject* cart = prefab.Instantiate(*scene, {}, 0, shed);
    EXPECT_TRUE(cart->activeSelf());
    EXPECT_FALSE(cart->activeInHierarchy());
    Tracer* t = cart->AddComponent<Tracer>(&trace, "t");
    Frames();
    EXPECT_TRUE(Take().empty());
    shed->SetActive(true);
    // Start is absent because no frame has run since the activation.
    EXPECT_EQ(Take(), (Trace{"t.Awake", "t.OnEnable"}));
    (void)t;
}

TEST_F(PrefabTest, EmptyPrefabIsLoggedAndMakesNothing) {
    Prefab empty;
    EXPECT_FALSE(empty.IsValid());
    EXPECT_EQ(empty.Instantiate(*scene), nullptr);
    EXPECT_TRUE(engine.log().Contains("you want to instantiate is null"));
    EXPECT_EQ(scene->ObjectCount(), 0u);
}

}  // namespace
}  // namespace dw::test
