// The program's outer frame: start-up, the start dialog, the chain of scenes
// and shut-down.
#pragma once

#include <cstdint>

#include "platform/buffers.h"

namespace zalt {

using SceneRoutine = std::int16_t (*)();

// The scene routine of a room (nullptr for room 0 and outside 1..16).
SceneRoutine sceneRoutine(std::int16_t room);

void drawPanel();
void startDialog();

// Takes the four picture buffers at start-up; true when all four were taken.
using BufferAllocator = bool (*)();

// Start-up, the scene loop and shut-down; returns the exit status (always 0).
// The allocator is a parameter so that a test can make it fail.
int runGame(BufferAllocator allocate = allocateBuffers);

}  // namespace zalt
