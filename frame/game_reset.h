// The game as at program start, in one call: what a new run of the program
// would find. Tests and the script runner begin (and end) with it.
#pragma once

namespace zalt {

// Every piece of mutable state back to its start-up value: the StateBlock, the
// pages and the pointer, the palettes, the font, the ticker, the recorded
// penalty, the sentence, the room pictures and walk columns, the dialled
// number; the picture buffers are given back. A new global gets its reset
// here, or the reset test names it.
void resetGame();

}  // namespace zalt
