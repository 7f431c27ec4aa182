#pragma once
// The sprites of the atlas pages: loads each page's metadata JSON, registers the
// page image with the TextureRegistry (path and size; pixels are the backend's
// job) and hands out sprites by name. Pointers stay valid for the atlas's life.
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/Sprite.h"

namespace dw {

class Log;
class TextureRegistry;

class SpriteAtlas {
public:
    SpriteAtlas(TextureRegistry& textures, Log& log) : textures_(textures), log_(log) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// Loads every `*.json` page in `folder` (in name order); returns the number
    /// of sprites added. Bad files and entries are logged with the file and
    /// sprite name and skipped.
    int LoadFolder(const std::string& folder);
    /// Loads one page's metadata; the image path is taken relative to its folder.
    int LoadPage(const std::string& jsonPath);

    /// Adds a sprite cut from a texture of the given pixel size (an atlas page or
    /// a writable texture); fills in uv and world size. A duplicate name is
    /// logged and the first sprite kept (and returned).
    const Sprite* Add(Sprite sprite, int textureWidth, int textureHeight);

    /// The sprite, or nullptr; an unknown name is logged once per name.
    const Sprite* Find(const std::string& name) const;
    /// As Find, without logging.
    const Sprite* TryFind(const std::string& name) const;
    /// Animation frames `<base>_0`, `<base>_1`, ... up to the first missing one.
    std::vector<const Sprite*> Frames(const std::string& base) const;
    std::size_t Count() const { return sprites_.size(); }
    /// Sprites are authored in pixels per metre; a world unit may span several
    /// metres. Resizes every sprite (and those added later) to `metres` per unit.
    void SetMetresPerUnit(float metres);
    float metresPerUnit() const { return metresPerUnit_; }

private:
    Vec2 SizeInUnits(const Sprite& sprite) const;
    TextureRegistry& textures_;
    Log& log_;
    // Node-based: element addresses survive rehashing.
    std::unordered_map<std::string, Sprite> sprites_;
    float metresPerUnit_ = 1.0f;
    mutable std::unordered_set<std::string> reported_;
};

}  // namespace dw
