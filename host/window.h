// The game's window, as every edition with a window makes it: the shown page
// scaled up crisply, the mouse and the keyboard. Each edition's host defines
// makeWindowHost; the window opens at the first retrace, so nothing is shown
// before the game shows something.
#pragma once

#include <memory>
#include <string_view>

#include "host/host.h"
#include "host/options.h"
#include "host/settings.h"

namespace zalt::host {

struct WindowOptions {
    Renderer renderer = Renderer::automatic;
    // Off only for benchmarks, which measure a present without the 1/70 s wait.
    bool paced = true;
    // Esc in a room and the close button ask before a game is lost.
    bool confirmQuit = true;
};

// The window starts as the settings say; it writes them back when the
// player changes full screen, the aspect or the window's scale.
std::unique_ptr<Host> makeWindowHost(const Settings& start = {}, WindowOptions options = {});

}  // namespace zalt::host
