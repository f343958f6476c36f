// The program's outer frame: start-up, the start dialog, the chain of scenes
// and shut-down.
#pragma once

#include <cstdint>

#include "platform/buffers.h"
#include "state/pc_text.h"

namespace zalt {

using SceneRoutine = std::int16_t (*)();

// The scene routine of a room (nullptr for room 0 and outside 1..16).
SceneRoutine sceneRoutine(std::int16_t room);

// Shown on the ticker when *Laden* finds a saved game but refuses it; the
// game then goes on as if there were none.
inline constexpr const char* SAVED_GAME_DAMAGED =
    PC("Der Spielstand ist beschädigt und wurde nicht geladen.");

void drawPanel();
void startDialog();

// Takes the four picture buffers at start-up; true when all four were taken.
using BufferAllocator = bool (*)();

// Start-up, the scene loop and shut-down; returns the exit status (always 0).
// The allocator is a parameter so that a test can make it fail.
int runGame(BufferAllocator allocate = allocateBuffers);

}  // namespace zalt
