// The scene's per-frame passes visit only components whose type overrides the callback.
#include "engine/scene/SceneTestSupport.h"

namespace dw::test {
namespace {

struct Counts {
    int fixed = 0, update = 0, late = 0;
};

class Quiet : public Component {};

class Ticking : public Component {
public:
    explicit Ticking(Counts* c = nullptr) : counts(c) {}
    void Update() override { ++counts->update; }
    Counts* counts;
};

// Overrides reach the scene through an intermediate class too.
class TickingChild : public Ticking {
public:
    explicit TickingChild(Counts* c) : Ticking(c) {}
    void FixedUpdate() override { ++counts->fixed; }
    void LateUpdate() override { ++counts->late; }
};

class FrameCallbacksSceneTest : public SceneTest {};

TEST_F(FrameCallbacksSceneTest, OverridesInheritedFromABaseAreCalled) {
    Counts counts;
    GameObject* go = scene->CreateGameObject("A");
    go->AddComponent<Quiet>();  // skipped by every pass
    go->AddComponent<TickingChild>(&counts);
    Frames(3, 0.02f);
    EXPECT_EQ(counts.update, 3);
    EXPECT_EQ(counts.late, 3);
    EXPECT_EQ(counts.fixed, 3);
}

TEST_F(FrameCallbacksSceneTest, ADestroyedComponentLeavesThePasses) {
    Counts counts;
    GameObject* go = scene->CreateGameObject("A");
    auto* ticking = go->AddComponent<Ticking>(&counts);
    Frames(1);
    scene->Destroy(ticking);
    Frames(2);
    EXPECT_EQ(counts.update, 1);
}

}  // namespace
}  // namespace dw::test
