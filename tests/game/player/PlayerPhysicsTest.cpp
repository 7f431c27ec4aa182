#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "PlayerFixture.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/InterpolatedView.h"
#include "engine/scene/GameObject.h"

namespace dw::test {
namespace {

class PlayerPhysicsTest : public PlayerFixture {};

TEST_F(PlayerPhysicsTest, WalkingDiagonallyIntoAWallSlidesAlongIt) {
    player->Teleport({0, 0});
    // A wall standing up the y axis, its face at x = 1.
    GameObject* wall = Make("Wall", {1.5f, 0.0f});
    wall->AddComponent<BoxCollider2D>(Vec2{1.0f, 40.0f});
    Hold(Key::D);
    Hold(Key::W);
    Run(2.0f);
    const Vec2 atWall = position();
    EXPECT_NEAR(atWall.x, 1.0f - content.colliderRadius, 0.02f) << "stopped by the wall";
    Run(2.0f);
    const Vec2 later = position();
    EXPECT_NEAR(later.x, atWall.x, 0.01f);
    // Along the wall at the diagonal's share of the speed: no sticking, no friction.
    EXPECT_NEAR(later.y - atWall.y, 2.0f * 0.86f * std::sqrt(0.5f), 0.03f);
}

// The drawn body glides evenly between physics steps whatever the frame rate:
// equal frame times give equal drawn steps (no 50 Hz stutter).
class InterpolationTest : public PlayerFixture, public ::testing::WithParamInterface<float> {};

TEST_P(InterpolationTest, DrawnStepsAreEven) {
    const float fps = GetParam();
    player->Teleport({0, 0});
    Hold(Key::D);
    Run(0.5f, fps);
    InterpolatedView* view = player->bodyView.Get();
    ASSERT_NE(view, nullptr);
    std::vector<float> drawn;
    for (int i = 0; i < 40; ++i) {
        engine.Frame(1.0f / fps);
        drawn.push_back(view->drawnPosition().x);
    }
    const float expected = 0.86f / fps;
    for (std::size_t i = 1; i < drawn.size(); ++i)
        EXPECT_NEAR(drawn[i] - drawn[i - 1], expected, expected * 0.05f + 1e-5f) << "frame " << i;
    // The drawn body never leads the simulated one.
    EXPECT_LE(view->drawnPosition().x, position().x + 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, InterpolationTest,
                         ::testing::Values(30.0f, 60.0f, 120.0f, 144.0f, 500.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return std::to_string(static_cast<int>(info.param)) + "fps";
                         });

TEST_F(PlayerPhysicsTest, ATeleportIsNotSlidAcross) {
    player->Teleport({0, 0});
    Run(0.2f);
    player->transform().SetPosition({300, 300});
    engine.Frame(1.0f / 60);
    EXPECT_EQ(player->bodyView->drawnPosition(), position());
}

}  // namespace
}  // namespace dw::test
