/*
 * Builds the death screen and fills it when the run ends. CreateDeathScreen lays out the hidden
 * panel with two columns of labels; ShowDeathStatistics later writes this run's numbers on the
 * left and the lifetime records on the right, then shows the panel. The two columns are joined
 * only by index, so the statistics, the record list and the labels must keep one order. Leaving
 * goes through the onExitToMenu callback.
 */
#include "game/ui/DeathScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/items/Rounding.h"
#include "game/ui/AchievementRules.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// Over the sleep mask: one may die asleep.
constexpr int kSortOrder = 40;
// The columns meet without overlapping: the statistics start at x = 40 and are 720 - 80 - 230 =
// 410 wide, and the records start at 720 - 40 - 230 = 450.
constexpr Vec2 kWindowSize{720, 470};
constexpr float kRecordWidth = 230;
constexpr float kLineTop = kHeaderHeight + 22, kLineHeight = 40, kLineLeft = 40;
constexpr Vec2 kButtonSize{240, 56};
constexpr int kKmDecimals = 4;

// Works on its own copy of the format and replaces the first "{0}", which is 3 characters long.
// The marker must be there: without it find gives npos and replace throws std::out_of_range.
std::string Fill(std::string format, const std::string& value) {
    return format.replace(format.find("{0}"), 3, value);
}

}  // namespace

std::array<std::string, 7> DeathStatisticsLines(int days, const RunStatistics& s) {
    return {
        Fill("Days survived: {0}", std::to_string(days)),
        Fill("Monsters killed: {0}", std::to_string(s.ZombiesKilled)),
        Fill("Objects looted: {0}", std::to_string(s.ContainersSearched)),
        Fill("Items found: {0}", std::to_string(s.ItemsFound)),
        Fill("Disassembled objects: {0}", std::to_string(s.DisassambledObjects)),
        Fill("Km run (best): {0}km", FormatRounded(s.KmRun, kKmDecimals)),
        Fill("Calories consumed: {0}KCAL", FormatShortest(s.KCALConsumed)),
    };
}

// Formats each record the way DeathStatisticsLines formats its counter, so both columns read
// alike. The day count is compared through the counters in stats, not through the number passed
// for the text.
std::array<DeathRecordLine, 7> DeathRecordLines(const RunStatistics& stats,
                                                const SaveAchievementData& records) {
    using R = AchievementRecord;
    // The record each line of DeathStatisticsLines is measured against, in its order.
    constexpr std::array<R, 7> kRecords{
        R::MaxDaysSurvivedTotal, R::MaxZombiesKilled,    R::TotalContainersSearched,
        R::TotalItemsFound,      R::ObjectsDisassembled, R::KmRun,
        R::KCALConsumed};
    std::array<DeathRecordLine, 7> out;
    for (std::size_t i = 0; i < kRecords.size(); ++i) {
        const float best = StoredRecord(records, kRecords[i]);
        const float now = RunningCounter(stats, kRecords[i]);
        // Records arrive as float; the plain counts are cast to int so that they print without
        // decimals.
        std::string number = kRecords[i] == R::KmRun ? FormatRounded(best, kKmDecimals)
                             : kRecords[i] == R::KCALConsumed
                                 ? FormatShortest(best)
                                 : std::to_string(static_cast<int>(best));
        // Equality counts, so the result also holds when the record has already been raised to
        // this run's value. With a best of 12, a run of 12 shows "New record!" and a run of 9
        // shows "Best: 12". When both are 0 the first test fails and the line reads "Best: 0".
        out[i].heldByThisRun = now > 0.0f && now >= best;
        out[i].text = out[i].heldByThisRun ? "New record!" : "Best: " + number;
    }
    return out;
}

void DeathScreen::ShowDeathStatistics(int days, const RunStatistics& stats,
                                      const SaveAchievementData* records) {
    const auto texts = DeathStatisticsLines(days, stats);
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (Text* line = lines[i].Get()) line->text = texts[i];
    // Without records the lines are default-made: empty text, not held by this run. That clears
    // whatever the right column showed before.
    const auto best =
        records ? DeathRecordLines(stats, *records) : std::array<DeathRecordLine, 7>{};
    for (std::size_t i = 0; i < recordLines.size(); ++i)
        if (Text* line = recordLines[i].Get()) {
            line->text = best[i].text;
            line->color = best[i].heldByThisRun ? kGood : kDim;
        }
    // Shown last, once the texts are in place.
    if (GameObject* panel = DeathPanel.Get()) panel->SetActive(true);
}

bool DeathScreen::isShown() const {
    const GameObject* panel = DeathPanel.Get();
    return panel && panel->activeSelf();
}

DeathScreen* CreateDeathScreen(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "DeathCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    // The component sits on the canvas root, not on the panel, so hiding the panel does not switch
    // off the component itself.
    auto* screen = root.AddComponent<DeathScreen>();

    // The shade takes every touch, so nothing behind reacts any more.
    Image* shade = CreateImage(root, "DeathPanel", {}, Color(0.05f, 0.0f, 0.0f, 0.82f));
    shade->rectTransform()->StretchToParent();
    GameObject& panel = shade->gameObject();
    screen->DeathPanel = &panel;

    Button* close = nullptr;
    GameObject& window = Window(panel, "DeathWindow", "You did not survive", kWindowSize, &close);
    // Only the menu button leaves: the run cannot be taken up again.
    close->gameObject().SetActive(false);
    // One pass makes both labels of a row at the same height, 40 below the row before. The first
    // row, the days survived, gets the warm colour.
    for (std::size_t i = 0; i < screen->lines.size(); ++i) {
        screen->lines[i] =
            Label(window, "StatisticLine", "", {kLineLeft, kLineTop + kLineHeight * i},
                  {kWindowSize.x - 2 * kLineLeft - kRecordWidth, kLineHeight - 4}, 22,
                  i == 0 ? kWarm : kLight);
        screen->recordLines[i] =
            Label(window, "RecordLine", "",
                  {kWindowSize.x - kLineLeft - kRecordWidth, kLineTop + kLineHeight * i},
                  {kRecordWidth, kLineHeight - 4}, 18, kDim, TextAlign::Right);
    }
    Button* menu = SkinnedButton(window, "MenuButton", "Main menu", "ui_button_green");
    menu->gameObject().GetComponent<RectTransform>()->SetFixedSize({0.5f, 1.0f}, kButtonSize,
                                                                   {0, -kButtonSize.y / 2 - 18});
    // onExitToMenu is looked up at the click, so the owner can set it after the screen has been
    // created; while it is empty the button does nothing.
    menu->onClick.AddListener([screen] {
        if (screen->onExitToMenu) screen->onExitToMenu();
    });
    screen->MenuButton = menu;
    panel.SetActive(false);
    return screen;
}

}  // namespace dw
