// The game's window: the shown page scaled up crisply, the mouse and the
// keyboard. The window opens at the first retrace, so nothing is shown
// before the game shows something.
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/host/settings.h"

namespace zalt::host {

// The window starts as the settings say; it writes them back when the
// player changes full screen, the aspect or the window's scale.
std::unique_ptr<Host> makeWindowHost(const Settings& start = {});

}  // namespace zalt::host
