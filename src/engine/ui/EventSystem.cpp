/*
 * Runs each pointer's sample through hover, press, drag, release and scroll, sending events to UI
 * objects along the way. State lives in pointers_, keyed by pointer id: the mouse's entry stays
 * between frames, while a finger's goes once it is up. Samples run one after another, each with
 * its own raycast over the registered canvases. Press picks the click, press and drag targets;
 * UpdateDrag may cancel the click, and Release uses what is left and clears it.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventDispatch.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiRaycaster.h"

namespace dw {

using ui_events::Execute;
using ui_events::ExecuteHierarchy;
using ui_events::FindHandler;

void EventSystem::Process(Scene& scene, const Input& input) {
    std::vector<PointerSample> samples;
    // A finger's tap also comes as a mouse click (a phone's copy of it, or the
    // mouse standing in for a finger): while fingers touch, the mouse waits
    // unless it was pressed first, so one tap presses once and a window it
    // opens is not tapped again by its echo.
    const auto mouse = pointers_.find(kMousePointerId);
    // This is the state left by the previous frame, since no sample has run yet. A mouse left out
    // here keeps its entry as it is: ProcessPointers releases missing fingers, not the mouse.
    const bool mouseHeld = mouse != pointers_.end() && mouse->second.data.pressed;
    if (processMouse && (input.touches().empty() || mouseHeld))
        samples.push_back({kMousePointerId,
                           input.mousePosition(),
                           input.GetMouseButton(MouseButton::Left),
                           input.GetMouseButtonDown(MouseButton::Left),
                           {0.0f, input.mouseWheel()}});
    for (const Touch& t : input.touches()) {
        bool down = t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
        samples.push_back({t.fingerId, t.position, down, t.began, {}});
    }
    ProcessPointers(scene, samples);
}

void EventSystem::ProcessPointers(Scene& scene, const std::vector<PointerSample>& samples) {
    std::vector<PointerSample> all = samples;
    // A finger that vanished without an up (lost focus) is released where it was.
    for (auto& [id, state] : pointers_) {
        bool seen = std::any_of(all.begin(), all.end(),
                                [id](const PointerSample& s) { return s.pointerId == id; });
        // The release is added to the copy, so it takes the same path as a real sample, with a
        // zero delta.
        if (!seen && id != kMousePointerId)
            all.push_back({id, state.data.position, false, false, {}});
    }
    for (const PointerSample& s : all) {
        auto [it, isNew] = pointers_.try_emplace(s.pointerId);
        PointerState& state = it->second;
        if (isNew) {
            state.data.pointerId = s.pointerId;
            state.data.position = s.position;
        }
        // Raycast afresh: an earlier pointer's events may have opened or closed panels.
        ProcessPointer(state, s, Raycast(scene, s.position));
        // The next touch with this id starts fresh, and IsPointerOverUI is already false for this
        // finger after the frame in which it lifts.
        if (s.pointerId != kMousePointerId && !state.data.pressed) pointers_.erase(it);
    }
}

void EventSystem::ProcessPointer(PointerState& state, const PointerSample& s, GameObject* hit) {
    PointerEventData& d = state.data;
    const bool touch = s.pointerId != kMousePointerId;
    // The delta needs the previous position, so it is taken before d.position is overwritten.
    d.delta = s.position - d.position;
    d.position = s.position;
    d.scrollDelta = s.scroll;
    d.pointerCurrentRaycast = hit;

    const bool press = s.pressed || (s.down && !d.pressed);
    // A finger is only over something while it touches the screen.
    if (!touch || s.down || press) UpdateHover(d, hit);
    if (press) {
        // A new press while one is still held ends the old one first; otherwise Press would
        // overwrite its targets and they would get no up event.
        if (d.pressed) Release(state);
        Press(state);
    }
    if (d.pressed) UpdateDrag(state);
    if (!s.down && d.pressed) Release(state);
    // Comes after Release, so up, click and drop are sent before the exit events.
    if (touch && !s.down) UpdateHover(d, nullptr);

    if (s.scroll.x != 0.0f || s.scroll.y != 0.0f)
        ExecuteHierarchy<IScrollHandler>(hit, [&](IScrollHandler& h) { h.OnScroll(d); });
}

void EventSystem::UpdateHover(PointerEventData& d, GameObject* target) {
    GameObject* old = d.pointerEnter.Get();
    if (old == target) return;
    // Objects above both keep the pointer: only the branches below them change.
    GameObject* common = nullptr;
    if (old && target)
        for (GameObject* a = target; a && !common; a = a->parent())
            if (a == old || old->IsChildOf(a)) common = a;
    // For a move from button A to button B in one panel, common is the panel: A gets exit, B gets
    // enter and the panel neither. Exit handlers still see the old pointerEnter, enter handlers
    // the new one. With nothing in common, both loops run up to the root.
    for (GameObject* g = old; g && g != common; g = g->parent())
        Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(d); });
    d.pointerEnter = target;
    for (GameObject* g = target; g && g != common; g = g->parent())
        Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(d); });
}

void EventSystem::Press(PointerState& state) {
    PointerEventData& d = state.data;
    GameObject* hit = d.currentRaycast();
    d.pressed = true;
    d.dragging = false;
    // Reset before OnPointerDown runs, because a handler may switch the threshold off for this
    // press, as Joystick does.
    d.useDragThreshold = true;
    d.pressPosition = d.position;
    d.pointerPressRaycast = hit;
    state.clickTarget = FindHandler<IPointerClickHandler>(hit);
    d.pointerDrag = FindHandler<IDragHandler>(hit);
    GameObject* target = ExecuteHierarchy<IPointerDownHandler>(
        hit, [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    d.pointerPress = target ? target : state.clickTarget.Get();
}

void EventSystem::UpdateDrag(PointerState& state) {
    PointerEventData& d = state.data;
    GameObject* dragged = d.drag();
    if (!dragged) return;
    if (!d.dragging) {
        Vec2 moved = d.position - d.pressPosition;
        // With a threshold of 10, a move of (6, 8) gives 36 + 64 = 100 and starts the drag, while
        // (6, 7) gives 85 and does not.
        if (d.useDragThreshold && moved.LengthSqr() < dragThreshold * dragThreshold) return;
        Execute<IBeginDragHandler>(dragged, [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        d.dragging = true;
        // Once a drag starts, the press can no longer click. A pressed object other than the
        // dragged one gets its up event now, and clearing pointerPress keeps Release from sending
        // it another.
        state.clickTarget = nullptr;
        if (GameObject* pressed = d.press(); pressed && pressed != dragged) {
            Execute<IPointerUpHandler>(pressed, [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.pointerPress = nullptr;
        }
    } else if (d.delta.x == 0.0f && d.delta.y == 0.0f) {
        return;
    }
    Execute<IDragHandler>(dragged, [&](IDragHandler& h) { h.OnDrag(d); });
}

// Flags and targets stay set until the handlers have run, since the handlers receive d. A click
// needs the handler found at the press to be found again under the pointer, and a drop is sent
// before the end of the drag.
void EventSystem::Release(PointerState& state) {
    PointerEventData& d = state.data;
    GameObject* hit = d.currentRaycast();
    Execute<IPointerUpHandler>(d.press(), [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    GameObject* click = state.clickTarget.Get();
    if (!d.dragging && click && FindHandler<IPointerClickHandler>(hit) == click)
        Execute<IPointerClickHandler>(click, [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
    if (d.dragging) {
        ExecuteHierarchy<IDropHandler>(hit, [&](IDropHandler& h) { h.OnDrop(d); });
        Execute<IEndDragHandler>(d.drag(), [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    d.pressed = false;
    d.dragging = false;
    d.pointerPress = nullptr;
    d.pointerDrag = nullptr;
    state.clickTarget = nullptr;
}

void EventSystem::SetUiScale(float scale) {
    // std::clamp would let NaN through, so non-finite values become 1 first; a scale of 3 becomes
    // 2.
    uiScale_ = std::isfinite(scale) ? std::clamp(scale, 0.5f, 2.0f) : 1.0f;
}

void EventSystem::SetScreen(Vec2 sizePixels, float dpiFactor) {
    screenSize_ = sizePixels;
    dpiFactor_ = (std::isfinite(dpiFactor) && dpiFactor > 0.0f) ? dpiFactor : 1.0f;
}

bool EventSystem::IsPointerOverUI(int pointerId) const {
    const PointerEventData* d = pointer(pointerId);
    // The second part keeps a press that began on a widget with the UI after the pointer slides
    // off it.
    return d && (d->pointerCurrentRaycast || (d->pressed && d->pointerPressRaycast));
}

bool EventSystem::IsAnyPointerOverUI() const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [this](const auto& entry) { return IsPointerOverUI(entry.first); });
}

GameObject* EventSystem::Raycast(const Scene& scene, Vec2 screenPoint) const {
    return RaycastUi(CanvasesInDrawOrder(scene), screenPoint);
}

// The result points into pointers_, so don't keep it across frames: a finger's entry is erased on
// release.
const PointerEventData* EventSystem::pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second.data;
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder(const Scene& scene) const {
    std::vector<Canvas*> out;
    for (Canvas* c : canvases_)
        if (&c->scene() == &scene && c->isActiveAndEnabled() && c->isRootCanvas()) out.push_back(c);
    // A stable sort keeps registration order among equals: with sortOrder 0, 5, 0 the two zeros
    // keep their order and 5 comes last.
    std::stable_sort(out.begin(), out.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

void EventSystem::RegisterCanvas(Canvas* canvas) {
    // The list holds plain pointers, so a canvas must unregister before it is destroyed. A second
    // entry would put it in the draw order twice.
    if (std::find(canvases_.begin(), canvases_.end(), canvas) == canvases_.end())
        canvases_.push_back(canvas);
}

void EventSystem::UnregisterCanvas(Canvas* canvas) {
    std::erase(canvases_, canvas);
}

}  // namespace dw
