// The initial world, written once: every text and walk-table key with its
// content, and the StateBlock a new game starts from ("zalt.dat").
#pragma once

#include <cstdint>
#include <span>

#include "state/state_block.h"

namespace zalt {

struct WalkPair {
    std::int16_t count;
    std::int16_t minimumY;
};

// The initial StateBlock (things, hotspots, rooms, globals).
const StateBlock& initialStateBlock();

// What a listed TextKey names: a picture file, a name (object, label, digit,
// or one of the empty texts), or a message shown on entering a room.
enum class TextKind { None, PictureFile, Name, EntryMessage };
TextKind textKind(TextKey key);

// Every listed key, for the checks of a loaded block and for the tests.
std::span<const TextKey> listedTextKeys();
std::span<const WalkKey> listedWalkKeys();

// The constant text a TextKey names, in the PC character set, or nullptr for
// key 0 and for every key that is not listed.
const char* textForKey(TextKey key);

// The WalkTable a WalkKey names (empty for 0 and unlisted keys).
std::span<const WalkPair> walkTableForKey(WalkKey key);
bool isWalkKey(WalkKey key);

// The name text of a hotspot ("" when its key names nothing).
const char* hotspotName(const StateBlock& block, int hotspot);

}  // namespace zalt
