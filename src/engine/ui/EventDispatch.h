#pragma once
// Delivery of UI events to the handler interfaces on an object's enabled
// components, directly or bubbling up to the nearest ancestor that has one.
#include <vector>

#include "engine/scene/GameObject.h"

namespace dw::ui_events {

/// The enabled components of `go` that implement H, in component order.
template <typename H>
std::vector<H*> HandlersOn(const GameObject& go) {
    std::vector<H*> out;
    if (go.IsDestroyRequested() || !go.activeInHierarchy()) return out;
    for (const auto& c : go.components())
        if (c->enabled() && !c->IsDestroyRequested())
            if (H* h = dynamic_cast<H*>(c.get())) out.push_back(h);
    return out;
}

/// Calls `call(handler)` for every H on `go`; false when it has none.
template <typename H, typename F>
bool Execute(GameObject* go, F&& call) {
    if (!go) return false;
    std::vector<H*> handlers = HandlersOn<H>(*go);
    for (H* h : handlers)
        call(*h);
    return !handlers.empty();
}

/// `go` or its nearest ancestor with an H, or nullptr.
template <typename H>
GameObject* FindHandler(GameObject* go) {
    for (; go; go = go->parent())
        if (!HandlersOn<H>(*go).empty()) return go;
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
