#pragma once
// Shows a whole texture by id (or part of it through uvRect), for textures the
// game writes itself such as the map page.
#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace dw {

class RawImage : public Graphic {
public:
    TextureId texture = kWhiteTexture;
    /// Normalised texture rect, v down.
    Rect uvRect{0, 0, 1, 1};

    void Populate(UiDrawContext& ctx) const override;
    const char* TypeName() const override { return "RawImage"; }
};

}  // namespace dw
