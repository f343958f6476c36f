// Notes for what the game itself leaves unsaid: a command that found no
// routine (the game shows nothing and changes nothing then), and each carried
// item that came or went. Both follow the game at every retrace, reading only;
// they are drawn at the top of the room view, never over the ticker, and the
// new item's row in the inventory window is marked meanwhile.
#pragma once

#include <cstdint>

#include "comfort/canvas.h"
#include "host/comfort.h"

namespace zalt::comfort {

constexpr int GAME_NOTE_LINES = 3;  // the newest lines; an older one gives way
constexpr std::uint32_t GAME_NOTE_FRAMES = host::NOTE_FRAMES;

enum class GameNoteKind : std::uint8_t { nothing, gained, lost };

struct GameNoteLine {
    GameNoteKind kind = GameNoteKind::nothing;
    std::int16_t item = -1;    // gained or lost: the item's number
    std::uint8_t saying = 0;   // nothing: which of the sayings
    std::uint32_t frames = 0;  // left to show
};

// How many notes of each kind came since program start (or the last reset).
struct GameNoteCounts {
    std::uint32_t nothing = 0;
    std::uint32_t gained = 0;
    std::uint32_t lost = 0;
};

// At every retrace. Outside a game (the title, the start dialog, a game just
// loaded) it only takes the carried items as they are, so a loaded or new
// game's inventory is no news.
void followGameNotes(bool inGame);

// Something to draw now with the player's settings.
bool gameNotesShown(const host::ComfortView& view);

// The notes at the top of the room view and the mark in the inventory window.
void drawGameNotes(Canvas& canvas, const host::ComfortView& view);

// The lines shown now, newest last (for tests).
int gameNoteLines(GameNoteLine (&lines)[GAME_NOTE_LINES]);

// A note's text in the player's language, PC characters, into out.
void gameNoteText(const GameNoteLine& line, char* out, std::size_t size);

GameNoteCounts gameNoteCounts();

void resetGameNotes();

}  // namespace zalt::comfort
