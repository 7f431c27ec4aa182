/*
 * Checks that the HUD's need bars follow a player's needs. The fixture builds the bars on its HUD
 * and runs one frame before a test changes a need, so changes are measured from a settled start.
 * Arrows are refreshed by explicit calls, with health on a call of its own, while an icon's colour
 * is picked up by running a frame.
 */
#include "game/ui/HudBars.h"

#include <gtest/gtest.h>

#include "../player/PlayerFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/ui/StatBar.h"
#include "game/ui/UiSkin.h"
#include "game/ui/Vignettes.h"

namespace dw {
namespace {

class HudBarsTest : public test::PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        bars = CreateHudBars(*hud, *player);
        engine.Frame(0.02f);
    }
    HudBars* bars = nullptr;
};

TEST_F(HudBarsTest, TheMinuteShowsEachNeedsOwnTrendAndTheHealthBarWaitsForItsTick) {
    PlayerNeeds& needs = player->needs;
    needs.EnduranceSlider.Set(40.0f);  // from 100: a steep fall
    needs.HungerSlider.Add(-0.2f);     // a medium one
    // Health falls by 50, yet its arrow stays at None after UpdateNeedsTrends; the same fall shows
    // as HighDown once UpdateHealthTrend runs.
    needs.HpSlider.Add(-50.0f);
    bars->UpdateNeedsTrends();

    EXPECT_TRUE(bars->EnduranceSlider->HighTrendDown->activeSelf());
    EXPECT_EQ(bars->EnduranceSlider->Slider->value(), 40.0f);
    EXPECT_TRUE(bars->HungerSlider->MediumTrendDown->activeSelf());
    // Thirst is where it started, tiredness at its maximum: no arrows.
    EXPECT_EQ(bars->ThirstSlider->shown(), TrendArrow::None);
    EXPECT_EQ(bars->TirednessSlider->shown(), TrendArrow::None);
    EXPECT_EQ(bars->HpSlider->shown(), TrendArrow::None);
    bars->UpdateHealthTrend();
    EXPECT_EQ(bars->HpSlider->shown(), TrendArrow::HighDown);
}

TEST_F(HudBarsTest, ALowNeedTurnsItsIconToTheWarningColour) {
    // Set by hand without touching the need's value, so the flag alone is under test.
    player->needs.ThirstSlider.LowVal = true;
    engine.Frame(0.02f);
    const auto* icon = bars->ThirstSlider->gameObject().FindChild("Icon")->GetComponent<Image>();
    EXPECT_EQ(icon->color, skin::kWarning);
    player->needs.ThirstSlider.LowVal = false;
    engine.Frame(0.02f);
    EXPECT_EQ(icon->color, Color::White());
}

}  // namespace
}  // namespace dw
