#pragma once
// Turns the active scene into one frame's DrawList: the world through the main
// camera, then every canvas on top. Shared by the window, the screenshot mode
// and the benchmarks so they all draw the same thing.
#include <memory>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderCollector.h"

namespace dw {

class AtlasSpriteLookup;
class Engine;

class FrameComposer {
public:
    explicit FrameComposer(Engine& engine);
    ~FrameComposer();

    /// Fills `out` (cleared first) for a screen of `screenPixels`; also tells the
    /// UI the screen size so layout and hit testing match what is drawn.
    void Compose(Vec2i screenPixels, float dpiFactor, DrawList& out);

    const RenderCollector::Stats& worldStats() const { return collector_.lastStats(); }

private:
    Engine& engine_;
    RenderCollector collector_;
    std::unique_ptr<AtlasSpriteLookup> sprites_;
};

}  // namespace dw
