// Time survived gives general experience through the world tick: one each
// game hour, two more each new day.
#include <gtest/gtest.h>

#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"
#include "game/core/CoreContent.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/skills/SkillsContent.h"
#include "game/skills/SkillsPanel.h"
#include "game/skills/SkillsScreen.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

// Builds a small game scene with only the skills screen and the controller, wired to the shipped
// data. The statics are reset before and after each test because GameController::instance outlives
// a single engine.
class ExperienceTickTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetGameStatics();
        const FolderContentSource source(DUSTWARD_SOURCE_DIR "/data");
        ContentErrors errors;
        core = LoadCoreContent(source, errors);
        skills = SkillsContent::Load(source, errors);
        ASSERT_TRUE(errors.empty());
        // The builder is stored here and runs when the scene is loaded, so core and skills have to
        // be filled before that.
        engine.scenes().Register(1, "Game", [this](Scene& scene, SceneSteps&) {
            panel = CreateSkillsScreen(scene, skills)->panel.Get();
            controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
            // Set while the scene is being built, so the content and the panel are in place when
            // the controller starts up in a later frame.
            controller->content = &core;
            controller->skillPanel = panel;
        });
        engine.scenes().LoadScene(1);
        engine.Frame(0.0f);
        engine.Frame(0.02f);  // the controller's start-up
        ASSERT_NE(GameController::instance, nullptr);
    }
    void TearDown() override { ResetGameStatics(); }

    Engine engine;
    CoreContent core;
    SkillsContent skills;
    SkillsPanel* panel = nullptr;
    GameController* controller = nullptr;
};

// One tick is one minute. From 10:58 the first tick gives 10:59 and no experience, the second
// gives 11:00 and one point. From 23:59 a tick brings a new hour and a new day, 1 + 2 = 3, making
// 4 in all.
TEST_F(ExperienceTickTest, EachHourGivesOneAndEachNewDayTwoMore) {
    controller->Hours = 10;
    controller->Minutes = 58;
    controller->RunWorldTick();
    EXPECT_EQ(panel->GeneralXp, 0.0f) << "not a new hour yet";
    controller->RunWorldTick();
    EXPECT_EQ(panel->GeneralXp, 1.0f);

    controller->Hours = 23;
    controller->Minutes = 59;
    controller->RunWorldTick();
    EXPECT_EQ(controller->Days, 2);
    EXPECT_EQ(panel->GeneralXp, 4.0f);
    EXPECT_EQ(panel->GeneralXPText->text, "4/20");
}

TEST_F(ExperienceTickTest, PerksChangeTheControllersTargetsAndTheNightFloor) {
    // Read before the perk is applied, so the last check measures the change and does not rely on
    // a fixed number from the data.
    const float floor = controller->perkTargets.NightVisionCoef;
    EXPECT_EQ(floor, core.sun.nightVisionCoef);
    panel->DebugGetSkillPoint();
    ASSERT_TRUE(panel->ApplyActiveSkill(panel->FindActiveSkill("SkillNightVision1"), true));
    EXPECT_FLOAT_EQ(controller->perkTargets.NightVisionCoef, floor + 0.01f);
}

}  // namespace
}  // namespace dw
