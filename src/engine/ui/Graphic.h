#pragma once
// Base of everything the UI draws. A graphic with raycastTarget catches the
// pointer over its rect (whatever its alpha, so an invisible image can still
// take drops); the tint is the state colour a Selectable lays over `color`.
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace dw {

class UiDrawContext;

class Graphic : public Component, public KindTag<ui_kinds::kGraphic> {
public:
    Color color = Color::White();
    bool raycastTarget = true;
    /// Multiplies `color` when drawn; set by Selectable colour transitions.
    Color tint = Color::White();

    /// The RectTransform on the same object, or nullptr.
    RectTransform* rectTransform() const { return ui_kinds::First<RectTransform>(gameObject()); }
    Color drawColor() const { return color * tint; }

    /// Appends this graphic's draws; `ctx.layout` is its widget's geometry.
    virtual void Populate(UiDrawContext& ctx) const = 0;
    /// Whether a point in the widget's own space hits this graphic.
    virtual bool HitTest(Vec2 local, const Rect& rect) const { return rect.Contains(local); }
};

}  // namespace dw
