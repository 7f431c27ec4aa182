#pragma once
// The sprites of the atlas pages: loads each page's manifest (format:
// tools/FORMATS.md), registers the page image with the TextureRegistry (its
// path and size; pixels are the backend's job) and hands out sprites by name.
// Pointers stay valid for the atlas's life.
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/render/Sprite.h"

namespace dw {

class ContentSource;
class Log;
class TextureRegistry;

class SpriteAtlas {
public:
    SpriteAtlas(TextureRegistry& textures, Log& log) : textures_(textures), log_(log) {}
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    /// The largest page side: beyond any texture a backend can hold.
    static constexpr int kMaxPageSize = 16384;
    /// Bounds of a sprite's pixels per metre and of its pivot (in frame sizes).
    static constexpr float kMaxPixelsPerUnit = 4096.0f;
    static constexpr float kMaxPivot = 16.0f;

    /// Loads every `*.json` page of `folder` in `assets` (in name order);
    /// returns the number of sprites added. Problems are recorded with the
    /// file, the sprite and the key path; a broken page or frame is skipped.
    int LoadFolder(const ContentSource& assets, std::string_view folder, ContentErrors& errors);
    /// Loads one page manifest; its image is named relative to its folder.
    int LoadPage(const ContentSource& assets, std::string_view path, ContentErrors& errors);

    /// Adds a sprite cut from a texture of the given pixel size (an atlas page or
    /// a writable texture); fills in uv and world size. A duplicate name is
    /// logged and the first sprite kept (and returned).
    const Sprite* Add(Sprite sprite, int textureWidth, int textureHeight);

    /// The sprite, or nullptr; an unknown name is logged once per name (a
    /// look-up at run time: content names are checked where they are loaded).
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
