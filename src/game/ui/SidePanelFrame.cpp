/*
 * Builds the shared look of a list panel from stock widgets and hands back pointers to the parts a
 * caller fills or toggles. A stretched background image is the root, and the header strip, the
 * scroll view and the empty-list text are its children. The strip's height also sets the top
 * margin of the other two, so neither runs under the header. The returned struct owns nothing and
 * holds plain pointers into the object tree.
 */
#include "game/ui/SidePanelFrame.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListLayout.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "game/ui/UiSkin.h"

namespace dw {

namespace {

constexpr float kCaptionHeight = 34;

}  // namespace

SidePanelFrame CreateSidePanelFrame(GameObject& parent, const char* name, const char* icon,
                                    const std::string& caption, const char* listName,
                                    const char* emptyName, const std::string& emptyText) {
    using namespace skin;
    SidePanelFrame frame;
    Image* back = CreateImage(parent, name, "ui_panel");
    back->type = Image::Type::Sliced;
    back->rectTransform()->StretchToParent();
    GameObject& go = back->gameObject();
    frame.root = &go;

    Image* header = CreateImage(go, "Header", "ui_panel_header");
    header->type = Image::Type::Sliced;
    header->raycastTarget = false;
    RectTransform* headerRect = header->rectTransform();
    headerRect->StretchToParent();
    // With both vertical anchors on the parent's top edge, sizeDelta.y is the strip's real height
    // (34) instead of an offset from a stretched height. The width still follows the parent.
    headerRect->anchorMax.y = 0;
    headerRect->sizeDelta.y = kCaptionHeight;
    headerRect->pivot = {0.5f, 0};
    Image* glyph = CreateImage(header->gameObject(), "Icon", icon);
    glyph->raycastTarget = false;
    glyph->preserveAspect = true;
    Place(glyph->rectTransform(), {8, 3}, {28, 28});
    Label(header->gameObject(), "Caption", caption, {42, 0}, {240, kCaptionHeight}, 17)->bold =
        true;

    ScrollView* scroll = CreateScrollView(go, listName);
    // The scroll view's own background is made transparent so that the panel sprite shows through.
    scroll->gameObject().GetComponent<Image>()->color = Color::Clear();
    // The top margin is 34 + 6 = 40, which leaves the same gap of 6 under the header as at the
    // other edges.
    scroll->gameObject().GetComponent<RectTransform>()->StretchToParent(6, kCaptionHeight + 6, 6,
                                                                        6);
    if (auto* layout = scroll->content->gameObject().GetComponent<ListLayout>()) {
        layout->spacing = 6;
        layout->paddingBottom = 6;
    }
    frame.scroll = scroll;

    // A sibling of the list, not an entry in it, so clearing the list's content leaves it alone.
    // Nothing here hides it: it shows until the holder of frame.emptyText deactivates it.
    Text* empty = CreateText(go, emptyName, emptyText, 16);
    empty->color = kDim;
    empty->raycastTarget = false;
    empty->rectTransform()->StretchToParent(12, kCaptionHeight + 12, 12, 12);
    empty->valign = TextVAlign::Top;
    frame.emptyText = &empty->gameObject();
    return frame;
}

}  // namespace dw
