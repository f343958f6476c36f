// What the ticker has shown: the last texts handed to it, in order, so the
// player can read again what scrolled by. The game never reads it back; it
// is lost with the game (the presentation empties it for each new or loaded
// game) and never written into a game file.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zalt {

constexpr std::size_t HISTORY_TEXTS = 200;
// The longest text of the game (the will) fits with room to spare; a longer
// one is kept cut short.
constexpr std::size_t HISTORY_TEXT_LIMIT = 1024;

struct TextHistory {
    char texts[HISTORY_TEXTS][HISTORY_TEXT_LIMIT]{};
    std::uint16_t lengths[HISTORY_TEXTS]{};
    std::uint16_t oldest = 0;  // slot of the oldest text kept
    std::uint16_t count = 0;
};
extern TextHistory textHistory;

// A copy of the text (PC characters) after the others; the oldest goes when
// all slots are taken.
void rememberText(const char* text);
void clearTextHistory();
// Back to the bytes of program start.
void resetTextHistory();

// The kept texts, oldest first: index 0 .. count - 1.
std::size_t historyCount();
const char* historyText(std::size_t index, std::size_t& length);

}  // namespace zalt
