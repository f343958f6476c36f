// The display palette (256 x 6-bit red, green, blue) and fades.
#pragma once

#include <cstdint>

#include "platform/dac.h"

namespace zalt {

constexpr int FADE_LEVELS = 128;

// Black display palette and fade table, as at power-on.
void resetPalette();

void blackPalette();
void loadPalette(const std::uint8_t* table);
void fadeIn(const std::uint8_t* table);
void fadeOut(const std::uint8_t* table);

}  // namespace zalt
