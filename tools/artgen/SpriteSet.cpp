/*
 * Collects sprites in the order they are added and looks them up by name with a linear search.
 * Both Add overloads end in the same duplicate check, so names stay unique. References and
 * pointers handed out point into the vector, and a later Add may invalidate them.
 */
#include "SpriteSet.h"

#include <algorithm>
#include <cstdio>

namespace dw::art {

Sprite& SpriteSet::Add(Sprite sprite) {
    if (const Sprite* existing = Find(sprite.name)) {
        std::fprintf(stderr, "artgen: duplicate sprite name %s, keeping the first\n",
                     sprite.name.c_str());
        // Changes made through this reference alter the first sprite, not the rejected one.
        return const_cast<Sprite&>(*existing);
    }
    sprites_.push_back(std::move(sprite));
    return sprites_.back();
}

Sprite& SpriteSet::Add(const std::string& page, const std::string& name, Image image,
                       const std::string& meaning) {
    // Pivot, ppu and border keep the struct's defaults.
    Sprite s;
    s.page = page;
    s.name = name;
    s.image = std::move(image);
    s.meaning = meaning;
    return Add(std::move(s));
}

const Sprite* SpriteSet::Find(const std::string& name) const {
    auto it = std::find_if(sprites_.begin(), sprites_.end(),
                           [&](const Sprite& s) { return s.name == name; });
    return it == sprites_.end() ? nullptr : &*it;
}

std::vector<std::string> SpriteSet::Pages() const {
    std::vector<std::string> pages;
    for (const Sprite& s : sprites_)
        if (std::find(pages.begin(), pages.end(), s.page) == pages.end()) pages.push_back(s.page);
    return pages;
}

}  // namespace dw::art
