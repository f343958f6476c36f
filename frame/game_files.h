// Reading and writing the game files "zalt.dat" and "zalt.gam".
#pragma once

#include "frame/state_block.h"

namespace zalt {

constexpr const char* NEW_GAME_FILE = "zalt.dat";
constexpr const char* SAVED_GAME_FILE = "zalt.gam";

// Reads a game file into the block. A file that cannot be opened, or whose
// merged block fails isPlayableBlock, leaves the block as it was: false.
bool loadGameFile(const char* name, StateBlock& block);

// Writes the whole block to the file, safely (the old file survives a failed write).
int saveGameFile(const char* name, const StateBlock& block);

// Every number and key of a block that the rest of the game relies on.
bool isPlayableBlock(const StateBlock& block);

}  // namespace zalt
