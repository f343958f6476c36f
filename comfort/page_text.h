// What the hint page and the load question draw alike: texts in the
// player's language, wrapped at their blanks, and buttons with a label.
#pragma once

#include <cstddef>
#include <cstdint>

#include "comfort/canvas.h"

namespace zalt::comfort {

struct PageBox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool holds(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// A text of the game (German PC text) in the player's language, without
// its trailing blanks.
const char* inPlayersLanguage(const char* german, std::size_t& length);

// Calls each(from, count) for every line of the text wrapped at its blanks
// into width pixels (a word too wide for a line is cut); returns how many.
template <typename Each>
int eachWrappedLine(const char* text, std::size_t length, int width, Each each) {
    int lines = 0;
    std::size_t at = 0;
    while (at < length) {
        while (at < length && text[at] == ' ') ++at;
        if (at >= length) break;
        std::size_t end = at;
        std::size_t fit = at;
        while (end < length) {
            std::size_t wordEnd = end;
            while (wordEnd < length && text[wordEnd] == ' ') ++wordEnd;
            while (wordEnd < length && text[wordEnd] != ' ') ++wordEnd;
            if (inkWidth(text + at, wordEnd - at) > width) break;
            end = wordEnd;
            fit = end;
        }
        if (fit == at) {
            fit = at + 1;
            while (fit < length && inkWidth(text + at, fit + 1 - at) <= width) ++fit;
        }
        each(text + at, fit - at);
        ++lines;
        at = fit;
    }
    return lines;
}

// Draws the wrapped text from (x, y) down, lineStep pixels a line; returns
// the y below its last line.
int drawWrapped(Canvas& canvas, int x, int y, int width, int lineStep, const char* text,
                std::size_t length, std::uint32_t ink);

// One line centred across the screen, outlined.
void drawCentredLine(Canvas& canvas, int y, const char* german, std::uint32_t ink);

void drawLabelledButton(Canvas& canvas, const PageBox& box, const char* german);

}  // namespace zalt::comfort
