#pragma once
// The root of a UI tree: maps canvas units to screen pixels. With
// ScaleWithScreenSize the scale follows the screen against a reference
// resolution (blending width and height matching in log space); the DPI factor
// multiplies the result. Canvases draw in ascending sortOrder, later on top.
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKinds.h"

namespace dw {

class Canvas : public Component, public KindTag<ui_kinds::kCanvas> {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// The design size in canvas units, e.g. 1280×720 for a landscape phone.
    Vec2 referenceResolution{1280.0f, 720.0f};
    /// 0 matches the width, 1 the height, in between blends the two.
    float matchWidthOrHeight = 0.5f;
    /// The scale in ConstantPixelSize mode (before the DPI factor).
    float constantScale = 1.0f;
    int sortOrder = 0;

    /// Screen size in pixels and the DPI factor, as set on the EventSystem by
    /// the backend; the reference resolution and 1 until one is set.
    Vec2 screenSize() const;
    float dpiFactor() const;
    /// Screen pixels per canvas unit (always > 0).
    float scaleFactor() const;
    /// The canvas rect in canvas units: the screen divided by the scale.
    UiLayout RootLayout() const;
    /// False for a canvas inside another one, which lays out as a plain panel.
    bool isRootCanvas() const;
    /// Copies the scaling settings (not the sort order) from another canvas.
    void CopyScalingFrom(const Canvas& other);

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Canvas"; }
};

}  // namespace dw
