#pragma once
// Turns pointer input into UI events on the widget under the pointer: hover
// enter/exit, down, up, click, drag (begin, drag, drop, end) and scroll, for
// the mouse's left button and every finger. It also keeps the active canvases
// and the screen size they scale to. The loop calls Process once per frame
// before the fixed steps; tests may feed pointer samples directly.
#include <map>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/ui/PointerEventData.h"

namespace dw {

class Canvas;
class GameObject;
class Input;
class Scene;

/// One pointer's state for one frame.
struct PointerSample {
    int pointerId = kMousePointerId;
    /// Screen pixels, origin top-left.
    Vec2 position;
    /// Held at the end of the frame.
    bool down = false;
    /// Went down during the frame; with `down` false it was a press and release
    /// within the frame, with the pointer already down a release and a new press.
    bool pressed = false;
    /// Wheel movement; positive y scrolls up.
    Vec2 scroll;
};

class EventSystem {
public:
    /// Pixels the pointer must move from the press before a drag begins.
    float dragThreshold = 10.0f;
    /// Off on touch-only devices, where the mouse would only echo the fingers.
    bool processMouse = true;

    /// Reads the mouse (left button, wheel) and the touches from `input`.
    void Process(Scene& scene, const Input& input);
    /// Runs the pointers given; a finger seen before but missing here is released.
    void ProcessPointers(Scene& scene, const std::vector<PointerSample>& samples);

    /// Set by the backend (each frame or on resize): what the canvases scale to.
    void SetScreen(Vec2 sizePixels, float dpiFactor = 1.0f);
    Vec2 screenSize() const { return screenSize_; }
    float dpiFactor() const { return dpiFactor_; }
    /// The player's interface scale: every scaling canvas multiplies its scale
    /// by it (clamped to 0.5..2; 1 is the design size).
    void SetUiScale(float scale);
    float uiScale() const { return uiScale_; }

    /// True while the pointer is over a raycast target, or is held after a
    /// press that began on one: the game then ignores it for the world.
    bool IsPointerOverUI(int pointerId = kMousePointerId) const;
    bool IsAnyPointerOverUI() const;
    /// The top-most raycast target at a screen point in this scene, or nullptr.
    GameObject* Raycast(const Scene& scene, Vec2 screenPoint) const;
    /// This pointer's event data, or nullptr when it is not known.
    const PointerEventData* pointer(int pointerId) const;

    /// The scene's active root canvases, back to front (sortOrder, then enabling order).
    std::vector<Canvas*> CanvasesInDrawOrder(const Scene& scene) const;
    // Called by Canvas on enable and disable.
    void RegisterCanvas(Canvas* canvas);
    void UnregisterCanvas(Canvas* canvas);

private:
    struct PointerState {
        PointerEventData data;
        ObjectRef<GameObject> clickTarget;  // click handler found at the press
    };

    void ProcessPointer(PointerState& state, const PointerSample& sample, GameObject* hit);
    void UpdateHover(PointerEventData& data, GameObject* target);
    void Press(PointerState& state);
    void UpdateDrag(PointerState& state);
    void Release(PointerState& state);

    std::map<int, PointerState> pointers_;
    std::vector<Canvas*> canvases_;
    Vec2 screenSize_{};
    float dpiFactor_ = 1.0f;
    float uiScale_ = 1.0f;
};

}  // namespace dw
