#pragma once
// Turns the active canvases into the draw list's UI items, back to front:
// canvases by sort order, then each tree depth-first (parents under children,
// earlier siblings under later ones), with mask clip rects and group alphas.
// Called by the platform once per rendered frame, after the loop's Frame.
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/ui/UiTree.h"

namespace dw {

class Canvas;
class EventSystem;
class GameObject;
class Scene;
class UiDrawContext;
class UiSpriteLookup;

class UiDrawBuilder {
public:
    /// Without a lookup, images that name a sprite draw nothing.
    explicit UiDrawBuilder(const UiSpriteLookup* sprites = nullptr) : sprites_(sprites) {}

    /// Appends every active root canvas of `scene` to `out.ui`.
    void Build(const EventSystem& events, const Scene& scene, DrawList& out) const;
    void BuildCanvas(const Canvas& canvas, std::vector<UiDraw>& out) const;

private:
    void Walk(const GameObject& go, const ui_tree::Node& node, const UiLayout& layout,
              UiDrawContext& ctx) const;

    const UiSpriteLookup* sprites_;
};

}  // namespace dw
