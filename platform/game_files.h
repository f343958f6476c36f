// Reading and writing the game files "zalt.dat" and "zalt.gam".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "state/state_block.h"

namespace zalt {

constexpr const char* NEW_GAME_FILE = "zalt.dat";
constexpr const char* SAVED_GAME_FILE = "zalt.gam";
// A refused saved game is kept under its name with this, the date and the
// time before a save replaces it; the newest few such copies stay.
constexpr const char* DAMAGED_SUFFIX = ".damaged";
constexpr int KEPT_DAMAGED_COPIES = 5;

// How reading a game file went: read into the block, no file of that name, a
// file that is there but was refused (short, damaged, foreign, not a plain
// file), or a plain file whose permissions keep it from the game.
enum class GameFileRead : std::uint8_t { loaded, missing, refused, unreadable };

// Reads a game file into the block. Its first 6162 bytes are the block (more
// are ignored); a shorter file, a file that cannot be opened, or a block that
// fails isPlayableBlock leaves the block as it was: false.
bool loadGameFile(const char* name, StateBlock& block);
// The same, telling a missing file from a refused or an unreadable one.
GameFileRead readGameFile(const char* name, StateBlock& block);

// The same for a file's bytes already in memory (the first 6162 are used).
bool mergeGameFileBytes(std::span<const std::uint8_t> file, StateBlock& block);

// saveGameFile's answer when a saved game lies there that the game may not
// read: it is left as it is, and nothing is written.
constexpr int SAVE_OVER_UNREADABLE = -2;

// Writes the whole block to the file, safely (the old file survives a failed
// write): 0, or -1 if the file could not be written. A plain file there that
// would be refused is first kept under a dated name of its own (see
// DAMAGED_SUFFIX), so that a damaged saved game is never overwritten unseen;
// if it cannot be kept, nothing is written. SAVE_OVER_UNREADABLE for a file
// the game may not read.
int saveGameFile(const char* name, const StateBlock& block);

// Every number and key of a block that the rest of the game relies on.
bool isPlayableBlock(const StateBlock& block);

// The first rule of isPlayableBlock that the block breaks, in words, or
// nullptr for a playable block.
const char* firstBrokenRule(const StateBlock& block);

}  // namespace zalt
