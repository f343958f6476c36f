#pragma once

#include <cstdint>
#include <span>

#include "state/world_data.h"

namespace zalt {

void enterRoom(std::int16_t room);

// Writes a WalkTable into walkColumns from column 0 on: a count of 0 or less
// writes nothing, nothing is written past column 319, and columns the table
// does not reach keep their values.
void expandWalkTable(std::span<const WalkPair> table);
// Every column back to 0, as at program start.
void resetWalkColumns();

// Room entry remembers which room pictures it decoded into the overlay and
// background buffers and the paletteTable, so that the laundromat, which has
// no pictures of its own, can tell whether room 12's are still there. Start-up
// and tests forget them in one call.
void forgetRoomPictures();

}  // namespace zalt
