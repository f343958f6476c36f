// The display palette (256 x 6-bit red, green, blue) and fades.
#pragma once

#include <cstdint>

namespace zalt {

constexpr int PALETTE_BYTES = 768;
constexpr int FADE_LEVELS = 128;

// Black display palette and fade table, as at power-on.
void resetPalette();

void blackPalette();
void loadPalette(const std::uint8_t* table);
void fadeIn(const std::uint8_t* table);
void fadeOut(const std::uint8_t* table);

// The palette the display shows now (768 bytes).
const std::uint8_t* displayPalette();

}  // namespace zalt
