/*
 * Exercises the walk that switches objects on or off by their squared distance from a point and
 * removes entries whose object is gone. Make registers components in `entries`, and Walk runs the
 * function over that list from the origin, recording each decision in the component. The removal
 * test runs a frame after each request to destroy, so that the objects are gone before the walk.
 */
#include "game/core/ActivationByDistance.h"

#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/core/GameConstants.h"
#include "support/SceneFixture.h"

namespace dw {
namespace {

struct Activatable : Component {
    bool on = false;
    int calls = 0;
};

class ActivationByDistanceTest : public test::SceneFixture {
protected:
    Activatable* Make(Vec2 position) {
        GameObject* go = scene->CreateGameObject("Thing");
        go->transform.SetPosition(position);
        auto* a = go->AddComponent<Activatable>();
        entries.emplace_back(a);
        return a;
    }
    // Returns the number of entries removed. With the default empty warning, removal is not
    // logged.
    int Walk(float threshold, std::string_view warning = {}) {
        return ApplyActivationByDistance(
            entries, Vec2{0, 0}, threshold, [](Activatable& a) { return a.transform().position(); },
            [](Activatable& a, bool on) {
                a.on = on;
                ++a.calls;
            },
            engine.log(), warning);
    }
    std::vector<ObjectRef<Activatable>> entries;
};

TEST_F(ActivationByDistanceTest, StrictlyInsideTheSquaredDistanceIsActive) {
    // On foot, zombies are active below 260: (16, 2) is exactly 260 away, squared.
    Activatable* onLimit = Make({16, 2});
    Activatable* inside = Make({12, 10});    // 244
    Activatable* outside = Make({-16, -3});  // 265
    Walk(GameConstants::SQT_DISTANCE_TO_ACTIVATE_ZOMB);
    EXPECT_FALSE(onLimit->on);
    EXPECT_TRUE(inside->on);
    EXPECT_FALSE(outside->on);
    // The same objects under the interactable limit of 280.
    Walk(GameConstants::DIST_TO_ACTIVATE_INTERACTABLE_SQT);
    EXPECT_TRUE(onLimit->on);
    EXPECT_TRUE(outside->on);
    // The first walk called back too, with false, so live entries are told their state in each
    // walk and not just when switched on.
    EXPECT_EQ(onLimit->calls, 2);
}

TEST_F(ActivationByDistanceTest, MissingEntriesAreRemovedInOrderWithTheWarning) {
    Activatable* a = Make({1, 0});
    Activatable* gone1 = Make({2, 0});
    Activatable* b = Make({3, 0});
    Activatable* gone2 = Make({4, 0});
    // One gap lies between the survivors and one at the end, so the order of `a` and `b` and the
    // removal of a trailing entry are both checked.
    scene->Destroy(&gone1->gameObject());
    scene->Destroy(&gone2->gameObject());
    engine.Frame(0.0f);
    EXPECT_EQ(Walk(280, "Interactable object is null"), 2);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Get(), a);
    EXPECT_EQ(entries[1].Get(), b);
    EXPECT_TRUE(engine.log().Contains("Interactable object is null"));
    // Zombies are dropped silently.
    engine.log().Clear();
    scene->Destroy(&a->gameObject());
    engine.Frame(0.0f);
    EXPECT_EQ(Walk(260), 1);
    EXPECT_FALSE(engine.log().Contains("null"));
}

TEST_F(ActivationByDistanceTest, EntriesRegisteredDuringTheWalkAreKept) {
    Make({1, 0});
    Make({2, 0});
    // Counts visits, not additions. Make runs on the first visit only and may move the vector's
    // storage, so the walk cannot rely on iterators taken before the callback.
    int appended = 0;
    ApplyActivationByDistance(
        entries, Vec2{0, 0}, 280.0f, [](Activatable& x) { return x.transform().position(); },
        [&](Activatable&, bool) {
            // An object enabled by the walk may register itself.
            if (appended++ == 0) Make({5, 5});  // appends to the registry
        },
        engine.log());
    EXPECT_EQ(appended, 2);  // the new entry is not visited in this walk
    EXPECT_EQ(entries.size(), 3u);
}

}  // namespace
}  // namespace dw
