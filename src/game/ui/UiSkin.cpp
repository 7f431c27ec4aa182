/*
 * Small builders that create a widget through the UI factory, then apply the game's sprites,
 * colours and placement. Place is the base for everything positioned from a top-left corner, and
 * Window combines Label and IconButton into a complete frame. The builders attach no click
 * handlers, and SkinnedButton and IconButton leave the position to the caller.
 */
#include "game/ui/UiSkin.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"

namespace dw::skin {

// Anchor {0, 0} is the parent's top-left corner and y grows downwards, so {20, 10} means 20 to the
// right and 10 down.
void Place(RectTransform* rt, Vec2 topLeft, Vec2 size) {
    rt->SetFixedSize({0, 0}, size, topLeft);
}

Text* Label(GameObject& parent, const char* name, const std::string& text, Vec2 at, Vec2 size,
            float fontSize, Color color, TextAlign align) {
    Text* label = CreateText(parent, name, text, fontSize);
    Place(label->rectTransform(), at, size);
    label->color = color;
    label->align = align;
    label->valign = TextVAlign::Middle;
    // Text longer than the label is not broken into a second line, so callers must give enough
    // width.
    label->wrap = false;
    return label;
}

// The caller drives the returned fill through fillAmount, which starts at 0 (empty). To move or
// hide the whole bar, use the fill's parent, which holds the background.
Image* Bar(GameObject& parent, const char* name, Vec2 at, Vec2 size, const char* fillSprite) {
    Image* back = CreateImage(parent, name, "ui_bar_bg");
    back->type = Image::Type::Sliced;
    back->raycastTarget = false;
    Place(back->rectTransform(), at, size);
    Image* fill = CreateImage(back->gameObject(), "Fill", fillSprite);
    fill->raycastTarget = false;
    fill->type = Image::Type::Filled;
    fill->fillMethod = Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    // An inset of 2 on each side keeps the background's border visible: a 100 by 20 bar has a 96
    // by 16 fill.
    fill->rectTransform()->StretchToParent(2, 2, 2, 2);
    return fill;
}

Button* SkinnedButton(GameObject& parent, const char* name, const std::string& caption,
                      const char* sprite) {
    Button* button = CreateButton(parent, name, caption);
    auto* image = button->gameObject().GetComponent<Image>();
    image->sprite = sprite;
    image->type = Image::Type::Sliced;
    // Only one sprite is supplied, so hover and press are shown by tinting it and not by swapping
    // sprites.
    button->transition = Selectable::Transition::ColorTint;
    // Its own caption, also when the button is built under a closed window.
    auto* text = button->gameObject().GetComponentInChildren<Text>(/*includeInactive=*/true);
    text->color = kLight;
    text->fontSize = 18;
    text->bold = true;
    text->align = TextAlign::Center;
    text->valign = TextVAlign::Middle;
    return button;
}

Button* IconButton(GameObject& parent, const char* name, const char* icon, Vec2 size) {
    Button* button = CreateButton(parent, name, "");
    auto* image = button->gameObject().GetComponent<Image>();
    image->sprite = icon;
    image->preserveAspect = true;
    // Only the size is set, not the anchors. sizeDelta equals the real size only while the anchors
    // coincide, so a caller that needs a fixed place should call SetFixedSize, as Window does.
    image->rectTransform()->sizeDelta = size;
    return button;
}

GameObject& Window(GameObject& parent, const char* name, const std::string& title, Vec2 size,
                   Button** closeButton) {
    Image* frame = CreateImage(parent, name, "ui_panel");
    frame->type = Image::Type::Sliced;
    frame->rectTransform()->SetFixedSize({0.5f, 0.5f}, size);
    GameObject& window = frame->gameObject();

    Image* header = CreateImage(window, "Header", "ui_panel_header");
    header->type = Image::Type::Sliced;
    header->raycastTarget = false;
    Place(header->rectTransform(), {0, 0}, {size.x, kHeaderHeight});
    // The title starts at 20 and stops 60 short of the right edge, clear of the close button. In a
    // window 600 wide it spans 20 to 540, and the button 554 to 594.
    Label(header->gameObject(), "Title", title, {20, 0}, {size.x - 80, kHeaderHeight}, 26)->bold =
        true;
    Button* close = IconButton(window, "CloseButton", "ui_icon_close", {40, 40});
    // Anchored to the window's top right corner. The offset of 4 centres the 40 high button in the
    // 48 high header.
    close->gameObject().GetComponent<RectTransform>()->SetFixedSize({1, 0}, {40, 40}, {-6, 4});
    // The button is created even when the caller passes null. It does nothing until a listener is
    // added to it.
    if (closeButton) *closeButton = close;
    return window;
}

}  // namespace dw::skin
