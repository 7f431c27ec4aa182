/*
 * Checks that clicks flip a toggle, that its check mark and listeners follow, and that a group
 * allows no second toggle to be on. Clicks go to screen positions through the fixture's helpers
 * rather than to the toggle itself.
 */
#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UiTestFixture.h"
#include "engine/ui/ToggleGroup.h"

namespace dw::test {
namespace {

class ToggleTest : public UiTest {
protected:
    Toggle* Make(const std::string& name, float y) {
        Toggle* t = CreateToggle(*root, name, name);
        t->gameObject().GetComponent<RectTransform>()->SetFixedSize({0, 0}, {160, 24}, {100, y});
        return t;
    }
};

TEST_F(ToggleTest, ClickFlipsItAndTheCheckMarkFollows) {
    Toggle* t = Make("Sound", 100);
    std::vector<bool> changes;
    t->onValueChanged.AddListener([&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(t->graphic->enabled());

    Click({200, 112});  // on the label: the whole row is clickable
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic->enabled());
    Click({110, 112});
    EXPECT_FALSE(t->isOn());
    EXPECT_FALSE(t->graphic->enabled());
    // Turns it on silently, so the list below still holds only the two clicks.
    t->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ToggleTest, GroupKeepsExactlyOneOn) {
    ToggleGroup* group = root->AddComponent<ToggleGroup>();
    Toggle* easy = Make("Easy", 100);
    Toggle* hard = Make("Hard", 200);
    easy->SetGroup(group);
    hard->SetGroup(group);
    easy->SetIsOn(true);

    // Clicking one member must also switch the other off, which only the shared group can do.
    Click(CentreOf(hard));
    EXPECT_TRUE(hard->isOn());
    EXPECT_FALSE(easy->isOn());
    EXPECT_EQ(group->ActiveToggle(), hard);

    Click(CentreOf(hard));
    EXPECT_TRUE(hard->isOn()) << "the one that is on cannot be clicked off";

    // Set after both toggles have joined, the flag still applies to the next click, and the same
    // click that was refused now leaves the group empty.
    group->allowSwitchOff = true;
    Click(CentreOf(hard));
    EXPECT_FALSE(group->AnyTogglesOn());
}

}  // namespace
}  // namespace dw::test
