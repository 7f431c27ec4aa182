/*
 * Shows and hides a full-screen black mask and a two-line text box that is the mask's child. The
 * mask starts transparent and its alpha is left for a fade to drive, while the box is switched on
 * and off by its own flag. Because of the nesting, the box can be seen only while the mask is
 * active, so both ShowMask and ShowPanel are needed before the text appears. Each method tests its
 * references first and does nothing, or reports false, when the object is absent.
 */
#include "game/ui/SleepPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/core/ClockText.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {
// Over the windows (10..21), under the death screen.
constexpr int kSortOrder = 30;
// The two labels span this full width and are centred in it. Their rows run from 14 to 58 and from
// 62 to 96, inside the height of 118.
constexpr Vec2 kPanelSize{420, 118};
}  // namespace

// The alpha is cleared before activation, otherwise the mask would reappear at the darkness the
// last fade left it with.
void SleepPanel::ShowMask() {
    if (Image* m = mask.Get()) {
        m->color.a = 0.0f;
        m->gameObject().SetActive(true);
    }
}

// The box vanishes along with its parent, but its own active flag stays as it was. Without
// HidePanel it would come back with the next ShowMask.
void SleepPanel::HideMask() {
    if (Image* m = mask.Get()) m->gameObject().SetActive(false);
}

void SleepPanel::ShowPanel(SleepingQuality quality, int hour) {
    if (Text* text = QualityText.Get()) {
        text->text = SleepingQualityName(quality);
        const Color32 c = ColorOf(quality);
        text->color = Color::FromBytes(c.r, c.g, c.b, c.a);
    }
    if (Text* text = EstimateText.Get()) {
        std::string estimate = kFallingAsleepEstimate;
        // The three characters of "{0}" give way to the number, so hour 7 reads "Estimated
        // daytime: ~7". The placeholder must stay in the constant: replace throws when find
        // returns npos.
        text->text = estimate.replace(estimate.find("{0}"), 3, std::to_string(hour));
    }
    if (GameObject* p = panel.Get()) p->SetActive(true);
}

void SleepPanel::SetEstimate(int hour) {
    if (Text* text = EstimateText.Get()) text->text = FormatSleepEstimate(hour);
}

void SleepPanel::HidePanel() {
    if (GameObject* p = panel.Get()) p->SetActive(false);
}

// Reads the box's own flag, which can be true while the mask above it is hidden.
bool SleepPanel::panelShown() const {
    const GameObject* p = panel.Get();
    return p && p->activeSelf();
}

bool SleepPanel::maskShown() const {
    const Image* m = mask.Get();
    return m && m->gameObject().activeSelf();
}

// Good leaves the switch and shares the final return, so a value outside the enum also gets the
// Good colour.
Color32 SleepPanel::ColorOf(SleepingQuality quality) const {
    switch (quality) {
        case SleepingQuality::VeryBad:
            return VeryBadSleepingQualityColor32;
        case SleepingQuality::Bad:
            return BadSleepingQualityColor32;
        case SleepingQuality::Medium:
            return MediumSleepingQualityColor32;
        case SleepingQuality::Good:
            break;
    }
    return GoodSleepingQualityColor32;
}

SleepPanel* CreateSleepPanel(Scene& scene) {
    Canvas* canvas = CreateCanvas(scene, "SleepCanvas");
    canvas->sortOrder = kSortOrder;
    GameObject& root = canvas->gameObject();
    auto* sleep = root.AddComponent<SleepPanel>();

    // A plain black image (not the vignette's soft edge): the sleeper sees nothing.
    Image* mask = CreateImage(root, "SleepingMask", {}, Color(0, 0, 0, 0));
    mask->rectTransform()->StretchToParent();
    mask->gameObject().SetActive(false);
    sleep->mask = mask;

    Image* frame = CreateImage(mask->gameObject(), "SleepPanel", "ui_panel");
    frame->type = Image::Type::Sliced;
    frame->raycastTarget = false;
    frame->rectTransform()->SetFixedSize({0.5f, 0.5f}, kPanelSize);
    GameObject& box = frame->gameObject();
    sleep->QualityText = skin::Label(box, "QualityText", "", {0, 14}, {kPanelSize.x, 44}, 30,
                                     skin::kLight, TextAlign::Center);
    sleep->QualityText->bold = true;
    sleep->EstimateText = skin::Label(box, "EstimateText", "", {0, 62}, {kPanelSize.x, 34}, 21,
                                      skin::kDim, TextAlign::Center);
    // Hidden separately from the mask, so the screen can darken before any text is shown.
    box.SetActive(false);
    sleep->panel = &box;
    return sleep;
}

}  // namespace dw
