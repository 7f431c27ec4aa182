#pragma once
// The kind bits of the UI: the component classes the tree walks read on every
// object (layout, clipping, groups, graphics) and the pointer-event handler
// interfaces. Each marked type derives from KindTag<its bit>, so an object's
// componentKinds() tells at once whether a walk has anything to do there.
#include <cassert>
#include <type_traits>

#include "engine/scene/ComponentKinds.h"
#include "engine/scene/GameObject.h"

namespace dw {

class Canvas;
class CanvasGroup;
class Graphic;
class RectMask;
class RectTransform;

namespace ui_kinds {

enum Bit : int {
    // Component classes: a component with one of these bits is of that class.
    kCanvas,
    kRectTransform,
    kCanvasGroup,
    kRectMask,
    kGraphic,
    // Handler interfaces (EventHandlers.h).
    kPointerEnter,
    kPointerExit,
    kPointerDown,
    kPointerUp,
    kPointerClick,
    kBeginDrag,
    kDrag,
    kEndDrag,
    kDrop,
    kScroll,
};

/// The component classes that carry a bit of their own: only they and their
/// subclasses have it, so the bit alone proves the class.
template <typename T>
inline constexpr bool kMarkedClass =
    std::is_same_v<std::remove_cv_t<T>, Canvas> ||
    std::is_same_v<std::remove_cv_t<T>, CanvasGroup> ||
    std::is_same_v<std::remove_cv_t<T>, Graphic> || std::is_same_v<std::remove_cv_t<T>, RectMask> ||
    std::is_same_v<std::remove_cv_t<T>, RectTransform>;

/// `c` as a T, given that its kind bits say it may be one: a plain cast for
/// the marked classes, a checked cast for anything else (subclasses of them,
/// the handler interfaces).
template <typename T>
T* As(Component* c) {
    if constexpr (kMarkedClass<T>) {
        assert(dynamic_cast<T*>(c) == static_cast<T*>(c));
        return static_cast<T*>(c);
    } else {
        return dynamic_cast<T*>(c);
    }
}

/// Calls `fn(T&)` for each component of `go` that is a T and not
/// being destroyed, in component order, without casting the others.
template <typename T, typename Fn>
void ForEach(const GameObject& go, Fn&& fn) {
    constexpr ComponentKinds need = KindsOf<T>();
    static_assert(need != 0);
    if (!MayBe(go.componentKinds(), need)) return;
    for (const auto& c : go.components())
        if (MayBe(c->kinds(), need) && !c->IsDestroyRequested())
            if (T* t = As<T>(c.get())) fn(*t);
}

/// The first component of `go` that is a T and not being destroyed, or nullptr.
template <typename T>
T* First(const GameObject& go) {
    constexpr ComponentKinds need = KindsOf<T>();
    static_assert(need != 0);
    if (!MayBe(go.componentKinds(), need)) return nullptr;
    for (const auto& c : go.components())
        if (MayBe(c->kinds(), need) && !c->IsDestroyRequested())
            if (T* t = As<T>(c.get())) return t;
    return nullptr;
}

}  // namespace ui_kinds
}  // namespace dw
