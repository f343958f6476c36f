// The 8-pixel proportional font and text on the draw page.
#pragma once

#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

extern std::uint8_t glyphTable[128][8];
extern std::uint8_t glyphWidths[128];

void buildFont(PictureBuffer& sheet);
void setTextColour(std::uint8_t colour);
void setTextPos(std::int16_t x, std::int16_t y);
void newLine();
void drawChar(std::uint8_t code);
void drawText(const char* text);
std::int16_t textWidth(const char* text);

}  // namespace zalt
