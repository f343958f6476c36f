// The automatic save of each room entry: the game's block, written once the
// room is entered and its room loop is about to wait for the first command,
// to the automatic save beside the saved game (never over it). The editions
// turn it on at start-up; the tests and the script runner have it off
// unless they ask, so that a play writes only what the game writes.
#pragma once

namespace zalt {

void setAutoSave(bool on);
bool autoSaveOn();

// Called once after the entry of each room of the room loop, where the
// player gives commands (not before the notary's scenes or the traffic jam).
// A failed write changes nothing and says nothing.
void autoSaveRoom();

}  // namespace zalt
