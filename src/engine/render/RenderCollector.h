#pragma once
// Builds the world part of a frame's DrawList from a scene: the visible quads of
// every enabled renderer, culled to the camera's view and sorted by sorting layer,
// then sorting order, then creation order; the point lights in view and the
// global light. Keeps its scratch buffers between frames, so a steady scene
// allocates nothing per frame.
#include <cstdint>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace dw {

class Camera;
class RenderSystem;
class Renderer;
class Scene;

class RenderCollector {
public:
    struct Stats {
        int candidates = 0;  // renderers looked at (static ones near the view, all moving ones)
        int quads = 0;       // quads emitted (world + overlay)
        int lights = 0;      // point lights emitted
    };

    /// Extra world units around the view, so sprites whose bounds are slightly
    /// off do not pop at the edge.
    float cullMargin = 0.5f;

    /// Replaces `out`'s camera, light, world and overlay parts (the UI part is
    /// left alone) with what `camera` sees on a screen of `screenSize` pixels;
    /// also sets the camera's pixelSize.
    void Collect(const Scene& scene, RenderSystem& system, Camera& camera, Vec2i screenSize,
                 DrawList& out);
    /// As above with the scene's main camera; without one, `out` gets only the
    /// default camera view and false is returned.
    bool Collect(const Scene& scene, RenderSystem& system, Vec2i screenSize, DrawList& out);

    const Stats& lastStats() const { return stats_; }

private:
    struct Item {
        std::uint64_t key;
        std::uint32_t first;
        std::uint32_t count;
        bool lit;
    };

    std::vector<Renderer*> candidates_;
    std::vector<DrawQuad> scratch_;
    std::vector<Item> items_;
    Stats stats_;
};

}  // namespace dw
