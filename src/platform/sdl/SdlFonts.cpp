/*
 * Opens fonts on demand and turns text into lines with pixel sizes. Layout does the breaking with
 * a font from Get, and MeasureText keeps its results by size, weight, wrap width and text. Each
 * cache is emptied whole when full; measurements are plain numbers, so they outlive the fonts they
 * came from. A missing font shows up as an empty layout and a zero size, not as an error to the
 * caller.
 */
#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace dw {
namespace {

// A window being resized scales the UI through many sizes; fonts reopen fast,
// so past this many the cache simply starts over.
constexpr std::size_t kMaxOpenFonts = 48;
// Labels are measured again every frame; shaping them each time costs ~15 µs.
constexpr std::size_t kMaxMeasurements = 4096;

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

/// Bytes taken by the first `codePoints` characters of `s` (all of it if fewer).
std::size_t ByteOffset(std::string_view s, int codePoints) {
    std::size_t i = 0;
    for (int n = 0; n < codePoints && i < s.size(); ++n)
        i += CodePointLength(s[i]);
    // A sequence cut short at the end can step past it: a final lone 0xE2 at offset 4 moves i to
    // 7, clamped here to 5.
    return std::min(i, s.size());
}

// Keeps empty parts, so blank lines survive: "a\n\nb" gives "a", "" and "b", and an empty string
// gives one empty part.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = s.find(sep, start);
        parts.push_back(
            s.substr(start, end == std::string::npos ? std::string::npos : end - start));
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

SdlFontFiles SdlFonts::FindFontFiles(const std::string& assetsDir) {
    auto pick = [&](const char* systemPath) {
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::path shipped = fs::path(assetsDir) / "fonts" / fs::path(systemPath).filename();
        // With an empty assetsDir the path would be relative to the working directory, hence the
        // first test. Passing ec makes a failed lookup count as "not there" instead of throwing.
        if (!assetsDir.empty() && fs::is_regular_file(shipped, ec)) return shipped.string();
        return std::string(systemPath);
    };
    return {pick(kRegularPath), pick(kBoldPath)};
}

SdlFonts::~SdlFonts() {
    // Fonts must be closed while SDL_ttf is still running.
    fonts_.clear();
    TTF_Quit();
}

int SdlFonts::PixelSize(float fontSize) {
    // Written as a negation so that NaN also ends up at 1.
    if (!(fontSize > 1.0f)) return 1;
    return std::min(512, static_cast<int>(std::lround(fontSize)));
}

TTF_Font* SdlFonts::Get(int pixelSize, bool bold, bool outline) {
    auto key = std::make_tuple(pixelSize, bold, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    const std::string& path = PathFor(bold);
    // One failure blocks the path for every size and outline not already open, which keeps the log
    // to one line and avoids retrying the file each frame.
    if (failedFiles_.count(path)) return nullptr;
    FontPtr font(TTF_OpenFont(path.c_str(), pixelSize));
    if (!font) {
        log_.Errorf("Could not open font {}: {}", path, TTF_GetError());
        failedFiles_.insert(path);
        return nullptr;
    }
    if (outline) TTF_SetFontOutline(font.get(), 1);
    // Clearing closes every cached font, so a pointer from an earlier Get may dangle after a call
    // that opens a new one; fetch it again instead of storing it.
    if (fonts_.size() >= kMaxOpenFonts) fonts_.clear();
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

    for (const std::string& paragraph : Split(text, '\n')) {
        if (wrapWidth <= 0) {
            push(paragraph);
            continue;
        }
        // One measurement per line: how much fits, then back off to the last space.
        std::string_view rest = paragraph;
        // The test comes last so that an empty paragraph still pushes its one empty line.
        do {
            int extent = 0, count = 0;
            std::string line(rest);
            if (TTF_MeasureUTF8(font, line.c_str(), wrapWidth, &extent, &count) != 0) count = 0;
            std::size_t fit = ByteOffset(rest, count);
            if (fit >= rest.size()) {
                push(std::move(line));
                break;
            }
            // The search includes the character just past the fit: in "hello world" with 5
            // characters fitting, the space at 5 gives the full "hello". A space at 0 is refused
            // because it would cut an empty line.
            std::size_t space = rest.rfind(' ', fit);
            std::size_t cut = space != std::string_view::npos && space > 0 ? space : fit;
            // At least one character per line, so a narrow block still ends.
            if (cut == 0) cut = std::min(CodePointLength(rest[0]), rest.size());
            push(std::string(rest.substr(0, cut)));
            rest.remove_prefix(cut);
            while (!rest.empty() && rest.front() == ' ')
                rest.remove_prefix(1);
        } while (!rest.empty());
    }
    int lines = static_cast<int>(layout.lines.size());
    // Three lines with a skip of 20 and a font height of 24 take 2 * 20 + 24 = 64 pixels.
    layout.height = lines > 0 ? (lines - 1) * layout.lineSkip + TTF_FontHeight(font) : 0;
    return layout;
}

Vec2 SdlFonts::MeasureText(const std::string& text, float fontSize, bool bold, float wrapWidth) {
    int size = PixelSize(fontSize);
    int wrap = wrapWidth > 0.0f ? static_cast<int>(wrapWidth) : 0;
    // The text goes last, so a '|' inside it cannot make two different keys equal.
    std::string key = fmt::format("{}|{}|{}|{}", size, bold ? 'b' : 'r', wrap, text);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    TextLayout layout = Layout(text, size, bold, wrap);
    Vec2 result{static_cast<float>(layout.width), static_cast<float>(layout.height)};
    if (layout.lineSkip == 0) return result;  // no font: do not remember the failure as a size
    if (measured_.size() >= kMaxMeasurements) measured_.clear();
    measured_.emplace(std::move(key), result);
    return result;
}

}  // namespace dw
