/*
 * Puts the game's texts on the comfort pages as wrapped paragraphs, centred lines and button
 * labels. The centred line and the button take German text and pass it through inPlayersLanguage,
 * so they centre by the width without trailing blanks; drawWrapped draws its text as given.
 */
#include "comfort/page_text.h"

#include <cstring>

#include "host/screen.h"
#include "platform/text_catalogue.h"

namespace zalt::comfort {

namespace {}

// The text itself is not cut, so callers have to go by length and not by the terminating zero.
const char* inPlayersLanguage(const char* german, std::size_t& length) {
    const char* text = localized(german);
    length = std::strlen(text);
    while (length > 0 && text[length - 1] == ' ') --length;
    return text;
}

int drawWrapped(Canvas& canvas, int x, int y, int width, int lineStep, const char* text,
                std::size_t length, std::uint32_t ink) {
    // The lambda moves y itself, so a blank text draws nothing and returns y unchanged.
    const int lines =
        eachWrappedLine(text, length, width, [&](const char* from, std::size_t count) {
            drawText(canvas, x, y, from, count, ink);
            y += lineStep;
        });
    static_cast<void>(lines);
    return y;
}

void drawCentredLine(Canvas& canvas, int y, const char* german, std::uint32_t ink) {
    std::size_t length = 0;
    const char* text = inPlayersLanguage(german, length);
    drawOutlined(canvas, (SCREEN_WIDTH - inkWidth(text, length)) / 2, y, text, length, ink,
                 INK_BLACK);
}

void drawLabelledButton(Canvas& canvas, const PageBox& box, const char* german) {
    fillBox(canvas, box.x, box.y, box.width, box.height, PAGE_EDGE);
    frameBox(canvas, box.x, box.y, box.width, box.height, INK_WHITE);
    std::size_t length = 0;
    const char* text = inPlayersLanguage(german, length);
    drawText(canvas, box.x + (box.width - inkWidth(text, length)) / 2, box.y + 3, text, length,
             INK_BLACK);
}

}  // namespace zalt::comfort
