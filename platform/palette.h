// The display palette (256 x 6-bit red, green, blue) and fades.
#pragma once

#include <cstdint>

namespace zalt {

void blackPalette();
void loadPalette(const std::uint8_t* table);
void fadeIn(const std::uint8_t* table);
void fadeOut(const std::uint8_t* table);

// The palette the display shows now (768 bytes).
const std::uint8_t* displayPalette();

}  // namespace zalt
