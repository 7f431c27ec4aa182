/*
 * Tests the skills screen and its panel against the shipped content: experience and level-ups,
 * passive skill bars, perk research, and opening and closing by key or touch. The fixture builds
 * the screen in an otherwise empty scene and points the panel's outputs at its own members, so
 * perk effects land in targets, messages in a list and inventory refreshes in a counter. Tests set
 * panel fields or call its methods, then read back fields, labels and recordings. GameController
 * statics feed into the results, so they are reset around each test.
 */
#include "game/skills/SkillsPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameController.h"
#include "game/core/ResetGameStatics.h"
#include "game/skills/PerkTargets.h"
#include "game/skills/SkillTooltip.h"
#include "game/skills/SkillsContent.h"
#include "game/skills/SkillsScreen.h"
#include "game/ui/ScreenStack.h"
#include "platform/storage/FolderContentSource.h"

namespace dw {
namespace {

struct Message {
    std::string text;
    Color32 color;
    float delay;
};

// The skills screen built from the shipped content, in a scene of its own,
// with the perk targets, messages and inventory refreshes recorded.
class SkillsPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Tests here write to GameController::statics, such as XPGainMultiplier and
        // NeedToLoadGame. Resetting before and after keeps one test's values out of the next.
        ResetGameStatics();
        ContentErrors errors;
        content = SkillsContent::Load(FolderContentSource(DUSTWARD_SOURCE_DIR "/data"), errors);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on content
        // that loaded with errors.
        ASSERT_TRUE(errors.empty());
        engine.scenes().Register(0, "Skills", [](Scene&, SceneSteps&) {});
        engine.scenes().LoadScene(0);
        engine.Frame(0.0f);
        // The scene pointer is read only after a frame has run on the requested load.
        scene = engine.activeScene();
        // The tooltip test compares against this same 1280 by 720 size, so the two must change
        // together.
        engine.eventSystem().SetScreen({1280, 720});
        screen = CreateSkillsScreen(*scene, content);
        screen->screens = scene->CreateGameObject("Screens")->AddComponent<ScreenStack>();
        panel = screen->panel.Get();
        panel->perkTargets = &targets;
        // Both callbacks write into the fixture, which lets a test count level-up messages and
        // refreshes without a message window or an inventory.
        panel->ThrowMessage = [this](std::string text, Color32 color, float delay) {
            messages.push_back({std::move(text), color, delay});
        };
        panel->UpdateInventorySystem = [this] { ++inventoryRefreshes; };
        engine.Frame(0.02f);
    }
    void TearDown() override { ResetGameStatics(); }

    // Gives the index into panel->ActiveSkills, which is also what ShowTooltip and
    // ApplyActiveSkill take.
    int Perk(const char* operation) const { return panel->FindActiveSkill(operation); }
    SkillTooltip& Tooltip() { return *panel->skillTooltip.Get(); }
    bool ApplyShown() { return Tooltip().ApplyButton->gameObject().activeSelf(); }
    bool WarningShown() { return Tooltip().Warning->gameObject().activeSelf(); }
    // The key is down for one frame and up for the next, so two calls in a row are two separate
    // presses.
    void PressKey(Key key) {
        engine.input().SetKey(key, true);
        engine.Frame(0.02f);
        engine.input().SetKey(key, false);
        engine.Frame(0.02f);
    }
    // Presses and releases at the same point, the centre of the widget's rectangle on the screen.
    // The widget must therefore be laid out and visible there before the call.
    void Tap(const Component& widget, int pointer) {
        Vec2 at = widget.gameObject().GetComponent<RectTransform>()->screenRect().Center();
        engine.eventSystem().ProcessPointers(*scene, {{pointer, at, true, true, {}}});
        engine.eventSystem().ProcessPointers(*scene, {{pointer, at, false, false, {}}});
    }

    Engine engine;
    Scene* scene = nullptr;
    SkillsContent content;
    SkillsScreen* screen = nullptr;
    SkillsPanel* panel = nullptr;
    PerkTargets targets;
    std::vector<Message> messages;
    int inventoryRefreshes = 0;
};

// ---- General experience --------------------------------------------------

struct XpCase {
    // Doubles as the test's name, and GoogleTest accepts only letters, digits and underscores
    // there. It must also be unique within its table.
    const char* name;
    int level;
    float gain;
    float xpGainMod;
    float xpGainMultiplier;
    int levelAfter;
    float xpAfter;
    int pointsAfter;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// XpCase. Without it a failure would print the struct's raw bytes.
void PrintTo(const XpCase& c, std::ostream* os) {
    *os << c.name;
}

class GeneralXpTest : public SkillsPanelTest, public ::testing::WithParamInterface<XpCase> {};

// The gain is multiplied by both factors and rounded to a whole number first. Each level then
// takes 20 times its number from the total and gives one point, and what is left stays as
// experience.
TEST_P(GeneralXpTest, ThresholdsAreTwentyTimesTheLevel) {
    const XpCase& c = GetParam();
    panel->PlayerLevel = c.level;
    panel->XPGainMod = c.xpGainMod;
    GameController::statics.XPGainMultiplier = c.xpGainMultiplier;
    panel->GetGeneralXP(c.gain);
    EXPECT_EQ(panel->PlayerLevel, c.levelAfter);
    EXPECT_FLOAT_EQ(panel->GeneralXp, c.xpAfter);
    EXPECT_EQ(panel->SkillPointsVal, c.pointsAfter);
}

const XpCase kXpCases[] = {
    {"LevelOneNeedsTwenty", 1, 20, 1, 1, 2, 0, 1},
    {"JustShortOfLevelOne", 1, 19, 1, 1, 1, 19, 0},
    {"LevelTwoNeedsForty", 2, 40, 1, 1, 3, 0, 1},
    {"LevelFiveNeedsAHundred", 5, 99, 1, 1, 5, 99, 0},
    {"CrossingTwoThresholdsGivesTwoPoints", 1, 65, 1, 1, 3, 5, 2},
    {"AMeleeHitRoundsToNothing", 1, 0.25f, 1, 1, 1, 0, 0},
    {"AMeleeHitWithBothFactorsGivesOne", 1, 0.25f, 1.25f, 2, 1, 1, 0},
    {"AHalfRoundsToEven", 1, 2.5f, 1, 1, 1, 2, 0},
};

INSTANTIATE_TEST_SUITE_P(SkillsPanel, GeneralXpTest, ::testing::ValuesIn(kXpCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillsPanelTest, TheLabelsShowPointsAndExperienceOfTheLevel) {
    // 20 of the 25 finish level 1, and the 5 left count towards the 40 that level 2 needs.
    panel->GetGeneralXP(25);
    EXPECT_EQ(panel->SkillPoints->text, "1 skill points left");
    EXPECT_EQ(panel->GeneralXPText->text, "5/40");
    EXPECT_EQ(panel->PlayerLevelText->text, "2");
    // Adding NaN would turn the stored experience into NaN for good, so such a gain has to be
    // dropped before the sum.
    panel->GetGeneralXP(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(panel->GeneralXp, 5);
}

// ---- Passive skills -----------------------------------------------------

TEST_F(SkillsPanelTest, APassiveSkillAtLevelTenFillsTenTimesSlower) {
    // A gain is divided by the skill's current level: 0.05 stays 0.05 at level 1 and becomes 0.005
    // at level 10. The image has to follow the field, and no message comes without a new level.
    panel->Athletics.Value = 1;
    panel->Boxing.Value = 10;
    panel->ChangePassiveSkillVal(panel->Athletics, 0.05f);
    panel->ChangePassiveSkillVal(panel->Boxing, 0.05f);
    EXPECT_FLOAT_EQ(panel->Athletics.Fill, 0.05f);
    EXPECT_FLOAT_EQ(panel->Boxing.Fill, 0.005f);
    EXPECT_FLOAT_EQ(panel->Boxing.FillImage->fillAmount, 0.005f);
    EXPECT_TRUE(messages.empty());
}

TEST_F(SkillsPanelTest, AFullBarRaisesTheLevelAndTheExcessGoesOnAtTheNewLevel) {
    // A factor other than 1 shows whether it is applied twice. If the 0.2 excess were doubled
    // again, the bar would end at 0.2 instead of 0.1.
    GameController::statics.XPGainMultiplier = 2;
    panel->Strength.Fill = 0.9f;
    // 0.15 × 2 = 0.3: 0.1 fills the bar, 0.2 goes on without the debug factor, halved.
    panel->ChangePassiveSkillVal(panel->Strength, 0.15f, 3.0f, true);
    EXPECT_EQ(panel->Strength.Value, 2);
    EXPECT_NEAR(panel->Strength.Fill, 0.1f, 1e-6f);
    EXPECT_EQ(panel->Strength.ValueText->text, "2");
    // Fatal, because the lines below read messages[0].
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Strength improved to 2");
    // The outer parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(messages[0].color, (Color32{0, 255, 0, 255}));
    EXPECT_EQ(messages[0].delay, 3.0f);
    EXPECT_GE(inventoryRefreshes, 1);
}

TEST_F(SkillsPanelTest, ABigGainRaisesSeveralLevelsAndEnds) {
    panel->Searching.Fill = 0.0f;
    panel->ChangePassiveSkillVal(panel->Searching, 3.5f);
    // 1 fills level 1; the 2.5 left is 1.25 at level 2, which fills it; the
    // 0.25 left is a third of that at level 3.
    EXPECT_EQ(panel->Searching.Value, 3);
    EXPECT_NEAR(panel->Searching.Fill, 0.25f / 3, 1e-6f);
    // One message for each level reached, here 2 and 3, not one for the whole gain.
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(SkillsPanelTest, ARestoredLevelBelowOneGivesNoFreeLevelAndHugeGainsEnd) {
    // Taken literally, level 0 would need 0 × 20 = 0 experience and hand out a point for nothing.
    // It counts as level 1 instead, where 5 of 20 is not enough.
    panel->PlayerLevel = 0;
    panel->GetGeneralXP(5);
    EXPECT_EQ(panel->PlayerLevel, 1);
    EXPECT_EQ(panel->SkillPointsVal, 0);
    panel->GetGeneralXP(3e38f);  // far more than any loop of levels could spend
    // The exact level is left open; what matters is that the call returns and the level has risen.
    EXPECT_GT(panel->PlayerLevel, 1);
}

// A skill's level and bar before a gain, the gain, and what both must be afterwards. The level is
// unsigned, so 0 is the one value below the lowest real level.
struct BrokenSkill {
    const char* name;
    std::uint16_t level;
    float fill;
    float gain;
    std::uint16_t levelAfter;
    float fillAfter;
};

void PrintTo(const BrokenSkill& c, std::ostream* os) {
    *os << c.name;
}

class BrokenSkillTest : public SkillsPanelTest,
                        public ::testing::WithParamInterface<BrokenSkill> {};

TEST_P(BrokenSkillTest, ProgressStaysFiniteAndEnds) {
    const BrokenSkill& c = GetParam();
    PassiveSkill& skill = panel->Fortitude;
    // The fields are written directly, since RestorePassiveSkill would correct them before the
    // gain is tried.
    skill.Value = c.level;
    skill.Fill = c.fill;
    panel->ChangePassiveSkillVal(skill, c.gain);
    EXPECT_EQ(skill.Value, c.levelAfter);
    EXPECT_NEAR(skill.Fill, c.fillAfter, 1e-6f);
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// In the second row 0.95 + 0.1 overshoots the bar by 0.05, and at level 2 that is halved to 0.025.
// A gain that is not finite leaves level and bar alone, while a bar that is NaN counts as 0 and
// still takes the gain.
const BrokenSkill kBrokenSkills[] = {
    {"LevelZeroCountsAsOne", 0, 0.0f, 0.1f, 1, 0.1f},
    {"LevelZeroWithAFullBar", 0, 0.95f, 0.1f, 2, 0.025f},
    {"NotANumberIsIgnored", 3, 0.5f, kNaN, 3, 0.5f},
    {"InfinityIsIgnored", 3, 0.5f, kInf, 3, 0.5f},
    {"ABrokenFillStartsEmpty", 1, kNaN, 0.25f, 1, 0.25f},
};

INSTANTIATE_TEST_SUITE_P(SkillsPanel, BrokenSkillTest, ::testing::ValuesIn(kBrokenSkills),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SkillsPanelTest, ARestoredSkillIsAtLeastLevelOne) {
    panel->RestorePassiveSkill(panel->Rifles, 0, kNaN);
    EXPECT_EQ(panel->Rifles.Value, 1);
    EXPECT_EQ(panel->Rifles.Fill, 0.0f);
    // A bar above 1 is cut to 1 and stays there: restoring does not raise the level from 7 to 8.
    panel->RestorePassiveSkill(panel->Rifles, 7, 1.5f);
    EXPECT_EQ(panel->Rifles.Value, 7);
    EXPECT_EQ(panel->Rifles.Fill, 1.0f);
}

// ---- Perks --------------------------------------------------------------

TEST_F(SkillsPanelTest, APerkWithAMissingPrerequisiteStaysLockedUntilItIsResearched) {
    // The second perk requires the first, so the pair shows both sides of the lock.
    const int first = Perk("SkillNightVision1"), second = Perk("SkillNightVision2");
    ActiveSkill& locked = panel->ActiveSkills[second];
    EXPECT_FALSE(locked.button->interactable());
    EXPECT_TRUE(locked.lockIcon->activeSelf());
    Tooltip().ShowTooltip(second);
    EXPECT_FALSE(Tooltip().gameObject().activeSelf()) << "a locked perk does not open";

    panel->DebugGetSkillPoint();
    Tooltip().ShowTooltip(first);
    // No index is passed: the perk last opened in the tooltip is the one researched. The dependent
    // perk's button and lock are checked with no frame in between, so they must be updated within
    // this call.
    ASSERT_TRUE(panel->FunctionSwitcher(true));
    EXPECT_TRUE(panel->ActiveSkills[first].IsReserched);
    EXPECT_TRUE(locked.button->interactable());
    EXPECT_FALSE(locked.lockIcon->activeSelf());
    const Color32 tint = panel->ActiveSkills[first].image->color.ToBytes();
    EXPECT_EQ(tint, panel->ReserchedColor);
}

TEST_F(SkillsPanelTest, WithoutAPointTheTooltipWarnsAndOffersNoApply) {
    // A new panel has no points. The perk itself is not locked, so the tooltip opens, but with the
    // warning in place of the button.
    Tooltip().ShowTooltip(Perk("SkillBetterSleep"));
    EXPECT_TRUE(Tooltip().gameObject().activeSelf());
    EXPECT_EQ(Tooltip().Name->text, "Sound sleeper");
    EXPECT_EQ(Tooltip().SkillImage->sprite, "icon_furniture_bed");
    EXPECT_TRUE(WarningShown());
    EXPECT_FALSE(ApplyShown());
    // Calls past the hidden button, because the refusal must also hold in the panel itself and
    // leave the perk's effect at its neutral 1.
    EXPECT_FALSE(panel->FunctionSwitcher(true));
    EXPECT_FALSE(panel->ActiveSkills[Perk("SkillBetterSleep")].IsReserched);
    EXPECT_FLOAT_EQ(targets.SleepRecoveryModFromSkills, 1.0f);
}

TEST_F(SkillsPanelTest, ASecondPressOnApplySpendsNoSecondPoint) {
    screen->Open();
    // Levels 1 and 2 cost 20 + 40, exactly 60.
    panel->GetGeneralXP(60);  // two levels, two points
    ASSERT_EQ(panel->SkillPointsVal, 2);
    Tooltip().ShowTooltip(Perk("SkillStrength1"));
    EXPECT_TRUE(ApplyShown());
    EXPECT_FALSE(WarningShown());
    Button* apply = Tooltip().ApplyButton.Get();
    apply->Press();
    EXPECT_EQ(panel->SkillPointsVal, 1);
    EXPECT_FALSE(ApplyShown()) << "hidden once researched";
    // One point is still left, so this refusal comes from the perk being researched already and
    // not from a lack of points.
    EXPECT_FALSE(panel->FunctionSwitcher(true));
    EXPECT_EQ(panel->SkillPointsVal, 1);
    EXPECT_EQ(panel->SkillPoints->text, "1 skill points left");
    // The perk itself ran once.
    EXPECT_FLOAT_EQ(targets.MaxWeightToCarry, 2.5f);
    EXPECT_FLOAT_EQ(targets.DeafaultDamage.x, 7.35f);
    EXPECT_FLOAT_EQ(targets.DeafaultDamage.y, 11.55f);
    EXPECT_EQ(inventoryRefreshes, 1);
}

TEST_F(SkillsPanelTest, ResearchingEveryPerkInOrderMarksThemAll) {
    for (std::size_t i = 0; i < panel->ActiveSkills.size(); ++i)
        panel->DebugGetSkillPoint();
    // Going by index works only while each perk stands after its prerequisites in the content.
    // With one point per perk handed out, ending at 0 shows that each cost exactly one.
    for (std::size_t i = 0; i < panel->ActiveSkills.size(); ++i) {
        EXPECT_FALSE(panel->IsReserchedAllActiveSkills());
        EXPECT_TRUE(panel->ApplyActiveSkill(static_cast<int>(i), true)) << i;
    }
    EXPECT_TRUE(panel->IsReserchedAllActiveSkills());
    EXPECT_EQ(panel->SkillPointsVal, 0);
    EXPECT_FLOAT_EQ(panel->XPGainMod, 1.25f);
    EXPECT_FALSE(targets.CanGetInfection);
    EXPECT_FLOAT_EQ(targets.VehicleEngineStallChanceModFromSkills, 0.5f);
}

TEST_F(SkillsPanelTest, ALoadedGameReappliesResearchedPerksWithoutSpendingPoints) {
    // Sets the flag alone, as if read from a save, so the perk's effect has not run yet.
    // InitSkillPanel has to apply it, and the panel has no points to pay with.
    panel->ActiveSkills[Perk("SkillCarryMore1")].IsReserched = true;
    GameController::statics.NeedToLoadGame = true;
    panel->InitSkillPanel();
    EXPECT_FLOAT_EQ(targets.BonusCarrySize, 1.0f);
    EXPECT_TRUE(targets.AdditionalHoodSlotSkillActive);
    EXPECT_EQ(panel->SkillPointsVal, 0);
    // Later refreshes in the same game apply nothing more.
    panel->GetGeneralXP(5);
    screen->Open();
    EXPECT_FLOAT_EQ(targets.BonusCarrySize, 1.0f);
}

// ---- The screen ---------------------------------------------------------

TEST_F(SkillsPanelTest, KOpensAndClosesTheScreenAndEscapeClosesIt) {
    EXPECT_FALSE(screen->isOpen());
    PressKey(Key::K);
    EXPECT_TRUE(screen->isOpen());
    PressKey(Key::K);
    EXPECT_FALSE(screen->isOpen());
    PressKey(Key::K);
    PressKey(Key::Escape);
    EXPECT_FALSE(screen->isOpen());
    // Opening asks canOpen first, so a false answer makes the key press do nothing.
    screen->canOpen = [] { return false; };  // the world is still loading
    PressKey(Key::K);
    EXPECT_FALSE(screen->isOpen());
}

TEST_F(SkillsPanelTest, ATouchOnAPerkOpensItsTooltipAndATouchOnApplyBuysIt) {
    const int finger = 3;
    screen->Open();
    panel->DebugGetSkillPoint();
    // Runs a frame on the opened screen before Tap reads the button's rectangle.
    engine.Frame(0.02f);
    const int perk = Perk("SkillDriver1");
    Tap(*panel->ActiveSkills[perk].button, finger);
    ASSERT_TRUE(Tooltip().gameObject().activeInHierarchy());
    EXPECT_EQ(Tooltip().tempActiveSkill, perk);
    // The tooltip stays on the screen, beside the button.
    const Rect tip = Tooltip().gameObject().GetComponent<RectTransform>()->screenRect();
    EXPECT_GE(tip.x, 0.0f);
    EXPECT_LE(tip.xMax(), 1280.0f);
    EXPECT_LE(tip.yMax(), 720.0f);
    Tap(*Tooltip().ApplyButton, finger);
    EXPECT_TRUE(panel->ActiveSkills[perk].IsReserched);
    EXPECT_FLOAT_EQ(targets.VehicleFuelConsumtionModFromSkills, 0.9f);
    screen->Close();
    // Looks at the tooltip's own flag, which must be off itself and not merely hidden by the
    // closed screen; otherwise it would reappear on the next opening.
    EXPECT_FALSE(Tooltip().gameObject().activeSelf());
}

}  // namespace
}  // namespace dw
