#pragma once
// A sprite (or a plain colour when no sprite is named) drawn in the widget's
// rect: stretched (Simple), 9-sliced from the sprite's border (Sliced), or
// partly shown by fillAmount (Filled) as a cropped quad or a radial sweep.
#include <string>

#include "engine/ui/Graphic.h"

namespace dw {

class UiSpriteLookup;
struct UiSprite;

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    /// Horizontal fills grow from Left or Right, Vertical from Bottom or Top (a
    /// mismatched origin means Left or Bottom); a radial sweep starts at any side.
    enum class FillOrigin { Left, Right, Bottom, Top };

    /// Sprite name in the atlases; empty draws a plain colour rect.
    std::string sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Radial sweep direction as seen on screen.
    bool fillClockwise = true;
    /// 0..1 (clamped when drawn).
    float fillAmount = 1.0f;
    /// Sliced: whether the middle of the nine parts is drawn.
    bool fillCenter = true;
    /// Simple and Filled: fit the sprite's aspect inside the rect, centred.
    bool preserveAspect = false;
    /// Canvas units per sprite pixel, for slice borders and SetNativeSize.
    float pixelScale = 1.0f;
    /// Set by sprite-swap transitions; wins over `sprite` while not empty.
    std::string overrideSprite;

    const std::string& activeSprite() const {
        return overrideSprite.empty() ? sprite : overrideSprite;
    }
    /// Sizes the widget to the sprite's pixels × pixelScale; false when the sprite is unknown.
    bool SetNativeSize(const UiSpriteLookup& sprites);

    void Populate(UiDrawContext& ctx) const override;
    const char* TypeName() const override { return "Image"; }

private:
    void DrawSimple(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c) const;
    void DrawSliced(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c) const;
    void DrawLinearFill(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c,
                        float fill) const;
    void DrawRadialFill(UiDrawContext& ctx, const Rect& r, const UiSprite& s, Color c,
                        float fill) const;

    mutable std::string reportedMissing_;  // logged once per missing name
};

}  // namespace dw
