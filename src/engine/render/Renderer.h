#pragma once
// Base of everything that puts world quads in the draw list (sprites,
// particles): the sorting layer and order, lighting and blending, and the
// registration with the RenderSystem while enabled.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Component.h"

namespace dw {

class RenderSystem;

class Renderer : public Component {
public:
    ~Renderer() override;

    /// Within a sorting layer, higher orders draw on top (clamped to -32768..32767).
    int sortingOrder = 0;
    /// False: drawn after the light map, at full brightness.
    bool lit = true;
    BlendMode blend = BlendMode::Alpha;

    /// Picks a sorting layer by name (an unknown one is logged and gives "Default").
    void SetSortingLayer(const std::string& name);
    const std::string& sortingLayerName() const;
    /// -1 stands for "Default".
    int sortingLayerId() const { return sortingLayerId_; }
    void SetSortingLayerId(int id) { sortingLayerId_ = id; }

    /// Appends this renderer's quads that overlap `view` (world units), in the
    /// order they are to be drawn.
    virtual void AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const = 0;

    /// Creation-order tie-break: numbered when first enabled.
    std::uint32_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Renderer"; }

private:
    friend class RenderSystem;
    RenderSystem* system_ = nullptr;
    int registryIndex_ = -1;
    std::uint32_t serial_ = 0;
    int sortingLayerId_ = -1;
};

}  // namespace dw
