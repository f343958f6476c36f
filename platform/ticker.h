// The message ticker on the panel's message line, and the yes/no question.
#pragma once

#include <array>
#include <cstdint>

namespace zalt {

constexpr int TICKER_COLUMNS = 300;
constexpr int TICKER_X = 11;
constexpr int TICKER_Y = 131;

// The strip's state. Texts are not copied: a handed-over text must stay as it
// is until it has been fed in (the game's texts are constants).
struct Ticker {
    std::array<std::array<std::uint8_t, 8>, TICKER_COLUMNS> ring{};  // 255 ink, 0 blank
    std::uint16_t writePosition = 0;
    const char* current = nullptr;
    const char* queued = nullptr;
    std::uint8_t glyphColumnsLeft = 0;
    const std::uint8_t* glyphColumn = nullptr;
    std::uint8_t busy = 0;
};
extern Ticker ticker;

// Idle with a blank ring, as at program start.
void resetTicker();

void queueMessage(const char* text);
void clearTicker();
void tickerStep();
bool tickerBusy();
void showMessage(const char* text);
bool askYesNo(const char* question);  // true for "Ja"

}  // namespace zalt
