#include "engine/ui/UiFactory.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace dw {

namespace {

constexpr Color kDarkText{0.1f, 0.1f, 0.1f, 1.0f};

}  // namespace

Canvas* CreateCanvas(Scene& scene, std::string name, Vec2 referenceResolution,
                     float matchWidthOrHeight) {
    GameObject* go = scene.CreateGameObject(std::move(name));
    go->AddComponent<RectTransform>();
    Canvas* canvas = go->AddComponent<Canvas>();
    canvas->referenceResolution = referenceResolution;
    canvas->matchWidthOrHeight = matchWidthOrHeight;
    return canvas;
}

RectTransform* CreateWidget(GameObject& parent, std::string name) {
    GameObject* go = parent.scene().CreateGameObject(std::move(name), &parent);
    return go->AddComponent<RectTransform>();
}

Image* CreateImage(GameObject& parent, std::string name, std::string sprite, Color color) {
    RectTransform* rt = CreateWidget(parent, std::move(name));
    Image* image = rt->gameObject().AddComponent<Image>();
    image->sprite = std::move(sprite);
    image->color = color;
    return image;
}

Text* CreateText(GameObject& parent, std::string name, std::string text, float fontSize) {
    RectTransform* rt = CreateWidget(parent, std::move(name));
    rt->sizeDelta = {160, 30};
    Text* label = rt->gameObject().AddComponent<Text>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->align = TextAlign::Center;
    label->valign = TextVAlign::Middle;
    label->color = kDarkText;
    return label;
}

Button* CreateButton(GameObject& parent, std::string name, std::string label) {
    Image* background = CreateImage(parent, std::move(name));
    background->rectTransform()->sizeDelta = {160, 40};
    GameObject& go = background->gameObject();
    Button* button = go.AddComponent<Button>();
    Text* text = CreateText(go, "Label", std::move(label));
    text->rectTransform()->StretchToParent();
    return button;
}

Slider* CreateSlider(GameObject& parent, std::string name, float minValue, float maxValue,
                     float value) {
    Image* background = CreateImage(parent, std::move(name), {}, Color(0.3f, 0.3f, 0.3f, 1.0f));
    background->rectTransform()->sizeDelta = {200, 20};
    GameObject& go = background->gameObject();
    Slider* slider = go.AddComponent<Slider>();

    RectTransform* fillArea = CreateWidget(go, "Fill Area");
    fillArea->StretchToParent();
    Image* fill = CreateImage(fillArea->gameObject(), "Fill", {}, Color(0.85f, 0.85f, 0.85f, 1.0f));
    fill->raycastTarget = false;
    RectTransform* fillRect = fill->rectTransform();
    fillRect->anchorMin = {0, 0};
    fillRect->anchorMax = {0, 1};
    fillRect->sizeDelta = {0, 0};

    // The handle's centre travels between half a handle from each end.
    RectTransform* handleArea = CreateWidget(go, "Handle Slide Area");
    handleArea->StretchToParent(10, 0, 10, 0);
    Image* handle = CreateImage(handleArea->gameObject(), "Handle");
    RectTransform* handleRect = handle->rectTransform();
    handleRect->anchorMin = {0, 0};
    handleRect->anchorMax = {0, 1};
    handleRect->sizeDelta = {20, 8};

    slider->fillRect = fillRect;
    slider->handleRect = handleRect;
    slider->targetGraphic = handle;
    slider->SetRange(minValue, maxValue);
    slider->SetValueWithoutNotify(value);
    slider->UpdateVisuals();
    return slider;
}

Toggle* CreateToggle(GameObject& parent, std::string name, std::string label, bool isOn) {
    // A clear image over the whole row makes the label clickable too.
    Image* row = CreateImage(parent, std::move(name), {}, Color::Clear());
    row->rectTransform()->sizeDelta = {160, 24};
    GameObject& go = row->gameObject();
    Toggle* toggle = go.AddComponent<Toggle>();

    Image* box = CreateImage(go, "Background");
    box->rectTransform()->SetFixedSize({0, 0.5f}, {20, 20});
    Image* check = CreateImage(box->gameObject(), "Checkmark", {}, kDarkText);
    check->rectTransform()->StretchToParent(4, 4, 4, 4);
    check->raycastTarget = false;
    Text* text = CreateText(go, "Label", std::move(label));
    text->rectTransform()->StretchToParent(28, 0, 0, 0);
    text->align = TextAlign::Left;

    toggle->targetGraphic = box;
    toggle->graphic = check;
    toggle->SetIsOnWithoutNotify(isOn);
    check->SetEnabled(isOn);
    return toggle;
}

Dropdown* CreateDropdown(GameObject& parent, std::string name, std::vector<std::string> options) {
    Image* background = CreateImage(parent, std::move(name));
    background->rectTransform()->sizeDelta = {200, 36};
    GameObject& go = background->gameObject();
    Dropdown* dropdown = go.AddComponent<Dropdown>();
    Text* caption = CreateText(go, "Label", {});
    caption->rectTransform()->StretchToParent(10, 0, 30, 0);
    caption->align = TextAlign::Left;
    Text* arrow = CreateText(go, "Arrow", "\u25BC", 14.0f);
    arrow->rectTransform()->SetFixedSize({1, 0.5f}, {30, 36});
    dropdown->captionText = caption;
    dropdown->options = std::move(options);
    dropdown->RefreshShownValue();
    return dropdown;
}

ScrollView* CreateScrollView(GameObject& parent, std::string name) {
    Image* background = CreateImage(parent, std::move(name), {}, Color(0.2f, 0.2f, 0.2f, 0.9f));
    background->rectTransform()->sizeDelta = {300, 200};
    GameObject& go = background->gameObject();
    ScrollView* view = go.AddComponent<ScrollView>();

    RectTransform* viewport = CreateWidget(go, "Viewport");
    viewport->StretchToParent();
    viewport->gameObject().AddComponent<RectMask>();
    RectTransform* content = CreateWidget(viewport->gameObject(), "Content");
    content->anchorMin = {0, 0};
    content->anchorMax = {1, 0};
    content->pivot = {0.5f, 0};
    content->sizeDelta = {0, 0};
    content->gameObject().AddComponent<ListLayout>();

    view->viewport = viewport;
    view->content = content;
    return view;
}

Joystick* CreateJoystick(GameObject& parent, std::string name, float radius) {
    Image* area = CreateImage(parent, std::move(name), {}, Color(1, 1, 1, 0.25f));
    area->rectTransform()->sizeDelta = {radius * 2, radius * 2};
    GameObject& go = area->gameObject();
    Joystick* stick = go.AddComponent<Joystick>();
    Image* knob = CreateImage(go, "Handle", {}, Color(1, 1, 1, 0.6f));
    knob->rectTransform()->sizeDelta = {radius, radius};
    knob->raycastTarget = false;
    stick->radius = radius;
    stick->handle = knob->rectTransform();
    return stick;
}

}  // namespace dw
