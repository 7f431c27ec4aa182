#pragma once
// One picture of the engine's current frame, drawn offscreen into a PNG: what
// --screenshot saves at the end of a run and a script's `screenshot` step saves
// in the middle of one, headless or in the window.
#include <memory>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"
#include "engine/runtime/FrameComposer.h"
#include "platform/sdl/SdlFonts.h"

namespace dw {

class Engine;

class SdlOffscreenShot {
public:
    SdlOffscreenShot(Engine& engine, Vec2i size, const SdlFontFiles& fonts);
    /// Lays the interface out for the picture's size (before the frames run, so
    /// the first picture matches the layout).
    void Prepare();
    /// Draws the current frame and writes it; false (logged) on failure.
    bool Save(const std::string& path);

private:
    Engine& engine_;
    Vec2i size_;
    SdlFontFiles fontFiles_;
    FrameComposer composer_;
    DrawList list_;
    std::unique_ptr<SdlFonts> fonts_;
};

}  // namespace dw
