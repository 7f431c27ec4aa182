/*
 * Builds the health screen's widgets and keeps the part of HealthPanel that draws them.
 * CreateHealthScreen puts the panel on the canvas root, lets it create its body parts, then has
 * the builders hang widgets under the window and store references to them in the panel and its
 * parts. From then on the panel works through those references: opening refreshes the weight, the
 * bar and the list, and each effect gets its row from CreateEffectRow. The healing chooser is a
 * sibling of the health window, so it is opened and closed separately.
 */
#include "game/health/HealthScreen.h"

#include <fmt/format.h>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/health/HealingScrollPanel.h"
#include "game/health/HealthPanel.h"
#include "game/items/Rounding.h"
#include "game/player/Player.h"
#include "game/ui/GameHud.h"
#include "game/ui/ScreenStack.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

using namespace skin;

// The window, in canvas units: it fits the 644-unit-high canvas of a wide phone.
constexpr Vec2 kWindowSize{1120, 604};
constexpr Vec2 kFigureAt{20, 56};
constexpr float kFigurePadding = 20;
constexpr float kRimWidth = 3;
constexpr Color kFigureRim{0.05f, 0.05f, 0.07f, 1.0f};
// The list's insets from the window's edges: it gets 1120 - 400 - 20 = 700 units of width and 604
// - 132 - 16 = 456 of height.
constexpr float kListLeft = 400, kListTop = 132, kListRight = 20, kListBottom = 16;
// Fits the row's icon frame: 62 units with 10 above and 10 below.
constexpr float kRowHeight = 82;
constexpr Vec2 kHealingSize{760, 430};
constexpr float kHealingListTop = kHeaderHeight + 14;
constexpr Color kHealingBacking{0.09f, 0.09f, 0.11f, 1.0f};

// Draws the figure and links each body part to its image, wound marks and hit-point text. The
// backdrop grows with the figure's width: 20 + 340 + 2 × 20 = 400, so a figure wider than 340
// units would run into the effect list at kListLeft.
void BuildFigure(GameObject& window, HealthPanel& panel, const HealthContent& content) {
    const Vec2 size = content.figureSize + Vec2{kFigurePadding * 2, 4};
    Image* backdrop = CreateImage(window, "BodyFigure", "ui_panel");
    backdrop->type = Image::Type::Sliced;
    backdrop->raycastTarget = false;
    Place(backdrop->rectTransform(), kFigureAt, {size.x, kWindowSize.y - kFigureAt.y - 12});
    RectTransform* figure = CreateWidget(backdrop->gameObject(), "Figure");
    // Centres the figure vertically in the backdrop, which is 604 - 56 - 12 = 536 units high: a
    // figure 500 high starts at 18.
    const float top = (kWindowSize.y - kFigureAt.y - 12 - content.figureSize.y) / 2;
    Place(figure, {kFigurePadding, top}, content.figureSize);
    // A dark rim around each part sets the figure off its backdrop; all rims
    // lie under all parts.
    for (const BodyPartDefinition& def : content.bodyParts) {
        Image* rim = CreateImage(figure->gameObject(), "Rim", def.shape, kFigureRim);
        if (def.shape != "ui_circle") rim->type = Image::Type::Sliced;
        rim->raycastTarget = false;
        // The rim sticks out by kRimWidth on each side: a part at {50, 80} of size {40, 60} gets a
        // rim at {47, 77} of size {46, 66}.
        Place(rim->rectTransform(), def.at - Vec2{kRimWidth, kRimWidth},
              def.size + Vec2{kRimWidth * 2, kRimWidth * 2});
    }
    // Definitions and parts are matched by index, so `content` must be the same catalogue the
    // panel got in SetContent.
    for (std::size_t i = 0; i < content.bodyParts.size() && i < panel.bodyParts.size(); ++i) {
        const BodyPartDefinition& def = content.bodyParts[i];
        BodyPart& part = *panel.bodyParts[i];
        Image* image = CreateImage(figure->gameObject(), def.name, def.shape);
        if (def.shape != "ui_circle") image->type = Image::Type::Sliced;
        image->raycastTarget = false;
        Place(image->rectTransform(), def.at, def.size);
        part.BodyPartImage = image;
        GameObject& go = image->gameObject();
        // Counts the marks met so far per grade, because a part keeps its wounds in one list per
        // grade while the definition mixes them. Marks of grades A, B, A go to A[0], B[0] and
        // A[1]. The lists must already hold these wounds, as none is added here.
        std::size_t counts[kWoundMarkTypes] = {};
        for (const WoundMarkDefinition& mark : def.wounds) {
            const auto type = static_cast<std::size_t>(mark.type);
            Wound& wound = part.Wounds(mark.type)[counts[type]++];
            Image* markImage = CreateImage(go, "Wound", wound.sprite);
            markImage->raycastTarget = false;
            markImage->preserveAspect = true;
            Place(markImage->rectTransform(), mark.at,
                  {content.woundMarkSize, content.woundMarkSize});
            // A mark stays hidden until an effect shows it.
            markImage->gameObject().SetActive(false);
            wound.Image = markImage;
        }
        // Narrow parts get the smaller font. The label also reaches 8 units past the part on both
        // sides, so a part 30 wide has 46 units for its number.
        const float font = def.size.x < 40 ? 11.0f : 13.0f;
        Text* hp = Label(go, "BodyPartHPText", "", {-8, def.size.y / 2 - 9}, {def.size.x + 16, 18},
                         font, kLight, TextAlign::Center);
        hp->outline = true;
        hp->bold = true;
        hp->raycastTarget = false;
        part.BodyPartHPText = hp;
        // Comes after the image and text are linked, so that the part has something to draw on.
        part.UpdateVisuals();
    }
}

void BuildInfo(GameObject& window, HealthPanel& panel, const HealthContent& content) {
    Image* heart = CreateImage(window, "OverallIcon", "ui_icon_health");
    heart->raycastTarget = false;
    heart->preserveAspect = true;
    Place(heart->rectTransform(), {kListLeft, 62}, {32, 32});
    panel.OverallText =
        Label(window, "OverallText", "", {kListLeft + 40, 62}, {160, 32}, 22, kLight);
    panel.OverallText->bold = true;
    const float weightLeft = kListLeft + 230;
    // The three icons share one place, and ShowWeight leaves just one of them active. The loop
    // carries pointers to the panel's references so that it can fill them in.
    for (auto [name, sprite, ref] :
         {std::tuple{"IncreaceWeight", "ui_weight_up", &panel.IncreaceWeight},
          std::tuple{"StableWeight", "ui_weight_stable", &panel.StableWeight},
          std::tuple{"DecreaseWeight", "ui_weight_down", &panel.DecreaseWeight}}) {
        Image* icon = CreateImage(window, name, sprite);
        icon->raycastTarget = false;
        icon->preserveAspect = true;
        Place(icon->rectTransform(), {weightLeft, 62}, {32, 32});
        *ref = &icon->gameObject();
    }
    panel.WeightText =
        Label(window, "WeightText", "", {weightLeft + 40, 62}, {220, 32}, 20, kLight);
    Label(window, "EffectsCaption", content.texts.effects, {kListLeft, 100}, {500, 28}, 19, kWarm)
        ->bold = true;
}

void BuildEffectList(GameObject& window, HealthPanel& panel, const HealthContent& content) {
    ScrollView* list = CreateScrollView(window, "EffectsScrollView");
    auto* background = list->gameObject().GetComponent<Image>();
    background->sprite = "ui_panel";
    background->type = Image::Type::Sliced;
    background->color = Color::White();
    Place(background->rectTransform(), {kListLeft, kListTop},
          {kWindowSize.x - kListLeft - kListRight, kWindowSize.y - kListTop - kListBottom});
    auto* layout = list->content->gameObject().GetComponent<ListLayout>();
    layout->spacing = 6;
    layout->paddingLeft = layout->paddingRight = layout->paddingTop = layout->paddingBottom = 8;
    // This is the scrolled content and not the scroll view itself: rows created under it are
    // stacked by its ListLayout.
    panel.EffectsScrollView = &list->content->gameObject();
    // Hangs on the scroll view beside the content, so the list layout does not treat it as a row.
    Text* none = Label(list->gameObject(), "NoEffectsText", content.texts.noEffects, {0, 0},
                       {kWindowSize.x - kListLeft - kListRight, 80}, 18, kDim, TextAlign::Center);
    none->raycastTarget = false;
    panel.NoEffectsText = none;
}

// Builds the treatment chooser as a child of the canvas root. It must be created after the health
// window to lie over it, since later siblings are drawn on top.
HealingScrollPanel* BuildHealingPanel(GameObject& root, HealthPanel& panel,
                                      const HealthContent& content) {
    Image* shade = CreateImage(root, "HealingPanel", {}, kShade);
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    auto* healing = holder.AddComponent<HealingScrollPanel>();
    healing->healthPanel = &panel;
    healing->window = &holder;
    healing->CanTreat = Color::FromBytes(content.CanTreat.r, content.CanTreat.g, content.CanTreat.b,
                                         content.CanTreat.a);
    healing->CanNotTreat = Color::FromBytes(content.CanNotTreat.r, content.CanNotTreat.g,
                                            content.CanNotTreat.b, content.CanNotTreat.a);
    // The window's panel is translucent: over the health window it needs a
    // solid backing, or the rows beneath show through.
    Image* backing = CreateImage(holder, "Backing", "ui_white", kHealingBacking);
    backing->raycastTarget = false;
    // The backing is 752 × 422, 4 units short of the window on each side, so it does not show
    // around the window's edges.
    backing->rectTransform()->SetFixedSize({0.5f, 0.5f}, kHealingSize - Vec2{8, 8});
    Button* close = nullptr;
    GameObject& window = Window(holder, "Window", content.texts.healingTitle, kHealingSize, &close);
    // The listener holds an ObjectRef and not the bare pointer, so a click after the chooser is
    // gone does nothing.
    ObjectRef<HealingScrollPanel> self(healing);
    close->onClick.AddListener([self] {
        if (self) self->ClearAllAndClose();
    });
    // The window's title line names the effect being treated.
    for (GameObject* child : window.children())
        if (child->name == "Header")
            for (GameObject* line : child->children())
                if (Text* title = line->GetComponent<Text>()) healing->TitleText = title;
    RectTransform* rows = CreateWidget(window, "TreatingScrollBarTransform");
    Place(rows, {16, kHealingListTop},
          {kHealingSize.x - 32, kHealingSize.y - kHealingListTop - 16});
    auto* layout = rows->gameObject().AddComponent<ListLayout>();
    layout->spacing = 8;
    layout->fitContent = false;
    healing->TreatingScrollBarTransform = &rows->gameObject();
    Text* none =
        Label(window, "NoOptionsText", content.texts.noTreatment, {16, kHealingListTop + 20},
              {kHealingSize.x - 32, 40}, 18, kDim, TextAlign::Center);
    none->gameObject().SetActive(false);
    healing->NoOptionsText = none;
    // Hidden only once everything is built and linked; it starts closed.
    holder.SetActive(false);
    return healing;
}

}  // namespace

void HealthPanel::OnOpened() {
    ShowWeight(weightTrend_);
    UpdateHPInSlider();
    RefreshEffectList();
}

// The chooser is not a child of the health window, so hiding the window would leave it on the
// screen.
void HealthPanel::OnClosing() {
    if (HealingScrollPanel* healing = HealingScrollBar.Get(); healing && healing->isOpen())
        healing->ClearAllAndClose();
}

// The component sits on the canvas root and not on the holder that is hidden, so the key is still
// read while the window is closed and can open it.
void HealthPanel::Update() {
    if (engine().input().GetKeyDown(Key::H)) Toggle();
}

void HealthPanel::ShowWeight(int trend) {
    // Kept so that OnOpened can show the same trend again with the current weight.
    weightTrend_ = trend;
    if (IncreaceWeight) IncreaceWeight->SetActive(trend > 0);
    if (StableWeight) StableWeight->SetActive(trend == 0);
    if (DecreaseWeight) DecreaseWeight->SetActive(trend < 0);
    if (Text* text = WeightText.Get()) {
        // The two branches differ in value category, so the conditional yields a temporary and the
        // reference extends its life. The default text therefore lasts through the formatting
        // below.
        const std::string& format = content ? content->texts.weight : HealthTexts{}.weight;
        // The text comes from the content at run time, so fmt cannot check it while compiling: a
        // malformed pattern, or one asking for more than one argument, throws here.
        text->text = fmt::format(fmt::runtime(format), FormatRounded(Player::PlayerWeight, 1));
    }
}

void HealthPanel::RefreshEffectList() {
    if (Text* none = NoEffectsText.Get()) none->gameObject().SetActive(EffectCount() == 0);
}

// Creates the widgets with empty texts and stores them in `effect`, which fills them in. Without a
// built screen it returns early and leaves the effect's references untouched. The columns are
// fixed: icon to 72, texts 84 to 294, bleeding and infection icons 300 to 330, description 340 to
// 530, and the rest is left to the button.
void HealthPanel::CreateEffectRow(HealthEffectPanel& effect) {
    GameObject* list = EffectsScrollView.Get();
    if (!list) return;
    Image* background = CreateImage(*list, "HealthEffectPanel", "ui_panel_light");
    background->type = Image::Type::Sliced;
    background->rectTransform()->sizeDelta = {0, kRowHeight};
    GameObject& row = background->gameObject();
    effect.row = &row;

    Image* frame = CreateImage(row, "IconFrame", "ui_slot_empty");
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    Place(frame->rectTransform(), {10, 10}, {62, 62});
    Image* icon = CreateImage(frame->gameObject(), "EffectIcon");
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    // An inset of 9 on each side leaves the icon 44 of the frame's 62 units.
    icon->rectTransform()->StretchToParent(9, 9, 9, 9);
    effect.EffectIcon = icon;

    effect.NameText = Label(row, "NameText", "", {84, 8}, {210, 26}, 19, kLight);
    effect.NameText->bold = true;
    effect.BodyPartText = Label(row, "BodyPartText", "", {84, 34}, {210, 20}, 15, kWarm);
    effect.TimeToRecover = Label(row, "TimeToRecover", "", {84, 54}, {210, 20}, 15, kDim);
    Text* description = CreateText(row, "DescriptionText", "", 14);
    Place(description->rectTransform(), {340, 8}, {190, 66});
    description->color = kDim;
    description->align = TextAlign::Left;
    description->valign = TextVAlign::Top;
    description->wrap = true;
    description->raycastTarget = false;
    effect.DescriptionText = description;

    Image* bleeding = CreateImage(row, "BleedingImage", "ui_icon_bleeding");
    bleeding->raycastTarget = false;
    bleeding->preserveAspect = true;
    Place(bleeding->rectTransform(), {300, 10}, {30, 30});
    effect.BleedingImage = bleeding;
    Image* infection = CreateImage(row, "InfectionImage", "ui_icon_infection");
    infection->raycastTarget = false;
    infection->preserveAspect = true;
    Place(infection->rectTransform(), {300, 44}, {30, 30});
    effect.InfectionImage = infection;

    const std::string& caption = content ? content->texts.treat : HealthTexts{}.treat;
    Button* treat = SkinnedButton(row, "TreatButton", caption, "ui_button_green");
    treat->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 0.5f}, {130, 46}, {-14, 0});
    // A bare pointer is enough only because of the row check in the listener; the effect must not
    // be destroyed while its row stays.
    HealthEffectPanel* raw = &effect;
    // The row can still exist after its destruction was requested, so the listener tests for both
    // cases.
    ObjectRef<GameObject> alive(&row);
    treat->onClick.AddListener([alive, raw] {
        // The row goes with its effect, so a live row means a live effect.
        if (alive && !alive->IsDestroyRequested()) raw->TreatFromMainButton();
    });
}

HealthPanel* CreateHealthScreen(Scene& scene, const HealthContent& content) {
    Canvas* canvas = CreateCanvas(scene, "HealthCanvas");
    // Over the HUD, with the other game windows.
    canvas->sortOrder = 10;
    GameObject& root = canvas->gameObject();
    auto* panel = root.AddComponent<HealthPanel>();
    // Must come before BuildFigure, which walks the panel's body parts and would find none to
    // link.
    panel->SetContent(content);

    // The blood vignette lies under the windows, over the world.
    Image* vignette = CreateImage(root, "BloodVignette", "ui_vignette", {1, 0, 0, 0});
    vignette->rectTransform()->StretchToParent();
    vignette->raycastTarget = false;
    vignette->gameObject().SetActive(false);
    panel->BloodVignette = vignette;

    Image* shade = CreateImage(root, "HealthPanel", {}, kShade);
    shade->rectTransform()->StretchToParent();
    GameObject& holder = shade->gameObject();
    panel->window = &holder;
    Button* close = nullptr;
    GameObject& window = Window(holder, "Window", content.texts.title, kWindowSize, &close);
    ObjectRef<HealthPanel> self(panel);
    close->onClick.AddListener([self] {
        if (self) self->Close();
    });
    BuildFigure(window, *panel, content);
    BuildInfo(window, *panel, content);
    BuildEffectList(window, *panel, content);
    panel->HealingScrollBar = BuildHealingPanel(root, *panel, content);
    // Sets a first state with the stable icon alone; until then all three weight icons lie on top
    // of each other.
    panel->ShowWeight(0);
    panel->RefreshEffectList();
    holder.SetActive(false);
    return panel;
}

// The button takes the same Toggle path as the H key. It belongs to the HUD, so it refers to the
// panel through an ObjectRef and does nothing once the panel is gone.
void CreateHealthHudButton(GameHud& hud, HealthPanel& panel) {
    Button* button = hud.AddWindowButton("HealthButton", "ui_icon_health");
    ObjectRef<HealthPanel> target(&panel);
    button->onClick.AddListener([target] {
        if (HealthPanel* p = target.Get()) p->Toggle();
    });
}

}  // namespace dw
