// The presentation of this edition: everything the player sees that the game
// did not draw, composed onto a copy of the frame on its way to the screen.
// main and the script runner hand it to the host at start-up; the host calls
// it at every retrace, to present and for the wheel.
#pragma once

#include <cstdint>

#include "comfort/markers.h"
#include "host/comfort.h"

namespace zalt::comfort {

extern const host::Presentation PRESENTATION;

// Where the help page's button for the page lies (the hint page, the load
// question); an empty box for a page it has no button for.
Box helpButtonBox(host::ComfortPage page);

// Back to the state at program start.
void resetPresentation();

}  // namespace zalt::comfort
