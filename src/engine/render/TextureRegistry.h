#pragma once
// The textures a frame may refer to: atlas pages loaded from image files, and
// writable textures whose pixels the game sets (the map screen). A backend
// uploads a writable texture again whenever its version changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace dw {

/// How a texture is sampled when drawn larger or smaller than its pixels.
enum class TextureFilter { Linear, Point };

/// A texture the game writes pixel by pixel (RGBA8, row 0 at the top).
class Texture {
public:
    Texture(int width, int height, Color32 fill = {0, 0, 0, 0});

    /// Point keeps every pixel a sharp square (a map with one pixel per cell).
    TextureFilter filter = TextureFilter::Linear;

    int width() const { return width_; }
    int height() const { return height_; }
    /// Out-of-range coordinates are ignored (Set) or give transparent black (Get).
    void SetPixel(int x, int y, Color32 c);
    Color32 GetPixel(int x, int y) const;
    void Fill(Color32 c);
    /// Marks the pixels as changed so backends upload them again.
    void Apply() { ++version_; }
    std::uint64_t version() const { return version_; }
    const std::vector<Color32>& pixels() const { return pixels_; }

private:
    int width_, height_;
    std::vector<Color32> pixels_;
    std::uint64_t version_ = 1;
};

class TextureRegistry {
public:
    struct Entry {
        std::string imagePath;              // atlas page file, empty for writable textures
        std::shared_ptr<Texture> writable;  // null for atlas pages
        int width = 0, height = 0;
    };

    /// Registers an image file once; the same path gives the same id.
    TextureId AddImage(const std::string& path, int width, int height);
    TextureId AddWritable(std::shared_ptr<Texture> texture);
    const Entry* Get(TextureId id) const;
    int Count() const { return static_cast<int>(entries_.size()); }

private:
    std::vector<Entry> entries_;
};

}  // namespace dw
