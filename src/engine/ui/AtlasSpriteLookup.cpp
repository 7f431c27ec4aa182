/*
 * Converts atlas sprites to the UI's format on first request and serves later requests from a
 * cache keyed by name; failed look-ups are not cached.
 */
#include "engine/ui/AtlasSpriteLookup.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureRegistry.h"

namespace dw {

const UiSprite* AtlasSpriteLookup::FindSprite(const std::string& name) const {
    if (auto it = cache_.find(name); it != cache_.end()) return &it->second;
    const Sprite* sprite = atlas_.Find(name);
    if (!sprite) return nullptr;
    UiSprite ui;
    ui.texture = sprite->texture;
    ui.pixels = {static_cast<float>(sprite->x), static_cast<float>(sprite->y),
                 static_cast<float>(sprite->w), static_cast<float>(sprite->h)};
    if (const TextureRegistry::Entry* page = textures_.Get(sprite->texture))
        ui.textureSize = {static_cast<float>(page->width), static_cast<float>(page->height)};
    for (int i = 0; i < 4; ++i)
        ui.border[i] = sprite->border[i];
    // Growing an unordered_map does not move its elements, so pointers returned earlier stay
    // valid.
    return &cache_.emplace(name, ui).first->second;
}

}  // namespace dw
