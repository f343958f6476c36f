// The game's screen: every page, frame, picture and window is made of it, so
// its size is said once, here at the bottom where the hosts need it first.
#pragma once

#include <cstdint>

namespace zalt {

constexpr int SCREEN_WIDTH = 320;
constexpr int SCREEN_HEIGHT = 200;
constexpr int SCREEN_PIXELS = SCREEN_WIDTH * SCREEN_HEIGHT;
// Its palette: 256 colours of 6-bit red, green, blue, as the DAC holds them.
constexpr int PALETTE_BYTES = 768;

// The mouse driver's range, set as the game starts: the pointer never goes
// below row 192, so its 8 rows always fit on the screen.
constexpr std::int16_t POINTER_MAX_X = SCREEN_WIDTH - 1;
constexpr std::int16_t POINTER_MAX_Y = SCREEN_HEIGHT - 8;

}  // namespace zalt
