#pragma once
// Draws one sprite at its object's transform (position, rotation, scale), tinted,
// optionally mirrored, or repeats it over an area (Tiled) for ground tiles.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace dw {

enum class SpriteDrawMode : std::uint8_t { Simple, Tiled };

class SpriteRenderer : public Renderer {
public:
    /// Owned by the atlas; nullptr draws nothing.
    const Sprite* sprite = nullptr;
    Color color = Color::White();
    /// Mirror the sprite about its pivot.
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    /// Tiled only: the covered area in local units (the transform's scale applies
    /// on top); the sprite repeats at its own size from the area's bottom-left,
    /// the last row and column cropped. The sprite's pivot places the area.
    Vec2 size{1.0f, 1.0f};

    /// Takes the sprite from the engine's atlas; an unknown name (logged once)
    /// leaves no sprite and returns false.
    bool SetSprite(const std::string& name);

    /// World corners of the Simple quad, counter-clockwise from the sprite's local
    /// bottom-left (BL, BR, TR, TL); false without a sprite.
    bool GetWorldCorners(Vec2 out[4]) const;

    void AppendQuads(const Rect& view, std::vector<DrawQuad>& out) const override;
    bool WorldBounds(Rect& out) const override;
    const char* TypeName() const override { return "SpriteRenderer"; }

private:
    void AppendTiled(const Rect& view, std::vector<DrawQuad>& out) const;
};

}  // namespace dw
