// The font: 128 glyphs of up to 8 columns, cut once from the font sheet.
#include "platform/font.h"

#include <cstring>

#include "platform/display.h"
#include "platform/text_catalogue.h"
#include "state/start_value.h"

namespace zalt {

// Turns the font sheet into column bitmaps and draws text from them at a moving cursor. buildFont
// must run first: it stores one byte per glyph column, top row in the highest bit, and each
// glyph's width. drawText then sends each printable code through drawChar, which paints on the
// current draw page and moves the cursor in textState.
std::uint8_t glyphTable[GLYPH_COUNT][8];
std::uint8_t glyphWidths[GLYPH_COUNT];
TextState textState;

namespace {

constexpr std::uint8_t LINE_FEED = 10;
constexpr std::uint8_t CARRIAGE_RETURN = 13;
constexpr int CELLS_PER_ROW = 40;
constexpr std::uint8_t SPACE_WIDTH = 7;
// Ink read off the sheet is marked so; the sheet is not needed afterwards.
constexpr std::uint8_t READ_INK = 1;

}  // namespace

void resetText() {
    std::memset(glyphTable, 0, sizeof glyphTable);
    std::memset(glyphWidths, 0, sizeof glyphWidths);
    restoreStartValue(textState);
}

int glyphOf(std::uint8_t code) {
    // Code 31 gives -1 and code 160 gives 128, so both fall outside the table.
    const int glyph = code - FIRST_GLYPH_CODE;
    return glyph >= 0 && glyph < GLYPH_COUNT ? glyph : -1;
}

void buildFont(PictureBuffer& sheet) {
    for (int glyph = 0; glyph < GLYPH_COUNT; ++glyph) {
        // Glyph 45 lies in column 5 of the second row of cells: x0 = 40, y0 = 8.
        const int x0 = 8 * (glyph % CELLS_PER_ROW);
        const int y0 = 8 * (glyph / CELLS_PER_ROW);
        std::uint8_t width = 0;
        for (int column = 0; column < 8; ++column) {
            unsigned bits = 0;
            for (int row = 0; row < 8; ++row) {
                std::uint8_t& pixel = sheet.at(x0 + column, y0 + row);
                if (pixel != FONT_INK) continue;
                bits |= 0x80u >> row;
                // This changes the caller's sheet: a second buildFont on it would find no ink and
                // lose the glyphs.
                pixel = READ_INK;
            }
            glyphTable[glyph][column] = static_cast<std::uint8_t>(bits);
            // The last inked column decides, so gaps inside a glyph count: ink in columns 0 and 3
            // gives width 4.
            if (bits != 0) width = static_cast<std::uint8_t>(column + 1);
        }
        glyphWidths[glyph] = width;
    }
    // A cell without ink measures 0 and drawChar would skip it without advancing; 7 moves the
    // cursor by 8.
    glyphWidths[0] = SPACE_WIDTH;
}

void setTextColour(std::uint8_t colour) {
    textState.colour = colour;
}

void setTextPos(std::int16_t x, std::int16_t y) {
    textState.lineStartX = x;
    textState.cursorX = x;
    textState.cursorY = y;
}

void newLine() {
    textState.cursorX = textState.lineStartX;
    textState.cursorY = static_cast<std::int16_t>(textState.cursorY + 8);
}

void drawChar(std::uint8_t code) {
    const int glyph = glyphOf(code);
    if (glyph < 0) return;
    const int width = glyphWidths[glyph];
    if (width == 0) return;
    const int x0 = textState.cursorX;
    const int y0 = textState.cursorY;
    // The cursor moves before clipping, so text starting off the screen still enters it at the
    // right place.
    textState.cursorX = static_cast<std::int16_t>(x0 + width + 1);
    std::uint8_t* page = drawPagePixels();
    for (int column = 0; column < width; ++column) {
        const int x = x0 + column;
        if (x < 0 || x >= SCREEN_WIDTH) continue;
        for (int row = 0; row < 8; ++row) {
            const int y = y0 + row;
            if ((glyphTable[glyph][column] & (0x80u >> row)) == 0 || y < 0 || y >= SCREEN_HEIGHT)
                continue;
            page[SCREEN_WIDTH * y + x] = textState.colour;
        }
    }
}

void drawText(const char* text) {
    text = localized(text);
    if (text == nullptr) return;
    for (; *text != 0; ++text) {
        const auto code = static_cast<std::uint8_t>(*text);
        if (code == LINE_FEED) {
            newLine();
        } else if (code == CARRIAGE_RETURN) {
            // Unlike a line feed, this keeps cursorX and only goes down 8 rows.
            textState.cursorY = static_cast<std::int16_t>(textState.cursorY + 8);
        } else {
            drawChar(code);
        }
    }
}

std::int16_t textWidth(const char* text) {
    text = localized(text);
    if (text == nullptr) return 0;
    int width = 0;
    for (; *text != 0; ++text) {
        const int glyph = glyphOf(static_cast<std::uint8_t>(*text));
        // Counts the one-pixel gap after the last glyph too; line breaks add nothing, so several
        // lines measure as their sum.
        if (glyph >= 0) width += glyphWidths[glyph] + 1;
    }
    return static_cast<std::int16_t>(width);
}

}  // namespace zalt
