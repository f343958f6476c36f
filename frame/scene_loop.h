#pragma once

#include <cstdint>

namespace zalt {

using SceneRoutine = std::int16_t (*)();

// The scene routine of a room (nullptr for room 0 and outside 1..16).
SceneRoutine sceneRoutine(std::int16_t room);

void drawPanel();
void startDialog();
// Start-up, the scene loop and shut-down; returns the exit status (always 0).
int runGame();

}  // namespace zalt
