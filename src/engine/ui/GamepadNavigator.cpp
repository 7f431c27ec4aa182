/*
 * Keeps one focused button and moves the focus with the d-pad. Update reads the pad and calls Move
 * and Confirm; Move takes the buttons from Candidates and scores them by distance and direction;
 * LateUpdate fits the marker frame to the focused button or hides it. focused_ may hold a button
 * that has since become unusable, so these methods check it again, through IsCandidate or the
 * candidate list, before using it.
 */
#include "engine/ui/GamepadNavigator.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiFactory.h"

namespace dw {

namespace {

// Above every screen, so the frame is never hidden by what it marks.
constexpr int kNavigatorSortOrder = 1000;
// A candidate off to the side counts this much more than one straight ahead.
constexpr float kSidewaysWeight = 2.0f;

Vec2 CentreOf(const Button& button) {
    const auto* rt = button.gameObject().GetComponent<RectTransform>();
    return rt ? rt->screenRect().Center() : Vec2{};
}

// Scrolls every list holding `button`, innermost first, so that it shows: a
// focus on a row scrolled out of the list would mark nothing the player sees.
void Reveal(Button* button) {
    if (!button) return;
    const auto* rt = button->gameObject().GetComponent<RectTransform>();
    if (!rt) return;
    for (GameObject* go = button->gameObject().parent(); go; go = go->parent())
        if (auto* list = go->GetComponent<ScrollView>()) list->ScrollIntoView(*rt);
}

}  // namespace

void GamepadNavigator::Focus(Button* button) {
    focused_ = button;
    Reveal(button);
}

// Accepts null, so callers can pass focused_.Get() directly. The RectTransform check is what lets
// LateUpdate use that component without testing it.
bool GamepadNavigator::IsCandidate(const Button* button) const {
    return button && button->gameObject().activeInHierarchy() && button->IsInteractable() &&
           button->gameObject().GetComponent<RectTransform>();
}

std::vector<Button*> GamepadNavigator::Candidates() const {
    std::vector<Canvas*> canvases = engine().eventSystem().CanvasesInDrawOrder(scene());
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        // The navigator's own canvas holds the frame, not a screen, so it is passed over.
        if (&(*it)->gameObject() == &gameObject()) continue;
        std::vector<Button*> found;
        for (Button* b : (*it)->gameObject().GetComponentsInChildren<Button>())
            if (IsCandidate(b)) found.push_back(b);
        if (found.empty()) continue;
        // Rows come from exact y values: centres (300, 100), (100, 100) and (50, 200) sort as
        // (100, 100), (300, 100), (50, 200).
        std::stable_sort(found.begin(), found.end(), [](const Button* a, const Button* b) {
            const Vec2 pa = CentreOf(*a), pb = CentreOf(*b);
            return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
        });
        return found;
    }
    return {};
}

bool GamepadNavigator::Move(Vec2 direction) {
    const std::vector<Button*> candidates = Candidates();
    if (candidates.empty()) {
        focused_ = nullptr;
        return false;
    }
    Button* current = focused_.Get();
    // Covers no focus, a disabled button and one on a canvas that a newer window now covers; the
    // direction is ignored then. Past this point current is not null.
    if (std::find(candidates.begin(), candidates.end(), current) == candidates.end()) {
        Focus(candidates.front());
        return true;
    }
    const Vec2 from = CentreOf(*current);
    Button* best = nullptr;
    float bestScore = 0.0f;
    for (Button* b : candidates) {
        if (b == current) continue;
        const Vec2 d = CentreOf(*b) - from;
        // For a unit direction, ahead and sideways are the distances along and across it. Moving
        // right, an offset of (100, 0) scores 100 and (60, 30) scores 60 + 2 * 30 = 120, so the
        // straight one wins although the other is closer.
        const float ahead = d.x * direction.x + d.y * direction.y;
        if (ahead <= 0.0f) continue;
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (!best || score < bestScore) {
            best = b;
            bestScore = score;
        }
    }
    // At the edge the focus stays where it is.
    if (best) Focus(best);
    return true;
}

bool GamepadNavigator::Confirm() {
    Button* button = focused_.Get();
    if (!IsCandidate(button)) return false;
    button->Press();
    return true;
}

bool GamepadNavigator::ClaimsConfirm() const {
    // The frame test covers a button that closed its own window when pressed and so is no longer a
    // candidate.
    return confirmedFrame_ == engine().time().frameCount || IsCandidate(focused_.Get());
}

void GamepadNavigator::Update() {
    const Input& input = engine().input();
    if (input.GetGamepadButtonDown(GamepadButton::DpadUp)) Move({0, -1});
    if (input.GetGamepadButtonDown(GamepadButton::DpadDown)) Move({0, 1});
    if (input.GetGamepadButtonDown(GamepadButton::DpadLeft)) Move({-1, 0});
    if (input.GetGamepadButtonDown(GamepadButton::DpadRight)) Move({1, 0});
    // Runs after the moves, so a d-pad step and A in the same frame press the newly focused
    // button.
    if (input.GetGamepadButtonDown(kConfirmButton) && Confirm())
        confirmedFrame_ = engine().time().frameCount;
    // A click or touch takes over from the pad: the frame goes.
    if (input.GetMouseButtonDown(MouseButton::Left) || input.touchCount() > 0) focused_ = nullptr;
}

void GamepadNavigator::LateUpdate() {
    RectTransform* frame = marker.Get();
    if (!frame) return;
    const Button* button = focused_.Get();
    const bool shown = IsCandidate(button);
    if (frame->gameObject().activeSelf() != shown) frame->gameObject().SetActive(shown);
    if (!shown) return;
    const Canvas* canvas = gameObject().GetComponent<Canvas>();
    const float scale = canvas ? canvas->scaleFactor() : 1.0f;
    // The rect is in screen pixels, sizeDelta in canvas units: 200 pixels at scale 2 give 100 + 8
    // = 108 units, 4 to spare on each side.
    const Rect r = button->gameObject().GetComponent<RectTransform>()->screenRect();
    // A little larger than the button, so its own edge stays visible.
    frame->sizeDelta = {r.w / scale + 8.0f, r.h / scale + 8.0f};
    frame->SetScreenPosition(r.Center());
}

GamepadNavigator* CreateGamepadNavigator(Scene& scene, const char* frameSprite) {
    Canvas* canvas = CreateCanvas(scene, "GamepadFocusCanvas");
    canvas->sortOrder = kNavigatorSortOrder;
    auto* navigator = canvas->gameObject().AddComponent<GamepadNavigator>();
    Image* frame = CreateImage(canvas->gameObject(), "FocusFrame", frameSprite);
    frame->type = Image::Type::Sliced;
    // The frame lies over the button, so it must not catch the pointer meant for the button.
    frame->raycastTarget = false;
    RectTransform* rt = frame->rectTransform();
    rt->anchorMin = rt->anchorMax = {0, 0};
    navigator->marker = rt;
    // Only the frame is hidden; the navigator sits on the canvas object, so it stays active and
    // can show the frame again.
    frame->gameObject().SetActive(false);
    return navigator;
}

}  // namespace dw
