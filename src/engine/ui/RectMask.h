#pragma once
// Clips everything below this widget, drawing and pointer hits alike, to the
// widget's rect (its screen bounding box): the viewport of a scroll view.
#include "engine/scene/Component.h"
#include "engine/ui/UiKinds.h"

namespace dw {

class RectMask : public Component, public KindTag<ui_kinds::kRectMask> {
public:
    const char* TypeName() const override { return "RectMask"; }
};

}  // namespace dw
