#pragma once

#include <cstdint>

#include "state/verb_handler_table.h"

namespace zalt {

// The scene routine of every playable room: builds and executes commands.
std::int16_t roomLoop();

// The sentence of the running (or the last) room loop as the message line
// shows it, for tests and the script runner.
const char* commandSentence();

// Where the room loop looks up verb routines: the VerbHandlerTable. Tests of
// the loop's own rules point it at routines of their own and set it back.
using VerbLookup = VerbRoutine (*)(std::int16_t hotspot, int slot);
extern VerbLookup verbLookup;

// An empty sentence and the VerbHandlerTable, as at program start.
void resetRoomLoop();

}  // namespace zalt
