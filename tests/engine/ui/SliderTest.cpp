/*
 * Checks how a slider turns pointer positions into values, and values back into the placement of
 * its fill and handle. The track maps linearly onto the value range, and the listener added in
 * SetUp records each reported change in order, so the tests can also tell when none should be
 * sent.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"

namespace dw::test {
namespace {

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // 200 wide; the handle area is inset 10 on each side, so the track runs from x 110 to 290.
        slider = CreateSlider(*root, "Slider", 0, 100, 0);
        slider->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {200, 20},
                                                                         {100, 100});
        slider->onValueChanged.AddListener([this](float v) { changes.push_back(v); });
    }
    // Screen point at a fraction of the horizontal track, for the left-to-right direction: 0.25
    // gives x 155.
    Vec2 TrackAt(float fraction) const { return {110 + 180 * fraction, 110}; }

    Slider* slider = nullptr;
    std::vector<float> changes;
};

TEST_F(SliderTest, PressingOnTheTrackSetsTheValueForEachDirection) {
    struct Case {
        Slider::Direction direction;
        Vec2 press;
        float expected;
    };
    // x 155 is (155 - 110) / 180 = 0.25 along the track, which reads as 75 from the other end. For
    // the vertical directions y 115 is 5 of 20 up from the bottom, again 0.25.
    const Case cases[] = {
        {Slider::Direction::LeftToRight, {155, 110}, 25},
        {Slider::Direction::RightToLeft, {155, 110}, 75},
        // Vertical bars run along the track's height (y 100..120).
        {Slider::Direction::BottomToTop, {200, 115}, 25},
        {Slider::Direction::TopToBottom, {200, 115}, 75},
    };
    for (const Case& c : cases) {
        slider->direction = c.direction;
        // Starting each case from 50 means that both 25 and 75 need a real change.
        slider->SetValueWithoutNotify(50);
        Click(c.press);
        EXPECT_NEAR(slider->value(), c.expected, 1e-3f) << static_cast<int>(c.direction);
    }
}

TEST_F(SliderTest, DraggingFollowsThePointerInWholeNumbers) {
    slider->SetWholeNumbers(true);
    slider->SetRange(0, 10);
    // The value is 0, so this press lands on the handle's centre: it changes nothing and leaves no
    // grip offset to add to the later positions.
    Pointer(TrackAt(0.0f), true);
    Pointer(TrackAt(0.33f), true);  // 3.3
    EXPECT_EQ(slider->value(), 3);
    Pointer(TrackAt(0.75f), true);  // 7.5: ties go to the even neighbour
    EXPECT_EQ(slider->value(), 8);
    Pointer({1000, 110}, true);  // far beyond the end
    EXPECT_EQ(slider->value(), 10);
    Pointer({1000, 110}, false);
    // Neither the press at 0 nor the release adds an entry.
    EXPECT_EQ(changes, (std::vector<float>{3, 8, 10}));
}

TEST_F(SliderTest, PressingOnTheHandleKeepsItUnderThePointer) {
    slider->SetValue(50);  // handle centre at x 200
    changes.clear();
    Pointer({205, 110}, true);
    EXPECT_EQ(slider->value(), 50) << "no jump when grabbing the handle off-centre";
    // The grip offset of 5 is kept, so only the 18 pixels moved count: 18 / 180 of the range is
    // 10.
    Pointer({205 + 18, 110}, true);
    EXPECT_NEAR(slider->value(), 60, 1e-3f);
}

TEST_F(SliderTest, ValueIsClampedAndOnlyRealChangesNotify) {
    slider->SetValue(150);
    EXPECT_EQ(slider->value(), 100);
    // The value is already 100 after clamping, so this reports nothing, and the silent set to 40
    // leaves a value that the smaller maximum must pull in.
    slider->SetValue(100);
    slider->SetValueWithoutNotify(40);
    EXPECT_EQ(changes, (std::vector<float>{100}));

    slider->SetMaxValue(30);  // a smaller maximum pulls the value in, and says so
    EXPECT_EQ(slider->value(), 30);
    EXPECT_EQ(changes, (std::vector<float>{100, 30}));
}

TEST_F(SliderTest, FillAndHandleShowTheValue) {
    slider->SetValue(25);
    // A plain fill shows the value by where its right anchor sits.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.25f);
    EXPECT_FLOAT_EQ(slider->handleRect->anchorMin.x, 0.25f);
    EXPECT_NEAR(slider->handleRect->screenRect().Center().x, TrackAt(0.25f).x, 1e-3f);

    Image* fill = slider->fillRect->gameObject().GetComponent<Image>();
    fill->type = Image::Type::Filled;
    slider->SetValue(60);
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.6f) << "a filled image shows the value by its fill amount";
    // The rect now spans the whole track; shrinking it as well would apply the value twice.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 1.0f);
}

}  // namespace
}  // namespace dw::test
