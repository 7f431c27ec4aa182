#include "engine/ui/UiDrawBuilder.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiDrawContext.h"
#include "engine/ui/UiTree.h"

namespace dw {

void UiDrawBuilder::Build(const EventSystem& events, const Scene& scene, DrawList& out) const {
    for (const Canvas* canvas : events.CanvasesInDrawOrder(scene))
        BuildCanvas(*canvas, out.ui);
}

void UiDrawBuilder::BuildCanvas(const Canvas& canvas, std::vector<UiDraw>& out) const {
    const GameObject& root = canvas.gameObject();
    if (!root.activeInHierarchy() || root.IsDestroyRequested()) return;
    UiDrawContext ctx(out, sprites_);
    Walk(root, ui_tree::ReadNode(root), canvas.RootLayout(), ctx);
}

void UiDrawBuilder::Walk(const GameObject& go, const ui_tree::Node& node, const UiLayout& layout,
                         UiDrawContext& ctx) const {
    const float parentAlpha = ctx.alpha;
    const bool parentHasClip = ctx.hasClip;
    const Rect parentClip = ctx.clip;
    if (node.group) ctx.alpha *= std::clamp(node.group->alpha, 0.0f, 1.0f);

    if (ctx.alpha > 0.0f) {
        ui_kinds::ForEach<const Graphic>(go, [&](const Graphic& g) {
            if (!g.enabled()) return;
            ctx.layout = layout;
            g.Populate(ctx);
        });
        ui_tree::NarrowClip(node, layout, ctx.hasClip, ctx.clip);
        // Everything below a fully clipped mask is invisible: skip the subtree.
        if (!ctx.hasClip || (ctx.clip.w > 0 && ctx.clip.h > 0))
            for (const GameObject* child : go.children()) {
                if (!ui_tree::Visible(*child)) continue;
                const ui_tree::Node childNode = ui_tree::ReadNode(*child);
                Walk(*child, childNode, ui_tree::NodeLayout(childNode, layout), ctx);
            }
    }
    ctx.alpha = parentAlpha;
    ctx.hasClip = parentHasClip;
    ctx.clip = parentClip;
}

}  // namespace dw
