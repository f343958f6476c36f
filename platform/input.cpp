// Mouse, keyboard and the keyboard-driven pointer for players without a mouse.
#include "platform/input.h"

#include <algorithm>

#include "host/host.h"
#include "state/start_value.h"

namespace zalt {

PointerState pointer;

namespace {

// Cleared by takeAwaitedDecision, while lastAwaited and awaitedCount keep their values until
// resetPointer.
Decision awaited = Decision::none;
Decision lastAwaited = Decision::none;
std::uint32_t awaitedCount = 0;

// The arrow keys move the pointer in steps of 8, within 0..312 and 0..192
// (the last step of 8 on the screen and the driver's range).
struct ArrowMove {
    std::uint8_t scan;
    bool vertical;
    int step;
};
constexpr ArrowMove ARROW_MOVES[] = {
    {host::SCAN_LEFT, false, -8},
    {host::SCAN_RIGHT, false, 8},
    {host::SCAN_UP, true, -8},
    {host::SCAN_DOWN, true, 8},
};

// A scan code outside the table leaves the pointer unchanged.
void moveByArrow(std::uint8_t scan) {
    for (const ArrowMove& move : ARROW_MOVES) {
        if (move.scan != scan) continue;
        std::int16_t& value = move.vertical ? pointer.pointerY : pointer.pointerX;
        const int farLimit = move.vertical ? POINTER_MAX_Y : SCREEN_WIDTH - 8;
        // The bound is tested before the step, so a pointer on a multiple of 8 stays in range: 304
        // moves right to 312 and stops there, 8 moves left to 0.
        const bool room = move.step < 0 ? value > 7 : value < farLimit;
        if (room) value = static_cast<std::int16_t>(value + move.step);
    }
}

}  // namespace

void resetPointer() {
    restoreStartValue(pointer);
    awaited = Decision::none;
    lastAwaited = Decision::none;
    awaitedCount = 0;
}

void initMouse() {
    const int buttons = host::current().mouseButtons();
    // A zero or negative count stores 0, which selects the keyboard branches below.
    pointer.mousePresent = static_cast<std::uint8_t>(buttons > 0 ? buttons & 0xFF : 0);
    centrePointer();
}

void centrePointer() {
    if (pointer.mousePresent) {
        // pointerX and pointerY are not written here; the next updatePointer reads them from the
        // mouse.
        host::current().setMousePosition((SCREEN_WIDTH + 16) / 2, (SCREEN_HEIGHT + 16) / 2);
        return;
    }
    // Clearing the low three bits puts the pointer on the 8-step grid that moveByArrow relies on,
    // as 100 becomes 96.
    pointer.pointerX = (SCREEN_WIDTH / 2) & ~7;
    pointer.pointerY = (SCREEN_HEIGHT / 2) & ~7;
}

void updatePointer() {
    host::Host& machine = host::current();
    if (pointer.mousePresent) {
        const host::MouseReading mouse = machine.readMouse();
        pointer.leftDown = mouse.left ? 1 : 0;
        pointer.rightDown = mouse.right ? 1 : 0;
        // The driver keeps the mouse inside the range set at start-up.
        pointer.pointerX = std::clamp<std::int16_t>(mouse.x, 0, POINTER_MAX_X);
        pointer.pointerY = std::clamp<std::int16_t>(mouse.y, 0, POINTER_MAX_Y);
        return;
    }
    host::KeyPress key;
    // A key with a character stays queued for pollInput. One without is consumed below, even when
    // it is no arrow.
    if (!machine.peekKey(key) || key.character != 0) return;
    moveByArrow(key.scan);
    machine.readKey(key);
}

std::uint16_t pollInput() {
    std::uint16_t code = 0;
    host::KeyPress key;
    if (host::current().readKey(key)) {
        code = key.character != 0 ? key.character : static_cast<std::uint16_t>(256 + key.scan);
    }
    if (pointer.mousePresent) {
        // A press replaces the key just read, and right wins over left. It is reported again on
        // each poll until leftDown or prevLeftDown changes.
        if (pointer.leftDown && !pointer.prevLeftDown) code = KEY_ENTER;
        if (pointer.rightDown && !pointer.prevRightDown) code = KEY_SPACE;
    }
    return code;
}

void awaitDecision(Decision decision) {
    awaited = decision;
    lastAwaited = decision;
    ++awaitedCount;
}

Decision lastAwaitedDecision() {
    return lastAwaited;
}

std::uint32_t decisionsAwaited() {
    return awaitedCount;
}

// A second call returns none unless awaitDecision ran in between.
Decision takeAwaitedDecision() {
    const Decision decision = awaited;
    awaited = Decision::none;
    return decision;
}

}  // namespace zalt
