#pragma once
// What the UI needs to know about a sprite: the texture it lives in, its frame
// in pixels and its 9-slice border. The render module's atlas answers
// UiSpriteLookup; UiSpriteTable is a plain map for tests and tools.
#include <string>
#include <unordered_map>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace dw {

/// One sprite frame as the UI draws it.
struct UiSprite {
    TextureId texture = kWhiteTexture;
    /// The frame in the texture page, pixels from the page's top-left.
    Rect pixels;
    /// The page size in pixels (for normalised texture coordinates).
    Vec2 textureSize{1.0f, 1.0f};
    /// 9-slice insets in pixels: left, bottom, right, top.
    float border[4] = {0, 0, 0, 0};

    bool HasBorder() const {
        return border[0] > 0 || border[1] > 0 || border[2] > 0 || border[3] > 0;
    }
    /// The frame in normalised texture coordinates (v down).
    Rect uvRect() const {
        float w = textureSize.x > 0 ? textureSize.x : 1.0f;
        float h = textureSize.y > 0 ? textureSize.y : 1.0f;
        return {pixels.x / w, pixels.y / h, pixels.w / w, pixels.h / h};
    }
};

/// Finds sprites by name; implemented over the atlases by the render module.
class UiSpriteLookup {
public:
    virtual ~UiSpriteLookup() = default;
    /// The sprite called `name`, or nullptr when there is none.
    virtual const UiSprite* FindSprite(const std::string& name) const = 0;
};

/// A lookup filled by hand.
class UiSpriteTable : public UiSpriteLookup {
public:
    void Add(const std::string& name, const UiSprite& sprite) { sprites_[name] = sprite; }
    const UiSprite* FindSprite(const std::string& name) const override {
        auto it = sprites_.find(name);
        return it == sprites_.end() ? nullptr : &it->second;
    }

private:
    std::unordered_map<std::string, UiSprite> sprites_;
};

}  // namespace dw
