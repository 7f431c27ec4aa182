/*
 * Gathers the layout, group and mask components of one object, and narrows clip rects for its
 * children. The tree walks call ReadNode first, derive a layout from the node, then pass both to
 * NarrowClip.
 */
#include "engine/ui/UiTree.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask.h"

namespace dw::ui_tree {

Node ReadNode(const GameObject& go) {
    Node n;
    constexpr ComponentKinds wanted =
        KindsOf<RectTransform>() | KindsOf<CanvasGroup>() | KindsOf<RectMask>();
    if ((go.componentKinds() & wanted) == 0) return n;
    for (const auto& c : go.components()) {
        const ComponentKinds kinds = c->kinds();
        if ((kinds & wanted) == 0 || c->IsDestroyRequested()) continue;
        Component* p = c.get();
        if (!n.rect && MayBe(kinds, KindsOf<RectTransform>())) {
            n.rect = ui_kinds::As<RectTransform>(p);
            continue;
        }
        // Checked after the RectTransform branch, so a disabled RectTransform still supplies the
        // layout while disabled groups and masks are ignored.
        if (!c->enabled()) continue;
        if (MayBe(kinds, KindsOf<CanvasGroup>()))
            n.group = n.group ? n.group : ui_kinds::As<CanvasGroup>(p);
        else if (MayBe(kinds, KindsOf<RectMask>()))
            n.mask = ui_kinds::As<RectMask>(p);
    }
    return n;
}

void NarrowClip(const Node& node, const UiLayout& layout, bool& hasClip, Rect& clip) {
    if (!node.mask) return;
    Rect own = ScreenBounds(layout.rect, layout.toScreen);
    // A parent clip spanning x 0 to 100 and a mask spanning 50 to 200 leave 50 to 100.
    clip = hasClip ? Intersect(clip, own) : own;
    hasClip = true;
}

}  // namespace dw::ui_tree
