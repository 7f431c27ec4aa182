#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace dw {
namespace {

int Width(TTF_Font* font, const std::string& s) {
    int w = 0, h = 0;
    if (s.empty() || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
    return w;
}

/// Length of the UTF-8 sequence starting with byte `c` (1 for stray bytes).
std::size_t CodePointLength(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

std::vector<std::string> Split(const std::string& s, char sep, bool keepEmpty) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = s.find(sep, start);
        std::string part =
            s.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (keepEmpty || !part.empty()) parts.push_back(std::move(part));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

SdlFonts::SdlFonts(Log& log, std::string regularPath, std::string boldPath)
    : log_(log), regularPath_(std::move(regularPath)), boldPath_(std::move(boldPath)) {
    if (TTF_Init() != 0) log_.Errorf("Text is off: SDL_ttf failed to start ({})", TTF_GetError());
}

SdlFonts::~SdlFonts() {
    fonts_.clear();
    TTF_Quit();
}

int SdlFonts::PixelSize(float fontSize) {
    if (!(fontSize > 1.0f)) return 1;
    return std::min(512, static_cast<int>(std::lround(fontSize)));
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold, bool outline) {
    auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const std::string& path = PathFor(bold);
    if (failedFiles_.count(path)) return nullptr;
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        log_.Errorf("Could not open font {}: {}", path, TTF_GetError());
        failedFiles_.insert(path);
        return nullptr;
    }
    if (outline) TTF_SetFontOutline(font.get(), 1);
    return fonts_.emplace(key, std::move(font)).first->second.get();
}

TextLayout SdlFonts::Layout(const std::string& text, int pixelSize, bool bold, int wrapWidth) {
    TextLayout layout;
    TTF_Font* font = Get(pixelSize, bold);
    if (!font) return layout;
    layout.lineSkip = TTF_FontLineSkip(font);
    auto push = [&](std::string line) {
        int w = Width(font, line);
        layout.width = std::max(layout.width, w);
        layout.lines.push_back({std::move(line), w});
    };

    for (const std::string& paragraph : Split(text, '\n', true)) {
        if (wrapWidth <= 0) {
            push(paragraph);
            continue;
        }
        std::string line;
        for (const std::string& word : Split(paragraph, ' ', false)) {
            std::string candidate = line.empty() ? word : line + ' ' + word;
            if (Width(font, candidate) <= wrapWidth) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) push(std::move(line));
            line.clear();
            if (Width(font, word) <= wrapWidth) {
                line = word;
                continue;
            }
            // A word wider than the block is broken between characters.
            for (std::size_t i = 0; i < word.size();) {
                std::size_t n = std::min(CodePointLength(word[i]), word.size() - i);
                std::string next = line + word.substr(i, n);
                if (!line.empty() && Width(font, next) > wrapWidth) {
                    push(std::move(line));
                    next = word.substr(i, n);
                }
                line = std::move(next);
                i += n;
            }
        }
        push(std::move(line));
    }
    int lines = static_cast<int>(layout.lines.size());
    layout.height = lines > 0 ? (lines - 1) * layout.lineSkip + TTF_FontHeight(font) : 0;
    return layout;
}

Vec2 SdlFonts::MeasureText(const std::string& text, float fontSize, bool bold, float wrapWidth) {
    int wrap = wrapWidth > 0.0f ? static_cast<int>(wrapWidth) : 0;
    TextLayout layout = Layout(text, PixelSize(fontSize), bold, wrap);
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

}  // namespace dw
