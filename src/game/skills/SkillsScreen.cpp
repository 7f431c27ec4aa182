/*
 * Builds the skills window in code and ties its widgets to the SkillsPanel that owns the state.
 * CreateSkillsScreen fills the panel from the content, then builds the passive skills, the
 * experience bar, the tooltip and the perk buttons, in an order the later steps depend on. A press
 * on a perk opens the tooltip with that perk's index, and the tooltip's apply button asks the
 * panel to buy the perk shown. The panel then writes the new state back into the widgets
 * registered here.
 */
#include "game/skills/SkillsScreen.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/skills/SkillTooltip.h"
#include "game/skills/SkillsContent.h"
#include "game/skills/SkillsPanel.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// The window, in canvas units: it fits the 644-unit-high canvas of a wide phone.
constexpr Vec2 kWindowSize{1180, 620};
// Passive skills: two columns of twelve rows.
constexpr float kPassiveLeft = 20, kPassiveTop = 92, kColumnWidth = 272, kColumnGap = 24;
constexpr float kRowHeight = 43;
// Two columns of 12 hold the 24 passive skills. They end at x 20 + 272 + 24 + 272 = 588, left of
// the perks at 616, and at y 92 + 12 x 43 = 608 in a window 620 high. A 25th skill would start a
// third column at x 612 and run into the perks.
constexpr int kRowsPerColumn = 12;
// Perks, right of the passive skills.
constexpr float kPerksLeft = 616, kPerksWidth = 544;
// Rows don't wrap. Seven buttons take 7 x 62 + 6 x 12 = 506 of the 544 units; an eighth would need
// 580. A group takes 22 + 62 + 10 = 94 units of height, so from y 154 five groups end at 614, just
// inside the window.
constexpr float kPerkSize = 62, kPerkGap = 12, kGroupCaption = 22, kGroupGap = 10;
constexpr Vec2 kTooltipSize{340, 214};

void BuildPassiveSkills(GameObject& window, SkillsPanel& panel, const SkillsContent& content) {
    Label(window, "PassiveSkillsCaption", content.texts.passiveSkills, {kPassiveLeft, 56},
          {400, 28}, 20, kWarm)
        ->bold = true;
    for (std::size_t i = 0; i < panel.AllPassiveSkills.size(); ++i) {
        PassiveSkill& skill = panel.AllPassiveSkills[i];
        // Fills a column downwards before starting the next: skill 14 lands in column 1, row 2, at
        // x 316, y 178.
        const int column = static_cast<int>(i) / kRowsPerColumn;
        const int row = static_cast<int>(i) % kRowsPerColumn;
        // The object is named after the fixed skill name, not the caption, so changing the
        // authored text doesn't rename it.
        RectTransform* entry = CreateWidget(window, std::string(kPassiveSkillNames[i]));
        Place(entry,
              {kPassiveLeft + column * (kColumnWidth + kColumnGap), kPassiveTop + row * kRowHeight},
              {kColumnWidth, kRowHeight - 6});
        GameObject& e = entry->gameObject();
        skill.SkillName = Label(e, "SkillName", skill.label, {0, 0}, {kColumnWidth - 50, 22}, 16);
        // The "1" is a placeholder until the panel's first refresh writes the real value.
        skill.ValueText = Label(e, "ValueText", "1", {kColumnWidth - 50, 0}, {50, 22}, 17, kWarm,
                                TextAlign::Right);
        skill.ValueText->bold = true;
        skill.FillImage = Bar(e, "Fill", {0, 24}, {kColumnWidth, 11});
    }
}

void BuildExperience(GameObject& window, SkillsPanel& panel, const SkillsContent& content) {
    // "Level {0}": the caption around the number, which the panel writes.
    const std::string& format = content.texts.level;
    // The mark must be present, which the content loader ensures; with npos, at + 3 would wrap
    // round to 2. For "Level {0}" the part before is "Level " and the part after is empty, so no
    // third label is made.
    const std::size_t at = format.find("{0}");
    const std::string before = format.substr(0, at), after = format.substr(at + 3);
    Label(window, "PlayerLevelCaption", before, {kPerksLeft, 54}, {90, 32}, 22, kLight)->bold =
        true;
    Text* level = Label(window, "PlayerLevelText", "1", {kPerksLeft + 90, 54}, {80, 32}, 24, kWarm);
    level->bold = true;
    panel.PlayerLevelText = level;
    if (!after.empty())
        Label(window, "PlayerLevelAfter", after, {kPerksLeft + 170, 54}, {90, 32}, 22);
    panel.SkillPoints = Label(window, "SkillPoints", "", {kPerksLeft + 240, 54},
                              {kPerksWidth - 240, 32}, 18, kWarm, TextAlign::Right);
    panel.GeneralXPFill = Bar(window, "GeneralXPBar", {kPerksLeft, 90}, {kPerksWidth, 22});
    // The text sits on the bar's background, over the fill.
    GameObject& bar = *panel.GeneralXPFill->gameObject().parent();
    panel.GeneralXPText =
        Label(bar, "GeneralXPText", "", {0, 0}, {kPerksWidth, 22}, 15, kLight, TextAlign::Center);
    panel.GeneralXPText->outline = true;
}

void BuildPerks(GameObject& window, SkillsPanel& panel, SkillTooltip& tooltip,
                const SkillsContent& content) {
    Label(window, "PerksCaption", content.texts.perks, {kPerksLeft, 124}, {300, 26}, 20, kWarm)
        ->bold = true;
    // Groups in the order they first appear; each is one row of buttons.
    std::vector<std::string> groups;
    for (const PerkDefinition& perk : content.perks)
        if (std::find(groups.begin(), groups.end(), perk.group) == groups.end())
            groups.push_back(perk.group);
    ObjectRef<SkillTooltip> tip(&tooltip);
    float y = 154;
    for (const std::string& group : groups) {
        Label(window, "PerkGroup", group, {kPerksLeft, y}, {kPerksWidth, kGroupCaption}, 15, kDim);
        y += kGroupCaption;
        float x = kPerksLeft;
        // Goes through the whole list for each group so that i stays the perk's index in
        // panel.ActiveSkills. With groups A, B, A, the first row holds perks 0 and 2 and the
        // second row perk 1.
        for (std::size_t i = 0; i < content.perks.size(); ++i) {
            const PerkDefinition& perk = content.perks[i];
            if (perk.group != group) continue;
            Button* button = CreateButton(window, perk.operation, "");
            auto* background = button->gameObject().GetComponent<Image>();
            background->sprite = "ui_slot_empty";
            background->type = Image::Type::Sliced;
            Place(background->rectTransform(), {x, y}, {kPerkSize, kPerkSize});
            Image* icon = CreateImage(button->gameObject(), "Icon", perk.icon);
            // Neither the icon nor the lock catches presses, so a press on them reaches the button
            // below.
            icon->raycastTarget = false;
            icon->preserveAspect = true;
            icon->rectTransform()->StretchToParent(7, 7, 7, 7);
            Image* lock = CreateImage(button->gameObject(), "Lock", "ui_icon_lock");
            lock->raycastTarget = false;
            lock->preserveAspect = true;
            lock->rectTransform()->SetFixedSize({1, 1}, {22, 22}, {-3, -3});
            // Relies on the panel having been filled from the same content, in the same order. The
            // widgets are stored in the panel's entry, so a later SetContent would lose them and
            // the buttons would no longer follow the state.
            ActiveSkill& skill = panel.ActiveSkills[i];
            skill.lockIcon = &lock->gameObject();
            skill.button = button;
            skill.image = background;
            const int index = static_cast<int>(i);
            // Captures the reference and the index by value, since the locals are gone by the time
            // of a press, and tests the reference in case the tooltip no longer exists.
            button->onClick.AddListener([tip, index] {
                if (tip) tip->ShowTooltip(index);
            });
            x += kPerkSize + kPerkGap;
        }
        y += kPerkSize + kGroupGap;
    }
}

SkillTooltip* BuildTooltip(GameObject& window, SkillsPanel& panel, const SkillsContent& content) {
    Image* box = CreateImage(window, "SkillTooltip", "ui_panel_light");
    box->type = Image::Type::Sliced;
    // Only the size matters here; the tooltip is moved beside the pressed button when it opens.
    Place(box->rectTransform(), {0, 0}, kTooltipSize);
    GameObject& go = box->gameObject();
    auto* tooltip = go.AddComponent<SkillTooltip>();
    tooltip->panel = &panel;

    Image* frame = CreateImage(go, "IconFrame", "ui_slot_empty");
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    Place(frame->rectTransform(), {14, 14}, {72, 72});
    Image* icon = CreateImage(frame->gameObject(), "SkillImage");
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    icon->rectTransform()->StretchToParent(8, 8, 8, 8);
    tooltip->SkillImage = icon;

    // The name ends at x 298, just short of the close button, which starts at 340 - 8 - 30 = 302.
    Text* name = Label(go, "Name", "", {98, 14}, {200, 72}, 19, kLight);
    name->bold = true;
    name->wrap = true;
    tooltip->Name = name;
    Text* description = CreateText(go, "Description", "", 15);
    Place(description->rectTransform(), {14, 94}, {kTooltipSize.x - 28, 68});
    description->color = kLight;
    description->align = TextAlign::Left;
    description->valign = TextVAlign::Top;
    description->wrap = true;
    tooltip->Description = description;
    Text* warning =
        Label(go, "Warning", content.texts.noSkillPoints, {14, 170}, {180, 30}, 15, kWarning);
    tooltip->Warning = warning;

    Button* apply = SkinnedButton(go, "ApplyButton", content.texts.apply, "ui_button_green");
    apply->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 1}, {130, 38}, {-14, -14});
    tooltip->ApplyButton = apply;
    ObjectRef<SkillsPanel> owner(&panel);
    apply->onClick.AddListener([owner] {
        // The argument true makes the purchase cost a point. Which perk is bought comes from the
        // tooltip's tempActiveSkill, so this listener needs no index and serves whichever perk is
        // shown.
        if (owner) owner->FunctionSwitcher(true);
    });

    Button* close = IconButton(go, "CloseTooltip", "ui_icon_close", {30, 30});
    close->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 0}, {30, 30}, {-8, 8});
    ObjectRef<SkillTooltip> self(tooltip);
    close->onClick.AddListener([self] {
        if (self) self->Hide();
    });
    // Starts hidden, as no perk has been chosen yet.
    go.SetActive(false);
    return tooltip;
}

}  // namespace

// Closes a tooltip left from earlier before the state is shown again. The refresh applies no perk
// effects, so the screen can be opened any number of times.
void SkillsScreen::OnOpened() {
    if (tooltip) tooltip->Hide();
    if (panel) panel->RefreshSkillPanel();
}

void SkillsScreen::OnClosing() {
    if (tooltip) tooltip->Hide();
}

void SkillsScreen::Update() {
    const Input& input = engine().input();
    if (input.GetKeyDown(Key::K)) Toggle();
}

SkillsScreen* CreateSkillsScreen(Scene& scene, const SkillsContent& content) {
    Canvas* canvas = CreateCanvas(scene, "SkillsCanvas");
    // Over the HUD.
    canvas->sortOrder = 10;
    GameObject& root = canvas->gameObject();
    auto* screen = root.AddComponent<SkillsScreen>();
    auto* panel = root.AddComponent<SkillsPanel>();
    // Must precede the builders: BuildPassiveSkills reads the labels set here, and BuildPerks
    // indexes the perk entries created here.
    panel->SetContent(content);
    screen->panel = panel;

    Image* shade = CreateImage(root, "SkillsPanel", {}, kShade);
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    // The window to show and hide is this holder, not the canvas root. The root carries
    // SkillsScreen and SkillsPanel, so it stays active and the K key can open the screen again.
    screen->window = &holder;

    Button* close = nullptr;
    GameObject& window = Window(holder, "Window", content.texts.title, kWindowSize, &close);
    screen->CloseButton = close;
    ObjectRef<SkillsScreen> self(screen);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });

    BuildPassiveSkills(window, *panel, content);
    BuildExperience(window, *panel, content);
    // Built before the perk buttons because their listeners need a reference to it; the drawing
    // order is put right afterwards.
    SkillTooltip* tooltip = BuildTooltip(window, *panel, content);
    BuildPerks(window, *panel, *tooltip, content);
    // The tooltip draws over the perk buttons built after it.
    tooltip->gameObject().SetAsLastSibling();
    screen->tooltip = tooltip;
    panel->skillTooltip = tooltip;

    // Replaces the placeholder texts and sets the locks and colours once all widgets are
    // registered; only then is the window hidden.
    panel->RefreshSkillPanel();
    holder.SetActive(false);
    return screen;
}

}  // namespace dw
