#pragma once
// The game's fonts through SDL_ttf (regular and bold, opened per pixel size on
// first use) and the text layout shared by drawing and measuring: paragraphs
// split at '\n', lines broken at the last space that fits the width (spaces at
// a break are dropped), over-long words broken between characters. UTF-8.
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec2.h"
#include "platform/sdl/SdlHandles.h"

namespace dw {

class Log;

struct TextLine {
    std::string text;
    int width = 0;  // pixels
};

struct TextLayout {
    std::vector<TextLine> lines;
    int width = 0, height = 0;  // pixels, of the whole block
    int lineSkip = 0;
};

/// The two font files the game draws with.
struct SdlFontFiles {
    std::string regular, bold;
};

class SdlFonts {
public:
    static constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    explicit SdlFonts(Log& log, std::string regularPath = kRegularPath,
                      std::string boldPath = kBoldPath);
    explicit SdlFonts(Log& log, const SdlFontFiles& files)
        : SdlFonts(log, files.regular, files.bold) {}

    /// Each font from `<assetsDir>/fonts/` (an installed game ships its own), else
    /// the system's copy.
    static SdlFontFiles FindFontFiles(const std::string& assetsDir);
    ~SdlFonts();
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    /// A DrawText font size in pixels, rounded and kept within 1..512.
    static int PixelSize(float fontSize);
    /// The font at `pixelSize`, with a one-pixel outline when asked; nullptr
    /// when the file cannot be opened (logged once per file).
    TTF_Font* Get(int pixelSize, bool bold, bool outline = false);
    /// Lines of `text` for a block `wrapWidth` pixels wide (<= 0: no wrapping).
    TextLayout Layout(const std::string& text, int pixelSize, bool bold, int wrapWidth);
    /// Size in pixels that `text` takes when drawn (without the outline's 2 px);
    /// the UI calls this to size labels. Zero when the font is missing.
    Vec2 MeasureText(const std::string& text, float fontSize, bool bold, float wrapWidth = 0.0f);

private:
    const std::string& PathFor(bool bold) const { return bold ? boldPath_ : regularPath_; }

    Log& log_;
    std::string regularPath_, boldPath_;
    std::map<std::tuple<int, bool, bool>, FontPtr> fonts_;
    std::set<std::string> failedFiles_;
    std::unordered_map<std::string, Vec2> measured_;  // MeasureText results by key
};

}  // namespace dw
