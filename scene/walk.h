#pragma once

#include <cstdint>

namespace zalt {

// Minimum y of the floor in every screen column, for the current room.
extern std::int16_t walkColumns[320];

bool isStandable(std::int16_t x, std::int16_t y);
void advanceWalkCycle();
void walkTo(std::int16_t hotspot);

}  // namespace zalt
