/*
 * Draws short labels as solid squares from a built-in table of 3x5 glyphs. DrawPixelText looks
 * each character up in Glyph, paints one square per set bit and moves the pen on by four font
 * pixels, three for the glyph and one for the gap. PixelTextWidth applies the same spacing without
 * drawing, so the two must change together.
 */
#include "PixelFont.h"

#include <cctype>
#include <cmath>

namespace dw::art {

namespace {
// Rows of 3 bits, top to bottom.
const char* Glyph(char c) {
    // Upper-casing first lets lower-case text share the capitals' glyphs. The cast is needed
    // because toupper is undefined for negative char values other than EOF.
    switch (std::toupper(static_cast<unsigned char>(c))) {
        case 'A':
            return "010101111101101";
        case 'B':
            return "110101110101110";
        case 'C':
            return "011100100100011";
        case 'D':
            return "110101101101110";
        case 'E':
            return "111100110100111";
        case 'F':
            return "111100110100100";
        case 'G':
            return "011100101101011";
        case 'H':
            return "101101111101101";
        case 'I':
            return "111010010010111";
        case 'J':
            return "001001001101010";
        case 'K':
            return "101101110101101";
        case 'L':
            return "100100100100111";
        case 'M':
            return "101111111101101";
        case 'N':
            return "110101101101101";
        case 'O':
            return "010101101101010";
        case 'P':
            return "110101110100100";
        case 'Q':
            return "010101101110011";
        case 'R':
            return "110101110101101";
        case 'S':
            return "011100010001110";
        case 'T':
            return "111010010010010";
        case 'U':
            return "101101101101111";
        case 'V':
            return "101101101101010";
        case 'W':
            return "101101111111101";
        case 'X':
            return "101101010101101";
        case 'Y':
            return "101101010010010";
        case 'Z':
            return "111001010100111";
        case '0':
            return "111101101101111";
        case '1':
            return "010110010010111";
        case '2':
            return "110001010100111";
        case '3':
            return "110001010001110";
        case '4':
            return "101101111001001";
        case '5':
            return "111100110001110";
        case '6':
            return "011100111101111";
        case '7':
            return "111001010010010";
        case '8':
            return "111101111101111";
        case '9':
            return "111101111001110";
        case '.':
            return "000000000000010";
        case '-':
            return "000000111000000";
        case '+':
            return "000010111010000";
        case '/':
            return "001001010100100";
        case 'x':
            return "000101010101000";
        // Spaces and characters without a glyph draw nothing but still take a full cell of width.
        default:
            return "000000000000000";
    }
}
}  // namespace

void DrawPixelText(Image& img, const std::string& text, float x, float y, float scale, Rgba color) {
    float cx = x;
    for (char ch : text) {
        const char* g = Glyph(ch);
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col) {
                // Bits are stored row by row, so row 1, column 2 is index 5. Each glyph string
                // needs fifteen characters, or this would read past its end.
                if (g[row * 3 + col] != '1') continue;
                // Rounding starts from the float pen position each time, so rounding errors do not
                // add up along the text.
                int x0 = static_cast<int>(std::lround(cx + col * scale)),
                    y0 = static_cast<int>(std::lround(y + row * scale));
                // A scale below 0.5 rounds to 0 here and draws nothing.
                int s = static_cast<int>(std::lround(scale));
                for (int j = 0; j < s; ++j)
                    for (int i = 0; i < s; ++i)
                        img.Blend(x0 + i, y0 + j, color);
            }
        cx += 4 * scale;
    }
}

float PixelTextWidth(const std::string& text, float scale) {
    // The last glyph has no gap after it: "9MM" at scale 1 is 3 * 4 - 1 = 11 px. Empty text is
    // handled apart because size() is unsigned, and 0 * 4 - 1 would wrap to a huge number.
    return text.empty() ? 0 : (text.size() * 4 - 1) * scale;
}

}  // namespace dw::art
