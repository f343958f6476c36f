// The 8-pixel proportional font and text on the draw page.
#pragma once

#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

constexpr int GLYPH_COUNT = 128;  // character codes 32 to 159
constexpr std::uint8_t FIRST_GLYPH_CODE = 32;
constexpr std::uint8_t FONT_INK = 7;  // ink on the font sheet

extern std::uint8_t glyphTable[GLYPH_COUNT][8];
extern std::uint8_t glyphWidths[GLYPH_COUNT];

// The text cursor and ink.
struct TextState {
    std::int16_t lineStartX = 0;
    std::int16_t cursorX = 0;
    std::int16_t cursorY = 0;
    std::uint8_t colour = 0;
};
extern TextState textState;

// No glyphs, cursor at (0, 0), ink 0.
void resetText();

// The glyph of a character code, or -1 for codes without one.
int glyphOf(std::uint8_t code);

void buildFont(PictureBuffer& sheet);
void setTextColour(std::uint8_t colour);
void setTextPos(std::int16_t x, std::int16_t y);
void newLine();
void drawChar(std::uint8_t code);
void drawText(const char* text);
std::int16_t textWidth(const char* text);

}  // namespace zalt
