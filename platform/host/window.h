// The game's window: the shown page scaled up crisply, the mouse and the
// keyboard. The window opens at the first retrace, so nothing is shown
// before the game shows something.
#pragma once

#include <memory>

#include "platform/host/host.h"
#include "platform/host/options.h"

namespace zalt::host {

// The window opens as the options ask (starting scale, full screen).
std::unique_ptr<Host> makeWindowHost(const Options& options);

}  // namespace zalt::host
