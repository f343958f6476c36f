// Copies and fills on the draw page.
#pragma once

#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

// The fill colour back to 0.
void resetBlit();

// Each pixel is copied, 0 included, and only the part inside both source and page.
void blitOpaque(const PictureBuffer& source, const BlitRect& rect);
// Clips the caller's rect in place, so refill it before reuse; source pixels of 0 leave the page
// as it was.
void blitTransparent(const PictureBuffer& source, BlitRect& rect);
void showPicture(const PictureBuffer& source);
void copyShownToDraw();
void saveBackground();
// Widens to whole 4-pixel groups: x 5 with width 2 restores pixels 4 to 7.
void restoreRect(std::int16_t x, std::int16_t y, std::int16_t width, std::int16_t height);
void restoreScreen();
void setFillColour(std::uint8_t colour);
void plotPixel(std::int16_t x, std::int16_t y);
void drawHLine(std::int16_t x1, std::int16_t y, std::int16_t x2);
void fillRect(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
void clearRows(int count);
void clearScreens();

}  // namespace zalt
