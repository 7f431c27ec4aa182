/*
 * Places the active children one after another by overwriting their anchors, pivot, size and
 * position. A single cursor runs along the chosen axis and ends as the length the list gives
 * itself when it fits its content. Nested fitting lists are arranged first, so sizes settle from
 * the inside out.
 */
#include "engine/ui/ListLayout.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace dw {

void ListLayout::Arrange() {
    RectTransform* self = gameObject().GetComponent<RectTransform>();
    if (!self) return;
    const bool vertical = axis == Axis::Vertical;
    float cursor = vertical ? paddingTop : paddingLeft;
    bool first = true;
    for (GameObject* child : gameObject().children()) {
        if (!child->activeSelf() || child->IsDestroyRequested()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        // A fitting list inside must know its own size before it is placed.
        if (ListLayout* inner = child->GetComponent<ListLayout>(); inner && inner->fitContent)
            inner->Arrange();
        // Spacing precedes every placed child but the first, so skipped children leave no gap.
        // With paddingTop 10, spacing 5 and heights 20 and 30, the children land at 10 and 35 and
        // the cursor ends at 65.
        if (!first) cursor += spacing;
        first = false;
        // Read the resolved size before the anchors below are rewritten, since it depends on them.
        Rect current = rt->rect();
        Vec2 size{std::max(current.w, 0.0f), std::max(current.h, 0.0f)};
        if (vertical) {
            rt->anchorMin = {0.0f, 0.0f};
            rt->anchorMax = {stretchChildren ? 1.0f : 0.0f, 0.0f};
            rt->pivot = {0.0f, 0.0f};
            rt->sizeDelta = {stretchChildren ? -(paddingLeft + paddingRight) : size.x, size.y};
            rt->anchoredPosition = {paddingLeft, cursor};
            cursor += size.y;
        } else {
            rt->anchorMin = {0.0f, 0.0f};
            rt->anchorMax = {0.0f, stretchChildren ? 1.0f : 0.0f};
            rt->pivot = {0.0f, 0.0f};
            rt->sizeDelta = {size.x, stretchChildren ? -(paddingTop + paddingBottom) : size.y};
            rt->anchoredPosition = {cursor, paddingTop};
            cursor += size.x;
        }
    }
    if (!fitContent) return;
    cursor += vertical ? paddingBottom : paddingRight;
    // Keep the anchors' span along the axis out of the size so it is exactly `cursor`.
    if (vertical) {
        self->anchorMax.y = self->anchorMin.y;
        self->sizeDelta.y = cursor;
    } else {
        self->anchorMax.x = self->anchorMin.x;
        self->sizeDelta.x = cursor;
    }
}

}  // namespace dw
