#pragma once

#include <cstdint>

namespace zalt {

// Position (0..count-1) of the first clickable hotspot from `first` on whose
// rectangle holds the pointer, or -1.
std::int16_t hitTest(std::int16_t first, std::int16_t count);

// The same answer for the point (x, y) instead of the pointer.
std::int16_t hitTestAt(std::int16_t first, std::int16_t count, int x, int y);

}  // namespace zalt
