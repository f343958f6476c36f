// The mouse as a host keeps it between two readings of the game: a press that
// came and went between them still counts once, and the position stays on
// the 320 x 200 screen. The window and the web host share it.
#pragma once

#include <algorithm>
#include <cstdint>

#include "host/host.h"

namespace zalt::host {

struct MouseLatch : MouseReading {
    bool leftPressed = false;
    bool rightPressed = false;

    void button(bool isLeft, bool down) {
        if (isLeft) {
            left = down;
            leftPressed = leftPressed || down;
        } else {
            right = down;
            rightPressed = rightPressed || down;
        }
    }

    // What the game reads now; the presses are counted.
    MouseReading take() {
        MouseReading reading = *this;
        reading.left = reading.left || leftPressed;
        reading.right = reading.right || rightPressed;
        leftPressed = false;
        rightPressed = false;
        return reading;
    }

    // The game moves its pointer; the player's cursor stays where it is until
    // the player moves the mouse.
    void moveTo(std::int16_t toX, std::int16_t toY) {
        x = std::clamp<std::int16_t>(toX, 0, POINTER_MAX_X);
        y = std::clamp<std::int16_t>(toY, 0, POINTER_MAX_Y);
    }
};

}  // namespace zalt::host
