#pragma once
// Renders draw lists into an in-memory surface with SDL's software renderer:
// no window and no video driver needed. Used for screenshots and tests.
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "platform/sdl/SdlHandles.h"
#include "platform/sdl/SdlRenderer.h"

namespace dw {

class Log;
class SdlFonts;
class TextureRegistry;
struct DrawList;

class SdlOffscreen {
public:
    /// Sizes below 1×1 are raised to 1×1.
    SdlOffscreen(Vec2i size, SdlFonts& fonts, Log& log);

    /// False when the surface or renderer could not be made (logged).
    bool ok() const { return renderer_ != nullptr; }
    Vec2i size() const { return size_; }
    /// Draws the list and finishes the drawing, so pixels can be read at once.
    void Render(const DrawList& list, const TextureRegistry& textures);
    /// The pixel at (x, y) from the top-left; transparent black outside.
    Color32 Pixel(int x, int y) const;
    /// Writes the surface as PNG; false (logged) on failure.
    bool SavePng(const std::string& path) const;
    SdlRenderer* renderer() { return renderer_.get(); }

private:
    Log& log_;
    Vec2i size_;
    SurfacePtr surface_;
    RendererPtr sdlRenderer_;
    std::unique_ptr<SdlRenderer> renderer_;
};

}  // namespace dw
