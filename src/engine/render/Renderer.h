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
    /// World bounds of all it may draw; false when it draws nothing now.
    virtual bool WorldBounds(Rect& out) const { return false; }

    /// Marks a renderer that does not move (ground, roads, buildings, trees): it
    /// is culled through a grid of bounds taken when the first frame after it
    /// was enabled is collected. After moving or resizing one, RefreshBounds.
    void SetStatic(bool isStatic);
    bool isStatic() const { return static_; }
    void RefreshBounds();

    /// Creation-order tie-break: numbered when first enabled.
    std::uint32_t serial() const { return serial_; }

    void OnEnable() override;
    void OnDisable() override;
    const char* TypeName() const override { return "Renderer"; }

private:
    friend class RenderSystem;
    friend class StaticGrid;
    enum class Slot : std::uint8_t { None, Dynamic, Pending, Grid };
    RenderSystem* system_ = nullptr;
    Slot slot_ = Slot::None;
    bool static_ = false;
    int registryIndex_ = -1;  // in the dynamic or the pending list
    Rect staticBounds_;
    std::uint32_t visitStamp_ = 0;
    std::uint32_t serial_ = 0;
    int sortingLayerId_ = -1;
};

}  // namespace dw
