/*
 * Keeps a selected index in step with its caption and builds the option list on demand. Show
 * creates a separate popup canvas holding a click catcher and a scroll view with one button per
 * option, and remembers its root in list_, which also serves as the open flag. Picking an item
 * goes through SetValue and then Hide; clicking the catcher, disabling or destroying the dropdown
 * goes straight to Hide.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"

namespace dw {

namespace {

// The full-screen catcher behind an open list: a click on it closes the list.
class DropdownBlocker : public Component, public IPointerClickHandler {
public:
    // The catcher lives in the popup, not under the dropdown, so it looks the dropdown up through
    // a reference that can come back null.
    ObjectRef<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* d = owner.Get()) d->Hide();
    }
    const char* TypeName() const override { return "DropdownBlocker"; }
};

Canvas* RootCanvasOf(const GameObject& go) {
    Canvas* found = nullptr;
    // Keeps overwriting the result on the way up, so the outermost canvas wins over nested ones.
    for (const GameObject* g = &go; g; g = g->parent())
        if (Canvas* c = g->GetComponent<Canvas>()) found = c;
    return found;
}

}  // namespace

int Dropdown::Clamped(int v) const {
    if (options.empty()) return 0;
    return std::clamp(v, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::Set(int v, bool notify) {
    v = Clamped(v);
    // An unchanged index raises no event, but the caption is still refreshed because the option
    // texts may have been edited.
    if (v == value_) {
        RefreshShownValue();
        return;
    }
    // Stored before the event is raised, so listeners that call value() see the new index.
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::AddOptions(const std::vector<std::string>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::ClearOptions() {
    options.clear();
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
    // The options can be edited directly, so the index is clamped before it is used: index 5 with
    // three options left becomes 2.
    value_ = Clamped(value_);
    if (Text* caption = captionText.Get())
        caption->text = options.empty() ? std::string() : options[value_];
}

void Dropdown::OnPointerClick(PointerEventData& data) {
    if (data.button != MouseButton::Left || !IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show(data.pointerId != kMousePointerId);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::Show(bool byFinger) {
    if (isExpanded() || options.empty() || !isActiveAndEnabled() || !IsInteractable()) return;
    Canvas* rootCanvas = RootCanvasOf(gameObject());
    RectTransform* self = gameObject().GetComponent<RectTransform>();
    if (!rootCanvas || !self) {
        engine().log().Errorf("Dropdown '{}' is not on a canvas; its list cannot open",
                              gameObject().name);
        return;
    }

    GameObject* popup = scene().CreateGameObject("Dropdown List");
    Canvas* canvas = popup->AddComponent<Canvas>();
    // Matching scaling settings give the popup the same units as the dropdown's root canvas, so
    // item and font sizes keep their proportions.
    canvas->CopyScalingFrom(*rootCanvas);
    canvas->sortOrder = kPopupSortOrder;

    Image* blocker = CreateImage(*popup, "Blocker", {}, Color::Clear());
    blocker->rectTransform()->StretchToParent();
    blocker->gameObject().AddComponent<DropdownBlocker>()->owner = this;

    // Place the list under the dropdown, in the popup canvas' units.
    const float scale = canvas->scaleFactor();
    const Rect at = self->screenRect();
    const int count = static_cast<int>(options.size());
    // The early return on empty options guarantees count is at least 1, which std::clamp needs for
    // a valid range.
    const int visible = std::clamp(style.maxVisibleItems, 1, count);
    const float rowHeight =
        byFinger && style.touchItemHeight > 0 ? style.touchItemHeight : style.itemHeight;
    const float height = visible * rowHeight;
    // Screen pixels are divided by the scale to get canvas units. The list moves above only if it
    // overflows the bottom and fits above. With a dropdown from 564 to 600, a height of 216 and a
    // canvas 720 high, 816 overflows, so top becomes 348.
    float top = at.yMax() / scale;
    if (top + height > canvas->RootLayout().rect.h && at.y / scale >= height)
        top = at.y / scale - height;

    ScrollView* view = CreateScrollView(*popup, "List");
    RectTransform* viewRect = view->gameObject().GetComponent<RectTransform>();
    viewRect->SetFixedSize({0, 0}, {at.w / scale, height}, {at.x / scale, top});
    Image* background = view->gameObject().GetComponent<Image>();
    background->color = style.listColor;
    background->sprite = style.listSprite;

    GameObject& content = view->content->gameObject();
    for (int i = 0; i < count; ++i) {
        Button* item = CreateButton(content, "Item " + std::to_string(i), options[i]);
        item->gameObject().GetComponent<RectTransform>()->sizeDelta.y = rowHeight;
        Image* image = item->gameObject().GetComponent<Image>();
        image->color = i == value_ ? style.selectedItemColor : style.itemColor;
        image->sprite = style.itemSprite;
        if (Text* label = item->gameObject().GetComponentInChildren<Text>()) {
            label->fontSize = style.fontSize;
            label->color = style.textColor;
            label->align = TextAlign::Left;
            label->rectTransform()->StretchToParent(10, 0, 10, 0);
        }
        // Captures a reference instead of `this`, so a click finds null rather than a dangling
        // pointer once the dropdown is gone.
        ObjectRef<Dropdown> owner(this);
        item->onClick.AddListener([owner, i] {
            if (Dropdown* d = owner.Get()) {
                d->SetValue(i);
                d->Hide();
            }
        });
    }
    content.GetComponent<ListLayout>()->Arrange();
    // Scrolls towards the current option, as a fraction of the rows that do not fit: 10 options
    // with 6 visible and index 2 give 2 / 4 = 0.5.
    if (count > visible)
        view->SetNormalizedPosition({0, static_cast<float>(value_) / (count - visible)});
    list_ = popup;
}

void Dropdown::Hide() {
    GameObject* popup = list_.Get();
    // Cleared before the popup is deactivated, so isExpanded() is already false and a nested Hide
    // returns early.
    list_ = nullptr;
    if (!popup) return;
    popup->SetActive(false);  // no more events this frame; destroyed at its end
    popup->scene().Destroy(popup);
}

}  // namespace dw
