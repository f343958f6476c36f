// The answer to "Untersuche " of an object without a look routine of its own,
// which some objects give on purpose as well.
#pragma once

#include <cstdint>

#include "state/pc_text.h"

namespace zalt {

inline constexpr const char* NOTHING_SPECIAL = PC("Du siehst nichts besonderes.");
void nothingSpecial(std::int16_t hotspot);

}  // namespace zalt
