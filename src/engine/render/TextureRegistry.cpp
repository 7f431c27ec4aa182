/*
 * Holds CPU-side pixel buffers and a table that gives each texture a numeric id. An id is the
 * entry's index and entries are never removed, so ids stay valid for the registry's lifetime.
 */
#include "engine/render/TextureRegistry.h"

#include <algorithm>

namespace dw {

Texture::Texture(int width, int height, Color32 fill)
    : width_(std::max(1, width)),
      height_(std::max(1, height)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    // Rows are stored one after another: in a texture 4 wide, (1, 2) is index 9. The version stays
    // unchanged until Apply.
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Texture::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

TextureId TextureRegistry::AddImage(const std::string& path, int width, int height) {
    // For a known path the first registered size stays; the new one is ignored.
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].imagePath == path) return static_cast<TextureId>(i);
    entries_.push_back({path, nullptr, width, height});
    return static_cast<TextureId>(entries_.size() - 1);
}

TextureId TextureRegistry::AddWritable(std::shared_ptr<Texture> texture) {
    int w = texture ? texture->width() : 0, h = texture ? texture->height() : 0;
    entries_.push_back({{}, std::move(texture), w, h});
    return static_cast<TextureId>(entries_.size() - 1);
}

// The pointer goes into a vector, so a later Add call may invalidate it.
const TextureRegistry::Entry* TextureRegistry::Get(TextureId id) const {
    if (id < 0 || id >= static_cast<TextureId>(entries_.size())) return nullptr;
    return &entries_[id];
}

}  // namespace dw
