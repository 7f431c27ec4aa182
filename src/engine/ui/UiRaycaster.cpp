/*
 * Finds the front-most object under a screen point by walking each canvas tree in the reverse of
 * draw order and returning the first hit. HitNode recurses into children, last sibling first,
 * before it tries the node's own graphics through GraphicsHit. Layout and clip are passed down by
 * value, so nothing is kept between calls.
 */
#include "engine/ui/UiRaycaster.h"

#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiKinds.h"
#include "engine/ui/UiTree.h"

namespace dw {

namespace {

/// Whether some graphic of `go` takes the pointer (before its shape is asked).
bool HasRaycastTarget(const GameObject& go) {
    bool found = false;
    ui_kinds::ForEach<const Graphic>(
        go, [&](const Graphic& g) { found = found || (g.raycastTarget && g.enabled()); });
    return found;
}

bool GraphicsHit(GameObject& go, const UiLayout& layout, Vec2 point) {
    bool inverted = false;
    Vec2 local;
    if (!MayBe(go.componentKinds(), KindsOf<Graphic>())) return false;
    for (const auto& c : go.components()) {
        if (!MayBe(c->kinds(), KindsOf<Graphic>())) continue;
        const Graphic* g = ui_kinds::As<const Graphic>(c.get());
        if (!g->raycastTarget || !g->enabled() || g->IsDestroyRequested()) continue;
        if (!inverted) {
            // A transform without an inverse cannot map the point into local space, so nothing on
            // this object is hit. The mapping is done once, for the first eligible graphic, and
            // reused for the rest.
            if (!layout.toScreen.IsInvertible()) return false;
            local = layout.toScreen.Inverse().Apply(point);
            inverted = true;
        }
        if (g->HitTest(local, layout.rect)) return true;
    }
    return false;
}

GameObject* HitNode(GameObject& go, const UiLayout& layout, const ui_tree::Node& node, bool hasClip,
                    Rect clip, Vec2 point) {
    bool childClip = hasClip;
    Rect childRect = clip;
    // The node's own mask narrows only what its children get; the node itself is tested below
    // against the clip it was handed.
    ui_tree::NarrowClip(node, layout, childClip, childRect);
    if (!childClip || childRect.Contains(point)) {
        const auto& children = go.children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            GameObject& child = **it;
            if (!ui_tree::Visible(child)) continue;
            // A leaf that cannot take the pointer itself (a label) needs no layout.
            if (child.children().empty() && !HasRaycastTarget(child)) continue;
            ui_tree::Node n = ui_tree::ReadNode(child);
            // Skipping here leaves out the whole subtree, not just this child.
            if (n.group && !n.group->blocksRaycasts) continue;
            if (GameObject* hit =
                    HitNode(child, ui_tree::NodeLayout(n, layout), n, childClip, childRect, point))
                return hit;
        }
    }
    if (hasClip && !clip.Contains(point)) return nullptr;
    return GraphicsHit(go, layout, point) ? &go : nullptr;
}

}  // namespace

GameObject* RaycastUi(const std::vector<Canvas*>& canvases, Vec2 screenPoint) {
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = (*it)->gameObject();
        // The walk starts at the canvas, so inactive ancestors must be asked about here; below it,
        // Visible() needs only each child's own flag.
        if (!root.activeInHierarchy() || root.IsDestroyRequested()) continue;
        ui_tree::Node n = ui_tree::ReadNode(root);
        if (n.group && !n.group->blocksRaycasts) continue;
        if (GameObject* hit = HitNode(root, (*it)->RootLayout(), n, false, {}, screenPoint))
            return hit;
    }
    return nullptr;
}

}  // namespace dw
