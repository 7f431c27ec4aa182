#pragma once
// Every drawn sprite with the metadata the atlas needs: its page, pivot,
// pixels per world unit, optional 9-slice border, and a line for the index.
#include <array>
#include <string>
#include <vector>

#include "Image.h"
#include "Shape.h"

namespace dw::art {

struct Sprite {
    std::string name;
    std::string page;
    Image image;
    V2 pivot{0.5f, 0.5f};  // normalised from the bottom-left of the frame
    int ppu = 32;
    bool hasBorder = false;
    std::array<int, 4> border{};  // left, bottom, right, top in pixels
    std::string meaning;          // one line for SPRITES.md
};

class SpriteSet {
public:
    /// Adds a sprite; a repeated name is rejected with a message on stderr.
    Sprite& Add(Sprite sprite);
    /// Shorthand for a centred world sprite at 32 px per metre.
    Sprite& Add(const std::string& page, const std::string& name, Image image,
                const std::string& meaning);
    const Sprite* Find(const std::string& name) const;
    const std::vector<Sprite>& sprites() const { return sprites_; }
    /// Page names in order of first use.
    std::vector<std::string> Pages() const;

private:
    std::vector<Sprite> sprites_;
};

}  // namespace dw::art
