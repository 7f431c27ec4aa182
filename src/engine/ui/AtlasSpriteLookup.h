#pragma once
// Answers the UI's sprite look-ups from the render module's atlases, so screens
// name sprites exactly as world objects do.
#include <string>
#include <unordered_map>

#include "engine/ui/UiSprite.h"

namespace dw {

class SpriteAtlas;
class TextureRegistry;

class AtlasSpriteLookup : public UiSpriteLookup {
public:
    AtlasSpriteLookup(const SpriteAtlas& atlas, const TextureRegistry& textures)
        : atlas_(atlas), textures_(textures) {}

    /// The atlas sprite called `name` (an unknown name is logged once by the atlas).
    const UiSprite* FindSprite(const std::string& name) const override;

private:
    const SpriteAtlas& atlas_;
    const TextureRegistry& textures_;
    mutable std::unordered_map<std::string, UiSprite> cache_;
};

}  // namespace dw
