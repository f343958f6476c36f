#pragma once

#include <cstdint>

namespace zalt {

// The scene routine of every playable room: builds and executes commands.
std::int16_t roomLoop();

// The default answer to "Untersuche ".
void nothingSpecial(std::int16_t hotspot);

}  // namespace zalt
