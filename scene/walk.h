#pragma once

#include <array>
#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

// Minimum y of the floor in every screen column, for the current room.
extern std::int16_t walkColumns[SCREEN_WIDTH];

// The hero's move per walk step in each facing: 2 pixels across, 1 up or down.
struct FacingStep {
    std::int16_t x, y;
};
inline constexpr std::array<FacingStep, 4> FACING_STEPS = {{{-2, 0}, {2, 0}, {0, -1}, {0, 1}}};

bool isStandable(std::int16_t x, std::int16_t y);
void advanceWalkCycle();
void walkTo(std::int16_t hotspot);

}  // namespace zalt
