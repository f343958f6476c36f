// The commands the game answered with nothing: carried out, they found no
// routine, so the game showed nothing and changed nothing. The room loop
// counts them; only the presentation reads the count, to tell the player.
#pragma once

#include <cstdint>

namespace zalt {

void countSilentCommand();

// How many since program start (or the last reset).
std::uint32_t silentCommands();

void resetSilentCommands();

}  // namespace zalt
