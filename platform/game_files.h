// Reading and writing the game files "zalt.dat" and "zalt.gam".
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "state/state_block.h"

namespace zalt {

constexpr const char* NEW_GAME_FILE = "zalt.dat";
constexpr const char* SAVED_GAME_FILE = "zalt.gam";
// A refused saved game is kept under its name with this before a save replaces it.
constexpr const char* DAMAGED_SUFFIX = ".damaged";

// How reading a game file went: read into the block, no file of that name, or
// a file that is there but was refused (damaged, foreign, not a plain file,
// not readable).
enum class GameFileRead : std::uint8_t { loaded, missing, refused };

// Reads a game file into the block. A file shorter than the block replaces
// only its own length. A file that cannot be opened, or whose merged block
// fails isPlayableBlock, leaves the block as it was: false.
bool loadGameFile(const char* name, StateBlock& block);
// The same, telling a missing file from a refused one.
GameFileRead readGameFile(const char* name, StateBlock& block);

// The same for a file's bytes already in memory (the first 6162 are used).
bool mergeGameFileBytes(std::span<const std::uint8_t> file, StateBlock& block);

// Writes the whole block to the file, safely (the old file survives a failed
// write): 0, or -1 if the file could not be written. A plain file there that
// would be refused is first kept under its name with DAMAGED_SUFFIX, so that
// a damaged saved game is never overwritten unseen; if it cannot be kept,
// nothing is written.
int saveGameFile(const char* name, const StateBlock& block);

// Every number and key of a block that the rest of the game relies on.
bool isPlayableBlock(const StateBlock& block);

// The first rule of isPlayableBlock that the block breaks, in words, or
// nullptr for a playable block.
const char* firstBrokenRule(const StateBlock& block);

}  // namespace zalt
