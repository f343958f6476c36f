// Drawing on the presented copy of a frame (0xAARRGGBB pixels, 320 x 200):
// boxes, shading and text in the game's own font, clipped to a band of rows.
#pragma once

#include <cstddef>
#include <cstdint>

#include "host/screen.h"

namespace zalt::comfort {

constexpr std::uint32_t INK_WHITE = 0xFFFFFFFFu;
constexpr std::uint32_t INK_BLACK = 0xFF000000u;
constexpr std::uint32_t INK_YELLOW = 0xFFFFD84Au;
constexpr std::uint32_t INK_RED = 0xFFFF6A5Au;
constexpr std::uint32_t PAGE_BACK = 0xFF14202Eu;
constexpr std::uint32_t PAGE_EDGE = 0xFF7C93AAu;

constexpr int TEXT_HEIGHT = 8;

struct Canvas {
    std::uint32_t* pixels = nullptr;
    int top = 0;                 // first row drawn on
    int bottom = SCREEN_HEIGHT;  // first row below the band
};

// The advance of count characters of PC text, as the game's textWidth counts
// it but for the blank, which the overlays draw narrower.
int textAdvance(const char* text, std::size_t count);
// Without the one blank column after the last character.
int inkWidth(const char* text, std::size_t count);

void fillBox(Canvas& canvas, int x, int y, int width, int height, std::uint32_t colour);
// Darkens to a quarter of its brightness, so text over it reads.
void shadeBox(Canvas& canvas, int x, int y, int width, int height);
void frameBox(Canvas& canvas, int x, int y, int width, int height, std::uint32_t colour);

// Draws count characters of PC text with the top-left of the first at (x, y);
// returns the x after the text.
int drawText(Canvas& canvas, int x, int y, const char* text, std::size_t count, std::uint32_t ink);
// The same with a one-pixel outline around every stroke, so it reads on any picture.
void drawOutlined(Canvas& canvas, int x, int y, const char* text, std::size_t count,
                  std::uint32_t ink, std::uint32_t outline);

}  // namespace zalt::comfort
