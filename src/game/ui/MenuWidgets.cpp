/*
 * Builds the form rows, buttons and headings of the menu pages and gives them the game's sprites,
 * colours and sizes. The builders create a plain control under the given parent, place it by its
 * top-left corner, restyle the parts that the factory made and return it, so that the caller can
 * add listeners. Slider and dropdown rows both start their control at ControlLeft, which keeps the
 * controls in line down a column. Nothing is remembered between calls.
 */
#include "game/ui/MenuWidgets.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiSkin.h"

namespace dw::menu {

namespace {

using namespace skin;

constexpr float kCaptionShare = 0.42f;
constexpr float kValueWidth = 70;
constexpr float kFontSize = 17;
constexpr float kCheckBoxSize = 30, kCheckLabelGap = 10;

/// The control's part of a row: right of the caption.
float ControlLeft(float width) {
    return width * kCaptionShare;
}

}  // namespace

Slider* SliderRow(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                  float width, float min, float max, bool whole, Text** valueText) {
    RectTransform* row = CreateWidget(parent, name);
    Place(row, at, {width, kRowHeight});
    GameObject& go = row->gameObject();
    Label(go, "Caption", caption, {0, 0}, {ControlLeft(width), kRowHeight}, kFontSize);
    // The track gets what is left between caption and value text, less a gap of 8: a row 370 wide
    // gives 370 - 155.4 - 70 - 8 = 136.6, so the track ends at 292 and the value starts at 300. A
    // row narrower than about 135 would make this negative.
    const float trackWidth = width - ControlLeft(width) - kValueWidth - 8;
    Slider* slider = CreateSlider(go, "Slider", min, max, min);
    slider->SetWholeNumbers(whole);
    auto* track = slider->gameObject().GetComponent<Image>();
    track->sprite = "ui_bar_bg";
    track->type = Image::Type::Sliced;
    Place(track->rectTransform(), {ControlLeft(width), 13}, {trackWidth, 14});
    if (auto* fill = slider->fillRect->gameObject().GetComponent<Image>()) {
        fill->sprite = "ui_bar_fill_xp";
        fill->type = Image::Type::Sliced;
    }
    if (auto* handle = slider->handleRect->gameObject().GetComponent<Image>()) {
        handle->sprite = "ui_circle";
        handle->color = kWarm;
        slider->handleRect->sizeDelta = {24, 14};
    }
    // The value text starts empty and nothing here ties it to the slider, so the caller has to
    // keep it current through valueText. A caller that does not want it may pass null.
    Text* value = Label(go, "Value", "", {width - kValueWidth, 0}, {kValueWidth, kRowHeight},
                        kFontSize, kWarm, TextAlign::Right);
    if (valueText) *valueText = value;
    return slider;
}

Dropdown* DropdownRow(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                      float width, std::vector<std::string> options) {
    RectTransform* row = CreateWidget(parent, name);
    Place(row, at, {width, kRowHeight});
    GameObject& go = row->gameObject();
    Label(go, "Caption", caption, {0, 0}, {ControlLeft(width), kRowHeight}, kFontSize);
    Dropdown* dropdown = CreateDropdown(go, "Dropdown", std::move(options));
    auto* box = dropdown->gameObject().GetComponent<Image>();
    box->sprite = "ui_button_normal";
    box->type = Image::Type::Sliced;
    // An offset of 3 centres the box, 34 tall, in the row of 40.
    Place(box->rectTransform(), {ControlLeft(width), 3}, {width - ControlLeft(width), 34});
    if (Text* text = dropdown->captionText.Get()) {
        text->color = kLight;
        text->fontSize = kFontSize;
    }
    dropdown->style.listSprite = "ui_panel";
    dropdown->style.itemSprite = "ui_button_normal";
    dropdown->style.itemHeight = 34;
    dropdown->style.touchItemHeight = 56;
    dropdown->style.fontSize = kFontSize;
    dropdown->style.textColor = kLight;
    return dropdown;
}

Toggle* CheckRow(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                 float width) {
    // The toggle itself is the row here and carries the name, while slider and dropdown rows put
    // their control in a child of a widget with that name.
    Toggle* toggle = CreateToggle(parent, name, caption);
    Place(toggle->gameObject().GetComponent<RectTransform>(), at, {width, kRowHeight});
    if (auto* box = toggle->gameObject().FindChild("Background")) {
        if (auto* image = box->GetComponent<Image>()) {
            image->sprite = "ui_slot_empty";
            image->type = Image::Type::Sliced;
        }
        // Pivot and anchor are the box's left edge: it starts at the row's start.
        box->GetComponent<RectTransform>()->SetFixedSize({0, 0.5f}, {kCheckBoxSize, kCheckBoxSize});
    }
    if (Graphic* check = toggle->graphic.Get()) {
        if (auto* image = dynamic_cast<Image*>(check)) {
            image->sprite = "ui_icon_approve";
            image->preserveAspect = true;
            image->color = kGood;
        }
    }
    if (auto* label = toggle->gameObject().GetComponentInChildren<Text>()) {
        label->color = kLight;
        label->fontSize = kFontSize;
        // The label starts at 40: the box's 30 and the gap of 10.
        label->rectTransform()->StretchToParent(kCheckBoxSize + kCheckLabelGap, 0, 0, 0);
    }
    return toggle;
}

Button* MenuButton(GameObject& parent, const char* name, const std::string& caption, Vec2 at,
                   Vec2 size, const char* sprite) {
    Button* button = SkinnedButton(parent, name, caption, sprite);
    Place(button->gameObject().GetComponent<RectTransform>(), at, size);
    // The caption size follows the button's height: 58 gives 24, and 38 gives 18.
    if (auto* text = button->gameObject().GetComponentInChildren<Text>())
        text->fontSize = size.y >= 50 ? 24 : 18;
    return button;
}

Text* Heading(GameObject& parent, const char* name, const std::string& text, Vec2 at, float width) {
    Text* heading = Label(parent, name, text, at, {width, 28}, 20, kWarm);
    heading->bold = true;
    return heading;
}

}  // namespace dw::menu
