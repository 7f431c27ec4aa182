#pragma once
// Stacks the active children of a widget top to bottom (or left to right) with
// padding and spacing, optionally stretching them across, and optionally
// sizing the widget to fit them: the content of a scroll list. Arranges in
// LateUpdate, or at once by Arrange() after adding rows.
#include "engine/scene/Component.h"

namespace dw {

class ListLayout : public Component {
public:
    enum class Axis { Vertical, Horizontal };

    Axis axis = Axis::Vertical;
    float spacing = 0.0f;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    /// Children fill the cross axis (less padding); otherwise they keep their
    /// size and sit at the start of it.
    bool stretchChildren = true;
    /// The widget's size along the axis becomes the children's total plus padding.
    bool fitContent = true;

    /// Positions the children now (nested fitting lists first).
    void Arrange();

    void LateUpdate() override { Arrange(); }
    const char* TypeName() const override { return "ListLayout"; }
};

}  // namespace dw
