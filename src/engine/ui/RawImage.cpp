/*
 * Emits one rectangle covering the widget's laid-out rect.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiDrawContext.h"

namespace dw {

void RawImage::Populate(UiDrawContext& ctx) const {
    ctx.AddRect(texture, ctx.layout.rect, uvRect, drawColor());
}

}  // namespace dw
