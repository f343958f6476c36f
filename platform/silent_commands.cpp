/*
 * Keeps one process-wide tally: counting adds one, reading leaves it unchanged, resetting zeroes
 * it.
 */
#include "platform/silent_commands.h"

namespace zalt {

namespace {

std::uint32_t counted = 0;

}  // namespace

void countSilentCommand() {
    ++counted;
}

std::uint32_t silentCommands() {
    return counted;
}

void resetSilentCommands() {
    counted = 0;
}

}  // namespace zalt
