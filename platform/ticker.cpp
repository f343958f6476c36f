// The ticker feeds one pixel column per frame into a ring of 300 columns and
// draws the ring so that the newest column is at the right end of the strip.
#include "platform/ticker.h"

#include "platform/display.h"
#include "platform/font.h"
#include "platform/hit_test.h"
#include "platform/input.h"
#include "platform/text_catalogue.h"
#include "platform/text_history.h"
#include "state/pc_text.h"
#include "state/start_value.h"
#include "state/state_block.h"

namespace zalt {

Ticker ticker;

namespace {

constexpr std::int16_t ANSWER_YES = 11;  // hotspot 41, "Ja "
constexpr std::int16_t ANSWER_NO = 12;   // hotspot 42, "Nein "
constexpr std::int16_t PANEL_HOTSPOTS = 23;

void fillColumn(unsigned bits) {
    auto& column = ticker.ring[ticker.writePosition];
    for (int row = 0; row < 8; ++row) {
        column[static_cast<std::size_t>(row)] = (bits & (0x80u >> row)) != 0 ? 255 : 0;
    }
}

// The next character of the current text, or the queued text when the current
// one has ended; every such step feeds a blank column.
void takeNextCharacter() {
    if (ticker.current == nullptr) {
        ticker.current = ticker.queued;
        ticker.queued = nullptr;
        if (ticker.current == nullptr) ticker.busy = 0;
    } else {
        const auto code = static_cast<std::uint8_t>(*ticker.current);
        if (code == 0) {
            ticker.current = nullptr;
        } else {
            ++ticker.current;
            const int glyph = glyphOf(code);
            ticker.glyphColumnsLeft = glyph >= 0 ? glyphWidths[glyph] : 0;
            ticker.glyphColumn = glyph >= 0 ? glyphTable[glyph] : nullptr;
        }
    }
    fillColumn(0);
}

void drawStrip() {
    std::uint8_t* page = drawPagePixels();
    for (int i = 0; i < TICKER_COLUMNS; ++i) {
        const int x = TICKER_X + (i - ticker.writePosition + TICKER_COLUMNS) % TICKER_COLUMNS;
        const auto& column = ticker.ring[static_cast<std::size_t>(i)];
        for (int row = 0; row < 8; ++row) {
            page[SCREEN_WIDTH * (TICKER_Y + row) + x] = column[static_cast<std::size_t>(row)];
        }
    }
}

// Two frames with the blank strip, one for each display page.
void blankBothPages() {
    for (int frame = 0; frame < 2; ++frame) {
        tickerStep();
        presentFrame();
    }
}

}  // namespace

void resetTicker() {
    restoreStartValue(ticker);
}

void queueMessage(const char* text) {
    text = localized(text);
    rememberText(text);
    ticker.busy = 1;
    if (ticker.current == nullptr) {
        ticker.current = text;
    } else {
        ticker.queued = text;
    }
}

void clearTicker() {
    ticker.queued = nullptr;
    ticker.current = nullptr;
    for (auto& column : ticker.ring) column.fill(0);
    ticker.glyphColumnsLeft = 0;
    ticker.busy = 1;
    tickerStep();
    ticker.busy = 0;
}

void tickerStep() {
    if (ticker.glyphColumnsLeft != 0) {
        --ticker.glyphColumnsLeft;
        fillColumn(*ticker.glyphColumn++);
    } else {
        takeNextCharacter();
    }
    ticker.writePosition = static_cast<std::uint16_t>((ticker.writePosition + 1) % TICKER_COLUMNS);
    drawStrip();
}

bool tickerBusy() {
    return ticker.busy != 0;
}

void showMessage(const char* text) {
    int framesLeft = textWidth(text) + TICKER_COLUMNS;
    queueMessage(text);
    for (;;) {
        tickerStep();
        presentFrame();
        if (pollInput() != 0 || framesLeft <= 0) break;
        --framesLeft;
    }
    clearTicker();
    blankBothPages();
}

bool askYesNo(const char* question) {
    static const char* const prompt = PC("Bitte Ja oder Nein anklicken!");
    std::int16_t answer = -1;
    showMessage(question);
    while (answer != ANSWER_YES && answer != ANSWER_NO) {
        setTextPos(static_cast<std::int16_t>((SCREEN_WIDTH - textWidth(prompt)) / 2), TICKER_Y);
        drawText(prompt);
        presentFrame();
        awaitDecision(Decision::yesNo);
        if (pollInput() == KEY_ENTER) answer = hitTest(HOTSPOT_PANEL_FIRST, PANEL_HOTSPOTS);
    }
    blankBothPages();
    return answer == ANSWER_YES;
}

}  // namespace zalt
