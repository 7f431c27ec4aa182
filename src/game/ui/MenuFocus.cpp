/*
 * Gives a list of menu entries a keyboard focus. Update turns key presses into Move and Confirm,
 * but only in the one ring that ActiveRing picks for the scene. The focus is an index into
 * `items`, or -1 for none, and Focused checks it again on each call because an entry can be hidden
 * or disabled after it was chosen. One marker frame is created on first use and then moved from
 * entry to entry.
 */
#include "game/ui/MenuFocus.h"

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiFactory.h"

namespace dw {

namespace {
constexpr float kMarkerMargin = 6;
}

bool MenuFocusRing::Usable(std::size_t index) const {
    const Selectable* s = items[index].Get();
    return s && s->gameObject().activeInHierarchy() && s->IsInteractable();
}

void MenuFocusRing::Move(int steps) {
    const int count = static_cast<int>(items.size());
    if (count == 0 || steps == 0) return;
    const int direction = steps > 0 ? 1 : -1;
    int at = focused_;
    // With no focus, starts just outside the list: of three entries, a forward step reaches 0 and
    // a backward step goes from 3 to 2.
    if (at < 0) at = direction > 0 ? -1 : count;
    for (int moved = 0; moved < (steps > 0 ? steps : -steps); ++moved) {
        // At most one lap looking for an entry that can take the focus.
        for (int tries = 0; tries < count; ++tries) {
            // The second modulo is needed because C++ remainders can be negative: from 0 backward
            // with three entries, -1 becomes 2.
            at = ((at + direction) % count + count) % count;
            if (Usable(static_cast<std::size_t>(at))) break;
        }
    }
    // A lap without a usable entry ends on an unusable one, so the focus is dropped.
    focused_ = Usable(static_cast<std::size_t>(at)) ? at : -1;
    ShowMarker();
}

Selectable* MenuFocusRing::Focused() const {
    if (focused_ < 0 || static_cast<std::size_t>(focused_) >= items.size()) return nullptr;
    return Usable(static_cast<std::size_t>(focused_)) ? items[focused_].Get() : nullptr;
}

bool MenuFocusRing::Confirm() {
    Selectable* s = Focused();
    if (!s) return false;
    // Other kinds of Selectable can hold the focus but return false here.
    if (auto* button = dynamic_cast<Button*>(s))
        button->Press();
    else if (auto* toggle = dynamic_cast<Toggle*>(s))
        toggle->SetIsOn(!toggle->isOn());
    else
        return false;
    return true;
}

void MenuFocusRing::ClearFocus() {
    focused_ = -1;
    if (Image* m = marker.Get()) m->gameObject().SetActive(false);
}

void MenuFocusRing::ShowMarker() {
    Selectable* s = Focused();
    if (!s) {
        ClearFocus();
        return;
    }
    if (!marker) {
        Image* frame = CreateImage(gameObject(), "FocusMarker", "ui_slot_highlight");
        frame->type = Image::Type::Sliced;
        // Keeps the frame, which covers the entry, from catching the pointer.
        frame->raycastTarget = false;
        marker = frame;
    }
    // The frame goes on the entry itself, drawn over it.
    GameObject& target = s->gameObject();
    marker->gameObject().SetParent(&target, false);
    marker->gameObject().SetActive(true);
    // Negative insets push the frame 6 units out on each side, so a 100 by 30 entry gets a 112 by
    // 42 frame.
    marker->rectTransform()->StretchToParent(-kMarkerMargin, -kMarkerMargin, -kMarkerMargin,
                                             -kMarkerMargin);
}

void MenuFocusRing::Update() {
    if (ActiveRing(gameObject().scene()) != this) return;
    const Input& input = engine().input();
    // Down and Right in the same frame count as one step.
    if (input.GetKeyDown(Key::Down) || input.GetKeyDown(Key::Right)) Move(1);
    if (input.GetKeyDown(Key::Up) || input.GetKeyDown(Key::Left)) Move(-1);
    if (input.GetKeyDown(Key::Return)) Confirm();
}

MenuFocusRing* ActiveRing(const Scene& scene) {
    MenuFocusRing* best = nullptr;
    // On equal priority the later ring in the search order wins: priorities 0, 5, 5 pick the
    // third.
    for (MenuFocusRing* ring : scene.FindObjectsOfType<MenuFocusRing>())
        if (ring->gameObject().activeInHierarchy() && (!best || ring->priority >= best->priority))
            best = ring;
    return best;
}

}  // namespace dw
