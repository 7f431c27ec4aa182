#include "engine/ui/UiTree.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace dw::ui_tree {

Node ReadNode(const GameObject& go) {
    Node n;
    for (const auto& c : go.components()) {
        if (c->IsDestroyRequested()) continue;
        const Component* p = c.get();
        if (!n.rect)
            if (auto* rt = dynamic_cast<const RectTransform*>(p)) {
                n.rect = rt;
                continue;
            }
        if (!c->enabled()) continue;
        if (auto* g = dynamic_cast<const CanvasGroup*>(p))
            n.group = n.group ? n.group : g;
        else if (auto* m = dynamic_cast<const RectMask*>(p))
            n.mask = m;
    }
    return n;
}

void NarrowClip(const Node& node, const UiLayout& layout, bool& hasClip, Rect& clip) {
    if (!node.mask) return;
    Rect own = ScreenBounds(layout.rect, layout.toScreen);
    clip = hasClip ? Intersect(clip, own) : own;
    hasClip = true;
}

}  // namespace dw::ui_tree
