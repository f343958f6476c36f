// The page of what the ticker showed: every kept text, newest last, wrapped
// to the page in the game's font and scrolled with the wheel and the keys.
#pragma once

#include <cstddef>

#include "comfort/canvas.h"
#include "host/comfort.h"

namespace zalt::comfort {

constexpr int HISTORY_LINE_STEP = 10;
constexpr int HISTORY_VISIBLE_LINES = 14;
// The page's inner width; a continued text is indented.
constexpr int HISTORY_TEXT_LEFT = 20;
constexpr int HISTORY_TEXT_RIGHT = 300;
constexpr int HISTORY_INDENT = 8;

// The lines the kept texts make on the page.
std::size_t historyLineCount();

// The furthest the page scrolls back: the first line at the top.
int historyScrollLimit();

void drawHistory(Canvas& canvas, const host::ComfortView& view);

// Wheel, arrows and Page Up/Down scroll; any other key, or a click, closes it.
void historyInput(host::ComfortView& view, const host::ComfortInput& input);

// The page's box on the screen.
constexpr int HISTORY_LEFT = 10;
constexpr int HISTORY_TOP = 8;
constexpr int HISTORY_WIDTH = 300;
constexpr int HISTORY_HEIGHT = 184;

}  // namespace zalt::comfort
