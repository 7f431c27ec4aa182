/*
 * Checks how a stat bar picks the arrow that shows which way, and how fast, its value is moving.
 * The choice itself is a plain function, tested first with a table of differences. The fixture
 * then joins a StatBar to a slider and six hidden arrows, and the last test moves the slider
 * between updates and counts the arrows left showing.
 */
#include "game/ui/StatBar.h"

#include <gtest/gtest.h>

#include "../../support/SceneFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"

namespace dw {
namespace {

struct TrendCase {
    float difference;
    float value;  // after the change, of a bar whose maximum is 100
    TrendArrow expected;
};

// With limits of 0.125 and 0.3, a change equal to a limit stays in the weaker class: -0.125 is
// low, -0.126 medium, -0.3 still medium and -0.31 high. A value at the maximum hides the arrow
// whatever the difference.
TEST(TrendArrowTest, ThresholdsAreStrictAndTheMaximumShowsNothing) {
    const TrendCase cases[] = {
        {0.0f, 50.0f, TrendArrow::None},
        {-0.1f, 50.0f, TrendArrow::LowDown},
        {-0.125f, 50.0f, TrendArrow::LowDown},
        {-0.126f, 50.0f, TrendArrow::MediumDown},
        {-0.3f, 50.0f, TrendArrow::MediumDown},
        {-0.31f, 50.0f, TrendArrow::HighDown},
        {0.125f, 50.0f, TrendArrow::LowUp},
        {0.2f, 50.0f, TrendArrow::MediumUp},
        {0.3f, 50.0f, TrendArrow::MediumUp},
        {5.0f, 50.0f, TrendArrow::HighUp},
        // Risen to the top, or falling from above it (a range that shrank): no arrow.
        {5.0f, 100.0f, TrendArrow::None},
        {-1.0f, 100.0f, TrendArrow::None},
        {-1.0f, 0.0f, TrendArrow::HighDown},
    };
    for (const TrendCase& c : cases)
        EXPECT_EQ(ChooseTrendArrow(c.difference, c.value, 100.0f, 0.125f, 0.3f), c.expected)
            << "difference " << c.difference << " at " << c.value;
}

class StatBarTest : public test::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        GameObject& canvas = CreateCanvas(*scene, "Canvas")->gameObject();
        slider = CreateSlider(canvas, "Bar", 0.0f, 100.0f, 60.0f);
        bar = slider->gameObject().AddComponent<StatBar>();
        bar->Slider = slider;
        // Pointers to the bar's own fields, so the loop below fills the bar and not copies of its
        // references.
        ObjectRef<GameObject>* arrows[] = {&bar->LowTrendDown,  &bar->MediumTrendDown,
                                           &bar->HighTrendDown, &bar->LowTrendUp,
                                           &bar->MediumTrendUp, &bar->HighTrendUp};
        for (auto* arrow : arrows) {
            *arrow = Make("Arrow", {}, &canvas);
            (*arrow)->SetActive(false);
        }
        // The bar takes its starting value of 60 in this frame. Without it the first update would
        // have no proper value to measure from.
        engine.Frame(0.02f);
    }
    // activeSelf() adds 1 for each arrow that is on, so a result of 1 also proves that the other
    // five are hidden.
    int ShownArrows() const {
        int n = 0;
        for (const auto* a : {&bar->LowTrendDown, &bar->MediumTrendDown, &bar->HighTrendDown,
                              &bar->LowTrendUp, &bar->MediumTrendUp, &bar->HighTrendUp})
            n += (*a)->activeSelf();
        return n;
    }

    Slider* slider = nullptr;
    StatBar* bar = nullptr;
};

TEST_F(StatBarTest, MeasuresFromTheValueAtStartAndShowsOneArrowUntilTheNextUpdate) {
    // Started at 60: the first update after a fall of 0.3 is a medium fall, not
    // a rise from 0.
    slider->SetValue(59.7f);
    bar->StatBarUpdate();
    // 59.7 - 60 is not exactly -0.3 in floats, hence the tolerance.
    EXPECT_NEAR(bar->difference, -0.3f, 1e-4f);
    EXPECT_TRUE(bar->MediumTrendDown->activeSelf());
    EXPECT_EQ(ShownArrows(), 1);

    slider->SetValue(70.0f);
    // The difference is now taken from the last update: 70 - 59.7 = 10.3, a high rise. The count
    // of 1 shows that the earlier medium arrow was put out.
    bar->StatBarUpdate();
    EXPECT_TRUE(bar->HighTrendUp->activeSelf());
    EXPECT_EQ(ShownArrows(), 1);

    // Unchanged since: every arrow hidden.
    bar->StatBarUpdate();
    EXPECT_EQ(ShownArrows(), 0);
}

}  // namespace
}  // namespace dw
