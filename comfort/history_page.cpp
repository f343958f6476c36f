// The lines are wrapped afresh at every draw: nothing is kept but the texts.
#include "comfort/history_page.h"

#include <algorithm>
#include <cstring>

#include "host/pc_keys.h"
#include "host/screen.h"
#include "platform/text_catalogue.h"
#include "platform/text_history.h"
#include "state/pc_text.h"

namespace zalt::comfort {

namespace {

constexpr int FIRST_LINE_Y = 28;
constexpr int WHEEL_LINES = 3;
constexpr std::size_t PAUSE_BLANKS = 3;

// A wrapped line: count characters of a kept text from its character from.
struct HistoryLine {
    std::size_t text = 0;  // index in the history, oldest 0
    // Points into the kept text and is not ended by a zero after count characters, so the two must
    // be used together.
    const char* from = nullptr;
    std::size_t count = 0;
    bool continued = false;  // not the text's first line
};

bool isBlank(char c) {
    return c == ' ';
}

// Wraps one text at its blanks; a word wider than a line is cut.
template <typename Each>
std::size_t wrapText(std::size_t index, const char* text, std::size_t length, Each& each) {
    std::size_t lines = 0;
    std::size_t at = 0;
    while (at < length) {
        while (at < length && isBlank(text[at])) ++at;
        // Blanks at the end of a text make no line of their own, and a text of blanks alone makes
        // none at all.
        if (at >= length) break;
        const bool continued = lines > 0;
        // 280 pixels for a text's first line, 272 for the indented ones after it.
        const int room = HISTORY_TEXT_RIGHT - HISTORY_TEXT_LEFT - (continued ? HISTORY_INDENT : 0);
        std::size_t end = at;
        std::size_t lastFit = at;
        // Each turn tries to add the blanks after end and the word behind them; what lies between
        // at and end is known to fit. In "one   two" the three blanks stop the line after "one",
        // and the next line skips them at its start.
        while (end < length) {
            std::size_t wordEnd = end;
            while (wordEnd < length && isBlank(text[wordEnd])) ++wordEnd;
            // A run of blanks parts sentences on the ticker: here a new line.
            if (end > at && wordEnd - end >= PAUSE_BLANKS) break;
            while (wordEnd < length && !isBlank(text[wordEnd])) ++wordEnd;
            // Measured from the start of the line, so the blanks between the words count too.
            if (inkWidth(text + at, wordEnd - at) > room) break;
            end = wordEnd;
            lastFit = end;
        }
        // At least one character is taken even if it is too wide by itself; otherwise at would not
        // move and the outer loop would not end.
        if (lastFit == at) {
            // One word too wide for a line: as much of it as fits.
            lastFit = at + 1;
            while (lastFit < length && inkWidth(text + at, lastFit + 1 - at) <= room) ++lastFit;
        }
        each(HistoryLine{index, text + at, lastFit - at, continued});
        ++lines;
        at = lastFit;
    }
    return lines;
}

// The ink alternates by text and not by line, so a wrapped text keeps one colour and its
// neighbours differ.
std::uint32_t inkOf(std::size_t text) {
    return text % 2 == 0 ? INK_WHITE : 0xFFC8DCF0u;
}

// Calls each(line) for every line of the page, oldest first; returns how many.
template <typename Each>
std::size_t eachHistoryLine(Each each) {
    std::size_t lines = 0;
    for (std::size_t i = 0; i < historyCount(); ++i) {
        std::size_t length = 0;
        const char* text = historyText(i, length);
        // The callback is passed on by reference, so a counter inside it runs on from text to
        // text.
        lines += wrapText(i, text, length, each);
    }
    return lines;
}

}  // namespace

std::size_t historyLineCount() {
    return eachHistoryLine([](const HistoryLine&) {});
}

int historyScrollLimit() {
    // 20 lines give a limit of 6; with 14 or fewer the page does not scroll.
    return std::max(0, static_cast<int>(historyLineCount()) - HISTORY_VISIBLE_LINES);
}

void drawHistory(Canvas& canvas, const host::ComfortView& view) {
    shadeBox(canvas, 0, 0, SCREEN_WIDTH, SCREEN_HEIGHT);
    fillBox(canvas, HISTORY_LEFT, HISTORY_TOP, HISTORY_WIDTH, HISTORY_HEIGHT, PAGE_BACK);
    frameBox(canvas, HISTORY_LEFT, HISTORY_TOP, HISTORY_WIDTH, HISTORY_HEIGHT, PAGE_EDGE);
    const char* title = localized(PC("Was der Ticker zeigte"));
    drawOutlined(canvas, (SCREEN_WIDTH - inkWidth(title, std::strlen(title))) / 2, 14, title,
                 std::strlen(title), INK_YELLOW, INK_BLACK);
    const int total = static_cast<int>(historyLineCount());
    const int scroll = std::clamp(view.historyScroll, 0, historyScrollLimit());
    const int first = std::max(0, total - HISTORY_VISIBLE_LINES - scroll);
    int line = 0;
    eachHistoryLine([&](const HistoryLine& l) {
        const int row = line++ - first;
        if (row < 0 || row >= HISTORY_VISIBLE_LINES) return;
        const int x = HISTORY_TEXT_LEFT + (l.continued ? HISTORY_INDENT : 0);
        drawText(canvas, x, FIRST_LINE_Y + row * HISTORY_LINE_STEP, l.from, l.count, inkOf(l.text));
    });
    if (total == 0) {
        const char* none = localized(PC("Noch hat der Ticker nichts gezeigt."));
        drawText(canvas, HISTORY_TEXT_LEFT, FIRST_LINE_Y, none, std::strlen(none), PAGE_EDGE);
    }
    // Marks at the right edge: more above, more below.
    const int markX = HISTORY_LEFT + HISTORY_WIDTH - 8;
    if (first > 0) fillBox(canvas, markX, FIRST_LINE_Y, 3, 3, INK_YELLOW);
    if (scroll > 0) {
        fillBox(canvas, markX, FIRST_LINE_Y + HISTORY_VISIBLE_LINES * HISTORY_LINE_STEP - 5, 3, 3,
                INK_YELLOW);
    }
    const char* hint =
        localized(PC("Rad, Pfeile, Bild auf/ab: blättern. Taste oder Klick: zurück."));
    drawText(canvas, (SCREEN_WIDTH - inkWidth(hint, std::strlen(hint))) / 2,
             HISTORY_TOP + HISTORY_HEIGHT - 14, hint, std::strlen(hint), PAGE_EDGE);
}

void historyInput(host::ComfortView& view, const host::ComfortInput& input) {
    int by = 0;
    switch (input.kind) {
        case host::InputKind::wheel:
            by = -input.steps * WHEEL_LINES;
            break;
        case host::InputKind::click:
            // The page covers nearly the whole picture: a click anywhere closes it.
            view.page = host::ComfortPage::none;
            return;
        case host::InputKind::key:
            if (input.key.character != 0) {
                if (!input.repeat) view.page = host::ComfortPage::none;
                return;
            }
            switch (input.key.scan) {
                case host::SCAN_UP:
                    by = 1;
                    break;
                case host::SCAN_DOWN:
                    by = -1;
                    break;
                case host::SCAN_PAGE_UP:
                    by = HISTORY_VISIBLE_LINES - 1;
                    break;
                case host::SCAN_PAGE_DOWN:
                    by = -(HISTORY_VISIBLE_LINES - 1);
                    break;
                case host::SCAN_HOME:
                    by = historyScrollLimit();
                    break;
                case host::SCAN_END:
                    by = -historyScrollLimit();
                    break;
                default:
                    if (!input.repeat) view.page = host::ComfortPage::none;
                    return;
            }
            break;
    }
    view.historyScroll = std::clamp(view.historyScroll + by, 0, historyScrollLimit());
}

}  // namespace zalt::comfort
