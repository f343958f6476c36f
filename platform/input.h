// Mouse, keyboard and pointer.
#pragma once

#include <cstdint>

#include "host/pc_keys.h"
#include "host/screen.h"

namespace zalt {

constexpr std::uint16_t KEY_ENTER = 13;
constexpr std::uint16_t KEY_ESCAPE = 27;
constexpr std::uint16_t KEY_SPACE = 32;
// A key without a character polls as 256 + its scan code.
constexpr std::uint16_t KEY_UP = 256 + host::SCAN_UP;
constexpr std::uint16_t KEY_LEFT = 256 + host::SCAN_LEFT;
constexpr std::uint16_t KEY_RIGHT = 256 + host::SCAN_RIGHT;
constexpr std::uint16_t KEY_DOWN = 256 + host::SCAN_DOWN;

struct PointerState {
    std::uint8_t mousePresent = 0;
    std::int16_t pointerX = 0;
    std::int16_t pointerY = 0;
    std::uint8_t leftDown = 0;
    std::uint8_t rightDown = 0;
    std::uint8_t prevLeftDown = 0;
    std::uint8_t prevRightDown = 0;
};
extern PointerState pointer;

// The pointer and buttons as before initMouse; no decision awaited.
void resetPointer();

void initMouse();
void centrePointer();
void updatePointer();
std::uint16_t pollInput();

// What the game is waiting for when it polls for a player's decision. Every
// loop that waits for one calls awaitDecision right before its pollInput, so
// that a driver (the script runner) knows the game is idle.
enum class Decision : std::uint8_t {
    none,
    roomCommand,
    startDialog,
    saveDialog,
    yesNo,
    numberPad,
    phoneBook,
};
void awaitDecision(Decision decision);
// The decision awaited since the last call, and clears it.
Decision takeAwaitedDecision();
// Without taking it: the last decision awaited and how many have been, so the
// presentation can tell a frame in which the game waited for the player.
Decision lastAwaitedDecision();
std::uint32_t decisionsAwaited();

}  // namespace zalt
