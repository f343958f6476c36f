// The font's glyphs as text art (assets/font/font.txt) and the font sheet made
// from them: 8 x 8 cells, 40 to a row, glyph g = code - 32 at
// (8 * (g mod 40), 8 * (g div 40)), ink in colour 7.
#pragma once

#include <string>

#include "tools/art/image.h"

namespace zalt::art {

constexpr std::uint8_t FONT_INK = 7;

// Empty error string on success.
std::string readFontArt(const std::string& path, IndexedImage& sheet);

// Where glyph g's cell starts on the sheet.
constexpr int fontCellX(int glyph) {
    return 8 * (glyph % 40);
}
constexpr int fontCellY(int glyph) {
    return 8 * (glyph / 40);
}

}  // namespace zalt::art
