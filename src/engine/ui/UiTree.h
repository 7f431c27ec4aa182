#pragma once
// Shared steps of the walks over a canvas tree (hit testing, drawing): which
// objects take part, the UI components of one object, and clip rects.
#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace dw {

class CanvasGroup;
class RectMask;

namespace ui_tree {

/// The layout-relevant components of one object, read in one pass.
struct Node {
    const RectTransform* rect = nullptr;
    const CanvasGroup* group = nullptr;  // enabled groups only
    const RectMask* mask = nullptr;      // enabled masks only
};

/// Whether the walk enters this object (active itself and not being destroyed).
inline bool Visible(const GameObject& go) {
    return go.activeSelf() && !go.IsDestroyRequested();
}

Node ReadNode(const GameObject& go);

/// The object's layout: its own RectTransform's, or the parent's passed through.
inline UiLayout NodeLayout(const Node& node, const UiLayout& parent) {
    return node.rect ? node.rect->LayoutIn(parent) : parent;
}

inline Rect Intersect(const Rect& a, const Rect& b) {
    Vec2 lo{std::max(a.x, b.x), std::max(a.y, b.y)};
    Vec2 hi{std::min(a.xMax(), b.xMax()), std::min(a.yMax(), b.yMax())};
    if (hi.x < lo.x) hi.x = lo.x;
    if (hi.y < lo.y) hi.y = lo.y;
    return Rect::FromMinMax(lo, hi);
}

/// The clip for the children of a node: the parent clip, narrowed by the node's mask.
void NarrowClip(const Node& node, const UiLayout& layout, bool& hasClip, Rect& clip);

}  // namespace ui_tree
}  // namespace dw
