// The overlay's drawing: plain loops over the copy, nothing of the game touched.
#include "comfort/canvas.h"

#include <algorithm>

#include "host/screen.h"
#include "platform/font.h"

namespace zalt::comfort {

namespace {

// Clips and paints pixels in a Canvas: flat boxes, darkened boxes, frames, and text built from the
// game's glyph columns. The box functions go through eachPixel, which clips the rectangle once
// before its loops, while text goes through eachInkPixel, which finds the inked positions and
// leaves clipping to plot for each pixel. Both clip to the screen's columns and to the canvas's
// rows from top up to, not including, bottom, so callers may pass positions partly or wholly
// outside.
void plot(Canvas& canvas, int x, int y, std::uint32_t colour) {
    if (x < 0 || x >= SCREEN_WIDTH || y < canvas.top || y >= canvas.bottom) return;
    canvas.pixels[y * SCREEN_WIDTH + x] = colour;
}

template <typename Paint>
void eachPixel(Canvas& canvas, int x, int y, int width, int height, Paint paint) {
    const int left = std::max(x, 0);
    // A box outside the band, or one with no width or height, ends with its right or bottom bound
    // not past the left or top one, so the loops never run.
    const int right = std::min(x + width, SCREEN_WIDTH);
    const int top = std::max(y, canvas.top);
    const int bottom = std::min(y + height, canvas.bottom);
    for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column)
            paint(canvas.pixels[row * SCREEN_WIDTH + column]);
    }
}

// The font's blank is as wide as a letter, made for the ticker; the overlays'
// lines of several words read better with a narrower one.
constexpr int BLANK_WIDTH = 3;

int glyphWidth(std::uint8_t code, int glyph) {
    return code == ' ' ? std::min<int>(glyphWidths[glyph], BLANK_WIDTH) : glyphWidths[glyph];
}

// Calls ink(x, y) for every ink pixel of the text.
template <typename Ink>
int eachInkPixel(int x, int y, const char* text, std::size_t count, Ink ink) {
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps PC characters above 127 positive where char is signed.
        const auto code = static_cast<std::uint8_t>(text[i]);
        const int glyph = glyphOf(code);
        if (glyph < 0) continue;
        const int width = glyphWidth(code, glyph);
        if (width == 0) continue;
        // A glyph has eight column bytes at most to read, so the loop stops there even if its
        // width says more.
        for (int column = 0; column < width && column < 8; ++column) {
            const std::uint8_t bits = glyphTable[glyph][column];
            for (int row = 0; row < 8; ++row) {
                // Each byte is one column with its top pixel in the highest bit: 0x81 inks rows 0
                // and 7.
                if ((bits & (0x80 >> row)) != 0) ink(x + column, y + row);
            }
        }
        x += width + 1;
    }
    return x;
}

}  // namespace

int textAdvance(const char* text, std::size_t count) {
    int width = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const auto code = static_cast<std::uint8_t>(text[i]);
        const int glyph = glyphOf(code);
        if (glyph >= 0) width += glyphWidth(code, glyph) + 1;
    }
    return width;
}

int inkWidth(const char* text, std::size_t count) {
    // Every counted character brings one blank column behind it, and the last one is taken off
    // here. Empty text would give -1, hence the floor of 0.
    return std::max(0, textAdvance(text, count) - 1);
}

void fillBox(Canvas& canvas, int x, int y, int width, int height, std::uint32_t colour) {
    eachPixel(canvas, x, y, width, height, [colour](std::uint32_t& pixel) { pixel = colour; });
}

void shadeBox(Canvas& canvas, int x, int y, int width, int height) {
    // Shifting the whole pixel moves low bits of one channel into the next, and the mask removes
    // them: 0xFFFFFFFF becomes 0xFF3F3F3F. The alpha is set anew to opaque.
    eachPixel(canvas, x, y, width, height,
              [](std::uint32_t& pixel) { pixel = 0xFF000000u | (pixel >> 2 & 0x003F3F3Fu); });
}

void frameBox(Canvas& canvas, int x, int y, int width, int height, std::uint32_t colour) {
    fillBox(canvas, x, y, width, 1, colour);
    fillBox(canvas, x, y + height - 1, width, 1, colour);
    fillBox(canvas, x, y, 1, height, colour);
    fillBox(canvas, x + width - 1, y, 1, height, colour);
}

int drawText(Canvas& canvas, int x, int y, const char* text, std::size_t count, std::uint32_t ink) {
    return eachInkPixel(x, y, text, count, [&](int px, int py) { plot(canvas, px, py, ink); });
}

void drawOutlined(Canvas& canvas, int x, int y, const char* text, std::size_t count,
                  std::uint32_t ink, std::uint32_t outline) {
    // The outline of the whole text comes first. Done letter by letter, the outline of one would
    // cover ink of its neighbour.
    eachInkPixel(x, y, text, count, [&](int px, int py) {
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) plot(canvas, px + dx, py + dy, outline);
        }
    });
    drawText(canvas, x, y, text, count, ink);
}

}  // namespace zalt::comfort
