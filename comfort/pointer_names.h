// Names under the pointer: the object the game's own hit test would take at
// the pointer (in the room view and the inventory window), and a verb's name
// over its button once the pointer has rested there.
#pragma once

#include <cstddef>
#include <cstdint>

#include "comfort/canvas.h"
#include "comfort/markers.h"

namespace zalt::comfort {

// Half a second at 70 frames a second.
constexpr std::uint32_t VERB_LABEL_REST_FRAMES = 35;

struct PointerName {
    std::int16_t hotspot = -1;   // in the StateBlock's hotspots; -1: nothing named here
    const char* name = nullptr;  // PC text in the player's language, without trailing spaces
    std::size_t nameLength = 0;
    Box label{};                    // where it is drawn, outline included, on the screen
    std::uint32_t ink = INK_WHITE;  // an item's name on its own row stands out in yellow
};

// What a click at (x, y) would choose now: a room object in the room view,
// a carried item in an inventory row.
PointerName objectNameAt(int x, int y);

// The verb button at (x, y), with its label above the button.
PointerName verbNameAt(int x, int y);

void drawPointerName(Canvas& canvas, const PointerName& name);

}  // namespace zalt::comfort
