#pragma once
// A UTF-8 text label laid out by the backend inside the widget's rect. Labels
// let the pointer through by default (raycastTarget false), so a button's
// caption never steals its clicks.
#include <string>

#include "engine/render/DrawList.h"
#include "engine/ui/Graphic.h"

namespace dw {

class Text : public Graphic {
public:
    Text() { raycastTarget = false; }

    std::string text;
    /// In canvas units; scaled with the canvas when drawn.
    float fontSize = 16.0f;
    bool bold = false;
    TextAlign align = TextAlign::Left;
    TextVAlign valign = TextVAlign::Top;
    bool wrap = true;
    bool outline = false;

    void Populate(UiDrawContext& ctx) const override;
    const char* TypeName() const override { return "Text"; }
};

}  // namespace dw
