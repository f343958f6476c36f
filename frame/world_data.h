// The initial world, written once: every text and walk-table key with its
// content, and the StateBlock a new game starts from ("zalt.dat").
#pragma once

#include <cstdint>
#include <span>

#include "frame/state_block.h"

namespace zalt {

struct WalkPair {
    std::int16_t count;
    std::int16_t minimumY;
};

// The initial StateBlock (things, hotspots, rooms, globals).
const StateBlock& initialStateBlock();

// The constant text a TextKey names, in the PC character set, or nullptr for
// key 0 and for every key that is not listed.
const char* textForKey(TextKey key);
bool isTextKey(TextKey key);

// The WalkTable a WalkKey names (empty for 0 and unlisted keys).
std::span<const WalkPair> walkTableForKey(WalkKey key);
bool isWalkKey(WalkKey key);

// The name text of a hotspot ("" when its key names nothing).
const char* hotspotName(const StateBlock& block, int hotspot);

}  // namespace zalt
