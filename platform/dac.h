// The colours the display shows now: 256 x 6-bit red, green, blue, as the
// DAC holds them. The palette module writes them after a retrace.
#pragma once

#include <cstdint>

#include "host/screen.h"

namespace zalt {

// The palette the display shows now (768 bytes).
const std::uint8_t* displayPalette();

void setDacColours(const std::uint8_t* table);
void blackDacColours();

}  // namespace zalt
