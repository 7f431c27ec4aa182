#pragma once
// Delivery of UI events to the handler interfaces on an object's enabled
// components, directly or bubbling up to the nearest ancestor that has one.
// The handler's kind bit rules out objects and components without a cast.
#include <vector>

#include "engine/scene/GameObject.h"

namespace dw::ui_events {

/// `c` as an H when it is an enabled one not being destroyed, else nullptr.
template <typename H>
H* AsHandler(Component& c) {
    if (!MayBe(c.kinds(), KindsOf<H>()) || !c.enabled() || c.IsDestroyRequested()) return nullptr;
    return dynamic_cast<H*>(&c);
}

/// Whether `go` may take H at all: live, active and with the bit on some component.
template <typename H>
bool MayHandle(const GameObject& go) {
    return MayBe(go.componentKinds(), KindsOf<H>()) && !go.IsDestroyRequested() &&
           go.activeInHierarchy();
}

/// The enabled components of `go` that implement H, in component order.
template <typename H>
std::vector<H*> HandlersOn(const GameObject& go) {
    std::vector<H*> out;
    if (!MayHandle<H>(go)) return out;
    for (const auto& c : go.components())
        if (H* h = AsHandler<H>(*c)) out.push_back(h);
    return out;
}

/// Whether `go` has an enabled H (as !HandlersOn(go).empty(), without the list).
template <typename H>
bool HasHandler(const GameObject& go) {
    if (!MayHandle<H>(go)) return false;
    for (const auto& c : go.components())
        if (AsHandler<H>(*c)) return true;
    return false;
}

/// Calls `call(handler)` for every H on `go`; false when it has none.
template <typename H, typename F>
bool Execute(GameObject* go, F&& call) {
    if (!go) return false;
    // The handlers are listed first: a call may add or remove components.
    std::vector<H*> handlers = HandlersOn<H>(*go);
    for (H* h : handlers)
        call(*h);
    return !handlers.empty();
}

/// `go` or its nearest ancestor with an H, or nullptr.
template <typename H>
GameObject* FindHandler(GameObject* go) {
    for (; go; go = go->parent())
        if (HasHandler<H>(*go)) return go;
    return nullptr;
}

/// Delivers to the nearest object with an H from `go` up; returns it or nullptr.
template <typename H, typename F>
GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* target = FindHandler<H>(go);
    Execute<H>(target, call);
    return target;
}

}  // namespace dw::ui_events
