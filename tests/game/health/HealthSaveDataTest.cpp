// The body as a saved game keeps it, and back.
#include <gtest/gtest.h>

#include "HealthFixture.h"
#include "game/health/HealthSaveData.h"

namespace dw::test {
namespace {

TEST_F(HealthTest, SavedPartsAndEffectsComeBackOnTheirMarksWithFreshDurations) {
    Arm().BodyPartHP = 42.5f;
    Arm().SetEffect(*content.FindEffect("deep"), &Arm().HeavyWounds()[0]);
    HealthEffectPanel& cut = *Arm().SetEffect(*content.FindEffect("cut"), &Arm().LightWounds()[0]);
    cut.healthEffect.HoursToRecover = 1;
    Chest().SetEffect(*content.FindEffect("fever"), nullptr);
    const std::vector<BodyPartData> saved = SaveHealthData(*panel);
    ASSERT_EQ(saved.size(), 4u);
    ASSERT_EQ(saved[0].AllWounds.size(), 2u);
    EXPECT_EQ(saved[0].AllWounds[1].InjuryID, "cut");
    EXPECT_EQ(saved[0].AllWounds[1].WoundTypeIndex, 1);

    FreshBody();
    panel->InitHealthPanel();
    std::vector<BodyPartData> loaded = saved;
    // An effect the catalogue no longer has is skipped.
    loaded[2].AllWounds.push_back({"forgotten", 1, 0});
    LoadHealthData(*panel, loaded);

    EXPECT_FLOAT_EQ(Arm().BodyPartHP, 42.5f);
    EXPECT_EQ(Effects(Arm()), (std::vector<std::string>{"deep", "cut"}));
    EXPECT_TRUE(Arm().HeavyWounds()[0].IsUsedByEffect);
    EXPECT_TRUE(Arm().LightWounds()[0].IsUsedByEffect);
    EXPECT_EQ(Arm().AllHealthEffectsOnBodyPart[1]->healthEffect.HoursToRecover, 4);
    // The illness has no mark, and still comes back.
    EXPECT_EQ(Effects(Chest()), std::vector<std::string>{"fever"});
    EXPECT_TRUE(Effects(Leg()).empty());
}

}  // namespace
}  // namespace dw::test
