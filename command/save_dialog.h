#pragma once

#include "state/pc_text.h"

namespace zalt {

// Shown on the ticker when the right button was clicked but the game could
// not be written: the player must not believe it is safe.
inline constexpr const char* SAVE_FAILED = PC("Der Spielstand konnte nicht gespeichert werden!");

void saveDialog();

}  // namespace zalt
