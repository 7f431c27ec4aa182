#include "engine/ui/Text.h"

#include "engine/ui/UiDrawContext.h"

namespace dw {

void Text::Populate(UiDrawContext& ctx) const {
    DrawText t;
    t.text = text;
    t.fontSize = fontSize;
    t.color = drawColor();
    t.align = align;
    t.valign = valign;
    t.wrap = wrap;
    t.bold = bold;
    t.outline = outline;
    ctx.AddText(std::move(t), ctx.layout.rect);
}

}  // namespace dw
