/*
 * Builds the HUD's panel of need bars and keeps each bar in step with the player. CreateHudBars
 * walks the kBars table, and BuildBar turns each entry into a row with two components: a NeedBar
 * that copies one need into the slider, and a StatBar that holds the trend arrows. The sliders
 * follow the needs on every update, while the trends are refreshed only through UpdateNeedsTrends
 * and UpdateHealthTrend. Both components sit on the same row object, which is how Refresh gets
 * from a StatBar to its NeedBar.
 */
#include "game/ui/HudBars.h"

#include <cmath>

#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiFactory.h"
#include "game/player/Player.h"
#include "game/ui/GameHud.h"
#include "game/ui/StatBar.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

constexpr Color kPanel{0.05f, 0.06f, 0.07f, 0.55f};
constexpr float kRowHeight = 28;
constexpr Vec2 kBarSize{176, 16};
constexpr float kBarLeft = 44;
/// Pulses a second while a need is low.
constexpr float kWarningPulsesPerSecond = 1.6f;

// `need` is a pointer to member, so one NeedBar::Sync serves every bar and the table alone decides
// which need a row shows.
struct BarLook {
    const char* name;
    StatBarValue PlayerNeeds::*need;
    const char* fill;
    const char* icon;
};

// The order sets the rows from top to bottom and must match `slots` in CreateHudBars, which pairs
// the two by index.
constexpr BarLook kBars[] = {
    {"HpSlider", &PlayerNeeds::HpSlider, "ui_bar_fill_health", "ui_icon_health"},
    {"HungerSlider", &PlayerNeeds::HungerSlider, "ui_bar_fill_hunger", "ui_icon_eat"},
    {"ThirstSlider", &PlayerNeeds::ThirstSlider, "ui_bar_fill_thirst", "ui_icon_drink"},
    {"TirednessSlider", &PlayerNeeds::TirednessSlider, "ui_bar_fill_tiredness", "ui_icon_sleep"},
    {"EnduranceSlider", &PlayerNeeds::EnduranceSlider, "ui_bar_fill_endurance",
     "ui_icon_endurance"},
};

GameObject* Arrow(GameObject& row, const char* name, const char* sprite) {
    Image* arrow = CreateImage(row, name, sprite);
    arrow->raycastTarget = false;
    arrow->preserveAspect = true;
    // x is 44 + 176 + 6 = 226, just right of the bar. All the arrows of a row share this spot and
    // start hidden.
    skin::Place(arrow->rectTransform(), {kBarLeft + kBarSize.x + 6, 3}, {22, 22});
    arrow->gameObject().SetActive(false);
    return &arrow->gameObject();
}

StatBar* BuildBar(GameObject& panel, const BarLook& look, int index, Player& player) {
    RectTransform* rowRect = CreateWidget(panel, look.name);
    skin::Place(rowRect, {8, 8 + index * kRowHeight}, {kBarLeft + kBarSize.x + 32, kRowHeight});
    GameObject& row = rowRect->gameObject();

    Image* icon = CreateImage(row, "Icon", look.icon);
    icon->raycastTarget = false;
    icon->preserveAspect = true;
    skin::Place(icon->rectTransform(), {6, 2}, {24, 24});

    Image* fill =
        skin::Bar(row, "Bar", {kBarLeft, (kRowHeight - kBarSize.y) / 2}, kBarSize, look.fill);
    // skin::Bar returns the fill; the slider belongs on its parent, the bar's background.
    GameObject& back = *fill->gameObject().parent();
    auto* slider = back.AddComponent<Slider>();
    slider->fillRect = fill->rectTransform();
    slider->SetInteractable(false);

    auto* view = row.AddComponent<NeedBar>();
    view->player = &player;
    view->need = look.need;
    view->slider = slider;
    view->fill = fill;
    view->icon = icon;
    // The slider holds the need's value before the trend takes it as its start.
    view->Sync();

    auto* bar = row.AddComponent<StatBar>();
    bar->Slider = slider;
    bar->LowTrendDown = Arrow(row, "LowTrendDown", "ui_trend_down_low");
    bar->MediumTrendDown = Arrow(row, "MediumTrendDown", "ui_trend_down_medium");
    bar->HighTrendDown = Arrow(row, "HighTrendDown", "ui_trend_down_high");
    bar->LowTrendUp = Arrow(row, "LowTrendUp", "ui_trend_up_low");
    bar->MediumTrendUp = Arrow(row, "MediumTrendUp", "ui_trend_up_medium");
    bar->HighTrendUp = Arrow(row, "HighTrendUp", "ui_trend_up_high");
    return bar;
}

void Refresh(const ObjectRef<StatBar>& bar) {
    if (StatBar* b = bar.Get()) {
        // Read the need as it is now, not as the last frame left it.
        if (auto* view = b->gameObject().GetComponent<NeedBar>()) view->Sync();
        b->StatBarUpdate();
    }
}

}  // namespace

void NeedBar::Sync() {
    const Player* p = player.Get();
    dw::Slider* s = slider.Get();
    // An unbound bar, or one whose player or slider is gone, keeps its last look.
    if (!p || !s || !need) return;
    const StatBarValue& v = p->needs.*need;
    // The range goes in before the value, so the value is set against the bounds it belongs to.
    if (s->minValue() != v.minValue || s->maxValue() != v.maxValue)
        s->SetRange(v.minValue, v.maxValue);
    s->SetValueWithoutNotify(v.value);

    float pulse = 0.0f;
    if (v.LowVal) {
        // Unscaled time keeps the pulse rate independent of the game's time scale. The sine is
        // shifted into 0 to 1, so the fill swings between plain white and the full warning colour;
        // without LowVal the pulse stays 0 and the fill white.
        const float t = engine().time().unscaledTime * kWarningPulsesPerSecond;
        pulse = 0.5f + 0.5f * std::sin(t * 6.2831853f);
    }
    if (Image* f = fill.Get()) f->color = Color::Lerp(Color::White(), skin::kWarning, pulse);
    if (Image* i = icon.Get()) i->color = v.LowVal ? skin::kWarning : Color::White();
}

void HudBars::UpdateNeedsTrends() {
    // Health is left out because UpdateHealthTrend refreshes it on its own schedule.
    for (const auto* bar : {&HungerSlider, &ThirstSlider, &TirednessSlider, &EnduranceSlider})
        Refresh(*bar);
}

void HudBars::UpdateHealthTrend() {
    Refresh(HpSlider);
}

HudBars* CreateHudBars(GameHud& hud, Player& player) {
    Image* panel = CreateImage(hud.gameObject(), "StatBarsPanel", "ui_panel", kPanel);
    panel->type = Image::Type::Sliced;
    panel->raycastTarget = false;
    // Five rows give 16 + 28 × 5 = 156: 8 units of margin above the first row and 8 below the
    // last.
    const float height = 16 + kRowHeight * static_cast<float>(std::size(kBars));
    panel->rectTransform()->SetFixedSize({0, 0}, {kBarLeft + kBarSize.x + 44, height}, {12, 12});
    GameObject& p = panel->gameObject();

    auto* bars = p.AddComponent<HudBars>();
    ObjectRef<StatBar>* slots[] = {&bars->HpSlider, &bars->HungerSlider, &bars->ThirstSlider,
                                   &bars->TirednessSlider, &bars->EnduranceSlider};
    for (int i = 0; i < static_cast<int>(std::size(kBars)); ++i)
        *slots[i] = BuildBar(p, kBars[i], i, player);
    return bars;
}

}  // namespace dw
