// The game's window: the shown page scaled up crisply, the mouse and the
// keyboard. The window opens at the first retrace, so nothing is shown
// before the game shows something.
#pragma once

#include <memory>

#include "platform/host/host.h"

namespace zalt::host {

std::unique_ptr<Host> makeWindowHost();

}  // namespace zalt::host
