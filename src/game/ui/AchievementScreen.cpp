/*
 * Builds the achievements window in code and handles opening and closing it. The canvas root
 * carries both the screen and the achievement system, while the visible part hangs under a holder
 * that is switched on and off. Building hands the system its content, the record labels and the
 * tiles, in the order of the enum and of the content, so an index means the same thing on both
 * sides. The labels and tiles start at zero and locked, as placeholders until the system fills
 * them in.
 */
#include "game/ui/AchievementScreen.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GamepadNavigator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/Manager.h"
#include "game/ui/AchievementSystem.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// Over the HUD and the other windows, under the notices (45) and the death screen (40 + shade).
constexpr int kSortOrder = 30;
// Fits the 644-unit-high canvas of a wide phone.
constexpr Vec2 kWindowSize{1240, 612};
constexpr float kMargin = 18;
constexpr float kRecordsWidth = 300, kRecordTop = kHeaderHeight + 46, kRecordHeight = 33;
// Ten columns fill the width: the tiles start at 18 + 300 + 24 = 342 and the last one ends at 342
// + 9 * 87 + 82 = 1207, inside the right margin at 1222. An eleventh would run past the window's
// edge.
constexpr int kColumns = 10;
constexpr Vec2 kTileSize{82, 96};
constexpr float kTileGap = 5;
constexpr float kTilesLeft = kMargin + kRecordsWidth + 24, kTilesTop = kHeaderHeight + 46;
constexpr float kIconSize = 46;

void BuildRecords(GameObject& window, AchievementSystem& system) {
    Label(window, "RecordsCaption", "Records", {kMargin, kHeaderHeight + 10}, {kRecordsWidth, 30},
          21, kWarm)
        ->bold = true;
    Image* box = CreateImage(window, "RecordsBox", "ui_panel_light");
    box->type = Image::Type::Sliced;
    box->raycastTarget = false;
    Place(box->rectTransform(), {kMargin, kRecordTop - 6},
          {kRecordsWidth, kRecordHeight * kAchievementRecordCount + 12});
    for (std::size_t i = 0; i < kAchievementRecordCount; ++i) {
        // The kill breakdown sits under the total it splits.
        const auto record = static_cast<AchievementRecord>(i);
        // This range test relies on the four breakdown records standing together in the enum; a
        // record inserted between them would be indented and dimmed as well.
        const bool breakdown = record >= AchievementRecord::MaxZombiesKilledNoWeap &&
                               record <= AchievementRecord::MaxZombiesKilledByCar;
        const float indent = breakdown ? 34 : 14;
        // The label is stored under its record's index, so the text can be replaced later without
        // searching. The indent is taken off the width too, so both kinds end at the same right
        // edge: 34 + 258 and 14 + 278 are both 292.
        system.recordTexts[i] =
            Label(window, "RecordText", RecordText(record, 0.0f),
                  {kMargin + indent, kRecordTop + kRecordHeight * i},
                  {kRecordsWidth - indent - 8, kRecordHeight}, 16, breakdown ? kDim : kLight);
    }
}

// Tiles fill row by row from the top left. Index 23 falls in column 3, row 2, which puts it at x =
// 342 + 3 * 87 = 603 and 202 units below the first row. Rows are not limited here, so a longer
// content list grows downwards.
AchievementBlock& BuildTile(GameObject& window, const AchievementDefinition& a, int index) {
    const int column = index % kColumns, row = index / kColumns;
    Image* frame = CreateImage(window, a.name, "ui_slot_empty");
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    Place(frame->rectTransform(),
          {kTilesLeft + column * (kTileSize.x + kTileGap),
           kTilesTop + row * (kTileSize.y + kTileGap)},
          kTileSize);
    GameObject& tile = frame->gameObject();
    auto* block = tile.AddComponent<AchievementBlock>();

    Image* icon = CreateImage(tile, "Icon", a.icon);
    icon->preserveAspect = true;
    icon->raycastTarget = false;
    icon->rectTransform()->SetFixedSize({0.5f, 0}, {kIconSize, kIconSize}, {0, 8});
    Text* caption = CreateText(tile, "Caption", a.caption, 12);
    // The caption box runs from 56 to 96, exactly the bottom of the tile, and leaves 4 units free
    // at each side.
    Place(caption->rectTransform(), {4, 56}, {kTileSize.x - 8, 40});
    caption->align = TextAlign::Center;
    caption->valign = TextVAlign::Middle;
    caption->color = kLight;

    // The mark in the corner: a tick once made, a dim ring before.
    Image* done = CreateImage(tile, "DoneImage", "ui_icon_approve");
    done->raycastTarget = false;
    done->rectTransform()->SetFixedSize({1, 0}, {22, 22}, {-3, 3});
    Image* undone = CreateImage(tile, "UnDoneImage", "ui_ring", Color(1, 1, 1, 0.35f));
    undone->raycastTarget = false;
    undone->rectTransform()->SetFixedSize({1, 0}, {16, 16}, {-6, 6});
    block->DoneImage = &done->gameObject();
    block->UnDoneImage = &undone->gameObject();

    // The lock shades the whole tile, caption included, leaving it readable.
    Image* blocker = CreateImage(tile, "Blocker", {}, Color(0.02f, 0.02f, 0.03f, 0.62f));
    blocker->raycastTarget = false;
    blocker->rectTransform()->StretchToParent(3, 3, 3, 3);
    Image* lock = CreateImage(blocker->gameObject(), "Lock", "ui_icon_lock", Color(1, 1, 1, 0.8f));
    lock->raycastTarget = false;
    lock->preserveAspect = true;
    lock->rectTransform()->SetFixedSize({0.5f, 0}, {26, 26}, {0, 18});
    block->Blocker = &blocker->gameObject();
    // Called last, once the block has both marks and the blocker to work with.
    block->Block();
    return *block;
}

}  // namespace

void AchievementScreen::OnOpened() {
    const AchievementSystem* s = system.Get();
    // The count is taken at the moment of opening. The total is the number of tiles built, one per
    // loaded achievement, so entries rejected at load are not in it.
    if (Text* count = CountText.Get(); count && s)
        count->text = fmt::format("{} / {} made", s->UnlockedCount(), s->AllAchievements.size());
}

void AchievementScreen::Update() {
    // The component sits on the root, outside the part that is hidden, so a closed window must
    // ignore the keys itself.
    if (!isOpen()) return;
    const Input& input = engine().input();
    // In a game the window stack closes it (Escape or the pad's back button).
    if (!screens && (input.GetKeyDown(Key::Escape) ||
                     input.GetGamepadButtonDown(GamepadNavigator::kBackButton)))
        Close();
}

AchievementScreen* CreateAchievementScreen(Scene& scene, const AchievementContent& content) {
    Canvas* canvas = CreateCanvas(scene, "AchievementsCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    auto* screen = root.AddComponent<AchievementScreen>();
    auto* system = root.AddComponent<AchievementSystem>();
    // Only the address is kept: the content must outlive this scene and must not be moved
    // meanwhile.
    system->content = &content;
    screen->system = system;

    Image* shade = CreateImage(root, "AchievementsPanel", {}, kShade);
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    screen->window = &holder;

    Button* close = nullptr;
    GameObject& window = Window(holder, "Window", "Achievements", kWindowSize, &close);
    screen->CloseButton = close;
    // The listener holds an ObjectRef instead of the raw pointer, so a click after the screen is
    // gone does nothing.
    ObjectRef<AchievementScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });

    BuildRecords(window, *system);
    Label(window, "AchievementsCaption", "Achievements", {kTilesLeft, kHeaderHeight + 10},
          {300, 30}, 21, kWarm)
        ->bold = true;
    screen->CountText =
        Label(window, "CountText", "", {kWindowSize.x - kMargin - 260, kHeaderHeight + 10},
              {260, 30}, 18, kLight, TextAlign::Right);
    // Added in content order, the same order in which EvaluateAchievements returns its results, so
    // result i belongs to tile i.
    for (std::size_t i = 0; i < content.achievements.size(); ++i)
        system->AllAchievements.push_back(
            &BuildTile(window, content.achievements[i], static_cast<int>(i)));
    // Hides the holder, not the root, so the screen and the system stay on an active object while
    // the window is closed.
    holder.SetActive(false);
    return screen;
}

// Goes from the manager to the system and from there to the screen beside it, which works because
// both components are put on the same object. Any missing link makes the call do nothing.
void OpenAchievements() {
    Manager* manager = Manager::instance;
    AchievementSystem* system = manager ? manager->achievementSystem.Get() : nullptr;
    if (!system) return;
    if (auto* screen = system->gameObject().GetComponent<AchievementScreen>()) screen->Open();
}

}  // namespace dw
