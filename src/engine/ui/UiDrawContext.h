#pragma once
// Where a Graphic emits its draws: shapes in the widget's own space go through
// the widget's transform to screen pixels, take the group alpha, get the clip
// rect of the enclosing masks, and are dropped when wholly clipped away.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace dw {

class UiSpriteLookup;

class UiDrawContext {
public:
    UiDrawContext(std::vector<UiDraw>& out, const UiSpriteLookup* sprites)
        : out_(out), sprites_(sprites) {}

    /// May be null: sprite-based graphics then draw nothing.
    const UiSpriteLookup* sprites() const { return sprites_; }

    // The current widget, set by the tree walk before each Populate.
    UiLayout layout;
    /// Product of the CanvasGroup alphas above.
    float alpha = 1.0f;
    bool hasClip = false;
    /// Screen pixels; an empty clip hides everything.
    Rect clip;

    /// `uv` is the normalised texture rect mapped onto `local` (v down).
    void AddRect(TextureId texture, const Rect& local, const Rect& uv, Color color);
    /// Corners clockwise from the top-left, in the widget's space.
    void AddQuad(TextureId texture, const Vec2 local[4], const Vec2 uv[4], Color color);
    void AddTriangle(TextureId texture, const Vec2 local[3], const Vec2 uv[3], Color color);
    /// `local` is the text box in the widget's space; the font size scales with the widget.
    void AddText(DrawText text, const Rect& local);

private:
    bool Culled(const Rect& screenBounds) const;
    UiDraw& Push(UiDraw::Kind kind);

    std::vector<UiDraw>& out_;
    const UiSpriteLookup* sprites_;
};

}  // namespace dw
