#include "Preview.h"

#include "PngWriter.h"

namespace dw::art {
bool WritePreview(const SpriteSet& set, const std::string& path) {
    // Temporary: a contact sheet of the characters page.
    Image img(1024, 512, Hex(0x406030));
    int x = 0, y = 0;
    for (const Sprite& s : set.sprites()) {
        if (x + s.image.width() > img.width()) {
            x = 0;
            y += 84;
        }
        img.Draw(s.image, x, y);
        x += s.image.width() + 2;
    }
    return WritePng(img, path);
}
}  // namespace dw::art
