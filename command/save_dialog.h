#pragma once

#include "state/pc_text.h"

namespace zalt {

// Shown on the ticker when the right button was clicked but the game could
// not be written: the player must not believe it is safe.
inline constexpr const char* SAVE_FAILED = PC("Der Spielstand konnte nicht gespeichert werden!");

// Shown when the saved game is there but its permissions keep it from the
// game, after *Laden* and after a save that left it alone: nothing is wrong
// with the file itself, so it is neither called damaged nor moved.
inline constexpr const char* SAVED_GAME_UNREADABLE =
    PC("Der Spielstand konnte nicht gelesen werden.");

void saveDialog();

}  // namespace zalt
